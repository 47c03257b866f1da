// The corner of two boards and crown molding: the decisions, the settings as printed, the
// regular form against sawangles, published figures, and a 3D model of the corner built from
// first principles in which each board and each piece of crown is placed on the saw as the
// manual says, cut by the blade's plane and put back in the corner.
#include "saw/corner.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "front/corner.h"
#include "front/rows.h"
#include "geometry.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

/// A setting as the programs print it.
std::string printed(double degrees, int decimals = 4) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, shown_setting(degrees, decimals));
  return text;
}

std::string named(const corner& c) {
  char text[160];
  std::snprintf(text, sizeof text, "P %.17g, slopes %.17g, %.17g, thicknesses %g, %g", c.plan_angle,
                c.slope[0], c.slope[1], c.thickness[0], c.thickness[1]);
  return text;
}

TEST(CornerDecisions, CornersWithoutAJointAreRefused) {
  const struct {
    corner c;
    corner_fault fault;
  } table[] = {
      {{0, {30, 30}, {1, 1}}, corner_fault::plan_angle},
      {{360, {30, 30}, {1, 1}}, corner_fault::plan_angle},
      {{-90, {30, 30}, {1, 1}}, corner_fault::plan_angle},
      {{400, {30, 30}, {1, 1}}, corner_fault::plan_angle},
      {{nan, {30, 30}, {1, 1}}, corner_fault::plan_angle},
      {{90, {0, 180}, {1, 1}}, corner_fault::faces_apart},     // one face up, one face down
      {{90, {-180, 360}, {1, 1}}, corner_fault::faces_apart},  // the same, a turn round
      {{180, {30, -150}, {1, 1}}, corner_fault::faces_apart},  // a straight run folded back
      {{180, {30, 40}, {1, 1}}, corner_fault::along_an_edge},  // they meet at their edges
      {{90, {0, 45}, {1, 1}}, corner_fault::along_an_edge},    // one flat: along the other's edge
      {{250, {60, 180}, {1, 1}}, corner_fault::along_an_edge},
      {{90, {30, 30}, {0, 1}}, corner_fault::measures},
      {{90, {30, 30}, {1, -1}}, corner_fault::measures},
      {{90, {30, 30}, {1, nan}}, corner_fault::measures},
      {{90, {30, 30}, {1, 1000.5}}, corner_fault::measures},  // past the ratio
      {{90, {30, INFINITY}, {1, 1}}, corner_fault::measures},
      {{90, {nan, 30}, {1, 1}}, corner_fault::measures},
  };
  for (const auto& row : table) {
    const corner_cuts cuts = corner_angles(row.c);
    EXPECT_EQ(cuts.fault, row.fault) << named(row.c);
    EXPECT_FALSE(cuts.mitered.made) << named(row.c);
    EXPECT_FALSE(cuts.butted.made) << named(row.c);
  }
  EXPECT_TRUE(corner_angles({90, {30, 30}, {1, 1000}}).mitered.made);  // the ratio itself
}

// Faces in one plane: the mitered joint is the plane square to them that halves the plan
// angle, the butted joint is left out, and the thicknesses do not count.
TEST(CornerDecisions, FacesInOnePlaneTakeTheLimit) {
  const struct {
    corner c;
    const char* gauge[2];
  } table[] = {
      {{90, {0, 0}, {1, 1}}, {"45.0000", "45.0000"}},  // a picture frame: sawangles at slope 0
      {{120, {0, -360}, {1, 3}}, {"60.0000", "60.0000"}},
      {{90, {180, -180}, {1, 1}}, {"-45.0000", "-45.0000"}},  // face up: sawangles at 180
      {{300, {0, 0}, {2, 1}}, {"-30.0000", "-30.0000"}},      // reflex: the bottom edge longer
      {{180, {30, 30}, {1, 1}}, {"90.0000", "90.0000"}},      // a straight run: a square cut
      {{180, {30, 390}, {1, 2}}, {"90.0000", "90.0000"}},
      {{180, {-100, -100}, {1, 1}}, {"90.0000", "90.0000"}},
  };
  for (const auto& row : table) {
    const corner_cuts cuts = corner_angles(row.c);
    ASSERT_EQ(cuts.fault, corner_fault::none) << named(row.c);
    EXPECT_TRUE(cuts.faces_in_one_plane);
    EXPECT_TRUE(cuts.mitered.made);
    EXPECT_FALSE(cuts.butted.made) << named(row.c);
    for (int board = 0; board < 2; ++board) {
      EXPECT_EQ(printed(cuts.mitered.board[board].miter_gauge), row.gauge[board]) << named(row.c);
      EXPECT_EQ(printed(cuts.mitered.board[board].tilt), "0.0000") << named(row.c);
    }
  }
}

