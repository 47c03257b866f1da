// sawcuts: the settings and the cut list of a form with sloped sides, regular or on any plan.
// The measures come from the command line's options, and the dialogue asks for the rest.
#include "command/command.h"
#include "front/cuts.h"
#include "front/on_saw.h"
#include "sawcuts/dialogue.h"

namespace {

const char usage_text[] =
    "Usage: sawcuts [OPTION]...\n"
    "Print the table-saw settings, the size of each board for mitered and for butted\n"
    "corners and the planks to cut them from, for a form with sloped sides: regular,\n"
    "a rectangle, or any plan given board by board. Each measure that no option gives\n"
    "is asked for, its default in brackets; the answers may be piped in, and in inches\n"
    "may be fractions such as 3/4 or 1-1/2. With --format csv nothing is asked: each\n"
    "measure not given takes its default.\n"
    "\n"
    "The plan:\n"
    "  --plan N|rectangle|sides  a regular form of N sides (the default, N asked as\n"
    "                          the number of sides), a rectangle, or boards one by one\n"
    "  --length L --width W    a rectangle's outside at the bottom: boards A along the\n"
    "                          length, B along the width\n"
    "  --sides-lengths a,b,... each board's outside at the bottom, corner to corner, in\n"
    "                          the order they stand, left to right seen from outside\n"
    "  --corners P1,P2,...     the plan angles inside the form, the first between the\n"
    "                          first two boards; closed, as many as boards\n"
    "  --open                  an open run: the first and last boards end square, against\n"
    "                          a wall, and there is one corner fewer than boards\n"
    "The measures (the dialogue's questions):\n"
    "  --units U               mm, cm, m or in (default mm)\n"
    "  --sides N               a regular form's number of sides (default 6)\n"
    "  --slope S               degrees from the horizontal, above 0 and at most 90; on a\n"
    "                          plan one for every board, A,B or one each (default 80)\n"
    "  --height H              vertical, outside (default 300 mm or 12 in)\n"
    "  --width W               a regular form's width across the flats at the bottom,\n"
    "                          outside (default 250 mm or 10 in)\n"
    "  --thickness T           of the boards; on a plan as the slopes (default 19 mm or\n"
    "                          3/4 in)\n"
    "  --kerf K                of the saw blade, 0 or more (default 3 mm or 1/8 in)\n"
    "Output:\n"
    "  --format FORMAT         text or csv (default text)\n"
    "  --saw SAW               also say how this saw makes each cut, within its reach or\n"
    "                          the way round: table-saw, miter-saw, or a saw file\n"
    "                          (default: SAWANGLES_SAW, else none)\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  constexpr command::program sawcuts{"sawcuts", usage_text};
  const std::span<const field> options[] = {cuts_fields, plan_fields, {&saw_option, 1}};
  entries given{};
  message error{};
  switch (command::read_command_line(sawcuts, options, argc, argv, given, error)) {
    case command::found::entries: {
      static named_machine saw;
      bool on_a_saw = false;
      if (!command::read_saw_option(sawcuts, given, saw, on_a_saw)) return command::usage;
      return cut_list_dialogue(stderr, on_a_saw ? &saw : nullptr, given);
    }
    case command::found::help: return command::show(sawcuts, command::standard_option::help);
    case command::found::version: return command::show(sawcuts, command::standard_option::version);
    case command::found::mistake: break;
  }
  return command::usage_error(sawcuts, "%s", error.text);
}
