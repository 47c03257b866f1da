// "lf" names a 64-bit real: a float's decimals are found with "f".
// expect: format_names_a_64_bit_real_an_e_f_or_g_anywhere_with_an_l
#include <vio/vio.h>

int main() {
  const float thickness = 0.75f;
#ifdef FITS
  return vio::vdec(thickness, "f");
#else
  return vio::vdec(thickness, "lf");
#endif
}