struct printed_cuts {
  corner c;
  const char* mitered[2][2];  // [board][gauge, tilt]
  const char* butted[2][2];
};

void expect_printed(const printed_cuts& row) {
  const corner_cuts cuts = corner_angles(row.c);
  ASSERT_EQ(cuts.fault, corner_fault::none) << named(row.c);
  for (int board = 0; board < 2; ++board) {
    const char* name = board == 0 ? ", board A" : ", board B";
    EXPECT_EQ(printed(cuts.mitered.board[board].miter_gauge), row.mitered[board][0])
        << named(row.c) << name;
    EXPECT_EQ(printed(cuts.mitered.board[board].tilt), row.mitered[board][1])
        << named(row.c) << name;
    EXPECT_EQ(printed(cuts.butted.board[board].miter_gauge), row.butted[board][0])
        << named(row.c) << name;
    EXPECT_EQ(printed(cuts.butted.board[board].tilt), row.butted[board][1]) << named(row.c) << name;
  }
}

// Each board's cut on its own: the gauge turns with the board's slope and the plan angle, the
// mitered tilts part where the thicknesses do, and the butted cut is the other board's face.
TEST(CornerAngles, SettingsAsPrinted) {
  const printed_cuts table[] = {
      // A rectangular hopper's corner: ends steeper than the sides.
      {{90, {60, 75}, {1, 1}},
       {{"76.9357", "41.2823"}, {"60.8526", "41.2823"}},
       {{"76.9357", "7.4355"}, {"60.8526", "7.4355"}}},
      // Unequal thicknesses part the mitered tilts; the butted cut does not see them.
      {{90, {60, 75}, {19, 25}},
       {{"76.9357", "50.1107"}, {"60.8526", "32.4538"}},
       {{"76.9357", "7.4355"}, {"60.8526", "7.4355"}}},
      // A measured corner of 92 degrees, upright boards: the blade splits it.
      {{92, {90, 90}, {1, 1}},
       {{"90.0000", "44.0000"}, {"90.0000", "44.0000"}},
       {{"90.0000", "2.0000"}, {"90.0000", "2.0000"}}},
      // An outside corner: the outside faces come out the shorter, the bottom edges the
      // longer.
      {{270, {30, 30}, {1, 1}},
       {{"-49.1066", "20.7048"}, {"-49.1066", "20.7048"}},
       {{"-49.1066", "48.5904"}, {"-49.1066", "48.5904"}}},
      // A sharp corner: the butted board's inside face comes out the shorter.
      {{20, {90, 90}, {1, 1}},
       {{"90.0000", "80.0000"}, {"90.0000", "80.0000"}},
       {{"90.0000", "-70.0000"}, {"90.0000", "-70.0000"}}},
      // One side leaning in, one out: the signs of the gauges part.
      {{90, {100, 80}, {1, 1}},
       {{"80.1489", "45.8640"}, {"-80.1489", "-45.8640"}},
       {{"80.1489", "-1.7279"}, {"-80.1489", "1.7279"}}},
      // One board upright: its butted cut is square to its face, the other's square across.
      {{90, {90, 45}, {1, 1}},
       {{"45.0000", "45.0000"}, {"90.0000", "45.0000"}},
       {{"45.0000", "0.0000"}, {"90.0000", "0.0000"}}},
      // Steep against shallow at an obtuse corner: A's cut line on its face, the corner line,
      // leans back over the board going up, so its bottom edge comes out the longer.
      {{135, {45, 80}, {12, 30}},
       {{"-62.0415", "-67.3014"}, {"39.3617", "-15.2673"}},
       {{"-62.0415", "-37.9658"}, {"39.3617", "37.9658"}}},
  };
  for (const printed_cuts& row : table) expect_printed(row);
}

