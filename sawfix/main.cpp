// sawfix: what a test cut shows of the saw's scales, or of a wall's corner, and the settings to
// cut with now.
#include <cstdio>

#include "command/command.h"
#include "front/fix.h"
#include "front/on_saw.h"
#include "front/rows.h"

namespace {

const char usage_text[] =
    "Usage: sawfix --sides N --slope S [--joint mitered|butted] --tilt T [--gauge M]\n"
    "              MEASUREMENT [OPTION]...\n"
    "   or: sawfix --crown S [--angle C] [--miter A] [--bevel B] --projection P\n"
    "              --gap-ceiling G | --gap-wall G [OPTION]...\n"
    "From what a test ring's last joint measures, say how much more or less than its\n"
    "scales the saw cuts, and the readings to set now; from the gap of a crown joint,\n"
    "the wall corner's true angle and the miter and bevel for it.\n"
    "\n"
    "The test ring, its boards cut alike and put round joint by joint on a bench:\n"
    "  --sides N               its number of sides, 3 to 100\n"
    "  --slope S               the sides' slope in degrees from the horizontal,\n"
    "                          above 0 and at most 90 (90 upright)\n"
    "  --joint KIND            mitered or butted (default mitered)\n"
    "  --tilt T                the blade tilt it was cut at, from vertical\n"
    "  --gauge M               the miter gauge angle, from the blade (default the\n"
    "                          form's own, as sawangles prints it)\n"
    "The measurement, at the face the last joint is open at:\n"
    "  --ring-gap G --open outside|inside\n"
    "                          the wedge in degrees; the gauge taken as right\n"
    "  --ring-gap-length L --open F --thickness T\n"
    "                          the wedge as the gap's width at that face\n"
    "  --gap-top A --gap-bottom B --open F --thickness T --width-along-slope W\n"
    "                          the gap's width at that face's top and bottom\n"
    "                          corners: the tilt and the gauge\n"
    "Crown molding, cut flat on a compound miter saw:\n"
    "  --crown S               its spring angle from the wall: 38 for 52/38\n"
    "  --angle C               the wall corner it was cut for (default 90)\n"
    "  --miter A --bevel B     the readings it was cut at, from square and from\n"
    "                          vertical (default the crown table's)\n"
    "  --projection P          how far it reaches out on the ceiling\n"
    "  --gap-ceiling G         the joint's gap at its ceiling edge, or\n"
    "  --gap-wall G            at its wall edge\n"
    "Lengths:\n"
    "  --units U               mm, cm, m or in (default mm)\n"
    "  --feeler R              the feeler gauge's thinnest blade (default 0.05 mm,\n"
    "                          0.002 in)\n"
    "The saw:\n"
    "  --saw SAW               the readings and the answer on this saw's scales:\n"
    "                          table-saw, miter-saw, or a saw file (default:\n"
    "                          SAWANGLES_SAW, else none)\n"
    "Output:\n"
    "  --decimals D            decimals of each setting, 0 to 6 (default 2)\n"
    "  --format FORMAT         text or csv (default text)\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n";

const command::program sawfix{"sawfix", usage_text};

}  // namespace

int main(int argc, char** argv) {
  entries given{};
  message error{};
  switch (
      command::read_command_line(sawfix, fix_fields, {&saw_option, 1}, argc, argv, given, error)) {
    case command::found::mistake: return command::usage_error(sawfix, "%s", error.text);
    case command::found::help: return command::show(sawfix, command::standard_option::help);
    case command::found::version: return command::show(sawfix, command::standard_option::version);
    case command::found::entries: break;
  }
  fix_entries asked{};
  refusals why{};
  if (!read_fix(given, asked, why)) return command::refused(sawfix, why.list[0]);
  static named_machine saw;
  bool on_a_saw = false;
  if (!command::read_saw_option(sawfix, given, saw, on_a_saw)) return command::usage;
  static results shown;  // some 40 KB of rows: not on the stack
  message cannot{};
  if (!fix_results(asked, on_a_saw ? &saw : nullptr, shown, cannot)) {
    std::fprintf(stderr, "%s: %s\n", sawfix.name, cannot.text);
    return command::cannot;
  }
  write_fix(stdout, shown, asked.format);
  return command::finish_output(sawfix, "the settings");
}
