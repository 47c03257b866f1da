// The fewest-decimals search decides its trials by double arithmetic with error bounds and
// prints a text only where those leave a trial open. Here it meets the definition itself, the
// ten-trial loop written plainly, on values from the classes that break such filters, and the
// printer's output with the filter meets the printer's output without it byte for byte.
//
// VIO_IDENTITY_VALUES sets how many values a run takes (a million by default).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "console.h"
#include "routines.h"

namespace {

/// The definition: the first precision from 0 to 9 whose text reads back to within 1e-9.
int plain_fewest_decimals(double wide, float narrow, bool is_narrow, char letter) {
  for (int decimals = 0; decimals <= 9; ++decimals) {
    char format[8];
    std::snprintf(format, sizeof format, is_narrow ? "%%.%d%c" : "%%.%dl%c", decimals, letter);
    char text[400];
    std::snprintf(text, sizeof text, format, wide);
    const double back = std::strtod(text, nullptr);
    const double miss = is_narrow ? narrow - static_cast<float>(back) : wide - back;
    if (std::fabs(miss) < 1e-9) return decimals;
  }
  return 10;
}

/// Values from the classes that break filters, each drawn with either sign.
struct value_source {
  std::mt19937_64 random{20261222};

  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  std::int64_t integer(std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(0, high)(random);
  }

  double next() {
    double v = 0;
    switch (random() % 10) {
      case 0: v = std::pow(10.0, uniform(-12, 20)); break;  // log-uniform magnitudes
      case 1:
        v = std::ldexp(static_cast<double>(integer(1 << 20)), -static_cast<int>(integer(30)));
        break;
      case 2:
        v = static_cast<double>(integer(1000000000)) /
            std::pow(10.0, static_cast<double>(integer(12)));
        break;
      case 3: v = static_cast<double>(integer(1000000)) / 3; break;
      case 4: v = static_cast<double>(integer(1000000)) / 7; break;
      case 5: v = std::bit_cast<double>(random()); break;  // any bits: NaNs, infinities, huge
      case 6: v = std::bit_cast<double>(random() >> (12 + integer(40))); break;  // tiny, subnormal
      case 7: {  // 1e-9 (1 +- 5e-6) from a grid point k / 10^j
        const double grid =
            static_cast<double>(integer(100000)) / std::pow(10.0, static_cast<double>(integer(9)));
        v = grid + (random() % 2 ? 1 : -1) * 1e-9 * (1 + uniform(-5e-6, 5e-6));
        break;
      }
      case 8:
        v = (static_cast<double>(integer(1000000)) + 0.5) /
            std::pow(10.0, static_cast<double>(integer(9)));
        break;  // ties
      default: v = uniform(0, 1000); break;
    }
    return random() % 2 ? -v : v;
  }
};

std::size_t values_per_run() {
  const char* asked = std::getenv("VIO_IDENTITY_VALUES");
  return asked != nullptr ? std::strtoull(asked, nullptr, 10) : 1000000;
}

/// The printer's text for the value, with the filter or without it.
std::string printed_with(const void* value, const char* format, vio::internal::trials how) {
  return printed([&](std::FILE* out) { vio::internal::print_value(out, "", value, format, how); });
}

TEST(VdecIdentity, FilteredTrialsDecideAsTheDefinition) {
  const char letters[] =
      "feg"
      "FEG";
  const std::size_t count = values_per_run();
  value_source source;
  std::size_t mismatches = 0;
  std::size_t printer_mismatches = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const double wide_value = source.next();
    const char letter = letters[n % 6];
    const bool is_narrow = (n / 6) % 2 == 1;
    const float narrow = static_cast<float>(wide_value);
    const double wide = is_narrow ? narrow : wide_value;
    const char format[] = {is_narrow ? letter : 'l', is_narrow ? '\0' : letter, '\0'};
    const void* variable = is_narrow ? static_cast<const void*>(&narrow) : &wide;

    const int filtered = vio::internal::fewest_decimals(variable, format, nowhere());
    const int expected = plain_fewest_decimals(wide, narrow, is_narrow, letter);
    if (filtered != expected && ++mismatches <= 10)
      ADD_FAILURE() << std::hexfloat << wide << " with \"" << format << "\": " << filtered
                    << ", the definition says " << expected;
    if (n % 10 == 0 &&
        printed_with(variable, format, vio::internal::trials::filtered) !=
            printed_with(variable, format, vio::internal::trials::plain) &&
        ++printer_mismatches <= 10)
      ADD_FAILURE() << std::hexfloat << wide << " prints otherwise with \"" << format << '"';
  }
  EXPECT_EQ(mismatches, 0u) << "of " << count << " values";
  EXPECT_EQ(printer_mismatches, 0u);
  std::printf("%zu values, %zu of them printed both ways\n", count, (count + 9) / 10);
}

}  // namespace
