#include "number_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vio::internal::engineering;
using vio::internal::engineering_form;
using vio::internal::group_thousands;

std::string grouped(const std::string& text) {
  std::string room = text + std::string(text.size() / 3 + 1, '\0');
  room.resize(group_thousands(room.data(), text.size()));
  return room;
}

TEST(NumberLayout, SeparatorsOnlyBetweenDigitsOfTheIntegerPart) {
  const std::pair<const char*, const char*> table[] = {
      {"1234", "1,234"},
      {"-1234.5", "-1,234.5"},
      {" 1234.50", " 1,234.50"},  // a width's blank never gets one
      {"1234    ", "1,234    "},  // nor a left-justified width's
      {"+1234", "+1,234"},
      {"-999", "-999"},
      {"123", "123"},
      {"1234567890123.1235", "1,234,567,890,123.1235"},
      {"0000007", "0,000,007"},  // zero padding is made of digits
      {"inf", "inf"},            // no digits, no separators
      {"", ""},
  };
  for (const auto& [text, expected] : table) EXPECT_EQ(grouped(text), expected) << text;
}

TEST(NumberLayout, SeparatorsInOnePassOverALongText) {
  // A zero-padded width of a hundred thousand: quadratic insertion would move the rest of the
  // text for each of its 33,333 separators.
  const std::string zeros(100000, '0');
  const std::string text = grouped(zeros);
  ASSERT_EQ(text.size(), 100000u + 33333u);
  for (std::size_t i = 0; i < text.size(); ++i)
    ASSERT_EQ(text[i], (text.size() - i) % 4 == 0 ? ',' : '0') << "at " << i;
}

struct form {
  double x;
  bool narrow;
  double mantissa;
  int exponent;
};

TEST(NumberLayout, EngineeringFormMovesTheExponentDownToAMultipleOfThree) {
  const form table[] = {
      {12345.678, false, 12.345678, 3},
      {0.000123, false, 123, -6},
      {1e6, false, 1, 6},
      {47.5, false, 47.5, 0},
      {1e-10, false, 100, -12},
      {-0.001, false, -1, -3},
      {0.0, false, 0, 0},
      {-0.0, false, 0, 0},
      {5e-324, false, 4.9406564584124654, -324},  // 10^324 overflows: scaled in two steps
      {12345.678, true, 12.345677375793457, 3},   // a 32-bit mantissa rounded at every step
  };
  for (const auto& f : table) {
    const engineering e = engineering_form(f.x, f.narrow);
    EXPECT_DOUBLE_EQ(e.mantissa, f.mantissa) << f.x;
    EXPECT_EQ(e.exponent, f.exponent) << f.x;
  }
}

}  // namespace