// The sweep of the regular form: equal slopes and thicknesses at a plan angle of
// 180 - 360 / N print sawangles' digits, board by board, for every side count whose plan angle
// is a whole degree and for those of sawangles' own sweep; the butted rows only where the
// boards are not flat, where sawangles prints a butted tilt of 90.
TEST(CornerAngles, TheRegularFormIsSawangles) {
  std::vector<int> sides;
  for (int n = 3; n <= 360; ++n)
    if (360 % n == 0 || n <= 24) sides.push_back(n);
  for (const int n : {100, 1000, 32767}) sides.push_back(n);
  std::vector<double> slopes;
  for (int k = -720; k <= 720; ++k) slopes.push_back(k / 2.0);
  for (const double axis : {-270.0, -90.0, 90.0, 270.0})
    for (int j = 1; j <= 15; ++j)
      for (const double sign : {1.0, -1.0}) slopes.push_back(axis + sign * std::pow(10.0, -j));
  int compared = 0;
  for (const int n : sides) {
    for (const double slope : slopes) {
      const saw_settings regular = saw_angles(static_cast<std::int16_t>(n), slope);
      const corner_cuts cuts = corner_angles({180 - 360.0 / n, {slope, slope}, {1, 1}});
      ASSERT_EQ(cuts.fault, corner_fault::none);
      const bool flat = std::remainder(slope, 180) == 0;
      ASSERT_EQ(cuts.butted.made, !flat) << n << " sides at " << slope;
      for (const board_cut& cut : cuts.mitered.board) {
        ASSERT_EQ(printed(cut.miter_gauge), printed(regular.miter_gauge)) << n << " at " << slope;
        ASSERT_EQ(printed(cut.tilt), printed(regular.mitered_tilt)) << n << " at " << slope;
        compared += 2;
      }
      if (!cuts.butted.made) continue;
      for (const board_cut& cut : cuts.butted.board) {
        ASSERT_EQ(printed(cut.miter_gauge), printed(regular.miter_gauge)) << n << " at " << slope;
        ASSERT_EQ(printed(cut.tilt), printed(regular.butted_tilt)) << n << " at " << slope;
        compared += 2;
      }
    }
  }
  EXPECT_GT(compared, 400000);
}

// Figures printed by others: compound miter saw manuals' crown tables, and the compound miter
// formulas of hopper pages, miter from square atan(sin A tan(180 / N)) and bevel
// asin(cos A sin(180 / N)) for sides leaning A from upright.
TEST(CornerAngles, PublishedFigures) {
  const struct {
    double spring, wall;
    const char *miter, *bevel;
  } crowns[] = {
      {38, 90, "31.62", "33.86"},  // 52/38 crown, a square corner
      {45, 90, "35.26", "30.00"},  // 45/45 crown
      {38, 270, "31.62", "33.86"},
      {45, 270, "35.26", "30.00"},
  };
  for (const auto& row : crowns) {
    const crown_cuts cuts = crown_angles({row.spring, row.wall, false});
    ASSERT_EQ(cuts.fault, corner_fault::none);
    for (const crown_cut& cut : cuts.flat) {
      EXPECT_EQ(printed(cut.miter, 2), row.miter) << row.spring << " at " << row.wall;
      EXPECT_EQ(printed(cut.bevel, 2), row.bevel) << row.spring << " at " << row.wall;
    }
    for (const crown_cut& cut : cuts.nested) EXPECT_EQ(printed(cut.miter, 2), "45.00");
  }
  // A hopper of 12 sides, leaning 12 degrees: the plan angle 150, the slope 78.
  const double lean = radians(12), turn = radians(15);
  const corner_cuts hopper = corner_angles({150, {78, 78}, {1, 1}});
  for (const board_cut& cut : hopper.mitered.board) {
    EXPECT_EQ(printed(90 - cut.miter_gauge, 2), "3.19");
    EXPECT_EQ(printed(cut.tilt, 2), "14.66");
    EXPECT_NEAR(90 - cut.miter_gauge, degrees(std::atan(std::sin(lean) * std::tan(turn))), 1e-12);
    EXPECT_NEAR(cut.tilt, degrees(std::asin(std::cos(lean) * std::sin(turn))), 1e-12);
  }
}

