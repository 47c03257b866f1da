#include "saw/saw_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "geometry.h"
#include "saw/settings_text.h"

namespace {

/// A setting as the program prints it.
std::string printed(double degrees, int decimals = 4) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*lf", decimals, shown_setting(degrees, decimals));
  return text;
}

struct corner {
  std::int16_t sides;
  double slope;
  const char* miter_gauge;
  const char* mitered_tilt;
  const char* butted_tilt;
};

void expect_all(const corner* begin, const corner* end) {
  for (const corner* c = begin; c != end; ++c) {
    const saw_settings s = saw_angles(c->sides, c->slope);
    char where[64];
    std::snprintf(where, sizeof where, "%d sides at %.17g", c->sides, c->slope);
    EXPECT_EQ(printed(s.miter_gauge), c->miter_gauge) << where;
    EXPECT_EQ(printed(s.mitered_tilt), c->mitered_tilt) << where;
    EXPECT_EQ(printed(s.butted_tilt), c->butted_tilt) << where;
  }
}

template <std::size_t N>
void expect_all(const corner (&table)[N]) {
  expect_all(table, table + N);
}

// For four sides a butted board leans 90 - 2 x the miter's lean, which the plain formula
// atan(cos M / tan slope) also gives; for other counts only the first holds.
TEST(SawAngles, SettingsAsPrinted) {
  const corner table[] = {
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
      {6, 90, "90.0000", "30.0000", "30.0000"},    // upright: the blade splits the corner
      {3, 90, "90.0000", "60.0000", "-30.0000"},   // a triangle's butt joint leans outward
      {4, -0.0, "45.0000", "0.0000", "90.0000"},   // -0 is flat
      {-4, 30, "-49.1066", "20.7048", "48.5904"},  // the gauge turns, the tilts stay
  };
  expect_all(table);
}

// Where cos or sin of the slope is 0 or nearly so: exact reduction in degrees gives exact zeros
// on the axes and the right signs beside them, and no setting prints as "-0.0000".
TEST(SawAngles, RightToTheLastDigitAtTheAxes) {
  const corner table[] = {
      {4, -90, "90.0000", "-45.0000", "0.0000"},  // hanging down: the mirror of upright
      {4, 270, "90.0000", "-45.0000", "0.0000"},
      {6, -90, "90.0000", "-30.0000", "-30.0000"},
      {4, -270, "90.0000", "45.0000", "0.0000"},  // a turn below upright
      {4, 450, "90.0000", "45.0000", "0.0000"},
      {4, std::nextafter(90.0, 0.0), "90.0000", "45.0000", "0.0000"},
      {3, 89.999999999999, "90.0000", "60.0000", "-30.0000"},
      {4, 90 - 1e-10, "90.0000", "45.0000", "0.0000"},
      {6, 90 + 1e-12, "-90.0000", "-30.0000", "-30.0000"},  // just past upright: overhanging
      {4, -90 + 1e-8, "90.0000", "-45.0000", "0.0000"},
      {4, 180, "-45.0000", "0.0000", "90.0000"},
      {4, -180, "-45.0000", "0.0000", "90.0000"},
      {4, -360, "45.0000", "0.0000", "90.0000"},
      {4, -1e-300, "45.0000", "0.0000", "-90.0000"},
      {4, -5e-324, "45.0000", "0.0000", "-90.0000"},  // its sine underflows; its sign does not
      {3, 1e20, "73.2604", "-58.5251", "27.0501"},    // reduced exactly, whatever its size
  };
  expect_all(table);
}

TEST(SawAngles, FewerThanThreeSides) {
  const corner table[] = {
      {2, 0, "0.0000", "0.0000", "90.0000"},  // two boards folded onto each other
      {2, 30, "0.0000", "30.0000", "30.0000"},
      {2, 90, "90.0000", "90.0000", "-90.0000"},
      {1, 90, "90.0000", "180.0000", "-270.0000"},
      {0, 30, "nan", "nan", "nan"},  // no corner at all, and no sign on the NaNs
      {0, 90, "nan", "nan", "nan"},
      {4, std::numeric_limits<double>::infinity(), "nan", "nan", "nan"},
  };
  expect_all(table);
}

