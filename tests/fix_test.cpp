// The test cut's round trip: for a table of forms, both joints and errors either way up to a
// degree, the ring is cut on a saw that errs, measured as a person would (the wedge to a tenth
// of a degree, the gaps to a feeler gauge's blade), solved, and cut again at the answer on the
// same saw: its last joint must close within what the measurement's resolution leaves. Crown
// likewise, in a wall that is not the corner it was measured as.
#include "saw/fix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "saw/crown_fit.h"
#include "saw/saw_angles.h"

namespace {

constexpr double feeler = 0.05;                // mm, the thinnest blade
constexpr double thickness = 19, width = 100;  // mm
constexpr double pi = 3.14159265358979323846;

double radians(double degrees) { return degrees * pi / 180; }

struct ring_form {
  int sides;
  double slope;
};

/// The forms: 3 to 24 sides, slopes from 10 to upright, and three sides through the band where
/// their butted tilt turns (54.7356) and the mitered tilt passes 45.
std::vector<ring_form> forms() {
  std::vector<ring_form> all;
  for (const int sides : {3, 4, 5, 6, 8, 12, 24})
    for (const double slope : {10.0, 22.5, 45.0, 70.0, 90.0}) all.push_back({sides, slope});
  for (const double slope : {50.0, 54.7356, 56.0, 62.0}) all.push_back({3, slope});
  return all;
}

ring_test cut_at_the_settings(const ring_form& f, bool mitered) {
  const saw_settings s = saw_angles(static_cast<std::int16_t>(f.sides), f.slope);
  return {
      f.sides,      f.slope, mitered, false, std::fabs(mitered ? s.mitered_tilt : s.butted_tilt),
      s.miter_gauge};
}

std::string named(const ring_form& f, bool mitered, saw_error e) {
  return std::to_string(f.sides) + " sides at " + std::to_string(f.slope) +
         (mitered ? ", mitered" : ", butted") + ", off by " + std::to_string(e.tilt) + " and " +
         std::to_string(e.gauge);
}

/// A gap as a feeler gauge reads it: the thickest blade that goes in.
double feeler_reading(double gap) { return std::floor(gap / feeler + 1e-9) * feeler; }

/// Why a ring that errs may not be solved: boards so near flat (or cut so near along their
/// faces, butted) that the measurement cannot tell the tilt, or the wedge turns back within the
/// errors solved for, so that two errors open it alike or the wedge read passes the most that
/// the form opens at that face.
void expect_shallow(const ring_form& f, const ring_fix& fix, const std::string& where) {
  EXPECT_LE(f.slope, 22.5) << where;
  switch (fix.status) {
    case fix_status::tilt_hidden:
    case fix_status::gauge_hidden:
      EXPECT_GT(std::fmax(fix.tilt_left, fix.gauge_left), widest_shown) << where;
      return;
    case fix_status::two_ways: EXPECT_NE(fix.error.tilt, fix.also) << where; return;
    case fix_status::past: return;
    default: ADD_FAILURE() << where;
  }
}

/// The most that the ring opens at its last joint for any error within `left` of none, as the
/// test measures it: to first order, its wedge, or the larger of its gaps.
double opened_within(const ring_test& test, saw_error left, bool gaps) {
  double most = 0;
  for (const double tilt : {-left.tilt, left.tilt})
    for (const double gauge : {-left.gauge, left.gauge}) {
      const last_joint j = ring_last_joint(ring_as_cut(test, {tilt, gauge}));
      const face_gaps g = open_face_gaps(j, thickness, width);
      most = std::fmax(most, gaps ? std::fmax(g.top, g.bottom) : std::fabs(j.wedge));
    }
  return most;
}

// The wedge read in degrees and as its width at the open face: the tilt, the gauge right. The
// error found is the saw's within what the resolution leaves (as a first-order figure, give or
// take a hundredth), and cut again the ring opens no more than that leaves it.
TEST(Fix, TheRingClosesCutAgainAtTheAnswerFromItsWedge) {
  int solved = 0;
  for (const ring_form& f : forms())
    for (const bool mitered : {true, false})
      for (const double error : {-1.0, -0.3, 0.3, 1.0})
        for (const ring_measure measure : {ring_measure::wedge, ring_measure::wedge_width}) {
          const ring_test test = cut_at_the_settings(f, mitered);
          const std::string where =
              named(f, mitered, {error, 0}) +
              (measure == ring_measure::wedge ? ", in degrees" : ", as a width");
          const last_joint shown = ring_last_joint(ring_as_cut(test, {error, 0}));
          ASSERT_TRUE(shown.together) << where;
          if (std::fabs(shown.wedge) >= widest_wedge) continue;  // 24 upright sides 1 off: 48
          const bool in_degrees = measure == ring_measure::wedge;
          const double width_across = radians(std::fabs(shown.wedge)) * shown.across * thickness;
          const double read =
              in_degrees ? std::round(std::fabs(shown.wedge) / wedge_resolution) * wedge_resolution
                         : feeler_reading(width_across);
          const ring_fix fix = fix_ring(test, {measure, shown.wedge > 0, read, 0, 0, thickness, 0,
                                               in_degrees ? wedge_resolution : feeler});
          if (fix.status != fix_status::found) {
            expect_shallow(f, fix, where);
            continue;
          }
          ++solved;
          const double left = std::fabs(fix.error.tilt - error);
          EXPECT_LE(left, 1.01 * fix.tilt_left) << where;
          // Cut again at the tilt less the error found, on the same saw.
          const last_joint again = ring_last_joint(ring_as_cut(test, {error - fix.error.tilt, 0}));
          EXPECT_LE(std::fabs(again.wedge), opened_within(test, {left, 0}, false) + 1e-9) << where;
          EXPECT_LE(std::fabs(again.wedge), 2 * fix.wedge_left) << where;
        }
  EXPECT_GT(solved, 500);
}

// The gaps at the open face's top and bottom: the tilt and the gauge of a butted ring. A mitered
// ring hides its gauge, each joint sliding its faces, and is refused as such.
TEST(Fix, TheRingClosesCutAgainAtTheAnswerFromItsGaps) {
  const saw_error errors[] = {{0.3, 0.5}, {-0.3, 1}, {1, -1}, {-1, -0.3}};
  int solved = 0;
  for (const ring_form& f : forms())
    for (const bool mitered : {true, false})
      for (const saw_error& e : errors) {
        const ring_test test = cut_at_the_settings(f, mitered);
        const std::string where = named(f, mitered, e);
        const last_joint shown = ring_last_joint(ring_as_cut(test, e));
        if (!shown.together) {
          // Many mitered boards: the joint's face stands so near square to the bottom edge that
          // turning the board on it cannot bring the edge down onto the bench.
          EXPECT_TRUE(mitered && f.sides == 24) << where;
          continue;
        }
        const face_gaps gaps = open_face_gaps(shown, thickness, width);
        const ring_fix fix =
            fix_ring(test, {ring_measure::gaps, gaps.outside, 0, feeler_reading(gaps.top),
                            feeler_reading(gaps.bottom), thickness, width, feeler});
        if (mitered) {
          EXPECT_EQ(fix.status, fix_status::gauge_hidden) << where;
          continue;
        }
        if (fix.status != fix_status::found) {
          expect_shallow(f, fix, where);
          continue;
        }
        ++solved;
        const saw_error left{e.tilt - fix.error.tilt, e.gauge - fix.error.gauge};
        EXPECT_LE(std::fabs(left.tilt), 1.01 * fix.tilt_left) << where;
        EXPECT_LE(std::fabs(left.gauge), 1.01 * fix.gauge_left) << where;
        const face_gaps again =
            open_face_gaps(ring_last_joint(ring_as_cut(test, left)), thickness, width);
        EXPECT_LE(std::fmax(again.top, again.bottom),
                  opened_within(test, {std::fabs(left.tilt), std::fabs(left.gauge)}, true) + 1e-9)
            << where;
      }
  EXPECT_GT(solved, 100);
}

// The manual's figures: a feeler gauge of 0.05 mm at a joint 21.8 mm across (as the erring saw
// cut it) is 0.13 degrees of wedge, which is 0.011 of tilt round six mitered boards at 80; read
// in degrees to 0.1, 0.0087.
TEST(Fix, WhatTheResolutionLeaves) {
  const ring_test test = cut_at_the_settings({6, 80}, true);
  const ring_fix width = fix_ring(test, {ring_measure::wedge_width, true, 0.45, 0, 0, 19, 0, 0.05});
  ASSERT_EQ(width.status, fix_status::found);
  EXPECT_NEAR(width.across, 19 / std::cos(radians(29.4987 + width.error.tilt)), 1e-4);
  EXPECT_NEAR(width.wedge_left, 0.131, 5e-4);
  EXPECT_NEAR(width.tilt_left, 0.0114, 5e-5);
  const ring_fix degrees = fix_ring(test, {ring_measure::wedge, true, 1.2, 0, 0, 0, 0, 0.1});
  EXPECT_NEAR(degrees.tilt_left, 0.1 / 11.52, 5e-5);
  // A wedge at the outside face is a tilt too small: less than the scale reads.
  EXPECT_LT(degrees.error.tilt, 0);
}

// What no error within most_saw_error explains, and what a ring cannot show.
TEST(Fix, MeasurementsNoErrorExplains) {
  // Three mitered sides at 80 open the last joint 11.1 degrees for a tilt 2 off.
  const ring_fix wide = fix_ring(cut_at_the_settings({3, 80}, true),
                                 {ring_measure::wedge, false, 15, 0, 0, 0, 0, 0.1});
  EXPECT_EQ(wide.status, fix_status::past);
  EXPECT_NEAR(wide.most_opened, 11.1, 0.05);
  // At a slope of 10, six mitered sides open at the outside face 0.17 degrees at most: a tilt
  // much too small shows along the joint instead.
  const ring_fix shallow =
      fix_ring(cut_at_the_settings({6, 10}, true), {ring_measure::wedge, true, 1, 0, 0, 0, 0, 0.1});
  EXPECT_EQ(shallow.status, fix_status::past);
  EXPECT_NEAR(shallow.most_opened, 0.17, 0.01);
  // Gaps that a tilt and a gauge within 2 degrees do not leave.
  const ring_fix gaps = fix_ring(cut_at_the_settings({6, 80}, false),
                                 {ring_measure::gaps, true, 0, 60, 1, 19, 100, 0.05});
  EXPECT_EQ(gaps.status, fix_status::past);
}

// Crown cut for 90, 135 or an outside corner of 270, held in a wall off by up to 3 degrees
// either way: the gap solved, cut again for the corner found, the joint closes within a blade.
TEST(Fix, CrownClosesCutAgainForTheCornerFound) {
  constexpr double projection = 70;  // mm, of a 52/38 crown some 114 mm wide
  for (const double spring : {38.0, 45.0, 52.0})
    for (const double measured : {90.0, 135.0, 270.0})
      for (const double off : {-3.0, -0.5, 0.5, 3.0}) {
        const std::string where = std::to_string(spring) + " at " + std::to_string(measured) +
                                  ", off by " + std::to_string(off);
        const crown cut_for{spring, measured, false};
        const crown_cut piece = crown_angles(cut_for).flat[left_piece];
        const double gap =
            ceiling_gap({cut_for, piece.miter, piece.bevel, measured + off}) * projection;
        const corner_fix fix = fix_corner(
            {cut_for, piece.miter, piece.bevel, projection},
            {gap > 0 ? feeler_reading(gap) : 0, gap < 0 ? feeler_reading(-gap) : 0, feeler});
        ASSERT_EQ(fix.status, fix_status::found) << where;
        EXPECT_LE(std::fabs(fix.wall_angle - (measured + off)), fix.left) << where;
        const crown again{spring, fix.wall_angle, false};
        const crown_cut recut = crown_angles(again).flat[left_piece];
        EXPECT_LE(
            std::fabs(ceiling_gap({again, recut.miter, recut.bevel, measured + off})) * projection,
            feeler)
            << where;
      }
  const crown square{38, 90, false};
  EXPECT_EQ(fix_corner({square, 31.62, 33.86, 70}, {0.5, 0.5, 0.05}).status,
            fix_status::both_edges);
  EXPECT_EQ(fix_corner({square, 31.62, 33.86, 70}, {30, 0, 0.05}).status, fix_status::past);
}

}  // namespace
