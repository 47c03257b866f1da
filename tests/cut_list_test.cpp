// The cut list against a 3D model of the form built from first principles: the planes of one
// board's faces, of its level top and bottom and of the corners' miters, their corners found
// where three planes meet, and the boards laid head to tail on a plank with a kerf between.
#include "saw/cut_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "front/corner.h"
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

// Plans: each board's faces built in the form's frame from the plan's outline, its slope and its
// thickness; the ends where the neighbours' faces say (mitered: the plane through the corner
// lines of the outside and of the inside faces; butted: the next board's inside face at the
// right end, the last board's outside face at the left); an open run's ends square. The
// outline runs from the origin along +x, the form on its left, turning left by 180 - P.
struct plan_model {
  std::vector<board_model> boards[2];  // mitered, butted
  std::vector<plane> ends[2][2];       // [joint][side]: each board's left and right end
};

plan_model model_of(const plan& p) {
  const int n = p.boards;
  std::vector<vector3> start(n + 1);
  std::vector<double> heading(n + 1);
  for (int k = 0; k < n; ++k) {
    start[k + 1] = start[k] + p.length[k] * vector3{std::cos(heading[k]), std::sin(heading[k]), 0};
    heading[k + 1] = heading[k] + (k < n - 1 || !p.open ? radians(180 - p.corner[k]) : 0);
  }
  std::vector<plane> faces[2];
  std::vector<vector3> along(n), up(n);
  for (int k = 0; k < n; ++k) {
    const double s = radians(p.slope[k]);
    along[k] = {std::cos(heading[k]), std::sin(heading[k]), 0};
    const vector3 inward{-along[k].y, along[k].x, 0};
    const vector3 into = std::sin(s) * inward + vector3{0, 0, std::cos(s)};
    up[k] = -std::cos(s) * inward + vector3{0, 0, std::sin(s)};
    faces[0].push_back({into, dot(into, start[k])});
    faces[1].push_back({into, dot(into, start[k]) + p.thickness[k]});
  }
  const plane levels[2] = {{{0, 0, 1}, 0}, {{0, 0, 1}, p.height}};
  plan_model m;
  for (int k = 0; k < n; ++k) {
    const bool first = p.open && k == 0, last = p.open && k == n - 1;
    const int before = (k + n - 1) % n, after = (k + 1) % n;
    const auto miter = [&](int a, int b) {  // through both corner lines of boards a and b
      const vector3 o0 = meet(faces[0][a], faces[0][b], levels[0]),
                    o1 = meet(faces[0][a], faces[0][b], levels[1]),
                    i0 = meet(faces[1][a], faces[1][b], levels[0]);
      const vector3 normal = unit(cross(o1 - o0, i0 - o0));
      return plane{normal, dot(normal, o0)};
    };
    const plane square_left{along[k], dot(along[k], start[k])},
        square_right{along[k], dot(along[k], start[k + 1])};
    m.ends[0][0].push_back(first ? square_left : miter(before, k));
    m.ends[0][1].push_back(last ? square_right : miter(k, after));
    m.ends[1][0].push_back(first ? square_left : faces[0][before]);
    m.ends[1][1].push_back(last ? square_right : faces[1][after]);
    for (int joint = 0; joint < 2; ++joint) {
      board_model b{};
      for (int face = 0; face < 2; ++face)
        for (int level = 0; level < 2; ++level)
          for (int end = 0; end < 2; ++end)
            b.corner[face][level][end] = meet(faces[face][k], levels[level], m.ends[joint][end][k]);
      b.along = along[k];
      b.up_face = up[k];
      b.into = faces[0][k].normal;
      b.face = faces[0][k];
      m.boards[joint].push_back(b);
    }
  }
  return m;
}

