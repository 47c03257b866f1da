// The floor with the work that no implementation of sawangles can leave out: the same two
// answer lines read, the shared math library's cos, tan and atan called, and the echo and
// result lines written with the formatted conversions. Beside bench/baseline.cpp it shows how
// much of a run those two cost and how much is left to the program's own code.
#include <cmath>
#include <cstdio>

namespace {

void ask(const char* prompt) {
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  char line[256];
  if (std::fgets(line, sizeof line, stdin) == nullptr) line[0] = '\0';
}

}  // namespace

int main(int argc, char**) {
  std::fputs("TABLE SAW ANGLES FOR POLYGONAL FORMS\n\n", stdout);
  ask("Number of sides [4] ? ");
  ask("Slope [30 deg] ? ");
  // The argument count keeps the compiler from working the settings out in advance.
  const double slope = 30.0 * argc, turn = 45.0 * argc, to_radians = 0.017453292519943334;
  const double miter_gauge =
      std::atan(1 / (std::cos(slope * to_radians) * std::tan(turn * to_radians)));
  const double mitered = std::atan(std::tan(slope * to_radians) * std::cos(miter_gauge));
  std::printf("\nNumber of sides = %d\n", 4 * argc);
  std::printf("Slope = %.4lf deg\n", slope);
  std::printf("Miter gauge angle = %.4lf deg\n", miter_gauge * 57.295779513082195);
  std::printf("Blade tilt (mitered) = %.4lf deg\n", mitered * 57.295779513082195);
  std::printf("Blade tilt (butted) = %.4lf deg\n", 90 - 2 * mitered * 57.295779513082195);
  return 0;
}
