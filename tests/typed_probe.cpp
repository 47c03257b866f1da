// The calls by reference as a program of one's own makes them: every kind with a format
// written in the call, and formats made at run time, fitting and not. After each prompt the
// variable is printed with printf, so that what was stored shows beside what vio printed.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "vio/vio.h"

int main(int argc, char** argv) {
  char letter = 'x';
  char name[40] = "oak";
  std::int8_t tiny = 0;
  std::uint8_t small = 0;
  std::int16_t sides = 0;
  std::uint16_t count = 0;
  std::int32_t staves = 0;
  std::uint32_t total = 0;
  float thickness = 0;
  double slope = 0;

  vio::vin("Letter", letter, "c", 66.0, "");
  vio::vin("Wood", name, "s", 0, "");
  vio::vin("Tiny", tiny, "hd", -3.0, "");
  vio::vin("Small", small, "hu", 300.0, "");
  vio::vin("Sides", sides, "d", 6.0, "");
  vio::vin("Count", count, "u", 65535.0, "");
  vio::vin("Staves", staves, "ld", 12.0, "");
  vio::vin("Total", total, "lu", 4e9, "");
  vio::vin("Thickness", thickness, "f", 0.75, "in");
  vio::vin("Slope", slope, "lf", 80.0, "deg");
  std::printf("\nstored %c %s %d %u %d %u %ld %lu %g %g\n", letter, name, tiny, small, sides, count,
              static_cast<long>(staves), static_cast<unsigned long>(total), thickness, slope);

  vio::vpr("Letter", letter, "c\n");
  vio::vpr("Wood", name, "s\n");
  vio::vpr("Tiny", tiny, "hd\n");
  vio::vpr("Small", small, "hu\n");
  vio::vpr("Sides", sides, "d\n");
  vio::vpr("Count", count, "u\n");
  vio::vpr("Staves", staves, "ld\n");
  vio::vpr("Total", total, "lu\n");
  vio::vpr("Thickness", thickness, "f in\n");
  vio::vpr("Slope", slope, "%.2lf\n");
  vio::vpr("Title", "TABLE SAW ANGLES", "s\n");  // a text constant

  // Formats known only when the program runs: the arguments after the program's name.
  double length = 2.5;
  for (int i = 1; i < argc; ++i) {
    const char* format = argv[i];
    std::printf("%s: ", format);
    vio::vpr("Length", length, format);
    vio::vin("Length", length, format, 9.0, "mm");
    std::printf(" then %g\n", length);
    vio::vpr("Wood", name, format);
    vio::vin("Wood", name, format, 0, "");
    std::printf(" then %s\n", name);
  }
  return 0;
}