// Saw manuals' table for square corners, 52/38 crown laid flat with a blade that tilts left:
// which way the miter and bevel go, which edge lies against the fence, which side is kept.
TEST(CrownAngles, TheManualsTableForSquareCorners) {
  const struct {
    double wall;
    crown_piece piece;
    saw_side miter, kept;
    crown_edge fence;
    saw_side nested_miter, nested_kept;
  } table[] = {
      {90, left_piece, saw_side::right, saw_side::left, crown_edge::ceiling, saw_side::right,
       saw_side::right},
      {90, right_piece, saw_side::left, saw_side::left, crown_edge::wall, saw_side::left,
       saw_side::left},
      {270, left_piece, saw_side::left, saw_side::right, crown_edge::wall, saw_side::left,
       saw_side::right},
      {270, right_piece, saw_side::right, saw_side::right, crown_edge::ceiling, saw_side::right,
       saw_side::left},
  };
  for (const auto& row : table) {
    const crown_cuts cuts = crown_angles({38, row.wall, false});
    const crown_cut& flat = cuts.flat[row.piece];
    const std::string where = std::to_string(row.wall) + (row.piece ? " right" : " left");
    EXPECT_EQ(flat.miter_side, row.miter) << where;
    EXPECT_EQ(flat.bevel_side, saw_side::left) << where;
    EXPECT_EQ(flat.fence_edge, row.fence) << where;
    EXPECT_EQ(flat.kept_side, row.kept) << where;
    const crown_cut& nested = cuts.nested[row.piece];
    EXPECT_EQ(nested.miter_side, row.nested_miter) << where;
    EXPECT_EQ(nested.bevel_side, saw_side::none) << where;
    EXPECT_EQ(printed(nested.bevel), "0.0000") << where;
    EXPECT_EQ(nested.fence_edge, crown_edge::wall) << where;
    EXPECT_EQ(nested.kept_side, row.nested_kept) << where;
    // A blade that tilts right: the same miters and bevels, the other edge on the fence.
    const crown_cut& right = crown_angles({38, row.wall, true}).flat[row.piece];
    EXPECT_EQ(right.bevel_side, saw_side::right) << where;
    EXPECT_NE(right.fence_edge, flat.fence_edge) << where;
    EXPECT_EQ(printed(right.miter), printed(flat.miter)) << where;
  }
}

TEST(CrownAngles, RefusalsAndTheStraightRun) {
  for (const double spring : {0.0, 90.0, -5.0, nan})
    EXPECT_EQ(crown_angles({spring, 90, false}).fault, corner_fault::measures) << spring;
  for (const double wall : {0.0, 360.0, nan})
    EXPECT_EQ(crown_angles({38, wall, false}).fault, corner_fault::plan_angle) << wall;
  const crown_cuts straight = crown_angles({38, 180, false});
  ASSERT_EQ(straight.fault, corner_fault::none);
  for (const crown_cut& cut : straight.flat) {
    EXPECT_EQ(printed(cut.miter), "0.0000");
    EXPECT_EQ(cut.miter_side, saw_side::none);
    EXPECT_EQ(printed(cut.bevel), "0.0000");
    EXPECT_EQ(cut.bevel_side, saw_side::none);
  }
  EXPECT_EQ(printed(spring_angle(2.75, 3.52), 2), "38.00");
  EXPECT_EQ(printed(spring_angle(1, 1)), "45.0000");
}

/// What a writer puts on a memory stream, as a page built on the core would read it.
template <typename Write>
std::string written(Write write) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  write(out);
  std::fclose(out);
  std::string copy(text, size);
  std::free(text);
  return copy;
}

