#include "dialogue.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "saw_angles.h"
#include "settings_text.h"
#include "vio/vio.h"

int dialogue() {
  std::puts("TABLE SAW ANGLES FOR POLYGONAL FORMS\n");

  std::int16_t sides = 0;
  double slope = 0;
  vio::vin("Number of sides", &sides, "d", 4.0, "");
  vio::vin("Slope", &slope, "lf", 30.0, "deg");
  // A read error (a directory for input, a terminal that has gone) is not an empty answer:
  // settings worked out from the defaults would pass for the user's own.
  if (std::ferror(stdin)) {
    const int error = errno;
    std::fprintf(stderr, "sawangles: cannot read standard input: %s\n", std::strerror(error));
    return 1;
  }

  std::printf("\nNumber of sides = %d\n", sides);
  std::printf("Slope = %.4lf deg\n", slope);

  print_settings(saw_angles(sides, slope));

  // A full disk or a closed pipe must not pass for a complete set of settings.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("sawangles: the settings could not be written to standard output\n", stderr);
    return 1;
  }
  return 0;
}
