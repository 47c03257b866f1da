#include <cstdio>
#include <cstring>

#include "vio/vio.h"

namespace vio {

// The classification never parses the text position by position: it only asks which letters
// occur anywhere in it, literal text included, so 'lf sec' is a character ('c' wins) and
// 'lf deg' a 64-bit real (the 'f' replaces the 'd' of "deg").
std::int8_t cf(const char* format) {
  const auto has = [format](const char* letters) {
    return std::strpbrk(format, letters) != nullptr;
  };
  if (has("c")) return conv_char;
  if (has("s")) return conv_text;

  int code = -1;
  if (has("di")) code = conv_int16;
  if (has("u")) code = conv_uint16;
  if (has("eEfFgG")) code = conv_float;
  if (has("h")) code -= 2;
  if (has("lL")) code += code == conv_float ? 1 : 2;

  if (code < 0) std::fputs("cf ERROR\n", stdout);
  return static_cast<std::int8_t>(code);
}

}  // namespace vio
