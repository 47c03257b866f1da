// The floor with the work that no implementation of sawangles can leave out: the same two
// answer lines read, the shared math library called for settings right to their last digit
// (each angle reduced exactly by quarter turns with remquo, then its sine and cosine, and the
// gauge's arctangent and the tilt's arcsine), and the echo and result lines written with the
// formatted conversions. Beside bench/baseline.cpp it shows how much of a run those two cost
// and how much is left to the program's own code.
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
  int slope_quarters = 0, turn_quarters = 0;
  const double slope_rest = std::remquo(slope, 90.0, &slope_quarters);
  const double turn_rest = std::remquo(turn, 90.0, &turn_quarters);
  const double cos_slope = std::cos(slope_rest * to_radians);
  const double sin_slope = std::sin(slope_rest * to_radians);
  const double cos_turn = std::cos(turn_rest * to_radians);
  const double sin_turn = std::sin(turn_rest * to_radians);
  const double miter_gauge = std::atan(cos_turn / (cos_slope * sin_turn));
  const double mitered = std::asin(sin_slope * sin_turn);
  std::printf("\nNumber of sides = %d\n", 4 * argc + slope_quarters + turn_quarters);
  std::printf("Slope = %.4lf deg\n", slope);
  std::printf("Miter gauge angle = %.4lf deg\n", miter_gauge * 57.295779513082195);
  std::printf("Blade tilt (mitered) = %.4lf deg\n", mitered * 57.295779513082195);
  std::printf("Blade tilt (butted) = %.4lf deg\n", 90 - 2 * mitered * 57.295779513082195);
  return 0;
}