/// The model's plank: the boards of `on` head to tail, each turned over from the one before
/// and slid along until each cut's kerf, square to it, misses the other board.
double model_plank(const plan& p, const plan_model& m, const plan_plank& on, int joint) {
  double first = 1e300, last = -1e300;
  std::vector<vector3> before;
  for (int i = 0; i < on.boards; ++i) {
    const int k = on.board[i];
    std::vector<vector3> points = board_frame(m.boards[joint][k]);
    const double thickness = p.thickness[k];
    double low = 1e300, high = -1e300;
    for (const vector3& q : points) low = std::min(low, q.y), high = std::max(high, q.y);
    if (i % 2 == 1)
      for (vector3& q : points) q = {q.x, low + high - q.y, thickness - q.z};
    if (i > 0) {
      // An end's plane from its four corners (corners 0, 2, 4, 6 are the left end's), unit,
      // pointing along the plank.
      const auto end_of = [](const std::vector<vector3>& c, int side) {
        vector3 normal = unit(cross(c[side + 6] - c[side], c[side + 4] - c[side + 2]));
        if (normal.x < 0) normal = -1.0 * normal;
        return plane{normal, dot(normal, c[side])};
      };
      const plane cut = end_of(before, 1), next_end = end_of(points, 0);
      double move = -1e300;
      for (const vector3& q : points)
        move = std::max(move, (cut.offset + p.kerf - dot(cut.normal, q)) / cut.normal.x);
      for (const vector3& q : before)
        move = std::max(move,
                        (dot(next_end.normal, q) - next_end.offset + p.kerf) / next_end.normal.x);
      for (vector3& q : points) q.x += move;
    }
    for (const vector3& q : points) first = std::min(first, q.x), last = std::max(last, q.x);
    before = points;
  }
  return last - first;
}

/// The end `side` cut on the saw as the words say: the face they name up, the edge they name
/// against the gauge at the gauge angle, the blade at the tilt leaning away from the piece
/// kept, which lies on either side of the blade (a saw tilts one way or the other, and the
/// words hold either way); true where some such placement cuts exactly that end.
bool cut_as_the_words_say(const board_model& b, const plane (&ends)[2], int side,
                          const board_cut& cut, bool mitered) {
  const std::string edge = edge_on_gauge(cut, 4), face = longer_face(cut, 4, mitered);
  const double tilt = radians(std::fabs(cut.tilt));
  vector3 centre{0, 0, 0};
  for (const auto& f : b.corner)
    for (const auto& level : f)
      for (const vector3& p : level) centre = centre + 0.125 * p;
  for (const double edge_sign : {-1.0, 1.0}) {  // top edge on the gauge: up the face points back
    if ((edge == "top" && edge_sign > 0) || (edge == "bottom" && edge_sign < 0)) continue;
    for (const double face_sign : {-1.0, 1.0}) {  // outside up: into the board is down
      if ((face == "outside" && face_sign > 0) || (face == "inside" && face_sign < 0)) continue;
      for (const double kept : {1.0, -1.0})  // the piece kept on +y or on -y of the blade
        for (const bool mirrored : {false, true}) {
          gauge_lines g = gauge_at(std::fabs(cut.miter_gauge), mirrored);
          g.ahead.y *= kept;  // the gauge's acute side towards the piece kept
          const vector3 up = edge_sign * g.ahead, into{0, 0, face_sign};
          vector3 along = cross(up, into);
          if (dot(cross(along, up), into) * dot(cross(b.along, b.up_face), b.into) < 0)
            along = -1.0 * along;
          // The end on the offcut's side of the blade is the one cut.
          if ((kept * along.y < 0) != (side == 1)) continue;
          const plane& end = ends[side];
          const vector3 n = dot(end.normal, centre) > end.offset ? end.normal : -1.0 * end.normal;
          const vector3 on_saw =
              dot(n, b.along) * along + dot(n, b.up_face) * up + dot(n, b.into) * into;
          // Into the piece kept, its top leaning away from it.
          const vector3 blade{0, kept * std::cos(tilt), std::sin(tilt)};
          if (std::fabs(dot(on_saw, blade) - 1) < 1e-9) return true;
        }
    }
  }
  return false;
}

/// The shortest of a board's four edges from end to end, along it.
double shortest_along(const board_model& b) {
  double shortest = 1e300;
  for (const auto& face : b.corner)
    for (const auto& level : face) shortest = std::min(shortest, dot(level[1] - level[0], b.along));
  return shortest;
}

