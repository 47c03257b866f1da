#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console.h"
#include "routines.h"
#include "vio/vio.h"

namespace {

struct decimals {
  double value;
  const char* format;
  int expected;
};

const decimals wide_cases[] = {
    {30.0, "lf", 0},
    {0.1, "lf", 1},
    {0.5, "lf", 1},
    {0.1 + 0.2, "lf", 1},  // 0.30000000000000004 reads back from "0.3" to within 1e-9
    {1.0 / 3, "lf", 9},
    {2.5e-7, "lf", 8},
    {1e-10, "lf", 0},  // the whole value is below the tolerance
    {123456789.123, "lf", 3},
    {30.0, "le", 0},  // "3e+01" reads back as exactly 30
    {12345.678, "le", 7},
    {1.0 / 3, "le", 8},
    {123456789.123, "le", 10},  // no precision up to 9 reproduces it
    {1e300, "lf", 0},           // a trial text of 301 digits
    {-1e78, "lf", 0},
    {-1.7976931348623157e308, "lf", 0},                   // the longest trial text of all
    {std::numeric_limits<double>::infinity(), "lf", 10},  // inf never reads back closer than nan
    {2.5, "lf deg", 1},                                   // literal text plays no part
    {2.5, "%12.6lf", 1},                                  // nor do width and precision
};

TEST(Vdec, FewestDecimalsThatReadBack) {
  for (const auto& c : wide_cases)
    EXPECT_EQ(vio::vdec(&c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

TEST(Vdec, ThirtyTwoBitValuesCompareInTheirOwnWidth) {
  const float tenth = 0.1f;  // "0.1" read back and rounded to 32 bits is the stored value
  EXPECT_EQ(vio::vdec(&tenth, "f"), 1);
  const float third = 1.0f / 3;
  EXPECT_EQ(vio::vdec(&third, "f"), 8);  // 0.33333334 at 8; 32 bits hold no more
}

TEST(Vdec, FormatWithoutRealLetterGivesTen) {
  const double value = 1.5;
  int result = 0;
  EXPECT_EQ(
      printed([&](std::FILE* out) { result = vio::internal::fewest_decimals(&value, "d", out); }),
      "");
  EXPECT_EQ(result, 10);
  EXPECT_EQ(
      printed([&](std::FILE* out) { result = vio::internal::fewest_decimals(&value, "x", out); }),
      "cf ERROR\n");
  EXPECT_EQ(result, 10);
}

}  // namespace
