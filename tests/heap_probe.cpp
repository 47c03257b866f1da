// Calls vin and vpr as a program normally would, after stdio has made its own buffers: run
// under valgrind, a run with the calls must count as many heap blocks as one without them.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "vio/vio.h"

int main(int argc, char** argv) {
  std::fputs("primed\n", stdout);        // stdout's buffer
  std::ungetc(std::getc(stdin), stdin);  // stdin's buffer
  if (argc < 2 || std::strcmp(argv[1], "calls") != 0) return 0;

  std::int16_t sides = 0;
  double slope = 0;
  char name[40] = "abc";
  vio::vin("Number of sides", &sides, "d", 4.0, "");
  vio::vin("Slope", &slope, "lf", 30.0, "deg");
  vio::vin("Name", name, "s", 0, "");
  const std::int32_t count = 1234567;
  const double small = 0.000123;
  const float third = 1.0f / 3;
  vio::vpr("Sides", &sides, "d\n");
  vio::vpr("Slope", &slope, "lf deg\n");
  vio::vpr("Count", &count, "ld\n");
  vio::vpr("Small", &small, "le\n");
  vio::vpr("Third", &third, "%8.3f\n");
  vio::vpr("Name", name, "s\n");
  return 0;
}
