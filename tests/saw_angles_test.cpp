#include "saw_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The sign of a NaN is whatever the processor's operations leave in it: not part of a setting.
std::string four_decimals(double degrees) {
  if (std::isnan(degrees)) return "nan";
  char text[64];
  std::snprintf(text, sizeof text, "%.4lf", degrees);
  return text;
}

struct corner {
  std::int16_t sides;
  double slope;
  const char* miter_gauge;
  const char* mitered_tilt;
  const char* butted_tilt;
};

// As printed. For four sides a butted board leans 90 - 2 x the miter's lean, which the plain
// formula atan(cos M / tan slope) also gives; for other counts only the first holds.
const corner corners[] = {
    {4, 30, "49.1066", "20.7048", "48.5904"},
    {4, 0, "45.0000", "0.0000", "90.0000"},
    {4, 90, "90.0000", "45.0000", "0.0000"},
    {4, -30, "49.1066", "-20.7048", "-48.5904"},  // the signs follow the slope's tangent
    {4, 120, "-63.4349", "-37.7612", "-14.4775"},
    {4, 45, "54.7356", "30.0000", "30.0000"},
    {6, 30, "63.4349", "14.4775", "61.0450"},
    {6, 22.5, "61.9244", "11.0311", "67.9378"},
    {8, 45, "73.6751", "15.6999", "58.6003"},  // the two tilts agree at 45 only for four sides
    {5, 15, "54.9394", "8.7504", "72.4992"},
    {12, 22.5, "76.0958", "5.6842", "78.6316"},
    {6, 90, "90.0000", "30.0000", "30.0000"},   // upright: no trigonometry at all
    {3, 90, "90.0000", "60.0000", "-30.0000"},  // a triangle's butt joint leans outward
    {4, -0.0, "45.0000", "0.0000", "90.0000"},  // -0 is flat
    {4, 90 - 1e-9, "90.0000", "45.0000", "0.0000"},
    // The nearest real below 90 takes the general formulas too. With pi as 3.1415926535898 its
    // angle in radians already lies past a right angle, so its cosine is negative.
    {4, std::nextafter(90.0, 0.0), "-90.0000", "-46.0532", "2.1065"},
    {4, std::nextafter(0.0, 1.0), "45.0000", "0.0000", "90.0000"},
    {0, 30, "nan", "nan", "nan"},  // IEEE arithmetic, no trap
    {0, 90, "90.0000", "inf", "-inf"},
};

TEST(SawAngles, SettingsAsPrinted) {
  for (const auto& c : corners) {
    const saw_settings s = saw_angles(c.sides, c.slope);
    const std::string where = std::to_string(c.sides) + " sides at " + four_decimals(c.slope);
    EXPECT_EQ(four_decimals(s.miter_gauge), c.miter_gauge) << where;
    EXPECT_EQ(four_decimals(s.mitered_tilt), c.mitered_tilt) << where;
    EXPECT_EQ(four_decimals(s.butted_tilt), c.butted_tilt) << where;
  }
}

}  // namespace