void expect_plan_as_modelled(const plan& p, const std::string& where) {
  char fault[fault_size];
  ASSERT_EQ(plan_fault(p, length_units[0], fault), nullptr) << where << ": " << fault;
  const plan_cut_list c = plan_cut_list_for(p);
  const plan_model m = model_of(p);
  ASSERT_EQ(c.boards, p.boards);
  const auto gap = [](vector3 a, vector3 b) { return length(a - b); };
  for (int k = 0; k < p.boards; ++k) {
    const plan_board& board = c.board[k];
    const std::string at = where + ", board " + std::to_string(k + 1);
    const board_model& mitered = m.boards[0][k];
    EXPECT_NEAR(board.slope_width,
                dot(mitered.corner[0][1][1] - mitered.corner[0][0][1], mitered.up_face), 1e-9)
        << at;
    double low = 1e300, high = -1e300;
    for (const vector3& q : board_frame(mitered))
      low = std::min(low, q.y), high = std::max(high, q.y);
    EXPECT_NEAR(board.blank_width, high - low, 1e-9) << at;
    EXPECT_NEAR(board.edge_bevel,
                90 - degrees(std::acos(std::fabs(dot(mitered.face.normal, {0, 0, 1})))), 1e-9)
        << at;
    for (int joint = 0; joint < 2; ++joint) {
      const board_model& b = m.boards[joint][k];
      const plan_edges& edges = joint == 0 ? board.mitered : board.butted;
      const std::string in = at + (joint == 0 ? ", mitered" : ", butted");
      ASSERT_EQ(edges.fits, shortest_along(b) > 0) << in;
      if (!edges.fits) continue;
      EXPECT_NEAR(edges.bottom_edge, gap(b.corner[0][0][0], b.corner[0][0][1]), 1e-9) << in;
      EXPECT_NEAR(edges.top_edge, gap(b.corner[0][1][0], b.corner[0][1][1]), 1e-9) << in;
      const plane ends[2] = {m.ends[joint][0][k], m.ends[joint][1][k]};
      for (int side = 0; side < 2; ++side) {
        const board_cut& cut = joint == 0 ? board.ends[side].mitered : board.ends[side].butted;
        const gauge_and_tilt modelled = settings_for(b, ends[side].normal);
        const std::string end = in + (side == 0 ? ", left end" : ", right end");
        EXPECT_NEAR(std::fabs(cut.miter_gauge), modelled.miter_gauge, 1e-9) << end;
        EXPECT_NEAR(std::fabs(cut.tilt), modelled.tilt, 1e-9) << end;
        // Cut so, both boards' ends lie in the one plane of their corner: it closes.
        EXPECT_TRUE(cut_as_the_words_say(b, ends, side, cut, joint == 0)) << end;
      }
    }
  }
  for (int i = 0; i < c.planks; ++i) {
    EXPECT_NEAR(c.plank[i].mitered_length, model_plank(p, m, c.plank[i], 0), 1e-9) << where;
    if (c.plank[i].butted_fits) {
      EXPECT_NEAR(c.plank[i].butted_length, model_plank(p, m, c.plank[i], 1), 1e-9) << where;
    }
  }
}

plan rectangle(double length, double width, double height, double sides, double ends,
               double side_thickness, double end_thickness, double kerf) {
  return {4,
          false,
          {length, width, length, width},
          {90, 90, 90, 90},
          {sides, ends, sides, ends},
          {side_thickness, end_thickness, side_thickness, end_thickness},
          height,
          kerf};
}

/// A closed plan through `corners` (x, y), the form on their left: each board's length and
/// each corner's plan angle, inside.
plan through(const std::vector<std::pair<double, double>>& corners,
             const std::vector<double>& slopes, const std::vector<double>& thicknesses) {
  plan p{};
  p.boards = static_cast<int>(corners.size());
  p.height = 250;
  p.kerf = 3;
  for (int k = 0; k < p.boards; ++k) {
    const auto [x0, y0] = corners[k];
    const auto [x1, y1] = corners[(k + 1) % p.boards];
    const auto [x2, y2] = corners[(k + 2) % p.boards];
    p.length[k] = std::hypot(x1 - x0, y1 - y0);
    const double turn = std::atan2((x1 - x0) * (y2 - y1) - (y1 - y0) * (x2 - x1),
                                   (x1 - x0) * (x2 - x1) + (y1 - y0) * (y2 - y1));
    p.corner[k] = 180 - degrees(turn);
    p.slope[k] = slopes[k];
    p.thickness[k] = thicknesses[k];
  }
  return p;
}

TEST(PlanCutList, AgreesWithA3DModelOfTheBoards) {
  // Rectangles: the worked box, a square of upright boards, one of two thicknesses and one
  // whose ends lean further than its sides.
  expect_plan_as_modelled(rectangle(400, 250, 200, 75, 60, 19, 19, 3), "box 400 x 250");
  expect_plan_as_modelled(rectangle(300, 300, 150, 90, 90, 19, 19, 3), "upright square");
  expect_plan_as_modelled(rectangle(600, 200, 300, 85, 70, 19, 25, 2.5), "two thicknesses");
  expect_plan_as_modelled(rectangle(24, 10, 8, 70, 80, 0.75, 0.75, 0.125), "a tray, inches");
  // A bay window box: an open run of three boards at 135 against the wall, and of four at 150.
  plan bay{3, true, {300, 600, 300}, {135, 135}, {80, 80, 80}, {19, 19, 19}, 250, 3};
  expect_plan_as_modelled(bay, "bay window");
  plan four{4,   true, {200, 350, 350, 200}, {150, 150, 150}, {75, 85, 85, 75}, {19, 25, 25, 19},
            300, 3};
  expect_plan_as_modelled(four, "bay of four");
  // An irregular closed plan, each board its own slope and thickness.
  expect_plan_as_modelled(through({{0, 0}, {500, 0}, {600, 250}, {250, 420}, {-80, 200}},
                                  {80, 70, 85, 75, 65}, {19, 25, 19, 12, 19}),
                          "irregular five");
  // One with a corner inside out, an L: its inside corner's boards lean apart.
  expect_plan_as_modelled(through({{0, 0}, {800, 0}, {800, 300}, {400, 300}, {400, 700}, {0, 700}},
                                  {85, 85, 85, 85, 85, 85}, {19, 19, 19, 19, 19, 19}),
                          "L");
}

