// sawcorner: table-saw settings for one corner of two boards, and crown molding on a compound
// miter saw.
#include <cstdio>

#include "command/command.h"
#include "front/corner.h"
#include "front/on_saw.h"
#include "front/rows.h"
#include "saw/corner.h"

namespace {

const char usage_text[] =
    "Usage: sawcorner [OPTION]...\n"
    "Print the table-saw settings for one corner of two boards, A and B, mitered and\n"
    "butted: the plan angle between their bottom edges, a slope and a thickness each.\n"
    "With --crown, print the compound miter saw settings for crown molding at a wall\n"
    "corner, laid flat and nested, for the left and the right piece.\n"
    "\n"
    "The boards:\n"
    "  --slope S or A,B        slopes of the outside faces in degrees from the\n"
    "                          horizontal, 90 upright (default 30)\n"
    "  --angle P               the plan angle inside the form in degrees: 90 for a\n"
    "                          box, 270 for an outside corner (default 90)\n"
    "  --sides N               the plan angle of a form of N sides, 180 - 360 / N\n"
    "  --thickness T or A,B    thicknesses; only their ratio counts (default equal)\n"
    "Crown molding:\n"
    "  --crown S               the spring angle from the wall, above 0 and below 90:\n"
    "                          38 for 52/38 crown, 45 for 45/45\n"
    "  --projection A --drop B the spring angle from how far the molding reaches out\n"
    "                          on the ceiling and down the wall\n"
    "  --angle C               the wall corner inside the room: 90 for a square\n"
    "                          inside corner, 270 for a square outside corner\n"
    "                          (default 90)\n"
    "  --bevel left|right      the way the saw's blade tilts (default left, or the\n"
    "                          way the saw of --saw tilts)\n"
    "The saw:\n"
    "  --saw SAW               every setting also as this saw reads it, within its\n"
    "                          reach or the way round: table-saw, miter-saw, or a saw\n"
    "                          file (default: SAWANGLES_SAW, else none)\n"
    "Output:\n"
    "  --decimals D            decimals of each setting, 0 to 6 (default 4)\n"
    "  --format FORMAT         text or csv (default text)\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n";

const command::program sawcorner{"sawcorner", usage_text};

/// A corner with no joint, or none that the saw makes: one line on standard error, and the
/// status of a job not done.
int refuse(const message& why) {
  std::fprintf(stderr, "%s: %s\n", sawcorner.name, why.text);
  return command::cannot;
}

}  // namespace

int main(int argc, char** argv) {
  entries given{};
  message error{};
  switch (command::read_command_line(sawcorner, corner_fields, {&saw_option, 1}, argc, argv, given,
                                     error)) {
    case command::found::mistake: return command::usage_error(sawcorner, "%s", error.text);
    case command::found::help: return command::show(sawcorner, command::standard_option::help);
    case command::found::version:
      return command::show(sawcorner, command::standard_option::version);
    case command::found::entries: break;
  }
  corner_entries asked{};
  refusals why{};
  if (!read_corner(given, asked, why)) return command::refused(sawcorner, why.list[0]);
  static named_machine saw;
  bool on_a_saw = false;
  if (!command::read_saw_option(sawcorner, given, saw, on_a_saw)) return command::usage;
  const named_machine* own = on_a_saw ? &saw : nullptr;
  static results shown;  // some 40 KB of rows: not on the stack
  message cannot{};
  if (asked.is_crown) {
    if (own != nullptr && !saw_makes_crown(asked.molding, asked.bevel_given, saw.saw, cannot))
      return refuse(cannot);
    const crown_cuts cuts = crown_angles(asked.molding);
    if (cuts.fault != corner_fault::none) return refuse(corner_fault_text(cuts.fault));
    crown_results(asked.molding, cuts, asked.decimals, own, shown);
    write_crown(stdout, shown, asked.format);
  } else {
    const corner_cuts cuts = corner_angles(asked.boards);
    if (cuts.fault != corner_fault::none) return refuse(corner_fault_text(cuts.fault));
    if (own != nullptr && !saw_makes_corner(cuts, saw.saw, cannot)) return refuse(cannot);
    corner_results(asked.boards, cuts, asked.decimals, own, asked.sides, shown);
    write_corner(stdout, shown, asked.format);
  }
  return command::finish_output(sawcorner, "the settings");
}
