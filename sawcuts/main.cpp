// sawcuts: the settings and the cut list of a polygonal form. The answers come from the
// dialogue; the command line takes only --help and --version.
#include "command/command.h"
#include "sawcuts/dialogue.h"

namespace {

const char usage_text[] =
    "Usage: sawcuts [OPTION]\n"
    "Ask for the measures of a polygonal form with sloped sides (units, number of sides,\n"
    "slope, height, width across the flats at the bottom, board thickness, saw kerf) and\n"
    "print the table-saw settings, the size of each board and the plank to cut them from.\n"
    "Each question shows its default in brackets; the answers may be piped in.\n"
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
