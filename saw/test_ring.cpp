#include "saw/test_ring.h"

#include <cmath>
#include <numbers>

#include "saw/degrees.h"
#include "saw/space.h"

// The form's frame: z up, the form's axis at the origin. A board's own frame (saw/cut_list.cpp's):
// along its edges towards its right end as seen from outside, up its outside face square to the
// edges, into it from the outside face. Board 0 lies on the form's -y side, its edges along +x;
// each next board is a 360 / N turn further round, anticlockwise seen from above, so that a
// board's right end meets the next board's left end. The first end cut is each board's right
// end: in a butted ring it butts against the next board's inside face.

namespace {

/// The right end's plane of a board cut as `c`, by its normal in the board's frame pointing out
/// of the board: the gauge's sign says which edge comes out the longer, the tilt's which face.
vec3 right_end(const board_cut& c, bool mitered) {
  const direction g = direction_of(std::fabs(c.miter_gauge)), t = direction_of(std::fabs(c.tilt));
  const double edge = c.miter_gauge > 0 ? -1 : 1;
  const double face = (c.tilt >= 0) == (c.miter_gauge > 0) ? 1 : -1;
  return {t.cos * g.sin, edge * t.cos * g.cos, (mitered ? face : -face) * t.sin};
}

/// Board k as the form holds it, its outside face at the slope leaning away from the axis.
frame form_place(int k, int sides, const direction& slope) {
  const direction round = direction_of(full_turn * k / sides);
  const frame board_0{{1, 0, 0}, {0, -slope.cos, slope.sin}, {0, slope.sin, slope.cos}};
  return turned(board_0, {0, 0, 1}, round.cos, round.sin);
}

/// The angle nearest 0 of the two in (-pi, pi] at which a cos + b sin = c, given |c| <= hypot(a,
/// b).
double nearest_root(double a, double b, double c) {
  const double phase = std::atan2(b, a), spread = std::acos(c / std::hypot(a, b));
  const double roots[2] = {std::remainder(phase + spread, 2 * std::numbers::pi),
                           std::remainder(phase - spread, 2 * std::numbers::pi)};
  return std::fabs(roots[0]) <= std::fabs(roots[1]) ? roots[0] : roots[1];
}

/// Lays `board`, from where the form would hold it, with its face of normal `face` (its own
/// frame) against a face of normal `against` (placed): turned the least way that lays the faces
/// together, then about their normal until its bottom edge is level. False where no such turn
/// levels it (a face that lies near flat) or the faces stand back to back.
bool lay_against(frame& board, vec3 face, vec3 against) {
  const vec3 from = placed(board, face);
  const vec3 axis = cross(from, against);
  const double sine = length(axis), cosine = dot(from, against);
  if (sine > 0) board = turned(board, (1 / sine) * axis, cosine, sine);
  if (sine == 0 && cosine < 0) return false;
  // Turned by t about `against`, the bottom edge rises by a cos t + b sin t + c.
  const vec3 edge = board.along;
  const double c = dot(edge, against) * against.z;
  const double a = edge.z - c, b = cross(against, edge).z;
  if (!(std::fabs(c) <= std::hypot(a, b)) || std::hypot(a, b) == 0) return false;
  const double level = nearest_root(a, b, -c);
  board = turned(board, against, std::cos(level), std::sin(level));
  return true;
}

}  // namespace

last_joint ring_last_joint(const ring_boards& r) {
  const direction slope = direction_of(r.slope);
  const vec3 first_end = right_end(r.first_end, r.mitered);
  const vec3 second = right_end(r.second_end, r.mitered);
  // The face of the next board that the first end meets: its left end, or its face towards the
  // form's inside, which for a form turned upside down (its slope's sine below 0) is the face
  // that the slope is of.
  const vec3 met =
      r.mitered ? vec3{-second.x, second.y, second.z} : vec3{0, 0, slope.sin < 0 ? -1.0 : 1.0};
  frame board = form_place(0, r.sides, slope);
  const vec3 first_face = placed(board, met);
  for (int k = 1; k < r.sides; ++k) {
    frame next = form_place(k, r.sides, slope);
    if (!lay_against(next, met, -placed(board, first_end))) return {};
    board = next;
  }
  // The last end's own directions: u along it on the faces, upwards; v across it, outwards.
  vec3 u = unit(vec3{-first_end.y, first_end.x, 0});
  vec3 v = unit(cross(first_end, u));
  if (v.z > 0) v = -v;
  // Brought against the first board's face, the gap grows by first_face . d along d.
  const double facing = -dot(first_face, placed(board, first_end));
  const double rim = std::hypot(first_end.x, first_end.y);
  return {true, to_degrees(std::atan2(dot(first_face, placed(board, v)), facing)),
          to_degrees(std::atan2(dot(first_face, placed(board, u)), facing)), 1 / rim,
          rim / first_end.x};
}

face_gaps open_face_gaps(const last_joint& j, double thickness, double width) {
  const double per_radian = to_degrees(1.0);
  const double across = std::fabs(j.wedge) / per_radian * j.across * thickness;
  const double along = j.twist / per_radian * j.along * width;
  return {j.wedge > 0, across + std::fmax(along, 0), across + std::fmax(-along, 0)};
}
