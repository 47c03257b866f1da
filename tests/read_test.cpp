// Entries as people type them: one reader per quantity, a table per behaviour.
#include "front/read.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

/// A NUL byte, to build entries that hold one.
const std::string nul(1, '\0');

const length_unit& mm = length_units[0];
const length_unit& cm = length_units[1];
const length_unit& inches = length_units[3];

struct length_case {
  std::string_view entry;
  const length_unit* unit;
  reading_kind kind;
  double value;  // for every kind that holds one
};

void expect_lengths(const length_case* begin, const length_case* end) {
  for (const length_case* c = begin; c != end; ++c) {
    const reading r = read_length(c->entry, *c->unit);
    char where[160];
    std::snprintf(where, sizeof where, "'%.*s' in %s", static_cast<int>(c->entry.size()),
                  c->entry.data(), c->unit->name);
    EXPECT_EQ(r.kind, c->kind) << where;
    if (c->kind != reading_kind::none && c->kind != reading_kind::empty &&
        c->kind != reading_kind::control) {
      EXPECT_DOUBLE_EQ(r.value, c->value) << where;
    }
  }
}

TEST(ReadLength, TheWaysAShopWritesThem) {
  const length_case cases[] = {
      {"300", &mm, reading_kind::number, 300},
      {"  19.5 ", &mm, reading_kind::number, 19.5},
      {".5", &mm, reading_kind::number, 0.5},
      {"12.", &mm, reading_kind::number, 12},
      {"1e3", &mm, reading_kind::number, 1000},
      {"300 mm", &mm, reading_kind::number, 300},
      {"300MM", &mm, reading_kind::number, 300},
      {"-3", &mm, reading_kind::number, -3},    // read, so that it is refused as negative
      {"1,5", &mm, reading_kind::number, 1.5},  // a decimal comma, as phones type it
      {"12,50", &mm, reading_kind::number, 12.5},
      {"0,200", &mm, reading_kind::number, 0.2},  // no group of thousands begins with 0
      {"1234,567", &mm, reading_kind::number, 1234.567},
      {"3/4", &inches, reading_kind::number, 0.75},
      {"1-1/2", &inches, reading_kind::number, 1.5},
      {"1 1/2", &inches, reading_kind::number, 1.5},
      {"10-1/2", &inches, reading_kind::number, 10.5},
      {"13-55/64", &inches, reading_kind::number, 13 + 55.0 / 64},
      {"5/4", &inches, reading_kind::number, 1.25},  // the lumber thickness
      {"3/4\"", &inches, reading_kind::number, 0.75},
      {"10-1/2 in", &inches, reading_kind::number, 10.5},
      {"12 inches", &inches, reading_kind::number, 12},
      {"0.75in.", &inches, reading_kind::number, 0.75},
      {"3/4", &no_unit, reading_kind::number, 0.75},  // thicknesses whose ratio alone counts
      {"1-1/2", &no_unit, reading_kind::number, 1.5},
  };
  expect_lengths(std::begin(cases), std::end(cases));
}

// Entries that plainly mean a length but could mean another: refused, with the likeliest.
TEST(ReadLength, AmbiguousEntriesSayWhatTheyMostLikelyMean) {
  const length_case cases[] = {
      {"1,200", &mm, reading_kind::two_ways, 1200},  // or 1.2
      {"1,234,567", &mm, reading_kind::grouped, 1234567},
      {"1,041.437", &inches, reading_kind::grouped, 1041.437},
      {"1,041-7/16", &inches, reading_kind::grouped, 1041.4375},
      {"1/2", &mm, reading_kind::fraction, 0.5},
      {"1 1/2", &mm, reading_kind::fraction, 1.5},
      {"1-1/2 cm", &cm, reading_kind::fraction, 1.5},
      {"12 in", &mm, reading_kind::other_unit, 304.8},
      {"3/4\"", &mm, reading_kind::other_unit, 19.05},
      {"300 mm", &inches, reading_kind::other_unit, 300 / 25.4},
  };
  expect_lengths(std::begin(cases), std::end(cases));
  EXPECT_DOUBLE_EQ(read_length("1,200", mm).other, 1.2);
}