// A box 400 x 250 outside at the bottom, 200 high, its sides A at 75 and its ends B at 60, of
// boards 19 thick, by plain trigonometry:
//   width along the slope   A 200 / sin 75 = 207.0552        B 200 / sin 60 = 230.9401
//   blank                   A + 19 / tan 75 = 212.1463        B + 19 / tan 60 = 241.9098
//   mitered bottom edges    A 400, B 250, the outline's own
//   mitered top edges       A 400 + 2 x 200 / tan 60 = 630.9401 (the ends lean out)
//                           B 250 + 2 x 200 / tan 75 = 357.1797
//   butted (each runs past the next, butting the one before): the inside face of the board
//   butted against lies 19 / sin(its slope) in from its outside at every height
//                           A 400 - 19 / sin 60 = 378.0607, top 630.9401 - 21.9393 = 609.0008
//                           B 250 - 19 / sin 75 = 230.3298, top 357.1797 - 19.6702 = 337.5095
//   edge bevels             A 90 - 75 = 15, B 90 - 60 = 30
TEST(PlanCutList, TheWorkedBox) {
  const plan_cut_list c = plan_cut_list_for(rectangle(400, 250, 200, 75, 60, 19, 19, 3));
  const plan_board &a = c.board[0], &b = c.board[1];
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(b.kind, 1);
  EXPECT_EQ(c.board[2].kind, 0);
  EXPECT_EQ(c.board[3].kind, 1);
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(b.count, 2);
  EXPECT_NEAR(a.slope_width, 207.0552, 1e-4);
  EXPECT_NEAR(b.slope_width, 230.9401, 1e-4);
  EXPECT_NEAR(a.blank_width, 212.1463, 1e-4);
  EXPECT_NEAR(b.blank_width, 241.9098, 1e-4);
  EXPECT_NEAR(a.mitered.bottom_edge, 400, 1e-9);
  EXPECT_NEAR(b.mitered.bottom_edge, 250, 1e-9);
  EXPECT_NEAR(a.mitered.top_edge, 630.9401, 1e-4);
  EXPECT_NEAR(b.mitered.top_edge, 357.1797, 1e-4);
  EXPECT_NEAR(a.butted.bottom_edge, 378.0607, 1e-4);
  EXPECT_NEAR(a.butted.top_edge, 609.0008, 1e-4);
  EXPECT_NEAR(b.butted.bottom_edge, 230.3298, 1e-4);
  EXPECT_NEAR(b.butted.top_edge, 337.5095, 1e-4);
  EXPECT_EQ(a.edge_bevel, 15);
  EXPECT_EQ(b.edge_bevel, 30);
  // sawcorner --slope 75,60 at each corner, either end.
  const corner_cuts corner = corner_angles({90, {75, 60}, {19, 19}});
  for (const plan_end& end : a.ends) {
    EXPECT_EQ(end.mitered.miter_gauge, corner.mitered.board[0].miter_gauge);
    EXPECT_EQ(end.mitered.tilt, corner.mitered.board[0].tilt);
  }
}

