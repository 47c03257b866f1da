// Crown held in a corner it was not cut for: the gap at its face against the law of two vertical
// end planes turned apart by the corner's error, and the rounding of a miter saw's detents.
#include "saw/crown_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"

namespace {

double gap_in(double spring, double cut_for, double held_in) {
  const crown c{spring, cut_for, false};
  const crown_cut piece = crown_angles(c).flat[left_piece];
  return ceiling_gap({c, piece.miter, piece.bevel, held_in});
}

// Cut for the corner they are held in, the pieces close; held in one a little more open, their
// vertical ends stand apart by the corner's error, pivoting on the wall edge at the corner's line,
// so that the ceiling edge, P / sin(C / 2) along the joint from it, opens: on the room's side,
// at an outside corner as at an inside one.
TEST(CrownFit, AWallOffOpensTheJointAtOneEdge) {
  const struct {
    double spring, corner;
  } corners[] = {{38, 90}, {45, 90}, {38, 135}, {52, 60}, {38, 270}, {45, 225}};
  for (const auto& c : corners) {
    EXPECT_NEAR(gap_in(c.spring, c.corner, c.corner), 0, 1e-12) << c.corner;
    const double law = radians(1e-3) / std::sin(radians(c.corner / 2));
    const double gap = gap_in(c.spring, c.corner, c.corner + 1e-3);
    EXPECT_NEAR(gap, law, 1e-6 * law) << c.spring << ", " << c.corner;
  }
  // The corner of 91 that was measured at 90: 0.0247 of the projection at the ceiling edge.
  EXPECT_NEAR(gap_in(38, 90, 91), 0.0247, 5e-5);
}

// Cut at a miter saw's detents, 31.6 and 33.9 for 52/38 crown at a square corner, where the
// table gives 31.6190 and 33.8629: the joint shows the rounding, less than a tenth of a degree of
// the corner would.
TEST(CrownFit, ReadingsAtTheDetents) {
  const crown square{38, 90, false};
  const double gap = ceiling_gap({square, 31.6, 33.9, 90});
  EXPECT_GT(std::fabs(gap), 1e-5);
  EXPECT_LT(std::fabs(gap), 0.1 * gap_in(38, 90, 91));
}

TEST(CrownFit, NoJointNoGap) {
  EXPECT_TRUE(std::isnan(ceiling_gap({{38, 90, false}, 31.6, 33.9, 360})));
  EXPECT_TRUE(std::isnan(ceiling_gap({{90, 90, false}, 0, 0, 90})));
}

}  // namespace
