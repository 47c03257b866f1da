// Prints what sawcorner prints as CSV for each line on standard input, with the reals in any form
// strtod reads (hexadecimal included, so that every real can be given exactly):
//   "corner P A B TA TB DECIMALS": the plan angle, the slopes and thicknesses of A and B;
//   "crown S C DECIMALS": the spring angle and the wall corner, the blade tilting left.
// A corner without a joint prints "fault NAME" instead; every answer ends with a line "end".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/corner.h"
#include "front/rows.h"
#include "saw/corner.h"

namespace {

double real(const char* text) { return std::strtod(text, nullptr); }

const char* fault_name(corner_fault fault) {
  switch (fault) {
    case corner_fault::measures: return "measures";
    case corner_fault::plan_angle: return "plan_angle";
    case corner_fault::faces_apart: return "faces_apart";
    case corner_fault::along_an_edge: return "along_an_edge";
    case corner_fault::none: break;
  }
  return "none";
}

}  // namespace

int main() {
  static results shown;
  char kind[16], w[6][64];
  int decimals = 0;
  while (std::scanf("%15s", kind) == 1) {
    if (std::strcmp(kind, "corner") == 0 &&
        std::scanf("%63s %63s %63s %63s %63s %d", w[0], w[1], w[2], w[3], w[4], &decimals) == 6) {
      const corner c{real(w[0]), {real(w[1]), real(w[2])}, {real(w[3]), real(w[4])}};
      const corner_cuts cuts = corner_angles(c);
      if (cuts.fault == corner_fault::none) {
        corner_results(c, cuts, decimals, nullptr, 0, shown);
        write_corner(stdout, shown, corner_format::csv);
      } else
        std::printf("fault %s\n", fault_name(cuts.fault));
    } else if (std::strcmp(kind, "crown") == 0 &&
               std::scanf("%63s %63s %d", w[0], w[1], &decimals) == 3) {
      const crown c{real(w[0]), real(w[1]), false};
      const crown_cuts cuts = crown_angles(c);
      if (cuts.fault == corner_fault::none) {
        crown_results(c, cuts, decimals, nullptr, shown);
        write_crown(stdout, shown, corner_format::csv);
      } else
        std::printf("fault %s\n", fault_name(cuts.fault));
    } else {
      return 2;
    }
    std::puts("end");
  }
  return 0;
}