// The regular form is the plan of N boards alike: the same list.
TEST(PlanCutList, ARegularPlanIsTheRegularForm) {
  const form forms[] = {{6, 80, {300, 250, 19, 3}},     {4, 90, {100, 200, 20, 3}},
                        {3, 45, {50, 400, 10, 0}},      {12, 22.5, {40, 600, 12, 2.5}},
                        {8, 60, {10, 24, 0.75, 0.125}}, {16, 80, {300, 250, 19, 3}}};
  for (const form& f : forms) {
    const cut_list regular = cut_list_for(f);
    plan p{};
    p.boards = f.sides;
    p.height = f.lengths.height;
    p.kerf = f.lengths.kerf;
    for (int k = 0; k < f.sides; ++k) {
      p.length[k] = regular.mitered.bottom_edge;
      p.corner[k] = 180 - 360.0 / f.sides;
      p.slope[k] = f.slope;
      p.thickness[k] = f.lengths.thickness;
    }
    const plan_cut_list as_plan = plan_cut_list_for(p);
    const plan_cut_list given = plan_of_regular(f, regular);
    const std::string where = std::to_string(f.sides) + " sides at " + std::to_string(f.slope);
    ASSERT_EQ(as_plan.board[0].count, f.sides) << where;
    ASSERT_EQ(as_plan.planks, 1) << where;
    const plan_board &a = as_plan.board[0], &b = given.board[0];
    for (const auto& [got, want] :
         {std::pair{a.mitered.top_edge, b.mitered.top_edge},
          {a.butted.bottom_edge, b.butted.bottom_edge},
          {a.butted.top_edge, b.butted.top_edge},
          {a.slope_width, b.slope_width},
          {a.blank_width, b.blank_width},
          {as_plan.plank[0].mitered_length, given.plank[0].mitered_length},
          {as_plan.plank[0].butted_length, given.plank[0].butted_fits
                                               ? given.plank[0].butted_length
                                               : as_plan.plank[0].butted_length},
          {a.ends[0].mitered.miter_gauge, b.ends[0].mitered.miter_gauge},
          {a.ends[1].mitered.tilt, b.ends[1].mitered.tilt},
          {a.ends[0].butted.tilt, b.ends[0].butted.tilt}})
      EXPECT_NEAR(got, want, 1e-9) << where;
    EXPECT_EQ(a.butted.fits, b.butted.fits) << where;
  }
}

TEST(PlanCutList, PlansWithoutACutList) {
  const length_unit& mm = length_units[0];
  char text[fault_size];
  plan bay{3, true, {300, 600, 300}, {135, 135}, {80, 80, 80}, {19, 19, 19}, 250, 3};
  const std::pair<plan, const char*> cases[] = {
      {rectangle(400, 250, 200, 75, 60, 130, 19, 3),
       "Boards too thick for the plan: the boards beside board B leave it no length on its "
       "inside face; take thinner boards or a longer board B"},
      {{4,
        false,
        {400, 250, 400, 250},
        {90, 90, 90, 0},
        {80, 80, 80, 80},
        {19, 19, 19, 19},
        200,
        3},
       "Corner 4, between board D and board A, is 0 deg: a corner must be above 0 and below 360 "
       "deg"},
      {{3, true, {300, 600, 300}, {135, 360}, {80, 80, 80}, {19, 19, 19}, 250, 3},
       "Corner 2, between board B and board C, is 360 deg: a corner must be above 0 and below 360 "
       "deg"},
      {{3, true, {300, 600, 300}, {180, 135}, {80, 80, 80}, {19, 19, 19}, 250, 3},
       "Corner 1, between board A and board B, is 180 deg: the boards run straight on; make them "
       "one board"},
      {{4,
        false,
        {400, 250, 400, 250},
        {90, 90, 90, 80},
        {80, 80, 80, 80},
        {19, 19, 19, 19},
        200,
        3},
       "The plan does not close: its corners add up to 350 deg, and the 4 corners of a closed plan "
       "to 360; change a corner"},
      {{4,
        false,
        {400, 250, 410, 250},
        {90, 90, 90, 90},
        {80, 80, 80, 80},
        {19, 19, 19, 19},
        200,
        3},
       "The plan does not close: the last board, B, ends 10 mm from where the first begins; "
       "change a length or a corner"},
      // A run that winds back through its own first board: its last, the third kind, C.
      {{4, true, {300, 200, 200, 300}, {90, 90, 90}, {80, 80, 80, 80}, {19, 19, 19, 19}, 200, 3},
       "The plan crosses itself: board A and board C cross at the bottom, outside; change a length "
       "or a corner"},
  };
  for (const auto& [p, line] : cases) {
    const char* got = plan_fault(p, mm, text);
    EXPECT_STREQ(got, line);
  }
  EXPECT_EQ(plan_fault(bay, mm, text), nullptr);
  // Within half a millimetre it closes: lengths written to a few decimals.
  const plan nearly{
      4,   false, {400, 250, 400.0004, 250}, {90, 90, 90, 90}, {80, 80, 80, 80}, {19, 19, 19, 19},
      200, 3};
  EXPECT_EQ(plan_fault(nearly, mm, text), nullptr);
}

}  // namespace
