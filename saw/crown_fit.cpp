#include "saw/crown_fit.h"

#include <cmath>

#include "saw/degrees.h"
#include "saw/space.h"

// Crown in its corner is the corner of two boards of slope 90 - spring turned upside down
// (saw/corner.cpp): the ceiling edges are the bottom edges, a piece's back its outside face, and
// the right piece, as one faces the corner, board A. The corner's frame: the bottom edges meet at
// the origin, z up, the plane x = 0 halves the plan angle P and the room lies on its +y side.
// Board A's bottom edge runs out along (sin P/2, cos P/2, 0) and its back leans away from the
// room; board B is its mirror image across x = 0. The gaps are distances, which the turn upside
// down keeps.

namespace {

double sign_of(saw_side side, saw_side positive) {
  return side == saw_side::none || side == positive ? 1 : -1;
}

/// The end plane of `piece` as a flat cut at `miter` and `bevel` leaves it, by its normal read
/// in the piece's frame (along to its end at the corner, up its back from the ceiling edge, into
/// it), pointing out of the piece: crown_angles' flat cut read back. The blade's normal on the
/// saw is (cos B cos M, cos B sin M, sin B), each part with the sign of its setting's side; the
/// end cut lies to the right or the left as the piece kept says, and up its back runs towards the
/// saw's front where the ceiling edge lies on the fence.
vec3 end_of(const crown_cut& piece, double miter, double bevel) {
  const direction m = direction_of(miter), b = direction_of(bevel);
  const double end = piece.kept_side == saw_side::left ? 1 : -1;
  const double up = piece.fence_edge == crown_edge::ceiling ? -1 : 1;
  return {b.cos * m.cos, end * up * sign_of(piece.miter_side, saw_side::right) * b.cos * m.sin,
          end * sign_of(piece.bevel_side, saw_side::left) * b.sin};
}

}  // namespace

double ceiling_gap(const crown_fit& f) {
  const crown_cuts cuts = crown_angles(f.cut_for);
  if (cuts.fault != corner_fault::none || !(f.wall_angle > 0 && f.wall_angle < full_turn))
    return NAN;
  const direction half = direction_of(f.wall_angle / 2), spring = direction_of(f.cut_for.spring);
  // The boards' slope is 90 - spring: its cosine is the spring's sine, its sine the spring's
  // cosine.
  const vec3 out{half.cos, -half.sin, 0};  // level, square to A's edge, away from the room
  const frame a{{-half.sin, -half.cos, 0},
                spring.sin * out + vec3{0, 0, spring.cos},
                -spring.cos * out + vec3{0, 0, spring.sin}};
  const auto mirrored = [](vec3 v) { return vec3{-v.x, v.y, v.z}; };
  const frame b{mirrored(a.along), mirrored(a.up), mirrored(a.into)};
  const vec3 end_a = end_of(cuts.flat[right_piece], f.miter, f.bevel);
  const vec3 end_b = end_of(cuts.flat[left_piece], f.miter, f.bevel);
  // Up A's back, from its ceiling edge to its wall edge, within its end: a back as wide as the
  // projection over the spring's sine.
  const double width = 1 / spring.sin;
  const vec3 seam = placed(a, {-end_a.y * width / end_a.x, width, 0});
  // Pushed together, A's end lies off B's by the distance along B's end's normal.
  return -dot(placed(b, end_b), seam);
}
