#include "saw/corner.h"

#include <cmath>

#include "saw/degrees.h"

// The corner's frame: the corner of the outside faces' bottom edges at the origin, z up, the
// plane that halves the plan angle P at x = 0 and the form on its +y side. A board's outside
// face holds its bottom edge and rises at its slope s away from the form (s below 90) or over
// it (above 90); the board lies on the inner side of that face.
//
// Each board is read in its own frame: along its bottom edge towards the corner, up its
// outside face square to that edge, and into the board from its outside face. In board A's
// frame its outside face has the normal o_A = (0, 0, -1), out of the board, and B's outside
// face the normal
//   o_B = (sin b sin P,  -(sin b cos a cos P + cos b sin a),  sin a sin b cos P - cos a cos b)
// for A's slope a and B's slope b. B read in its own frame is the same with a and b, and the
// thicknesses, swapped: the mirror image across the plane x = 0.

namespace {

/// A slope reduced exactly to (-180, 180], and its direction.
struct slope {
  double degrees;
  direction dir;
};

slope reduced(double degrees) {
  double r = std::remainder(degrees, full_turn);  // exact
  if (r == -half_turn) r = half_turn;
  return {r, direction_of(r)};
}

/// A flat board lies in the horizontal plane, outside face down (0) or up (180).
bool flat(const slope& s) { return s.degrees == 0 || s.degrees == half_turn; }

/// What a corner is, decided on its measures before any number is worked out.
enum class corner_shape {
  joints,     ///< the faces meet along a line that crosses both boards: both joints
  one_plane,  ///< the outside faces lie in one plane, facing alike
  none,       ///< no joint at all, as the fault says
};

struct decision {
  corner_shape shape;
  corner_fault fault;
};

double thicker(const corner& c) { return std::fmax(c.thickness[0], c.thickness[1]); }

/// The faces lie in one plane where both boards are flat, on the same side, or the run is
/// straight with equal slopes. They meet along a bottom edge where one board alone is flat (the
/// other's edge) or the run is straight with unequal slopes (both edges): every cut would run
/// along that board.
decision decide(const corner& c) {
  const slope a = reduced(c.slope[0]), b = reduced(c.slope[1]);
  const double thin = std::fmin(c.thickness[0], c.thickness[1]);
  if (!std::isfinite(a.degrees) || !std::isfinite(b.degrees) || !std::isfinite(c.thickness[0]) ||
      !std::isfinite(c.thickness[1]) || !(thin > 0) || !(thicker(c) <= most_thickness_ratio * thin))
    return {corner_shape::none, corner_fault::measures};
  if (!(c.plan_angle > 0 && c.plan_angle < full_turn))
    return {corner_shape::none, corner_fault::plan_angle};
  const bool alike = a.degrees == b.degrees;
  const bool opposite = std::fabs(a.degrees - b.degrees) == half_turn;
  if ((flat(a) && flat(b)) || c.plan_angle == half_turn) {
    if (alike) return {corner_shape::one_plane, corner_fault::none};
    return {corner_shape::none, opposite ? corner_fault::faces_apart : corner_fault::along_an_edge};
  }
  if (flat(a) || flat(b)) return {corner_shape::none, corner_fault::along_an_edge};
  return {corner_shape::joints, corner_fault::none};
}

/// The corner seen from one board, the first: its slope a, the other's b.
struct seen_from {
  double plan_angle;
  direction plan;       ///< of P
  direction half_plan;  ///< of P / 2
  slope first, second;
  double first_thickness, second_thickness;  ///< scaled so that the thicker is 1
};

/// Below this both slopes are scaled up to it, by the same power of two, before their sines
/// are taken: sines of slopes near 5e-324 would underflow and lose the ratio that the gauge
/// angles hang on, and a ratio is all they keep of such slopes. The scaled slopes are still so
/// near flat that sin is linear and cos 1 in doubles; the tilts, which the scaling changes,
/// stay within 1e-148 degrees of 0 or of 90, which print the same.
constexpr int near_flat_exponent = -500;

seen_from seen_from_board(const corner& c, int first) {
  const int second = 1 - first;
  double a = std::remainder(c.slope[first], full_turn);
  double b = std::remainder(c.slope[second], full_turn);
  const double larger = std::fmax(std::fabs(a), std::fabs(b));
  if (larger > 0 && std::ilogb(larger) < near_flat_exponent) {
    const int scale = near_flat_exponent - std::ilogb(larger);
    a = std::ldexp(a, scale);
    b = std::ldexp(b, scale);
  }
  return {
      c.plan_angle, direction_of(c.plan_angle),      direction_of(c.plan_angle / 2),  reduced(a),
      reduced(b),   c.thickness[first] / thicker(c), c.thickness[second] / thicker(c)};
}

// Where the faces nearly meet in one plane the mitered joint's normal is short, and sums of
// nearly opposite products would lose its digits; the terms are written in the forms that keep
// them, and that keep exact the zeros that decide a sign (upright boards at a right angle).

/// 1 + cos P: plainly where cos P >= 0, as 2 cos^2(P / 2) where that would cancel.
double one_plus_cos_plan(const seen_from& v) {
  return v.plan.cos >= 0 ? 1 + v.plan.cos : 2 * v.half_plan.cos * v.half_plan.cos;
}

/// sin b cos a cos P + cos b sin a, minus o_B's component up A's face: plainly where
/// cos P >= 0; near a straight run as sin(a - b) + sin b cos a (1 + cos P).
double up_term(const seen_from& v) {
  const direction &a = v.first.dir, &b = v.second.dir;
  if (v.plan.cos >= 0) return b.sin * a.cos * v.plan.cos + b.cos * a.sin;
  const direction half = direction_of((v.first.degrees - v.second.degrees) / 2);
  return 2 * half.sin * half.cos + b.sin * a.cos * one_plus_cos_plan(v);
}

/// 1 + sin a sin b cos P - cos a cos b, one more than o_B's component into A, as
/// 2 sin^2((a - b) / 2) + sin a sin b (1 + cos P).
double into_term(const seen_from& v) {
  const double half = direction_of((v.first.degrees - v.second.degrees) / 2).sin;
  return 2 * half * half + v.first.dir.sin * v.second.dir.sin * one_plus_cos_plan(v);
}

/// The sign of sin b sin P, o_B's component along A: decided on the angles, which the
/// decisions left off the axes, so that it is right where sin b underflows (b = 5e-324).
double along_sign(const seen_from& v) {
  return (v.second.degrees > 0) == (v.plan_angle < half_turn) ? 1 : -1;
}

/// A plane's normal read in a board's frame, pointing out of the board towards its end at the
/// corner: the piece kept is the board's side of the plane.
struct in_board {
  double along, up, into;
};

in_board towards_end(double sign, in_board n) {
  return {sign * n.along, sign * n.up, sign * n.into};
}

/// Mitered: the plane through both corner lines, normal t_B o_A - t_A o_B.
in_board mitered_normal(const seen_from& v) {
  const double t_a = v.first_thickness, t_b = v.second_thickness;
  return towards_end(-along_sign(v), {-t_a * v.second.dir.sin * v.plan.sin, t_a * up_term(v),
                                      (t_a - t_b) - t_a * into_term(v)});
}

/// Butted: parallel to the other board's faces, normal o_B.
in_board butted_normal(const seen_from& v) {
  return towards_end(along_sign(v), {v.second.dir.sin * v.plan.sin, -up_term(v), into_term(v) - 1});
}

/// Faces in one plane: the plane square to them that halves the plan angle, the x axis'
/// normal, which A's frame reads as (sin P/2, -cos a cos P/2, sin a cos P/2).
in_board halving_normal(const seen_from& v) {
  const direction &half = v.half_plan, &a = v.first.dir;
  return {half.sin, -a.cos * half.cos, a.sin * half.cos};
}

/// The settings that cut the plane of normal `n` through the board lying flat on the saw
/// table. The gauge is the angle between the cut's line across the face and the bottom edge;
/// the top edge comes out the longer where the line leans towards the end going up the face
/// (n.up < 0), and either edge may go against the gauge for a square cut (n.up = 0), which
/// counts as positive. The outside face comes out the longer where n.into > 0. The blade's tilt
/// is the plane's angle from the face's normal.
board_cut read_cut(const in_board& n, bool outside_is_joint_face) {
  const bool top_edge_longer = !(n.up > 0);
  const double across = std::fabs(n.up);
  const double gauge = across == 0 ? upright : to_degrees(std::atan2(n.along, across));
  const double lean = to_degrees(std::atan2(std::fabs(n.into), std::hypot(n.along, n.up)));
  const bool joint_face_longer = outside_is_joint_face ? n.into > 0 : n.into < 0;
  return {top_edge_longer ? gauge : -gauge,
          n.into == 0 || joint_face_longer == top_edge_longer ? lean : -lean};
}

// The compound miter saw's frame, seen from its front: x to the right, y back towards the
// fence, z up. The blade's normal, pointed right, is (cos B cos M, cos B sin M, -t sin B) for
// the miter M from square (positive: the front of the blade swings right), the bevel B from
// vertical and t = +1 where the blade's top tilts right, -1 left.

saw_side side_of(double component, saw_side positive, saw_side negative) {
  return component > 0 ? positive : component < 0 ? negative : saw_side::none;
}

/// The miter and bevel that cut the plane whose normal on the saw is (x, y, z), x > 0.
void set_blade(double x, double y, double z, crown_cut& cut) {
  cut.miter = to_degrees(std::atan2(std::fabs(y), x));
  cut.miter_side = side_of(y, saw_side::right, saw_side::left);
  cut.bevel = to_degrees(std::atan2(std::fabs(z), std::hypot(x, y)));
  cut.bevel_side = side_of(z, saw_side::left, saw_side::right);
}

// A crown molding in the room is the corner of two boards turned upside down: the ceiling edges
// are the bottom edges and the room is the form's inside. The turn is a mirror image, so that a
// piece's frame (along, up from its ceiling edge to its wall edge, into it from its back) is
// right-handed for A, the right piece as one faces the corner from the room, and left-handed
// for B, the left piece.

/// Laid flat: the back on the table, so that into the molding is up; one edge against the
/// fence, so that up its back is towards the front (ceiling edge on the fence) or the back
/// (wall edge). Its end then points right or left, as the piece's handedness says; the end
/// that lets the blade tilt the saw's way is the one where the blade's top leans over the
/// offcut wherever the back comes out the shorter.
crown_cut flat_cut(const in_board& n, double handedness, bool bevel_right) {
  const double into_sign = n.into < 0 ? -1 : 1;
  const double end = bevel_right ? -into_sign : into_sign;  // +1: the end to the right
  const bool ceiling_on_fence = end == -handedness;
  const double up = ceiling_on_fence ? -1 : 1;
  crown_cut cut{};
  set_blade(n.along, end * up * n.up, end * n.into, cut);
  cut.fence_edge = ceiling_on_fence ? crown_edge::ceiling : crown_edge::wall;
  cut.kept_side = end > 0 ? saw_side::left : saw_side::right;
  return cut;
}

/// Nested: upside down and backwards, the wall edge against the fence and the ceiling edge on
/// the table, the molding at its spring angle S as on the wall: up its back is
/// (0, sin S, cos S), into it (0, -cos S, sin S), and along it the handedness times x. The
/// joint of two pieces at the same spring is upright in the room and so on the saw.
crown_cut nested_cut(const in_board& n, double handedness, const direction& spring) {
  crown_cut cut{};
  set_blade(n.along, handedness * (n.up * spring.sin - n.into * spring.cos), 0, cut);
  cut.bevel = 0;
  cut.bevel_side = saw_side::none;
  cut.fence_edge = crown_edge::wall;
  cut.kept_side = handedness > 0 ? saw_side::left : saw_side::right;
  return cut;
}

}  // namespace

