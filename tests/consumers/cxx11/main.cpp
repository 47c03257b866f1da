#include <vio/vio.h>

#include <cstdint>
#include <cstdio>

int main() {
  std::int16_t sides = 0;
  double slope = 0;
  vio::vin("Sides", &sides, "d", 6.0, "");
  const vio::answer given = vio::vin("Slope", slope, "lf", 30.0, "deg");
  vio::vpr("Sides", sides, "d\n");
  vio::vpr("Slope", slope, vio::runtime("lf cm\n"));  // names a character: refused when it runs
  std::printf("%s\n", given == vio::answer::no_value ? "no value" : "other");
  static_assert(VIO_VERSION_MAJOR == 1, "the version the package says");
  return 0;
}
