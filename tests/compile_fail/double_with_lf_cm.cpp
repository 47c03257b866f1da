// The 'c' of "cm" makes the format a character, whatever the 'lf' before it says.
// expect: format_names_a_character_because_a_c_anywhere_in_its_text_counts
#include <vio/vio.h>

int main() {
  double length = 2.5;
#ifdef FITS
  vio::vpr("Length", length, "lf mm\n");
#else
  vio::vpr("Length", length, "lf cm\n");
#endif
  return 0;
}
