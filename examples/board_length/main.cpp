// How much board a run of staves takes: two prompts and a total, all through vio. The calls
// take the variables by reference, and the compiler checks each format against its variable.
#include <vio/vio.h>

#include <cstdint>

int main() {
  double length = 0;
  std::int32_t staves = 0;
  vio::vin("Stave length", length, "lf", 450.0, "mm");
  vio::vin("Staves", staves, "ld", 12.0, "");
  const double total = length * staves;
  vio::vpr("Board needed", total, "lf mm\n");
  return 0;
}
