// "d" names a 16-bit integer whatever int is: an int needs "ld".
// expect: format_names_a_16_bit_signed_integer_d_is_16_bits_whatever_int_is
#include <vio/vio.h>

int main() {
  int count = 0;
#ifdef FITS
  vio::vin("Count", count, "ld", 3.0, "");
#else
  vio::vin("Count", count, "d", 3.0, "");
#endif
  return count;
}
