// The test ring against its anchors: cut exactly it closes; the published upright rule and the
// manual's law for sloped sides; and, for small errors, a first-order theory of the bench built
// here from the geometry alone, which the ring as put together must follow for every form.
#include "saw/test_ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry.h"
#include "saw/saw_angles.h"

namespace {

struct ring_form {
  int sides;
  double slope;
};

std::string named(const ring_form& f, bool mitered) {
  return std::to_string(f.sides) + " sides at " + std::to_string(f.slope) +
         (mitered ? ", mitered" : ", butted");
}

board_cut exact_cut(const ring_form& f, bool mitered) {
  const saw_settings s = saw_angles(static_cast<std::int16_t>(f.sides), f.slope);
  return {s.miter_gauge, mitered ? s.mitered_tilt : s.butted_tilt};
}

/// The ring cut at the exact settings, then its tilt `tilt` more at both ends and its gauge
/// `gauge` more from the blade at the first end, less at the mirrored second.
last_joint cut_off_by(const ring_form& f, bool mitered, double tilt, double gauge) {
  const board_cut c = exact_cut(f, mitered);
  const double tilt_size = std::fabs(c.tilt) + tilt;
  const board_cut first{c.miter_gauge + gauge, std::copysign(tilt_size, c.tilt)};
  const board_cut second{c.miter_gauge - gauge, first.tilt};
  return ring_last_joint({f.sides, f.slope, mitered, first, second});
}

TEST(TestRing, CutExactlyItClosesOnTheBench) {
  // Slopes leaning out, upright and leaning in, the three sides whose butted tilt turns (54.7356
  // to 125.2644), and forms turned upside down.
  const ring_form forms[] = {{3, 30},  {3, 54.7356}, {3, 60},   {3, 100}, {4, 90},
                             {5, 12},  {6, 80},      {6, 22.5}, {8, 135}, {12, 60},
                             {24, 89}, {100, 45},    {6, -60},  {7, 250}};
  for (const ring_form& f : forms)
    for (const bool mitered : {true, false}) {
      const last_joint j = cut_off_by(f, mitered, 0, 0);
      ASSERT_TRUE(j.together) << named(f, mitered);
      EXPECT_NEAR(j.wedge, 0, 1e-9) << named(f, mitered);
      EXPECT_NEAR(j.twist, 0, 1e-9) << named(f, mitered);
    }
  // A flat frame, mitered, lies on the bench as well.
  EXPECT_NEAR(cut_off_by({4, 1e-9}, true, 0, 0).wedge, 0, 1e-9);
}

// The outside anchors. Eight upright sides: the last joint opens 16 times the error of one cut,
// eight times for butted corners, where one cut makes each joint; a tilt too large turns the
// joints too far and opens a mitered ring at the inside face. The manual's law on sloped sides:
// six sides at 80, 45 and 22.5 open the last joint 1.18, 0.79 and 0.41 degrees for a tilt 0.1
// off, 2N x error x cos(phi) with tan(phi) = cot(slope) / cos(180 / N): a turn about the
// vertical, which the joint's line leans from by phi, so that cos(phi) of it is the wedge across
// the faces and sin(phi) the twist along the joint.
TEST(TestRing, PublishedRuleAndTheManualsLaw) {
  const last_joint octagon = cut_off_by({8, 90}, true, 0.1, 0);
  EXPECT_NEAR(octagon.wedge, -1.6, 1e-3);
  EXPECT_NEAR(octagon.twist, 0, 1e-9);
  EXPECT_NEAR(cut_off_by({8, 90}, false, 0.1, 0).wedge, 0.8, 1e-3);
  const struct { double slope, opening; } sloped[] = {{80, 1.18}, {45, 0.79}, {22.5, 0.41}};
  for (const auto& s : sloped) {
    const last_joint j = cut_off_by({6, s.slope}, true, 0.1, 0);
    EXPECT_NEAR(std::hypot(j.wedge, j.twist), s.opening, 5e-3) << s.slope;
    const double phi = std::atan(1 / std::tan(radians(s.slope)) / std::cos(radians(30)));
    const last_joint small = cut_off_by({6, s.slope}, true, 1e-4, 0);
    EXPECT_NEAR(small.wedge / 1e-4, -12 * std::cos(phi) * std::cos(phi), 1e-4) << s.slope;
    EXPECT_NEAR(small.twist / 1e-4, -12 * std::cos(phi) * std::sin(phi), 1e-4) << s.slope;
  }
}

// The same joints read as a feeler gauge finds them: the manual's 21.83 mm across for boards 19
// mm thick at a tilt of 29.4987, the open face's gaps the wedge across and the twist along.
TEST(TestRing, GapsAtTheOpenFace) {
  EXPECT_NEAR(cut_off_by({6, 80}, true, 0, 0).across * 19, 21.83, 5e-3);
  const last_joint j = cut_off_by({6, 80}, true, -0.1, 0);
  const face_gaps g = open_face_gaps(j, 19, 100);
  EXPECT_TRUE(g.outside);
  EXPECT_NEAR(std::fmin(g.top, g.bottom), radians(j.wedge) * j.across * 19, 1e-12);
  EXPECT_NEAR(g.top - g.bottom, radians(j.twist) * j.along * 100, 1e-12);
  EXPECT_NEAR(j.along, 1 / std::sin(radians(84.2749)), 1e-5);
}

// A first-order theory of the bench, from the geometry: board k+1's face is laid on board k's
// end, so that their normals stay opposite, and its error of turn d(k+1) differs from d(k) by
// n x w, where w is what the cuts' errors move the two normals by, and by a free turn about
// the joint's normal n that keeps its bottom edge level. The last joint is then the last error
// turn's part across and along the joint, d(N-1) x N + the ends' own moves.
struct first_order {
  double wedge, twist;  // per degree of error
};

/// A cut's normal from the settings as the saw makes it, in the board's frame (along to its
/// right end, up its outside face, into it): the gauge's sign says which edge comes out the
/// longer, the tilt's which face.
vector3 end_normal(double gauge, double tilt, bool mitered) {
  const double g = radians(std::fabs(gauge)), t = radians(std::fabs(tilt));
  const double face = (tilt >= 0) == (gauge > 0) ? 1 : -1;
  return {std::cos(t) * std::sin(g), (gauge > 0 ? -1 : 1) * std::cos(t) * std::cos(g),
          (mitered ? face : -face) * std::sin(t)};
}

first_order bench_theory(const ring_form& f, bool mitered, double tilt, double gauge) {
  const board_cut c = exact_cut(f, mitered);
  const double h = 1e-6;  // degrees, for the normals' derivatives
  const auto moved = [&](double by, double sign) {
    const vector3 a = end_normal(c.miter_gauge + sign * by * gauge,
                                 std::copysign(std::fabs(c.tilt) + by * tilt, c.tilt), mitered);
    const vector3 b = end_normal(c.miter_gauge - sign * by * gauge,
                                 std::copysign(std::fabs(c.tilt) - by * tilt, c.tilt), mitered);
    return (1 / (2 * radians(by))) * (a - b);
  };
  const vector3 right = end_normal(c.miter_gauge, c.tilt, mitered), d_right = moved(h, 1);
  const vector3 d_left_of = moved(h, -1);  // the second end's, before its mirror image
  const vector3 contact = mitered ? vector3{-right.x, right.y, right.z} : vector3{0, 0, 1};
  const vector3 d_contact =
      mitered ? vector3{-d_left_of.x, d_left_of.y, d_left_of.z} : vector3{0, 0, 0};
  const double s = radians(f.slope);
  const auto board = [&](int k, vector3 v) {  // board k's vector v placed in the form
    const double a = radians(360.0 * k / f.sides);
    const vector3 along{std::cos(a), std::sin(a), 0},
        up{std::sin(a) * std::cos(s), -std::cos(a) * std::cos(s), std::sin(s)},
        into{-std::sin(a) * std::sin(s), std::cos(a) * std::sin(s), std::cos(s)};
    return v.x * along + v.y * up + v.z * into;
  };
  vector3 error{0, 0, 0};  // the turn of board k from where the form holds it
  for (int k = 0; k + 1 < f.sides; ++k) {
    const vector3 n = board(k + 1, contact);
    const vector3 w = -1.0 * (board(k, d_right) + board(k + 1, d_contact));
    const vector3 turned = error + cross(n, w);
    const vector3 level = cross(board(k + 1, {1, 0, 0}), {0, 0, 1});
    error = turned - (dot(turned, level) / dot(n, level)) * n;
  }
  const int last = f.sides - 1;
  const vector3 moved_by =
      cross(error, board(last, right)) + board(last, d_right) + board(0, d_contact);
  const vector3 u = unit(board(last, {-right.y, right.x, 0}));
  vector3 v = unit(cross(board(last, right), u));
  if (dot(v, board(last, {0, 0, 1})) > 0) v = -1.0 * v;
  return {dot(v, moved_by), dot(u, moved_by)};
}

TEST(TestRing, SmallErrorsFollowTheBenchsFirstOrderTheory) {
  const ring_form forms[] = {{3, 30}, {3, 60}, {3, 90}, {4, 45},  {5, 80},
                             {6, 80}, {6, 15}, {8, 90}, {12, 60}, {24, 30}};
  constexpr double e = 1e-4;
  for (const ring_form& f : forms)
    for (const bool mitered : {true, false})
      for (const bool of_gauge : {false, true}) {
        const std::string where = named(f, mitered) + (of_gauge ? ", gauge" : ", tilt");
        const first_order theory = bench_theory(f, mitered, of_gauge ? 0 : 1, of_gauge ? 1 : 0);
        const last_joint j = cut_off_by(f, mitered, of_gauge ? 0 : e, of_gauge ? e : 0);
        EXPECT_NEAR(j.wedge / e, theory.wedge, 2e-3) << where;
        EXPECT_NEAR(j.twist / e, theory.twist, 2e-3) << where;
      }
}

// What each error shows. A mitered ring never shows its gauge: each joint meets a first end's
// error with a second end's mirrored one, and the two only slide the faces. A butted one does,
// upright too, where each butting end tips the next board's slope; and on three sides its tilt
// turns the joint the other way from four sides' (the band where the butted tilt turns).
TEST(TestRing, WhatEachErrorOpens) {
  for (const ring_form f : {ring_form{6, 80}, ring_form{4, 90}, ring_form{3, 22.5}}) {
    const last_joint gauge = cut_off_by(f, true, 0, 0.1);
    EXPECT_LT(std::hypot(gauge.wedge, gauge.twist), 1e-3) << named(f, true);
    EXPECT_GT(std::fabs(cut_off_by(f, false, 0, 0.1).twist), 0.05) << named(f, false);
  }
  EXPECT_LT(cut_off_by({3, 60}, false, 0.1, 0).wedge, 0);
  EXPECT_GT(cut_off_by({4, 60}, false, 0.1, 0).wedge, 0);
}

}  // namespace
