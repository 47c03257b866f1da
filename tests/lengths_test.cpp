// Lengths as woodworkers write them, read and shown: one table per behaviour.
#include "saw/lengths.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const length_unit& mm = length_units[0];
const length_unit& inches = length_units[3];

struct reading_case {
  const char* answer;
  const length_unit* unit;
  length_reading reading;
  double value;  // for every reading but none
};

void expect_readings(const reading_case* begin, const reading_case* end) {
  for (const reading_case* c = begin; c != end; ++c) {
    double value = -12345;
    const std::string where = std::string("'") + c->answer + "' in " + c->unit->name;
    EXPECT_EQ(read_length(c->answer, *c->unit, value), c->reading) << where;
    if (c->reading != length_reading::none) {
      EXPECT_DOUBLE_EQ(value, c->value) << where;
    }
  }
}

TEST(Lengths, TheWaysAShopWritesThem) {
  const reading_case cases[] = {
      {"300", &mm, length_reading::length, 300},
      {"  19.5 ", &mm, length_reading::length, 19.5},
      {".5", &mm, length_reading::length, 0.5},
      {"12.", &mm, length_reading::length, 12},
      {"1e3", &mm, length_reading::length, 1000},
      {"300 mm", &mm, length_reading::length, 300},
      {"300MM", &mm, length_reading::length, 300},
      {"-3", &mm, length_reading::length, -3},  // read, so that it is refused as negative
      {"3/4", &inches, length_reading::length, 0.75},
      {"1-1/2", &inches, length_reading::length, 1.5},
      {"1 1/2", &inches, length_reading::length, 1.5},
      {"10-1/2", &inches, length_reading::length, 10.5},
      {"13-55/64", &inches, length_reading::length, 13 + 55.0 / 64},
      {"5/4", &inches, length_reading::length, 1.25},  // the lumber thickness
      {"3/4\"", &inches, length_reading::length, 0.75},
      {"10-1/2 in", &inches, length_reading::length, 10.5},
      {"12 inches", &inches, length_reading::length, 12},
      {"0.75in.", &inches, length_reading::length, 0.75},
      {"12\"", &inches, length_reading::length, 12},
  };
  expect_readings(std::begin(cases), std::end(cases));
}

// Answers that plainly mean a length but could mean another: refused, with the likeliest.
TEST(Lengths, AmbiguousAnswersSayWhatTheyMostLikelyMean) {
  const reading_case cases[] = {
      {"1,200", &mm, length_reading::separators, 1200},  // the programs' own output style
      {"1,041.437", &inches, length_reading::separators, 1041.437},
      {"1,041-7/16", &inches, length_reading::separators, 1041.4375},
      {"1,5", &mm, length_reading::decimal_comma, 1.5},
      {"12,50", &mm, length_reading::decimal_comma, 12.5},
      {"1/2", &mm, length_reading::fraction, 0.5},
      {"1-1/2 cm", &length_units[1], length_reading::fraction, 1.5},
      {"12 in", &mm, length_reading::other_unit, 304.8},
      {"3/4\"", &mm, length_reading::other_unit, 19.05},
      {"30 cm", &mm, length_reading::other_unit, 300},
      {"300 mm", &inches, length_reading::other_unit, 300 / 25.4},
  };
  expect_readings(std::begin(cases), std::end(cases));
}

TEST(Lengths, AnswersThatHoldNoLength) {
  const char* answers[] = {
      "",      "   ",    "abc",     "12 ft",   "12 e",      "inf",   "nan",      "0x10",
      "1e400",  // not finite
      "3/0",   "1--1/2", "1 - 1/2", "1.5/2",   "/2",        "3/4/5", "1,,2",     ",5",    "1,2,3",
      "1,5e3", ".",      "-",       "12 in\"", "1 1/2 1/2", "six",   "12 mm mm", "1 000",
  };
  const std::string too_many_digits = "1" + std::string(110, '0');  // more than any length has
  for (const char* answer : answers) {
    double value = 0;
    EXPECT_EQ(read_length(answer, inches, value), length_reading::none) << answer;
    EXPECT_EQ(read_length(answer, mm, value), length_reading::none) << answer;
  }
  double value = 0;
  EXPECT_EQ(read_length(too_many_digits.c_str(), mm, value), length_reading::none);
  // In a unit written in decimals, a whole and a fraction still read as one, to be refused.
  EXPECT_EQ(read_length("1 1/2", mm, value), length_reading::fraction);
}

TEST(Lengths, DecimalsOnly) {
  const std::pair<const char*, double> numbers[] = {
      {"80", 80}, {" -2.5 ", -2.5}, {"1e1", 10}, {"+90", 90}, {"90.0000001", 90.0000001}};
  for (const auto& [answer, expected] : numbers) {
    double value = 0;
    EXPECT_TRUE(read_decimal(answer, value)) << answer;
    EXPECT_EQ(value, expected) << answer;
  }
  for (const char* answer : {"", "3/4", "80 deg", "1,5", "1e999", "abc", "0x1p3"}) {
    double value = 0;
    EXPECT_FALSE(read_decimal(answer, value)) << answer;
  }
}

// A program that sets a locale with a decimal comma still reads "0.75" as three quarters.
TEST(Lengths, ReadAlikeInEveryLocale) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing: install Debian's locales-all";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  double value = 0;
  EXPECT_EQ(read_length("0.75", inches, value), length_reading::length);
  EXPECT_EQ(value, 0.75);
  char text[decimal_size];
  EXPECT_STREQ(decimal_text(304.8, text), "304.8");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(Lengths, UnitsByAnyOfTheirNames) {
  const std::pair<const char*, const char*> answers[] = {
      {"mm", "mm"},     {"MM", "mm"},      {"cm", "cm"},
      {"m", "m"},       {"M.", "m"},       {"in", "in"},
      {"IN", "in"},     {"in.", "in"},     {"Inch", "in"},
      {"inches", "in"}, {"\"", "in"},      {" in ", "in"},
      {"", nullptr},    {"yes", nullptr},  {"6", nullptr},
      {"mm.", "mm"},    {"in..", nullptr}, {"millimetres", nullptr},
      {"i n", nullptr}, {"ft", nullptr},
  };
  for (const auto& [answer, name] : answers) {
    const length_unit* unit = unit_named(answer);
    if (name == nullptr)
      EXPECT_EQ(unit, nullptr) << answer;
    else
      ASSERT_NE(unit, nullptr) << answer;
    if (unit != nullptr && name != nullptr) {
      EXPECT_STREQ(unit->name, name) << answer;
    }
  }
}

// The defaults are one planter in every unit, each within a sixteenth of an inch of it in
// inches; the limit is about 100 m in every unit.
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
