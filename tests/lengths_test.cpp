// Lengths as a shop measures and shows them: the units, the sixty-fourths, the decimals.
#include "saw/lengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The defaults are one planter in every unit, each within a sixteenth of an inch of it in
// inches, and one feeler gauge; the limit is about 100 m in every unit.
TEST(Lengths, EveryUnitOffersTheSamePlanter) {
  const form_lengths planter = length_units[0].defaults;
  for (const length_unit& unit : length_units) {
    const double mm_per = unit.millimetres;
    const double tolerance = unit.fractions ? 0.1 * planter.height : 1e-9;
    EXPECT_NEAR(unit.defaults.height * mm_per, planter.height, tolerance) << unit.name;
    EXPECT_NEAR(unit.defaults.bottom_flats * mm_per, planter.bottom_flats, tolerance) << unit.name;
    EXPECT_NEAR(unit.defaults.thickness * mm_per, planter.thickness, unit.fractions ? 1 : 1e-9)
        << unit.name;
    EXPECT_NEAR(unit.defaults.kerf * mm_per, planter.kerf, unit.fractions ? 0.2 : 1e-9)
        << unit.name;
    EXPECT_NEAR(unit.defaults.feeler * mm_per, 0.05, unit.fractions ? 0.001 : 1e-12) << unit.name;
    EXPECT_NEAR(unit.longest * mm_per, 100'000, 2'000) << unit.name;
  }
}

TEST(Lengths, SixtyFourthsReducedAndGrouped) {
  const std::pair<double, const char*> table[] = {
      {13.85641, "13-55/64"},
      {9.3125, "9-5/16"},
      {0.5, "1/2"},
      {13.996, "14"},
      {0.0078, "0"},
      {2.25, "2-1/4"},
      {1041.437, "1,041-7/16"},  // the separator kept, as in the decimal beside it
      {-0.75, "-3/4"},
      {-0.001, "0"},
      {999'999.99, "999,999-63/64"},
      {1234567.5, "1,234,567-1/2"},
      {100, "100"},
      {1e9, nullptr},
      {NAN, nullptr},
  };
  for (const auto& [value, expected] : table) {
    char text[sixty_fourths_size];
    const char* shown = sixty_fourths_text(value, text);
    if (expected == nullptr)
      EXPECT_EQ(shown, nullptr) << value;
    else
      EXPECT_STREQ(shown, expected) << value;
  }
  char text[sixty_fourths_size];
  EXPECT_STREQ(sixty_fourths_text(-999'999'999.99, text), "-999,999,999-63/64");  // the widest
}

// As a cut list shows a length: to the thousandth, its fewest decimals, its thousands grouped.
TEST(Lengths, AsACutListShowsThem) {
  const std::pair<double, const char*> table[] = {
      {300, "300"},         {1234.5, "1,234.5"},      {0.75, "0.75"},
      {12.34567, "12.346"}, {99'999.9996, "100,000"}, {0.0004, "0"},
      {1e9, nullptr},       {NAN, nullptr},
  };
  for (const auto& [value, expected] : table) {
    char text[length_text_size];
    const char* shown = length_text(value, text);
    if (expected == nullptr)
      EXPECT_EQ(shown, nullptr) << value;
    else
      EXPECT_STREQ(shown, expected) << value;
  }
}

TEST(Lengths, DecimalsAsAnAnswerWritesThem) {
  const std::pair<double, const char*> table[] = {
      {1200, "1200"},    {0.75, "0.75"}, {304.8, "304.8"}, {1.0 / 3, "0.333333"},
      {-0.0000001, "0"}, {-2.5, "-2.5"}, {1e9, nullptr},   {INFINITY, nullptr}};
  for (const auto& [value, expected] : table) {
    char text[decimal_size];
    const char* shown = decimal_text(value, text);
    if (expected == nullptr)
      EXPECT_EQ(shown, nullptr) << value;
    else
      EXPECT_STREQ(shown, expected) << value;
  }
}

}  // namespace
