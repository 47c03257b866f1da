// The cut list against a 3D model of the form built from first principles: the planes of one
// board's faces, of its level top and bottom and of the corners' miters, their corners found
// where three planes meet, and the boards laid head to tail on a plank with a kerf between.
#include "saw/cut_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry.h"
#include "saw/placing.h"

namespace {

/// One board in the form's frame (z up, the board on the side of -y) and what the model
/// measures of it.
struct board_model {
  // Corners by [outside 0 / inside 1][bottom 0 / top 1][left 0 / right 1].
  vector3 corner[2][2][2];
  vector3 along, up_face, into;  // the board's frame: its edge, up its face, into it
  plane face, right_end, butt;   // the outside face, the right miter, the next board's inside
};

/// The board of a form with mitered corners or, where `butted`, one that runs past the board
/// before it (its left end in that board's outside face) and butts against the next one (its
/// right end in that board's inside face).
board_model model(const form& f, bool butted = false) {
  const double s = radians(f.slope), turn = radians(180.0 / f.sides);
  const double apothem = f.lengths.bottom_flats / 2;
  board_model b{};
  // The outside face passes through the bottom edge, apothem out from the axis, and leans out
  // going up; the inside face lies the thickness further in.
  const vector3 inward{0, std::sin(s), std::cos(s)};
  const plane faces[2] = {{inward, -apothem * std::sin(s)},
                          {inward, -apothem * std::sin(s) + f.lengths.thickness}};
  const plane levels[2] = {{{0, 0, 1}, 0}, {{0, 0, 1}, f.lengths.height}};
  // The miters are the vertical planes through the axis and the polygon's corners.
  const plane miters[2] = {{{-std::cos(turn), std::sin(turn), 0}, 0},
                           {{std::cos(turn), std::sin(turn), 0}, 0}};
  // The boards on either side are this one turned by twice the corner's turn.
  const double c = std::cos(2 * turn), sn = std::sin(2 * turn);
  const vector3 next_inward{-sn * inward.y, c * inward.y, inward.z},
      last_inward{sn * inward.y, c * inward.y, inward.z};
  const plane butts[2] = {{last_inward, faces[0].offset}, {next_inward, faces[1].offset}};
  const plane* ends = butted ? butts : miters;
  for (int face = 0; face < 2; ++face)
    for (int level = 0; level < 2; ++level)
      for (int end = 0; end < 2; ++end)
        b.corner[face][level][end] = meet(faces[face], levels[level], ends[end]);
  b.along = {1, 0, 0};
  // Up the face, square to the edges: the end edges slant along x as well.
  const vector3 rise = b.corner[0][1][0] - b.corner[0][0][0];
  b.up_face = unit(rise - dot(rise, b.along) * b.along);
  b.into = inward;
  b.face = faces[0];
  b.right_end = miters[1];
  b.butt = butts[1];
  return b;
}

/// The settings that cut `end` through the board lying flat: the gauge is the angle between
/// the cut line on the face and the board's edge, the tilt the angle of the plane from the
/// face's normal.
gauge_and_tilt settings_for(const board_model& b, const vector3& end) {
  const vector3 n = unit(end);
  const double along = std::fabs(dot(n, b.along)), across = std::fabs(dot(n, b.up_face));
  return {degrees(std::atan2(along, across)), degrees(std::asin(std::fabs(dot(n, b.into))))};
}

/// The corners in the board's own frame: along its edge, up its face from the outside bottom
/// edge, into it from the outside face.
std::vector<vector3> board_frame(const board_model& b) {
  const vector3 origin = b.corner[0][0][0];
  std::vector<vector3> points;
  for (const auto& face : b.corner)
    for (const auto& level : face)
      for (const vector3& p : level)
        points.push_back(
            {dot(p - origin, b.along), dot(p - origin, b.up_face), dot(p - origin, b.into)});
  return points;
}

/// The plank that N boards take laid head to tail, each turned over (about the plank's
/// length) from the one before, each pair sharing a cut: the next board is slid along until
/// its end plane lies one kerf beyond the last one's.
double plank_length(const form& f, const board_model& b) {
  const std::vector<vector3> corners = board_frame(b);
  double low = 1e300, high = -1e300;
  for (const vector3& p : corners) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  const auto turned_over = [&](vector3 p) {
    return vector3{p.x, low + high - p.y, f.lengths.thickness - p.z};
  };
  // The right end's plane through the board frame: corners 1, 3, 5, 7 are the right ones.
  const auto end_plane = [](const std::vector<vector3>& c, bool right) {
    const int k = right ? 1 : 0;
    const vector3 n = unit(cross(c[k + 2] - c[k], c[k + 4] - c[k]));
    return plane{dot(n, vector3{1, 0, 0}) < 0 ? -1.0 * n : n, 0.0};
  };
  std::vector<vector3> board = corners;
  double first = 1e300, last = -1e300;
  for (int k = 0; k < f.sides; ++k) {
    if (k > 0) {
      std::vector<vector3> next;
      for (const vector3& p : corners) next.push_back(k % 2 == 1 ? turned_over(p) : p);
      const plane right = end_plane(board, true);
      // One cut makes both ends: the next board's left end lies parallel to this right end.
      EXPECT_LT(length(cross(end_plane(next, false).normal, right.normal)), 1e-9) << k;
      const double right_at = dot(right.normal, board[1]);
      const double left_at = dot(right.normal, next[0]);  // corner 0 is on the left end
      const double slide = (right_at + f.lengths.kerf - left_at) / right.normal.x;
      for (vector3& p : next) p.x += slide;
      board = next;
    }
    for (const vector3& p : board) {
      first = std::min(first, p.x);
      last = std::max(last, p.x);
    }
  }
  return last - first;
}

/// The board's shortest edge, of its four from end to end.
double shortest_edge(const board_model& b) {
  double shortest = 1e300;
  for (const auto& face : b.corner)
    for (const auto& level : face) shortest = std::min(shortest, level[1].x - level[0].x);
  return shortest;
}

void expect_boards_as_modelled(const form& f, const corner_boards& boards, const board_model& b,
                               const std::string& where) {
  const auto gap = [](vector3 p, vector3 q) { return length(p - q); };
  ASSERT_EQ(boards.fits, shortest_edge(b) > 0) << where;
  if (!boards.fits) return;
  EXPECT_NEAR(boards.bottom_edge, gap(b.corner[0][0][0], b.corner[0][0][1]), 1e-9) << where;
  EXPECT_NEAR(boards.top_edge, gap(b.corner[0][1][0], b.corner[0][1][1]), 1e-9) << where;
  EXPECT_NEAR(boards.plank_length, plank_length(f, b), 1e-9) << where;
}

void expect_agrees_with_model(const form& f) {
  const cut_list c = cut_list_for(f);
  const board_model b = model(f);
  const std::string where = std::to_string(f.sides) + " sides at " + std::to_string(f.slope);
  expect_boards_as_modelled(f, c.mitered, b, where + ", mitered");
  expect_boards_as_modelled(f, c.butted, model(f, true), where + ", butted");
  EXPECT_NEAR(c.slope_width, dot(b.corner[0][1][1] - b.corner[0][0][1], b.up_face), 1e-9) << where;
  double low = 1e300, high = -1e300;
  for (const vector3& p : board_frame(b)) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  EXPECT_NEAR(c.blank_width, high - low, 1e-9) << where;
  EXPECT_NEAR(c.top_flats, 2 * std::fabs(b.corner[0][1][1].y), 1e-9) << where;
  // The edges are cut level: the bottom's plane through the board lying on its face.
  const double edge_angle = degrees(std::acos(std::fabs(dot(b.face.normal, {0, 0, 1}))));
  EXPECT_NEAR(c.edge_bevel, 90 - edge_angle, 1e-9) << where;

  // The saw settings themselves: the miter plane and the next board's inside face.
  const gauge_and_tilt mitered = settings_for(b, b.right_end.normal);
  const gauge_and_tilt butted = settings_for(b, b.butt.normal);
  EXPECT_NEAR(c.settings.miter_gauge, mitered.miter_gauge, 1e-9) << where;
  EXPECT_NEAR(c.settings.mitered_tilt, mitered.tilt, 1e-9) << where;
  EXPECT_NEAR(c.settings.miter_gauge, butted.miter_gauge, 1e-9) << where;
  EXPECT_NEAR(std::fabs(c.settings.butted_tilt), butted.tilt, 1e-9) << where;
}

TEST(CutList, AgreesWithA3DModelOfTheBoards) {
  const form forms[] = {
      {6, 80, {300, 250, 19, 3}},  // the planter of the worked example
      {4, 90, {100, 200, 20, 3}},  // an upright box
      {3, 45, {50, 400, 10, 0}},
      {12, 22.5, {40, 600, 12, 2.5}},
      {8, 60, {10, 24, 0.75, 0.125}},
      {5, 89.5, {300, 120, 25, 4}},
      {3, 80, {100, 300, 19, 3}},   // three sides whose butted ends leave
                                    // the outside face longer
      {32, 80, {300, 250, 19, 3}},  // too many sides for butted corners of boards this thick
  };
  for (const form& f : forms) expect_agrees_with_model(f);
  EXPECT_FALSE(cut_list_for(forms[7]).butted.fits);
}

// The saw as the manual sets it. The blade's plane holds the feed direction x and leans its
// tilt from vertical; the kept piece lies on +y, and the blade leans away from it (its top
// towards -y) or over it. The gauge face is a vertical plane at the gauge angle from the blade,
// its acute side towards the kept piece; mirrored, at the same angle on the other side of
// square. The board lies ahead of the gauge face (+x).
struct gauge_lines {
  vector3 face;   // along the gauge face, into the kept side
  vector3 ahead;  // square to it, from the gauge face across the board
};

gauge_lines gauge_at(double gauge, bool mirrored) {
  const double m = radians(gauge);
  if (mirrored) return {{-std::cos(m), std::sin(m), 0}, {std::sin(m), std::cos(m), 0}};
  return {{std::cos(m), std::sin(m), 0}, {std::sin(m), -std::cos(m), 0}};
}

vector3 blade_normal(double tilt, bool away) {  // pointing into the kept piece
  const double lean = away ? std::sin(radians(tilt)) : -std::sin(radians(tilt));
  return {0, std::cos(radians(tilt)), lean};
}

/// The left end's plane, from the right one's: the board is its own mirror image across x = 0.
plane left_of(const plane& right) {
  return {{-right.normal.x, right.normal.y, right.normal.z}, right.offset};
}

/// What the blade cuts through a board placed on the saw.
struct board_cut_model {
  bool right_end;  // which end lies on the offcut's side
  vector3 normal;  // that end's plane, pointing into the kept piece, in the saw's frame
};

/// The cut through the board whose directions up its face and into it (from the outside face)
/// lie as `up` and `into` on the saw; the board is turned, never mirrored, so its edge's
/// direction follows.
board_cut_model cut_through(const board_model& b, const plane ends[2], vector3 up, vector3 into) {
  vector3 along = cross(up, into);
  if (dot(cross(along, up), into) * dot(cross(b.along, b.up_face), b.into) < 0)
    along = -1.0 * along;
  const bool right_end = along.y < 0;
  const plane& end = ends[right_end ? 1 : 0];
  vector3 centre{0, 0, 0};
  for (const auto& face : b.corner)
    for (const auto& level : face)
      for (const vector3& p : level) centre = centre + 0.125 * p;
  const vector3 n = dot(end.normal, centre) > end.offset ? end.normal : -1.0 * end.normal;
  return {right_end, dot(n, b.along) * along + dot(n, b.up_face) * up + dot(n, b.into) * into};
}

void expect_cuts(const board_cut_model& cut, vector3 blade, const std::string& where) {
  EXPECT_NEAR(dot(cut.normal, blade), 1.0, 1e-9) << where;
}

void expect_both_ends(const board_cut_model& first, const board_cut_model& second, vector3 blade,
                      const std::string& where) {
  expect_cuts(first, blade, where + ", first end");
  expect_cuts(second, blade, where + ", second end");
  EXPECT_NE(first.right_end, second.right_end) << where;
}

TEST(SettingTheSaw, TheManualsWayCutsBothEndsOfEveryBoard) {
  const vector3 down{0, 0, -1}, up{0, 0, 1};
  const form forms[] = {{6, 80, {300, 250, 19, 3}},  {6, 22.5, {300, 250, 19, 3}},
                        {4, 30, {100, 200, 20, 3}},  {12, 89, {300, 400, 19, 3}},
                        {3, 45, {50, 400, 10, 0}},   {3, 90, {50, 400, 10, 0}},
                        {8, 60, {10, 24, 0.75, 0}},  {5, 100, {300, 400, 19, 3}},
                        {6, 135, {100, 600, 19, 3}}, {3, 110, {100, 600, 19, 3}}};
  for (const form& f : forms) {
    const board_model b = model(f);
    // The settings without their signs, which say only that the sides lean in.
    const saw_settings set = saw_angles(f.sides, f.slope);
    const double gauge = std::fabs(set.miter_gauge), mitered_tilt = std::fabs(set.mitered_tilt);
    const plane mitered[2] = {left_of(b.right_end), b.right_end};
    const plane butted[2] = {left_of(b.butt), b.butt};
    // The long edge on the gauge first: the top edge when the sides lean out, the bottom one
    // when they lean in; up the face then points back at the gauge, or away from it.
    const double long_edge = f.slope < 90 ? -1 : 1;
    struct corner_cut {
      const char* name;
      const plane* ends;
      double tilt;
      vector3 into;  // into the board from its outside face: down with the outside face up
    } cuts[] = {
        {"mitered", mitered, mitered_tilt, down},
        // Inside face up; but where the mitered tilt passes 45 (three sides only), the butted
        // end leaves the outside face the longer, as a miter does.
        {"butted", butted, std::fabs(set.butted_tilt), mitered_tilt > 45 ? down : up},
    };
    for (const corner_cut& c : cuts) {
      const std::string where =
          std::to_string(f.sides) + " sides at " + std::to_string(f.slope) + ", " + c.name;
      // Flat: the second end turned end for end, the same face up, the short edge on the
      // mirrored gauge. With the other face up, the blade leans over the kept piece.
      const gauge_lines flat = gauge_at(gauge, false), flat_mirrored = gauge_at(gauge, true);
      for (const double face : {1.0, -1.0})
        expect_both_ends(cut_through(b, c.ends, long_edge * flat.ahead, face * c.into),
                         cut_through(b, c.ends, -long_edge * flat_mirrored.ahead, face * c.into),
                         blade_normal(c.tilt, face > 0), where + (face > 0 ? "" : ", other face"));
      // On edge: tipped up towards the fence on the edge that lay on the gauge, so that the
      // face that was up lies against the fence: what pointed across the table from the gauge
      // points up, what pointed up points at the fence. The blade leans over the kept piece.
      // The second end: turned end for end, the same edge down, the other face against the
      // fence, the gauge mirrored.
      const gauge_and_tilt on = on_edge(gauge, c.tilt);
      const gauge_lines fence = gauge_at(on.miter_gauge, false),
                        fence_mirrored = gauge_at(on.miter_gauge, true);
      const double face_up = -c.into.z;  // +1: the outside face was up
      expect_both_ends(cut_through(b, c.ends, long_edge * up, face_up * fence.ahead),
                       cut_through(b, c.ends, long_edge * up, -face_up * fence_mirrored.ahead),
                       blade_normal(on.tilt, false), where + ", on edge");
    }
  }
}

// Each way round on each saw, as the placing says: the board flat with the face that comes out
// the longer up and the blade leaning away from the piece kept, or on edge (standing against a
// miter saw's fence) with the blade leaning over it, the gauge, a sled's fence or the miter
// table at the way's own angle; the blade tilting to the side the placing names and the gauge
// turned to the kept side, the second end mirrored. Set as the dials are, the end is off by
// the placing's own figure.
TEST(SettingTheSaw, EachWayRoundOnEachSawCutsBothEnds) {
  const machine saws[] = {
      {machine_kind::table_saw,
       {45, 0, 0.5, {0, 45}, 2},
       tilt_zero::vertical,
       {60, 60, 0.5, {0, 45}, 2},
       miter_zero::square},
      {machine_kind::table_saw,
       {0, 47, 0.5, {0}, 1},
       tilt_zero::table,
       {45, 45, 1, {0}, 1},
       miter_zero::blade},
      {machine_kind::table_saw,
       {30, 30, 1, {0}, 1},
       tilt_zero::vertical,
       {30, 30, 1, {0}, 1},
       miter_zero::square},
      {machine_kind::miter_saw,
       {45, 0, 0.5, {0, 33.9, 45}, 3},
       tilt_zero::vertical,
       {50, 60, 0.5, {0, 15, 22.5, 31.6, 45, 60}, 6},
       miter_zero::square},
  };
  const form forms[] = {{6, 80, {300, 250, 19, 3}}, {6, 22.5, {300, 250, 19, 3}},
                        {4, 30, {100, 200, 20, 3}}, {3, 45, {50, 400, 10, 0}},
                        {8, 60, {10, 24, 0.75, 0}}, {5, 100, {300, 400, 19, 3}}};
  const vector3 down{0, 0, -1}, up{0, 0, 1};
  int ways[7] = {};
  for (const form& f : forms) {
    const board_model b = model(f);
    const saw_settings set = saw_angles(f.sides, f.slope);
    const plane mitered[2] = {left_of(b.right_end), b.right_end};
    const plane butted[2] = {left_of(b.butt), b.butt};
    const double long_edge = f.slope < 90 ? -1 : 1;
    const double mitered_tilt = std::fabs(set.mitered_tilt);
    const struct {
      const plane* ends;
      board_cut cut;
      vector3 into;  // with the face that comes out the longer up
    } cuts[] = {{mitered, {set.miter_gauge, set.mitered_tilt}, down},
                {butted, {set.miter_gauge, set.butted_tilt}, mitered_tilt > 45 ? down : up}};
    for (const machine& saw : saws)
      for (const auto& c : cuts) {
        const placed_cut p = place_board_cut(c.cut, saw);
        ++ways[static_cast<int>(p.how)];
        if (p.how == holding::none) continue;
        const std::string where = std::to_string(f.sides) + " sides at " + std::to_string(f.slope) +
                                  ", way " + std::to_string(static_cast<int>(p.how));
        const bool standing = p.how == holding::on_edge || p.how == holding::sled_on_edge ||
                              p.how == holding::standing;
        // The sides the placing names: the gauge (or the table's swing) towards the piece
        // kept; the blade away from it lying flat, over it standing.
        if (p.miter.side != saw_side::none) {
          EXPECT_EQ(p.miter.side, p.kept_side) << where;
        }
        if (p.tilt.side != saw_side::none) {
          EXPECT_EQ(p.tilt.side == p.kept_side, standing) << where;
        }
        for (const bool as_set : {false, true}) {
          const double gauge = as_set ? p.gauge_set : p.gauge;
          const double tilt = as_set ? p.tilt_set : p.tilt_asked;
          const gauge_lines first = gauge_at(gauge, false), second = gauge_at(gauge, true);
          const board_cut_model ends[2] = {
              standing ? cut_through(b, c.ends, long_edge * up, -c.into.z * first.ahead)
                       : cut_through(b, c.ends, long_edge * first.ahead, c.into),
              standing ? cut_through(b, c.ends, long_edge * up, c.into.z * second.ahead)
                       : cut_through(b, c.ends, -long_edge * second.ahead, c.into)};
          const vector3 blade = blade_normal(tilt, !standing);
          for (const board_cut_model& end : ends) {
            const double off = std::acos(std::clamp(dot(end.normal, blade), -1.0, 1.0));
            EXPECT_NEAR(off, as_set ? radians(p.cut_off) : 0, 1e-7)
                << where << (as_set ? ", set" : "");
          }
          EXPECT_NE(ends[0].right_end, ends[1].right_end) << where;
        }
      }
  }
  // Every way the placing has was taken by some form on some saw.
  for (const holding how : {holding::flat, holding::on_edge, holding::sled, holding::sled_on_edge,
                            holding::standing, holding::none})
    EXPECT_GT(ways[static_cast<int>(how)], 0) << static_cast<int>(how);
}

// The top and bottom edges ripped level, as the manual says: the face that must come out the
// longer (the inside face at the bottom edge, the outside face at the top, since the inside
// face lies lower down the board) up, or on edge against the fence, the blade leaning away from
// the fence and the board, which lies between them on +y. The rip runs along x.
TEST(SettingTheSaw, TheManualsWayRipsBothEdges) {
  const form forms[] = {{6, 80, {300, 250, 19, 3}},
                        {6, 22.5, {300, 250, 19, 3}},
                        {3, 45, {50, 400, 10, 0}},
                        {12, 89, {300, 400, 19, 3}}};
  const vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  for (const form& f : forms) {
    const board_model b = model(f);
    const double bevel = cut_list_for(f).edge_bevel;
    for (const bool bottom : {true, false}) {
      const std::string where = std::to_string(f.sides) + " sides at " + std::to_string(f.slope) +
                                (bottom ? ", bottom edge" : ", top edge");
      const vector3 level = bottom ? z : -1.0 * z;  // into the board from the cut
      const vector3 n{dot(level, b.along), dot(level, b.up_face), dot(level, b.into)};
      // From the cut into the board is +y lying flat, +z on edge: up the face for the bottom
      // edge, down it for the top. Into the board from its outside face is up, or towards the
      // fence, where the inside face is the one that goes there.
      const double inside = bottom ? 1 : -1;
      const vector3 flat = n.x * x + n.y * (bottom ? y : -1.0 * y) + n.z * (inside * z);
      EXPECT_LT(length(flat - blade_normal(bevel, true)), 1e-9) << where << ", flat";
      // (On edge the board's frame would come out mirrored unless its edge points along -x;
      // the level cut holds the edge's direction, n.x is 0, so that changes nothing.)
      const vector3 on_edge_cut = n.x * x + n.y * (bottom ? z : -1.0 * z) + n.z * (inside * y);
      EXPECT_LT(length(on_edge_cut - blade_normal(on_edge(0, bevel).tilt, true)), 1e-9)
          << where << ", on edge";
    }
  }
}

// Figures published for such forms.
TEST(CutList, PublishedFigures) {
  // Six upright sides 24 in across the flats: sides of 13.85641 in, 13-55/64.
  const cut_list hexagon = cut_list_for({6, 90, {10, 24, 0.75, 0.125}});
  EXPECT_NEAR(hexagon.mitered.bottom_edge, 13.85641, 5e-6);
  char fraction[sixty_fourths_size];
  EXPECT_STREQ(sixty_fourths_text(hexagon.mitered.bottom_edge, fraction), "13-55/64");

  // Twelve sides 36 in across the corners at the bottom, 29 in along the slope, leaning 15
  // degrees from vertical: bottom edges 9.317 in, top edges 13.34 in.
  const double across_flats = 36 * std::cos(radians(15));
  const cut_list dodecagon =
      cut_list_for({12, 75, {29 * std::sin(radians(75)), across_flats, 1, 0.125}});
  EXPECT_NEAR(dodecagon.mitered.bottom_edge, 9.317, 5e-4);
  EXPECT_NEAR(dodecagon.mitered.top_edge, 13.34, 5e-3);
  EXPECT_NEAR(dodecagon.slope_width, 29, 1e-9);

  // A box of upright sides, butted: each board runs past the next, one thickness shorter than
  // the box is wide, and the plank is the four with three kerfs between.
  const cut_list box = cut_list_for({4, 90, {100, 200, 20, 3}});
  EXPECT_NEAR(box.butted.bottom_edge, 180, 1e-9);
  EXPECT_NEAR(box.butted.top_edge, 180, 1e-9);
  EXPECT_NEAR(box.butted.plank_length, 4 * 180 + 3 * 3, 1e-9);
}

TEST(CutList, FormsWithoutACutList) {
  const length_unit& mm = length_units[0];
  char text[fault_size];
  EXPECT_STREQ(form_fault({6, 80, {300, 30, 19, 3}}, mm, text),
               "Boards 19 mm thick leave no inside in a form 30 mm across the flats");
  // Upright sides would leave an inside: the slope is the cause, and 8.743 is enough.
  EXPECT_STREQ(form_fault({6, 8, {300, 250, 19, 3}}, mm, text),
               "A slope of 8 is too shallow for boards 19 mm thick in a form 250 mm across the "
               "flats: the slope must be above 8.743");
  EXPECT_EQ(form_fault({6, 8.743, {300, 250, 19, 3}}, mm, text), nullptr);
  EXPECT_EQ(form_fault({6, 80, {300, 250, 19, 0}}, mm, text), nullptr);
}

// No length of a list is beyond what a shop measures, nor infinite.
TEST(CutList, ListsTooLargeForAShop) {
  const length_unit& mm = length_units[0];
  char text[fault_size];
  EXPECT_EQ(size_fault(cut_list_for({6, 80, {300, 250, 19, 3}}), mm, text), nullptr);
  EXPECT_STREQ(size_fault(cut_list_for({6, 80, {30'000, 30'000, 19, 3}}), mm, text),
               "The plank would be 125,264 mm long, more than the 100,000 mm a cut list goes to");
  EXPECT_STREQ(size_fault(cut_list_for({6, 1e-6, {100'000, 250, 1e-9, 3}}), mm, text),
               "The width along the slope would be a billion millimetres long or more, more than "
               "the 100,000 mm a cut list goes to");
  EXPECT_STREQ(
      size_fault(cut_list_for({6, 1e-300, {100'000, 250, 1e-300, 3}}), length_units[3], text),
      "The width along the slope would be a billion inches long or more, more than the "
      "4,000 in a cut list goes to");
}

}  // namespace
