// sawcuts: the settings and the cut list of a polygonal form. The answers come from the
// dialogue; the command line takes only --help and --version.
#include "command/command.h"
#include "sawcuts/dialogue.h"

namespace {

const char usage_text[] =
    "Usage: sawcuts [OPTION]\n"
    "Ask for the measures of a polygonal form with sloped sides (units: mm, cm, m or in;\n"
    "number of sides, slope from the horizontal, height, width across the flats at the\n"
    "bottom, board thickness, saw kerf) and print the table-saw settings, the size of each\n"
    "board for mitered and for butted corners and the plank to cut them from. Each question\n"
    "shows its default in brackets; the answers may be piped in, and in inches may be\n"
    "fractions such as 3/4 or 1-1/2.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  constexpr command::program sawcuts{"sawcuts", usage_text};
  if (argc == 1) return cut_list_dialogue(stderr);
  const command::standard_option option = command::standard_option_of(argv[1]);
  if (argc == 2 && option != command::standard_option::none) return command::show(sawcuts, option);
  // The first argument that has no place: an option other than these two, or anything after.
  return command::unknown_argument(sawcuts,
                                   option != command::standard_option::none ? argv[2] : argv[1]);
}
