// Cuts on the user's own saw: a table of saws and jobs, each with the way the saw makes the cut
// and what its scales are set to; the rounding's error round a ring against the manual's law.
#include "saw/placing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "saw/corner.h"
#include "saw/saw_angles.h"

namespace {

constexpr machine_scale gauge_60{60, 60, 0.5, {0, 45}, 2};
constexpr machine_scale tilt_left_45{45, 0, 0.5, {0, 45}, 2};

/// A table saw whose blade tilts left to 45 and whose gauge turns 60 each way.
constexpr machine table_saw{machine_kind::table_saw, tilt_left_45, tilt_zero::vertical, gauge_60,
                            miter_zero::square};
/// The same, its blade tilting right, its scales reading 90 at upright and at square.
constexpr machine right_tilt{machine_kind::table_saw,
                             {0, 45, 0.5, {90, 45}, 2},
                             tilt_zero::table,
                             {60, 60, 0.5, {90, 45}, 2},
                             miter_zero::blade};
/// A compound miter saw: a bevel left to 45, a table 50 left and 60 right.
constexpr machine miter_saw{machine_kind::miter_saw,
                            {45, 0, 0.5, {0, 33.9, 45}, 3},
                            tilt_zero::vertical,
                            {50, 60, 0.5, {0, 15, 22.5, 31.6, 45, 60}, 6},
                            miter_zero::square};
/// A small table saw: its blade tilts to 30, its gauge turns 30.
constexpr machine small_saw{machine_kind::table_saw,
                            {30, 0, 1, {0}, 1},
                            tilt_zero::vertical,
                            {30, 30, 1, {0}, 1},
                            miter_zero::square};

struct job {
  const char* what;
  const machine* saw;
  board_cut cut;
  holding how;
  saw_side kept;
  double miter_set;  // on the saw's scale
  saw_side miter_side;
  double tilt_set;
  saw_side tilt_side;
  double fence;  // a sled's, from the blade
};

board_cut mitered(int sides, double slope) {
  const saw_settings s = saw_angles(static_cast<std::int16_t>(sides), slope);
  return {s.miter_gauge, s.mitered_tilt};
}
board_cut butted(int sides, double slope) {
  const saw_settings s = saw_angles(static_cast<std::int16_t>(sides), slope);
  return {s.miter_gauge, s.butted_tilt};
}

TEST(Placing, EachSawMakesEachCutItsWay) {
  using enum holding;
  const saw_side L = saw_side::left, R = saw_side::right, N = saw_side::none;
  const job jobs[] = {
      // Six sides at 80: flat, the kept piece right of a blade tilting left, the gauge 5.7251
      // from square to its right, set to the half degree.
      {"6 at 80, mitered", &table_saw, mitered(6, 80), flat, R, 5.5, R, 29.5, L, 0},
      {"6 at 80, butted", &table_saw, butted(6, 80), flat, R, 5.5, R, 31, L, 0},
      // A saw tilting right: all mirrored, its scales read from the table and from the blade.
      {"6 at 80, tilting right", &right_tilt, mitered(6, 80), flat, L, 84.5, L, 60.5, R, 0},
      // A butted tilt of 67.94 is past 45: on edge, 10.18 and the gauge 70.32 from square,
      // past the gauge, so on a sled whose fence stands 19.677 from the blade.
      {"6 at 22.5, butted", &table_saw, butted(6, 22.5), sled_on_edge, L, 70.5, L, 10, L, 19.6770},
      // A box of four at 30 on a saw whose gauge turns 30: 40.89 from square takes a sled.
      {"4 at 30, small saw", &small_saw, mitered(4, 30), sled, R, 41, R, 21, L, 49.1066},
      // Upright sides at 45 mitered: a mitered tilt of 45, at the stop.
      {"4 upright", &table_saw, mitered(4, 90), flat, R, 0, N, 45, L, 0},
      // A miter saw: the corner of 92 of upright boards, standing, a miter of 44, no bevel.
      {"92, upright, miter saw", &miter_saw, corner_angles({92, {90, 90}, {1, 1}}).mitered.board[0],
       standing, L, 44, L, 0, N, 0},
      // Six sides at 22.5 mitered lie flat on the miter saw, the table 28.08 each way.
      {"6 at 22.5, miter saw", &miter_saw, mitered(6, 22.5), flat, R, 28, R, 11, L, 0},
      // Butted, 67.94 is past the bevel, and standing the table would need 70.32: no way.
      {"6 at 22.5, butted, miter saw", &miter_saw, butted(6, 22.5), none, R, 28, R, 68, L, 0},
  };
  for (const job& j : jobs) {
    const placed_cut p = place_board_cut(j.cut, *j.saw);
    EXPECT_EQ(p.how, j.how) << j.what;
    EXPECT_EQ(p.kept_side, j.kept) << j.what;
    EXPECT_NEAR(p.miter.set, j.miter_set, 1e-9) << j.what;
    EXPECT_EQ(p.miter.side, j.miter_side) << j.what;
    EXPECT_NEAR(p.tilt.set, j.tilt_set, 1e-9) << j.what;
    EXPECT_EQ(p.tilt.side, j.tilt_side) << j.what;
    EXPECT_NEAR(p.fence, j.fence, 5e-5) << j.what;
    // Every dial within half a step of the exact reading, or at a stop within it.
    EXPECT_LE(std::fabs(p.miter.set - p.miter.exact), j.saw->miter.step / 2 + 1e-12) << j.what;
    EXPECT_LE(std::fabs(p.tilt.set - p.tilt.exact), j.saw->tilt.step / 2 + 1e-12) << j.what;
  }
}

// The rounding's error round a test ring as it goes together on the bench (saw/test_ring.h). The
// manual's law: a tilt 0.1 off opens the last joint of six mitered sides 1.18 degrees at a slope
// of 80, 0.79 at 45 and 0.41 at 22.5, 1.2 upright; a gauge 0.1 off opens a flat frame's last
// joint 0.8 for four sides, and an upright box's not at all. Each corner's turn about the
// vertical alone, the law that these figures follow, leaves out the rest: a butted joint's face
// slopes, and the turn about its normal that levels the next board turns the ring about the
// vertical too (six sides at 80 open 0.5852, not 0.5879; at 45, 0.3763, not 0.3928); an odd count
// of mitered sides leaves the last board rolled on its edge against the first (three at 60 open
// 0.4209, not 0.3928).
TEST(Placing, TheRoundingsErrorRoundARing) {
  const struct {
    int sides;
    double slope, gauge_off, tilt_off;
    bool mitered;
    double opening;
  } rings[] = {
      {6, 80, 0, 0.1, true, 1.1759},   {6, 45, 0, 0.1, true, 0.7856},
      {6, 22.5, 0, 0.1, true, 0.4052}, {6, 90, 0, 0.1, true, 1.2},
      {4, 1e-9, 0.1, 0, true, 0.8},    {4, 90, 0.1, 0, true, 0.0003},
      {6, 80, 0, 0.1, false, 0.5852},  // butted: one cut makes each joint
      {6, 45, 0, 0.1, false, 0.3763},  {3, 60, 0, 0.1, true, 0.4209},
  };
  for (const auto& r : rings) {
    const board_cut exact = r.mitered ? mitered(r.sides, r.slope) : butted(r.sides, r.slope);
    const board_cut off{exact.miter_gauge + r.gauge_off, exact.tilt + r.tilt_off};
    EXPECT_NEAR(ring_opening(off, r.sides, r.slope, r.mitered), r.opening, 5e-5)
        << r.sides << " at " << r.slope;
  }
}

// Crown on a miter saw: 52/38 at a square corner lies flat within a bevel of 45; at a corner of
// 45 its flat bevel of 46.72 is past it, and nested its miter of 67.5 is past the table.
TEST(Placing, CrownFlatOrNested) {
  const crown_cuts square = crown_angles({38, 90, false});
  const placed_cut flat = place_crown_cut(square.flat[left_piece], holding::flat, miter_saw);
  EXPECT_EQ(flat.how, holding::flat);
  EXPECT_NEAR(flat.miter.set, 31.6, 1e-9);  // the crown detent
  EXPECT_TRUE(flat.miter.at_stop);
  EXPECT_NEAR(flat.tilt.set, 33.9, 1e-9);
  const crown_cuts sharp = crown_angles({38, 45, false});
  EXPECT_EQ(place_crown_cut(sharp.flat[left_piece], holding::flat, miter_saw).how, holding::none);
  EXPECT_EQ(place_crown_cut(sharp.nested[left_piece], holding::nested, miter_saw).how,
            holding::none);
  EXPECT_EQ(place_crown_cut(square.flat[left_piece], holding::flat, table_saw).how, holding::none);
}

}  // namespace
