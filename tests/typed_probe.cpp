// The calls by reference as a program of one's own makes them, built once for each standard
// that vio.h takes (C++11 to C++20): every kind with a format written in the call, and formats
// made at run time, fitting and not. After the prompts the variables are printed with printf,
// so that what was stored shows beside what vio printed, and so is what each answer gave.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "vio/vio.h"

namespace {

/// What an answer gave, by its name in vio.h.
const char* said(vio::answer given) {
  static const char* const names[] = {"value",        "empty",      "no_value",
                                      "end_of_input", "read_error", "too_long"};
  return names[static_cast<int>(given)];
}

}  // namespace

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

  const vio::answer given[] = {
      vio::vin("Letter", letter, "c", 66.0, ""),
      vio::vin("Wood", name, "s", 0, ""),
      vio::vin("Tiny", tiny, "hd", -3.0, ""),
      vio::vin("Small", small, "hu", 300.0, ""),
      vio::vin("Sides", sides, "d", 6.0, ""),
      vio::vin("Count", count, "u", 65535.0, ""),
      vio::vin("Staves", staves, "ld", 12.0, ""),
      vio::vin("Total", total, "lu", 4e9, ""),
      vio::vin("Thickness", thickness, "f", 0.75, "in"),
      vio::vin("Slope", slope, "lf", 80.0, "deg"),
  };
  char note[8];
  const vio::answer noted = vio::vline("Note", "lf", 2.5, "mm", note, sizeof note);
  std::printf("\nstored %c %s %d %u %d %u %ld %lu %g %g\n", letter, name, tiny, small, sides, count,
              static_cast<long>(staves), static_cast<unsigned long>(total), thickness, slope);
  std::printf("gave");
  for (const vio::answer& g : given) std::printf(" %s", said(g));
  std::printf("\nnote %s, %s\n", note, said(noted));
  std::printf("decimals %d %d\n", vio::vdec(thickness, "f"), vio::vdec(slope, "lf"));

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

  // Formats known only when the program runs, the arguments after the program's name: marked
  // so, or copied into a char array, which passes as it is.
  double length = 2.5;
  for (int i = 1; i < argc; ++i) {
    const char* format = argv[i];
    char copied[40] = "";
    std::strncpy(copied, format, sizeof copied - 1);
    std::printf("%s: ", format);
    vio::vpr("Length", length, vio::runtime(format));
    const vio::answer length_given = vio::vin("Length", length, copied, 9.0, "mm");
    std::printf(" %s, then %g, decimals %d\n", said(length_given), length,
                vio::vdec(length, vio::runtime(format)));
    vio::vpr("Wood", name, vio::runtime(format));
    const vio::answer name_given = vio::vin("Wood", name, vio::runtime(format), 0, "");
    std::printf(" %s, then %s\n", said(name_given), name);
  }
  return 0;
}