// An upright board against one at 45: its butted tilt is -0 as worked out, 0 as printed.
TEST(CornerText, WritesOnAnyStreamAndNeverANegativeZero) {
  const corner c{90, {90, 45}, {1, 1}};
  static results shown;
  corner_results(c, corner_angles(c), 4, nullptr, 0, shown);
  const std::string csv =
      written([&](std::FILE* out) { write_corner(out, shown, corner_format::csv); });
  EXPECT_EQ(csv,
            "joint,board,slope,plan_angle,miter_gauge,miter_gauge_from_square,tilt\r\n"
            "mitered,A,90,90,45.0000,45.0000,45.0000\r\n"
            "mitered,B,45,90,90.0000,0.0000,45.0000\r\n"
            "butted,A,90,90,45.0000,45.0000,0.0000\r\n"
            "butted,B,45,90,90.0000,0.0000,0.0000\r\n");
  corner_results(c, corner_angles(c), 1, nullptr, 0, shown);
  const std::string text =
      written([&](std::FILE* out) { write_corner(out, shown, corner_format::text); });
  EXPECT_NE(text.find("\nEdge against the gauge                      top     either\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nFace that comes out the longer           either     either\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("-0.0"), std::string::npos);
  EXPECT_STREQ(corner_fault_text(corner_fault::faces_apart).text,
               "The outside faces lie in one plane and face apart: there is no joint");
}

// ---- The 3D model ----------------------------------------------------------------------------

/// One board in the corner's frame: its frame (along its bottom edge towards the corner, up
/// its outside face, into it from that face) and its faces, whose normals point into it.
struct board_model {
  vector3 along, up, into;
  plane outside, inside;
  vector3 body;  // a point well inside the board, away from the corner
};

/// A board whose bottom edge leaves the corner along `edge`, the form on the side away from
/// `outward`: upright, its outside face holds the edge and z; it leans by 90 - slope about its
/// bottom edge, away from the form.
board_model board_at(vector3 edge, vector3 outward, double slope, double thickness) {
  const vector3 z{0, 0, 1};
  const double lean = radians(90 - slope);
  board_model b;
  b.along = -1.0 * edge;
  b.up = std::cos(lean) * z + std::sin(lean) * outward;
  b.into = std::cos(lean) * (-1.0 * outward) + std::sin(lean) * z;
  b.outside = {b.into, 0};
  b.inside = {b.into, thickness};
  b.body = (10 + 10 * thickness) * edge + 0.5 * b.up + (thickness / 2) * b.into;
  return b;
}

struct corner_model {
  board_model board[2];
  bool one_plane;
  vector3 halving;        // the normal of the plane that halves the plan angle
  vector3 corner_line;    // where the outside faces meet, through the origin
  vector3 inside_corner;  // a point where the inside faces meet
};

corner_model model_of(const corner& c) {
  const double p = radians(c.plan_angle);
  corner_model m;
  // A's edge along -x, the form on its +y side; B's at the plan angle from it, into the form.
  const vector3 edge_a{-1, 0, 0}, edge_b{-std::cos(p), std::sin(p), 0};
  m.board[0] = board_at(edge_a, {0, -1, 0}, c.slope[0], c.thickness[0]);
  m.board[1] = board_at(edge_b, {std::sin(p), std::cos(p), 0}, c.slope[1], c.thickness[1]);
  m.halving = unit(edge_a - edge_b);
  m.corner_line = cross(m.board[0].into, m.board[1].into);
  m.one_plane = length(m.corner_line) < 1e-12;
  if (!m.one_plane) {
    m.corner_line = unit(m.corner_line);
    m.inside_corner = meet(m.board[0].inside, m.board[1].inside, {m.corner_line, 0});
  }
  return m;
}

/// A rule of setting the table saw, broken on purpose: the test must then fail somewhere.
enum class broken {
  none,
  edge_on_gauge,      // the other edge against the gauge
  longer_face,        // the other face taken for the longer one
  face_up,            // the longer face down where the blade leans away from the kept piece
  obtuse_side,        // the kept piece on the obtuse side of the gauge
  tilt_from_table,    // the tilt set as 90 less it
  butted_joint_face,  // the outside face taken for a butted joint's own, as for a mitered one
  boards_swapped,     // A's settings cut on B and B's on A
};

/// The saw as the manual sets it, in the frame of cut_list_test: the blade's plane holds the
/// feed direction x and leans its tilt from vertical; the kept piece lies on +y; the blade
/// leans away from it (its top towards -y) or over it. The gauge face stands at the gauge angle
/// from the blade, its acute side towards the kept piece, the board ahead of it. Where the
/// rules bring the board's other end to the blade there is no cut of this end; otherwise the
/// blade's normal, pointing into the kept piece, read back in the corner's frame.
std::optional<vector3> cut_on_table_saw(const board_model& b, board_cut cut, bool mitered,
                                        bool leans_away, broken rule) {
  const double m = radians(std::fabs(cut.miter_gauge));
  const double tilt =
      rule == broken::tilt_from_table ? 90 - std::fabs(cut.tilt) : std::fabs(cut.tilt);
  const vector3 ahead = rule == broken::obtuse_side ? vector3{std::sin(m), std::cos(m), 0}
                                                    : vector3{std::sin(m), -std::cos(m), 0};
  // The long edge against the gauge: the top edge where the gauge angle is positive.
  const bool top_edge = (cut.miter_gauge > 0) != (rule == broken::edge_on_gauge);
  const vector3 up = top_edge ? -1.0 * ahead : ahead;
  // The longer face: the joint's own (outside for mitered, inside for butted) where the tilt
  // has the gauge's sign; up where the blade leans away from the kept piece.
  const bool outside_is_own = mitered || rule == broken::butted_joint_face;
  const bool same_sign = (cut.tilt >= 0) == (cut.miter_gauge > 0);
  const bool outside_longer = (outside_is_own == same_sign) != (rule == broken::longer_face);
  const bool longer_up = leans_away != (rule == broken::face_up);
  const vector3 into = outside_longer == longer_up ? vector3{0, 0, -1} : vector3{0, 0, 1};
  // The board is turned, never mirrored: its edge's direction follows from its handedness.
  const double handedness = dot(b.along, cross(b.up, b.into));
  const vector3 along = handedness * cross(up, into);
  if (!(along.y < 0)) return std::nullopt;  // this end lies on the kept side
  const double t = radians(tilt);
  const vector3 blade{0, std::cos(t), leans_away ? std::sin(t) : -std::sin(t)};
  return dot(blade, along) * b.along + dot(blade, up) * b.up + dot(blade, into) * b.into;
}

/// Whether the board's cut, made as the rules say, is the joint's: exactly one way of leaning
/// the blade brings this end to it, the piece kept holds the board's body, and the cut's plane
/// is the joint's. Says why not in `why`.
bool cuts_the_joint(const corner_model& m, int board, board_cut cut, bool mitered, broken rule,
                    std::string& why) {
  const board_model& b = m.board[board];
  std::optional<vector3> normal;
  int ways = 0;
  for (const bool away : {true, false}) {
    const std::optional<vector3> n = cut_on_table_saw(b, cut, mitered, away, rule);
    if (n) ++ways, normal = n;
  }
  if (ways != 1) return why = std::to_string(ways) + " ways bring this end to the blade", false;
  const vector3 n = *normal;
  // Through the corner of the outside faces, the kept side the body's.
  if (!(dot(n, b.body) > 0)) return why = "the offcut is kept", false;
  constexpr double close = 1e-9;
  if (!mitered) {
    const vector3 face = m.board[1 - board].into;  // parallel to the other board's faces
    if (std::fabs(std::fabs(dot(n, face)) - 1) > close)
      return why = "not parallel to the other board's faces", false;
    return true;
  }
  if (m.one_plane) {
    if (std::fabs(std::fabs(dot(n, m.halving)) - 1) > close)
      return why = "not the plane that halves the plan angle", false;
    return true;
  }
  // Through both corner lines: the outside faces and the inside faces meet on it.
  if (std::fabs(dot(n, m.corner_line)) > close ||
      std::fabs(dot(n, m.inside_corner)) > close * length(m.inside_corner))
    return why = "the faces do not meet at both corners", false;
  return true;
}

const corner model_corners[] = {
    {90, {30, 30}, {1, 1}},      {120, {22.5, 22.5}, {19, 19}}, {90, {60, 75}, {19, 19}},
    {92, {90, 90}, {19, 19}},    {90, {60, 75}, {19, 25}},      {135, {45, 80}, {12, 30}},
    {270, {30, 30}, {1, 1}},     {225, {70, 50}, {1, 2}},       {20, {90, 90}, {1, 1}},
    {10, {80, 60}, {1, 1}},      {350, {40, 40}, {1, 1}},       {90, {100, 80}, {1, 1}},
    {60, {120, 150}, {1, 3}},    {100, {-30, -30}, {1, 1}},     {90, {-60, 30}, {2, 1}},
    {150, {-120, -100}, {1, 1}}, {179, {30, 31}, {1, 1}},       {60, {90, 90}, {1, 1}},
    {90, {0, 0}, {1, 1}},        {120, {180, 180}, {1, 2}},     {180, {30, 30}, {1, 1}},
    {300, {0, 0}, {1, 1}},       {90, {90, 45}, {1, 1}},        {89.5, {89.99, 90.01}, {1, 4}},
};

/// Every board of every corner and joint, cut as the rules say; the failures, each described.
std::vector<std::string> model_failures(broken rule) {
  std::vector<std::string> failures;
  for (const corner& c : model_corners) {
    const corner_cuts cuts = corner_angles(c);
    const corner_model m = model_of(c);
    if (cuts.fault != corner_fault::none || cuts.faces_in_one_plane != m.one_plane) {
      failures.push_back(named(c) + ": the decision differs from the model's");
      continue;
    }
    for (const bool mitered : {true, false}) {
      const joint_cuts& joint = mitered ? cuts.mitered : cuts.butted;
      if (!joint.made) continue;
      for (int board = 0; board < 2; ++board) {
        const int settings = rule == broken::boards_swapped ? 1 - board : board;
        std::string why;
        if (!cuts_the_joint(m, board, joint.board[settings], mitered, rule, why))
          failures.push_back(named(c) + (mitered ? ", mitered" : ", butted") +
                             (board ? ", board B: " : ", board A: ") + why);
      }
    }
  }
  return failures;
}

TEST(CornerModel, EveryBoardCutAsTheManualSaysMakesTheJoint) {
  for (const std::string& failure : model_failures(broken::none)) ADD_FAILURE() << failure;
}

TEST(CornerModel, EachBrokenRuleFails) {
  for (const broken rule :
       {broken::edge_on_gauge, broken::longer_face, broken::face_up, broken::obtuse_side,
        broken::tilt_from_table, broken::butted_joint_face, broken::boards_swapped})
    EXPECT_FALSE(model_failures(rule).empty()) << "rule " << static_cast<int>(rule);
}

// ---- Crown on the compound miter saw ----------------------------------------------------------

/// One piece of crown in the room, whose ceiling is z = 0 and whose corner is the z axis: its
/// frame (along towards the corner, up its back from the ceiling edge to the wall edge, into it
/// from its back), its back and front, and the wall's normal into the room.
struct crown_model {
  vector3 along, up, into, room;
  plane back, front;
  vector3 body;
};

/// A piece along the wall that leaves the corner along `wall`, the room on the side of `room`:
/// its wall edge one unit below the ceiling, its back at the spring angle from the wall.
crown_model crown_piece_at(vector3 wall, vector3 room, double spring) {
  const vector3 z{0, 0, 1};
  const double s = radians(spring);
  crown_model p;
  p.along = -1.0 * wall;
  p.up = -1.0 * (std::cos(s) * z + std::sin(s) * room);  // down and back towards the wall
  p.into = std::cos(s) * room - std::sin(s) * z;
  p.room = room;
  const vector3 wall_edge{0, 0, -1};
  p.back = {p.into, dot(p.into, wall_edge)};
  p.front = {p.into, p.back.offset + 0.2};
  p.body = wall_edge + 10.0 * wall + 0.1 * p.into - 0.5 * p.up;
  return p;
}

struct crown_corner_model {
  crown_model piece[2];  // left, right as one faces the corner
  vector3 joint;         // the plane through the corner lines of the backs and of the fronts
  double joint_offset;
};

crown_corner_model crown_model_of(double spring, double wall_angle) {
  const double h = radians(wall_angle / 2);
  // Facing the corner from the room (+y), the right hand is towards -x.
  crown_corner_model m;
  m.piece[right_piece] =
      crown_piece_at({-std::sin(h), std::cos(h), 0}, {std::cos(h), std::sin(h), 0}, spring);
  m.piece[left_piece] =
      crown_piece_at({std::sin(h), std::cos(h), 0}, {-std::cos(h), std::sin(h), 0}, spring);
  const crown_model &l = m.piece[left_piece], &r = m.piece[right_piece];
  const vector3 line = cross(l.into, r.into);
  if (length(line) < 1e-12) {  // a straight wall: square across
    m.joint = {1, 0, 0};
    m.joint_offset = 0;
    return m;
  }
  const plane across{unit(line), 0};
  const vector3 backs = meet(l.back, r.back, across), fronts = meet(l.front, r.front, across);
  m.joint = unit(cross(line, fronts - backs));
  m.joint_offset = dot(m.joint, backs);
  return m;
}

enum class broken_crown { none, miter_side, bevel_side, fence_edge, kept_side };

double signed_side(saw_side side) {
  return side == saw_side::right ? 1 : side == saw_side::left ? -1 : 0;
}

/// Whether the piece placed as the command says (in the saw's frame: x to the right seen from
/// the front, y back towards the fence, z up), where the piece's frame lies as `along`, `up`
/// and `into`, is cut by the blade in the joint's plane with the body kept.
bool crown_cuts_the_joint(const crown_corner_model& m, int which, crown_cut cut, vector3 along,
                          vector3 up, vector3 into, std::string& why) {
  const crown_model& p = m.piece[which];
  // Turned, never mirrored.
  const double handedness = dot(p.along, cross(p.up, p.into));
  if (dot(along, handedness * cross(up, into)) < 0.5)
    return why = "the piece cannot lie so without being mirrored", false;
  if ((cut.kept_side == saw_side::left) != (along.x > 0))
    return why = "the end at the corner is on the kept side", false;
  const double a = radians(cut.miter) * signed_side(cut.miter_side);
  const double b = radians(cut.bevel);
  const vector3 blade{std::cos(b) * std::cos(a), std::cos(b) * std::sin(a),
                      -signed_side(cut.bevel_side) * std::sin(b)};
  const vector3 kept = cut.kept_side == saw_side::right ? blade : -1.0 * blade;
  const vector3 n = dot(kept, along) * p.along + dot(kept, up) * p.up + dot(kept, into) * p.into;
  if (std::fabs(std::fabs(dot(n, m.joint)) - 1) > 1e-9) return why = "not the joint's plane", false;
  // Through the joint's line, the body on the kept side.
  if (!(dot(n, p.body - m.joint_offset * m.joint) > 0)) return why = "the offcut is kept", false;
  return true;
}

std::vector<std::string> crown_failures(broken_crown rule) {
  std::vector<std::string> failures;
  const auto broken_cut = [rule](crown_cut cut) {
    const auto other = [](saw_side s) {
      return s == saw_side::left ? saw_side::right : s == saw_side::right ? saw_side::left : s;
    };
    if (rule == broken_crown::miter_side) cut.miter_side = other(cut.miter_side);
    if (rule == broken_crown::bevel_side) cut.bevel_side = other(cut.bevel_side);
    if (rule == broken_crown::kept_side) cut.kept_side = other(cut.kept_side);
    if (rule == broken_crown::fence_edge)
      cut.fence_edge = cut.fence_edge == crown_edge::wall ? crown_edge::ceiling : crown_edge::wall;
    return cut;
  };
  for (const double spring : {38.0, 45.0, 30.0, 52.0})
    for (const double wall : {90.0, 270.0, 135.0, 225.0, 60.0, 300.0, 92.0, 180.0})
      for (const bool bevel_right : {false, true}) {
        const crown_cuts cuts = crown_angles({spring, wall, bevel_right});
        const crown_corner_model m = crown_model_of(spring, wall);
        for (const int piece : {left_piece, right_piece}) {
          std::string why, where = std::to_string(spring) + " at " + std::to_string(wall) +
                                   (piece == left_piece ? ", left" : ", right") +
                                   (bevel_right ? ", bevel right" : "");
          // Flat: the back on the table; the fence edge at the fence, up the back away from it.
          const crown_cut flat = broken_cut(cuts.flat[piece]);
          const vector3 up{0, flat.fence_edge == crown_edge::ceiling ? -1.0 : 1.0, 0};
          const vector3 along{flat.kept_side == saw_side::left ? 1.0 : -1.0, 0, 0};
          if (flat.bevel_side != (bevel_right ? saw_side::right : saw_side::left) &&
              flat.bevel_side != saw_side::none)
            failures.push_back(where + ", flat: the blade tilts the other way");
          else if (!crown_cuts_the_joint(m, piece, flat, along, up, {0, 0, 1}, why))
            failures.push_back(where + ", flat: " + why);
          // Nested: the room turned about the wall's normal, so that the wall is the fence
          // (its normal into the room towards the front, -y) and the ceiling the table.
          const crown_cut nested = broken_cut(cuts.nested[piece]);
          const crown_model& p = m.piece[piece];
          const vector3 z{0, 0, 1}, side = cross(p.room, z);
          const auto turned = [&](vector3 v) {
            return dot(v, p.room) * vector3{0, -1, 0} + dot(v, z) * vector3{0, 0, -1} +
                   dot(v, side) * cross(vector3{0, -1, 0}, vector3{0, 0, -1});
          };
          if (nested.fence_edge != crown_edge::wall || nested.bevel_side != saw_side::none)
            failures.push_back(where + ", nested: not as nested crown is cut");
          else if (!crown_cuts_the_joint(m, piece, nested, turned(p.along), turned(p.up),
                                         turned(p.into), why))
            failures.push_back(where + ", nested: " + why);
        }
      }
  return failures;
}

TEST(CrownModel, EveryPieceCutAsTheCommandSaysMakesTheJoint) {
  for (const std::string& failure : crown_failures(broken_crown::none)) ADD_FAILURE() << failure;
}

TEST(CrownModel, EachBrokenRuleFails) {
  for (const broken_crown rule : {broken_crown::miter_side, broken_crown::bevel_side,
                                  broken_crown::fence_edge, broken_crown::kept_side})
    EXPECT_FALSE(crown_failures(rule).empty()) << "rule " << static_cast<int>(rule);
}

}  // namespace
