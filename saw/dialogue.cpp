#include "dialogue.h"

#include <cstdint>
#include <cstdio>

#include "saw_angles.h"
#include "vio/vio.h"

int dialogue() {
  std::puts("TABLE SAW ANGLES FOR POLYGONAL FORMS\n");

  std::int16_t sides = 0;
  double slope = 0;
  vio::vin("Number of sides", &sides, "d", 4.0, "");
  vio::vin("Slope", &slope, "lf", 30.0, "deg");

  std::printf("\nNumber of sides = %d\n", sides);
  std::printf("Slope = %.4lf deg\n", slope);

  const saw_settings settings = saw_angles(sides, slope);
  std::printf("Miter gauge angle = %.4lf deg\n", settings.miter_gauge);
  std::printf("Blade tilt (mitered) = %.4lf deg\n", settings.mitered_tilt);
  std::printf("Blade tilt (butted) = %.4lf deg\n", settings.butted_tilt);

  // A full disk or a closed pipe must not pass for a complete set of settings.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("sawangles: the settings could not be written to standard output\n", stderr);
    return 1;
  }
  return 0;
}