TEST(ReadLength, EntriesThatHoldNoLength) {
  const char* entries[] = {
      "abc", "12 ft",    "12 e",     "inf",     "nan",   "0x10",    "1e400",
      "3/0", "1--1/2",   "1 - 1/2",  "1.5/2",   "/2",    "3/4/5",   "1,,2",
      ",5",  "1,2,3",    "1,23,456", ".",       "-",     "12 in\"", "1 1/2 1/2",
      "six", "12 mm mm", "1 000",    "1.200,5", "2,5.1",
  };
  for (const char* entry : entries) {
    EXPECT_EQ(read_length(entry, inches).kind, reading_kind::none) << entry;
    EXPECT_EQ(read_length(entry, mm).kind, reading_kind::none) << entry;
  }
  EXPECT_EQ(read_length(std::string(110, '1'), mm).kind, reading_kind::none);  // no length's
  EXPECT_EQ(read_length("19 mm", no_unit).kind, reading_kind::none);           // no unit, no mark
  EXPECT_EQ(read_length("", mm).kind, reading_kind::empty);
  EXPECT_EQ(read_length(" \t ", mm).kind, reading_kind::empty);
  // A control character anywhere but in the blanks around: never cut short at a NUL.
  EXPECT_EQ(read_length("3" + nul + "000", mm).kind, reading_kind::control);
  EXPECT_EQ(read_length("3\x1b[2J", mm).kind, reading_kind::control);
  EXPECT_EQ(read_length(" 300\r\n", mm).kind, reading_kind::number);  // a line's end is a blank
}

TEST(ReadNumbers, AnglesAndCounts) {
  const struct {
    std::string_view entry;
    reading_kind angle, count;
    double value;
  } cases[] = {
      {"80", reading_kind::number, reading_kind::number, 80},
      {" -2.5 ", reading_kind::number, reading_kind::not_whole, -2.5},
      {"22,5", reading_kind::number, reading_kind::not_whole, 22.5},
      {"1e1", reading_kind::number, reading_kind::number, 10},
      {"+90", reading_kind::number, reading_kind::number, 90},
      {"6.0", reading_kind::number, reading_kind::number, 6},
      {"1,200", reading_kind::two_ways, reading_kind::two_ways, 1200},
      {"3/4", reading_kind::none, reading_kind::none, 0},  // fractions are lengths'
      {"80 deg", reading_kind::none, reading_kind::none, 0},
      {"1e999", reading_kind::none, reading_kind::none, 0},
      {"nan", reading_kind::none, reading_kind::none, 0},
      {"0x1p3", reading_kind::none, reading_kind::none, 0},
      {"", reading_kind::empty, reading_kind::empty, 0},
  };
  for (const auto& c : cases) {
    const reading angle = read_angle(c.entry), count = read_count(c.entry);
    EXPECT_EQ(angle.kind, c.angle) << c.entry;
    EXPECT_EQ(count.kind, c.count) << c.entry;
    if (c.angle != reading_kind::none && c.angle != reading_kind::empty) {
      EXPECT_EQ(angle.value, c.value) << c.entry;
    }
  }
}

// A program that sets a locale with a decimal comma still reads "0.75" as three quarters.
TEST(ReadNumbers, AlikeInEveryLocale) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is missing: install Debian's locales-all";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(read_length("0.75", inches).value, 0.75);
  EXPECT_EQ(read_angle("22,5").value, 22.5);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(ReadUnits, ByAnyOfTheirNames) {
  const std::pair<const char*, const char*> entries[] = {
      {"mm", "mm"},     {"MM", "mm"},      {"cm", "cm"},
      {"m", "m"},       {"M.", "m"},       {"in", "in"},
      {"IN", "in"},     {"in.", "in"},     {"Inch", "in"},
      {"inches", "in"}, {"\"", "in"},      {" in ", "in"},
      {"", nullptr},    {"yes", nullptr},  {"6", nullptr},
      {"mm.", "mm"},    {"in..", nullptr}, {"millimetres", nullptr},
      {"i n", nullptr}, {"ft", nullptr},
  };
  for (const auto& [entry, name] : entries) {
    const length_unit* unit = unit_named(entry);
    if (name == nullptr) {
      EXPECT_EQ(unit, nullptr) << entry;
    } else {
      ASSERT_NE(unit, nullptr) << entry;
      EXPECT_STREQ(unit->name, name) << entry;
    }
  }
}

// A message quotes an entry so that a terminal prints it as text, up to a point.
TEST(Quoted, PrintableAndShort) {
  const std::pair<std::string, const char*> table[] = {
      {" 1,200 ", "1,200"},
      {"3" + nul + "0", "3\\x00..."},  // a NUL hides what follows it
      {"\x1b[2J", "\\x1b[2J"},
      {"22,5\xc2\xb0", "22,5\xc2\xb0"},  // a degree sign, whole
      {"\xc2", "\\xc2"},                 // a character cut off
      {"0123456789012345678901234567890123456789x", "0123456789012345678901234567890123456789..."},
  };
  for (const auto& [entry, shown] : table) EXPECT_STREQ(quoted_entry(entry).text, shown) << entry;
}

}  // namespace