corner_cuts corner_angles(const corner& c) {
  const decision d = decide(c);
  corner_cuts cuts{d.fault, d.shape == corner_shape::one_plane, {}, {}};
  if (d.shape == corner_shape::none) return cuts;
  cuts.mitered.made = true;
  cuts.butted.made = d.shape == corner_shape::joints;
  for (int board = 0; board < 2; ++board) {
    const seen_from v = seen_from_board(c, board);
    if (d.shape == corner_shape::one_plane) {
      cuts.mitered.board[board] = read_cut(halving_normal(v), true);
      continue;
    }
    cuts.mitered.board[board] = read_cut(mitered_normal(v), true);
    cuts.butted.board[board] = read_cut(butted_normal(v), false);
  }
  return cuts;
}

crown_cuts crown_angles(const crown& c) {
  crown_cuts cuts{};
  if (!spring_taken(c.spring)) {
    cuts.fault = corner_fault::measures;
    return cuts;
  }
  const double slope = upright - c.spring;
  const corner boards{c.wall_angle, {slope, slope}, {1, 1}};
  const decision d = decide(boards);
  cuts.fault = d.fault;
  if (d.shape == corner_shape::none) return cuts;
  const direction spring = direction_of(c.spring);
  for (int piece = left_piece; piece <= right_piece; ++piece) {
    const int board = piece == right_piece ? 0 : 1;
    const double handedness = piece == right_piece ? 1 : -1;
    const seen_from v = seen_from_board(boards, board);
    const in_board n = d.shape == corner_shape::one_plane ? halving_normal(v) : mitered_normal(v);
    cuts.flat[piece] = flat_cut(n, handedness, c.bevel_right);
    cuts.nested[piece] = nested_cut(n, handedness, spring);
  }
  return cuts;
}

double spring_angle(double projection, double drop) {
  return to_degrees(std::atan2(projection, drop));
}
