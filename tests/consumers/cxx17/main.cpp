#include <vio/vio.h>

#include <cstdint>

int main() {
  std::int16_t sides = 0;
  vio::vin("Sides", &sides, "d", 6.0, "");
  vio::vpr("Sides", &sides, "d\n");
  static_assert(VIO_VERSION_MAJOR == 1, "the version the package says");
  return 0;
}
