#include <cstdio>

#include "routines.h"
#include "vio/vio.h"

namespace vio::internal {

// The classification never parses the text position by position: it only asks which letters
// occur anywhere in it, literal text included, so 'lf sec' is a character ('c' wins) and
// 'lf deg' a 64-bit real (the 'f' replaces the 'd' of "deg"). The rule itself is in vio.h,
// where the compiler checks formats with it too.
std::int8_t classify(const char* format, std::FILE* out) {
  const std::int8_t code = detail::kind_of_format(format);
  if (code < 0) std::fputs("cf ERROR\n", out);
  return code;
}

}  // namespace vio::internal

std::int8_t vio::cf(const char* format) { return internal::classify(format, stdout); }