TEST(ShownSetting, NoNegativeZeroNoSignedNan) {
  EXPECT_EQ(printed(-0.0), "0.0000");
  EXPECT_EQ(printed(-0.00004999), "0.0000");
  EXPECT_EQ(printed(-0.00005001), "-0.0001");
  EXPECT_EQ(printed(-0.004, 2), "0.00");
  EXPECT_EQ(printed(-0.4, 0), "0");
  EXPECT_EQ(printed(-0.6, 0), "-1");
  EXPECT_EQ(printed(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

// A gauge read from square is set to its size from square on its own side: past square the other
// way (leaning-in sides, a bottom edge on the gauge) it reads as far on the other side.
TEST(FromSquare, TheReadingAGaugeIsSetTo) {
  const struct {
    double from_blade;
    const char* from_square;
  } table[] = {
      {84.2749, "5.7251"},    // six sides at 80
      {90, "0.0000"},         // a square cut
      {-80.1489, "-9.8511"},  // an outside corner at 80: never 170.1489
      {-87.1201, "-2.8799"},  // six sides leaning in at 95
      {-90, "0.0000"},        // square, the other way: no "-0.0000"
      {1e-300, "90.0000"},    // a cut along the board
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& row : table)
    EXPECT_EQ(printed(from_square(row.from_blade)), row.from_square) << row.from_blade;
}

TEST(FewestDecimals, AsFewAsShowTheSameNumber) {
  const struct {
    double value;
    int most;
    const char* shown;
  } table[] = {
      {90, 6, "90"},          {22.5, 6, "22.5"},   {89.51, 6, "89.51"},
      {1.0 / 3, 4, "0.3333"}, {38.00001, 4, "38"},  // no more than `most` shows
      {-0.0000001, 6, "0"},
  };
  for (const auto& row : table) EXPECT_STREQ(measure(row.value, row.most).text, row.shown);
  // The largest measure there is, whole: 309 digits and all the decimals asked for.
  const std::string largest = measure(std::numeric_limits<double>::max(), 17).text;
  EXPECT_EQ(largest.substr(0, 6), "179769");
  EXPECT_EQ(largest.size(), 309u);
}

// The cut plane that a table saw makes, worked out in 3D: the blade's plane contains the feed
// direction (x on the table) and leans `tilt` from vertical; the board's edge rides on the gauge
// face, `gauge` from the blade. The normal is given in the board's own frame: along its edge,
// across its face, out of its face.
vector3 cut_normal(double gauge, double tilt, bool standing_on_edge) {
  const double m = radians(gauge), t = radians(tilt);
  const vector3 blade{0, std::cos(t), std::sin(t)};
  const vector3 along{std::cos(m), std::sin(m), 0};  // the board's edge, on the gauge face
  // Flat, the face lies on the table; on edge, the face stands against the fence and the
  // width runs up from the table.
  const vector3 flat_across{-std::sin(m), std::cos(m), 0};
  const vector3 up{0, 0, 1};
  const vector3 across = standing_on_edge ? up : flat_across;
  const vector3 out = standing_on_edge ? flat_across : up;
  return {dot(blade, along), dot(blade, across), dot(blade, out)};
}

TEST(OnEdge, StandingOnEdgeCutsTheSamePlane) {
  const double cases[][2] = {{61.9244, 67.9378},
                             {76.0958, 78.6316},
                             {84.2749, 29.4987},
                             {90, 45},
                             {49.1066, 48.5904},
                             {30, 5},
                             {0, 80}};
  for (const auto& c : cases) {
    const gauge_and_tilt edge = on_edge(c[0], c[1]);
    const vector3 flat = cut_normal(c[0], c[1], false);
    const vector3 standing = cut_normal(edge.miter_gauge, edge.tilt, true);
    // The same plane: the normals agree up to their sign.
    const double agreement = std::fabs(dot(flat, standing));
    EXPECT_NEAR(agreement, 1.0, 1e-12) << c[0] << " / " << c[1];
  }
  // Upright sides of a box: a 45 degree bevel flat is a 45 degree gauge with the board on edge.
  EXPECT_EQ(printed(on_edge(90, 45).miter_gauge), "45.0000");
  EXPECT_EQ(printed(on_edge(90, 45).tilt), "0.0000");
}

}  // namespace
