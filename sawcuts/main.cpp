// sawcuts: the settings and the cut list of a polygonal form. The answers come from the
// dialogue; the command line takes only --help and --version.
#include <cstdio>
#include <cstring>

#include "dialogue.h"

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

int written() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fputs("sawcuts: standard output could not be written\n", stderr);
  return 1;
}

bool is(const char* arg, const char* option) { return std::strcmp(arg, option) == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return cut_list_dialogue(stderr);
  if (argc == 2 && is(argv[1], "--help")) {
    std::fputs(usage_text, stdout);
    return written();
  }
  if (argc == 2 && is(argv[1], "--version")) {
    std::puts("sawcuts " SAWCUTS_VERSION);
    return written();
  }
  // The first argument that has no place: an option other than these two, or anything after.
  const char* extra = is(argv[1], "--help") || is(argv[1], "--version") ? argv[2] : argv[1];
  std::fprintf(stderr, "sawcuts: %s '%s' (sawcuts --help tells the usage)\n",
               extra[0] == '-' ? "unknown option" : "unexpected argument", extra);
  return 2;
}
