#include <cstdio>

#include "routines.h"
#include "vio/vio.h"

namespace vio::internal {

namespace {

// The letters that decide a kind, as bits of one mask.
enum letter_bit : unsigned {
  has_c = 1u << 0,
  has_s = 1u << 1,
  has_d_or_i = 1u << 2,
  has_u = 1u << 3,
  has_real = 1u << 4,  // any of e E f F g G
  has_h = 1u << 5,
  has_l = 1u << 6,  // l or L
};

unsigned letters_in(const char* format) {
  unsigned seen = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    switch (*p) {
      case 'c': seen |= has_c; break;
      case 's': seen |= has_s; break;
      case 'd':
      case 'i': seen |= has_d_or_i; break;
      case 'u': seen |= has_u; break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G': seen |= has_real; break;
      case 'h': seen |= has_h; break;
      case 'l':
      case 'L': seen |= has_l; break;
      default: break;
    }
  }
  return seen;
}

}  // namespace

// The classification never parses the text position by position: it only asks which letters
// occur anywhere in it, literal text included, so 'lf sec' is a character ('c' wins) and
// 'lf deg' a 64-bit real (the 'f' replaces the 'd' of "deg").
std::int8_t classify(const char* format, std::FILE* out) {
  const unsigned seen = letters_in(format);
  if (seen & has_c) return conv_char;
  if (seen & has_s) return conv_text;

  int code = -1;
  if (seen & has_d_or_i) code = conv_int16;
  if (seen & has_u) code = conv_uint16;
  if (seen & has_real) code = conv_float;
  if (seen & has_h) code -= 2;
  if (seen & has_l) code += code == conv_float ? 1 : 2;

  if (code < 0) std::fputs("cf ERROR\n", out);
  return static_cast<std::int8_t>(code);
}

}  // namespace vio::internal

std::int8_t vio::cf(const char* format) { return internal::classify(format, stdout); }
