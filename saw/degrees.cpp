#include "saw/degrees.h"

#include <cmath>
#include <cstdint>

namespace {

// Both conversion factors come from pi taken as 3.1415926535898: they differ from the correctly
// rounded pi/180 and 180/pi in their last bits, and the printed settings keep to them. Applied
// to remainders of at most 45 degrees, that pi is never off by more than 2e-13 degrees.
// The compiler's builtin behind std::bit_cast, which the page's C++ library (Emscripten 3.1.6)
// lacks.
constexpr double degrees_to_radians = __builtin_bit_cast(double, 0x3F91DF46A2529D44ull);
constexpr double radians_to_degrees = __builtin_bit_cast(double, 0x404CA5DC1A63C1E6ull);

}  // namespace

direction direction_of(double degrees) {
  // degrees = 90 q + r exactly, |r| <= 45; remquo gives at least the lowest three bits of q,
  // with its sign, and two are enough to name the quadrant.
  int quotient = 0;
  const double r = std::remquo(degrees, upright, &quotient);
  const double c = std::cos(r * degrees_to_radians);
  const double s = std::sin(r * degrees_to_radians);
  // tan(90 q + r) is tan r for even q and -1 / tan r for odd q; on an axis it is 0 or infinite.
  const int r_sign = r > 0 ? 1 : r < 0 ? -1 : 0;
  const bool odd = (quotient & 1) != 0;
  const int tan_sign = odd ? -r_sign : r_sign;
  switch (static_cast<unsigned>(quotient) & 3u) {  // two's complement: -1 is the fourth
    case 0: return {c, s, tan_sign};
    case 1: return {-s, c, tan_sign};
    case 2: return {-c, -s, tan_sign};
    default: return {s, -c, tan_sign};
  }
}

double to_degrees(double radians) { return radians * radians_to_degrees; }
