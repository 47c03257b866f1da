// sawcuts: the settings and the cut list of a polygonal form. The answers come from the
// dialogue; the command line takes only --help and --version.
#include "command/command.h"
#include "front/on_saw.h"
#include "sawcuts/dialogue.h"

namespace {

const char usage_text[] =
    "Usage: sawcuts [OPTION]...\n"
    "Ask for the measures of a polygonal form with sloped sides (units: mm, cm, m or in;\n"
    "number of sides, slope from the horizontal, height, width across the flats at the\n"
    "bottom, board thickness, saw kerf) and print the table-saw settings, the size of each\n"
    "board for mitered and for butted corners and the plank to cut them from. Each question\n"
    "shows its default in brackets; the answers may be piped in, and in inches may be\n"
    "fractions such as 3/4 or 1-1/2.\n"
    "\n"
    "  --saw SAW    also say how this saw makes each cut, within its reach or the\n"
    "               way round: table-saw, miter-saw, or a saw file (default:\n"
    "               SAWANGLES_SAW, else none)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  constexpr command::program sawcuts{"sawcuts", usage_text};
  // No options of its own: the answers come from the dialogue.
  entries given{};
  message error{};
  switch (command::read_command_line(sawcuts, {}, {&saw_option, 1}, argc, argv, given, error)) {
    case command::found::entries: {
      static named_machine saw;
      bool on_a_saw = false;
      if (!command::read_saw_option(sawcuts, given, saw, on_a_saw)) return command::usage;
      return cut_list_dialogue(stderr, on_a_saw ? &saw : nullptr);
    }
    case command::found::help: return command::show(sawcuts, command::standard_option::help);
    case command::found::version: return command::show(sawcuts, command::standard_option::version);
    case command::found::mistake: break;
  }
  return command::usage_error(sawcuts, "%s", error.text);
}
