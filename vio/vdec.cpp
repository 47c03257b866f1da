#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vio/vio.h"

namespace vio {

namespace {

// A trial text round-trips when it reads back to within this absolute distance of the value.
constexpr double tolerance = 1e-9;
static_assert(std::bit_cast<std::uint64_t>(tolerance) == 0x3E112E0BE826D695);

// The longest trial text is "%.9f" of the largest real: a sign, 309 integer digits, the point
// and nine decimals. The 'e' and 'g' forms are far shorter.
constexpr std::size_t trial_capacity = 1 + (DBL_MAX_10_EXP + 1) + 1 + 9 + 1;

}  // namespace

int vdec(const void* value, const char* format) {
  const std::int8_t code = cf(format);
  const char* letter = std::strpbrk(format, "eEfFgG");
  if (letter == nullptr) return 10;

  float narrow = 0;
  double wide = 0;
  if (code == conv_float) {
    std::memcpy(&narrow, value, sizeof narrow);
    wide = narrow;
  } else {
    std::memcpy(&wide, value, sizeof wide);
  }

  // "%.0lf", "%.0e", ...: the precision digit is rewritten for each trial.
  char trial_format[] = {'%', '.', '0', 'l', *letter, '\0'};
  if (code != conv_double) {
    trial_format[3] = *letter;
    trial_format[4] = '\0';
  }

  char text[trial_capacity];
  for (int decimals = 0; decimals <= 9; ++decimals) {
    trial_format[2] = static_cast<char>('0' + decimals);
    std::snprintf(text, sizeof text, trial_format, wide);
    const double back = std::strtod(text, nullptr);
    // A 32-bit value is compared in its own width: the text reproduces it when it reads back
    // to the same 32-bit real.
    const double miss = code == conv_float ? narrow - static_cast<float>(back) : wide - back;
    if (std::fabs(miss) < tolerance) return decimals;
  }
  return 10;
}

}  // namespace vio
