// Prints the three settings as sawangles prints them, for each "sides slope" line on standard
// input (the slope in any form strtod reads, hexadecimal included, so that every real can be
// given exactly): one line "gauge mitered butted" each.
#include <cstdio>
#include <cstdlib>

#include "saw/saw_angles.h"
#include "saw/settings_text.h"

int main() {
  int sides = 0;
  char slope[64];
  while (std::scanf("%d %63s", &sides, slope) == 2) {
    const saw_settings s =
        saw_angles(static_cast<std::int16_t>(sides), std::strtod(slope, nullptr));
    std::printf("%.4f %.4f %.4f\n", shown_setting(s.miter_gauge, 4),
                shown_setting(s.mitered_tilt, 4), shown_setting(s.butted_tilt, 4));
  }
  return 0;
}
