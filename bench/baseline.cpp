// The floor for a whole run of sawangles: read the two answer lines and write the very bytes
// that sawangles writes for two empty answers, with nothing but stdio.
#include <cstdio>

namespace {

void ask(const char* prompt) {
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  char line[256];
  if (std::fgets(line, sizeof line, stdin) == nullptr) line[0] = '\0';
}

}  // namespace

int main() {
  std::fputs("TABLE SAW ANGLES FOR POLYGONAL FORMS\n\n", stdout);
  ask("Number of sides [4] ? ");
  ask("Slope [30 deg] ? ");
  std::fputs(
      "\nNumber of sides = 4\n"
      "Slope = 30.0000 deg\n"
      "Miter gauge angle = 49.1066 deg\n"
      "Blade tilt (mitered) = 20.7048 deg\n"
      "Blade tilt (butted) = 48.5904 deg\n",
      stdout);
  return 0;
}
