#include "saw/placing.h"

#include <cmath>

#include "saw/degrees.h"
#include "saw/saw_angles.h"
#include "saw/test_ring.h"

namespace {

double reach_of(const machine_scale& s, saw_side side) {
  return side == saw_side::left ? s.left : side == saw_side::right ? s.right : farthest_reach;
}

/// The side a saw's blade tilts to with no tilt asked: its own, the one it reaches further.
saw_side own_side(const machine_scale& tilt) {
  return tilt.right > tilt.left ? saw_side::right : saw_side::left;
}

/// A setting of `size` degrees from upright or square, to the side `side`, on scale `s` whose
/// readings run from 0 there (`from_zero`) or from 90: read, set to its step or its stop.
dial_reading read_on(const machine_scale& s, bool from_zero, double size, saw_side side) {
  size = std::fabs(size);  // a size, never -0
  dial_reading d{};
  d.exact = from_zero ? size : upright - size;
  d.side = size == 0 ? saw_side::none : side;
  d.set = std::round(d.exact / s.step) * s.step;
  for (int i = 0; i < s.stop_count; ++i)
    if (std::fabs(d.exact - s.stops[i]) <= s.step / 2) {
      d.set = s.stops[i];
      d.at_stop = true;
      break;
    }
  d.off = from_zero ? d.set - d.exact : d.exact - d.set;
  d.reached = size <= reach_of(s, d.side);
  return d;
}

dial_reading read_tilt(const machine& m, double size, saw_side side) {
  return read_on(m.tilt, m.tilt_reads == tilt_zero::vertical, size, side);
}

/// The gauge or table set `size` from square to the side `side` for the first end, and to the
/// other side for the second: it must reach both.
dial_reading read_miter(const machine& m, double size, saw_side side) {
  dial_reading d = read_on(m.miter, m.miter_reads == miter_zero::square, size, side);
  d.reached = d.reached && size <= reach_of(m.miter, other_side(d.side));
  return d;
}

/// A cut's plane as its normal in the board's frame (along its edge, across its face, out of
/// its face), from its gauge and tilt sizes, lying flat or standing on edge, where the face and
/// the width swap places.
struct normal {
  double x, y, z;
};

normal flat_normal(double gauge, double tilt) {
  const direction g = direction_of(gauge), t = direction_of(tilt);
  return {t.cos * g.sin, t.cos * g.cos, t.sin};
}

normal edge_normal(double gauge, double tilt) {
  const normal n = flat_normal(gauge, tilt);
  return {n.x, n.z, n.y};
}

double angle_between(const normal& a, const normal& b) {
  const double cross = std::sqrt((a.y * b.z - a.z * b.y) * (a.y * b.z - a.z * b.y) +
                                 (a.z * b.x - a.x * b.z) * (a.z * b.x - a.x * b.z) +
                                 (a.x * b.y - a.y * b.x) * (a.x * b.y - a.y * b.x));
  return to_degrees(std::atan2(cross, a.x * b.x + a.y * b.y + a.z * b.z));
}

/// The gauge's size from the blade that a dial's setting from square gives.
double gauge_from(const dial_reading& miter, const machine& m) {
  return upright - (m.miter_reads == miter_zero::square ? miter.set : upright - miter.set);
}

double tilt_from(const dial_reading& tilt, const machine& m) {
  return m.tilt_reads == tilt_zero::vertical ? tilt.set : upright - tilt.set;
}

/// The cut set flat, or standing on edge (`standing`), with the gauge `gauge` and the tilt
/// `tilt` from the blade and from vertical.
placed_cut placed(holding how, const machine& m, double gauge, double tilt, saw_side tilt_to,
                  saw_side kept, bool standing) {
  placed_cut p{};
  p.how = how;
  p.kept_side = kept;
  p.longer_face_up = true;
  p.tilt = read_tilt(m, tilt, tilt_to);
  p.miter = read_miter(m, upright - gauge, kept);
  const bool on_sled = how == holding::sled || how == holding::sled_on_edge;
  p.fence = on_sled ? gauge : 0;
  p.gauge = gauge;
  p.tilt_asked = tilt;
  p.gauge_set = on_sled ? gauge : gauge_from(p.miter, m);  // a sled's fence is set as asked
  p.tilt_set = tilt_from(p.tilt, m);
  const normal asked = standing ? edge_normal(gauge, tilt) : flat_normal(gauge, tilt);
  const normal set =
      standing ? edge_normal(p.gauge_set, p.tilt_set) : flat_normal(p.gauge_set, p.tilt_set);
  p.cut_off = angle_between(asked, set);
  return p;
}

}  // namespace

dial_reading read_tilt_on(const machine& m, double tilt) {
  const saw_side side = tilt_side(m, tilt);
  dial_reading d = read_tilt(m, tilt, side == saw_side::none ? own_side(m.tilt) : side);
  d.reached = side != saw_side::none;
  return d;
}

dial_reading read_tilt_to(const machine& m, double size, saw_side side) {
  return read_tilt(m, size, side);
}

dial_reading read_gauge_to(const machine& m, double size, saw_side side) {
  return read_miter(m, size, side);
}

saw_side tilt_side(const machine& m, double tilt) {
  const saw_side own = own_side(m.tilt);
  if (tilt <= reach_of(m.tilt, own)) return own;
  if (tilt <= reach_of(m.tilt, other_side(own))) return other_side(own);
  return saw_side::none;
}

placed_cut place_board_cut(const board_cut& c, const machine& m) {
  const double gauge = std::fabs(c.miter_gauge), tilt = std::fabs(c.tilt);
  const bool table_saw = m.kind == machine_kind::table_saw;
  // Flat: the blade leans away from the piece kept, which lies on the acute side of the gauge,
  // the gauge in its slot; the face that comes out the longer goes up.
  const saw_side flat_tilt = tilt_side(m, tilt);
  placed_cut flat{};
  if (flat_tilt != saw_side::none) {
    flat = placed(holding::flat, m, gauge, tilt, flat_tilt, other_side(flat_tilt), false);
    if (!flat.miter.reached && table_saw)
      flat = placed(holding::sled, m, gauge, tilt, flat_tilt, other_side(flat_tilt), false);
  }
  // On edge, or standing against a miter saw's fence: the same plane with the face and the
  // width swapped, the blade now leaning over the piece kept.
  const gauge_and_tilt edge = on_edge(gauge, tilt);
  const saw_side edge_tilt = tilt_side(m, edge.tilt);
  placed_cut standing{};
  if (edge_tilt != saw_side::none) {
    const holding how = table_saw ? holding::on_edge : holding::standing;
    standing = placed(how, m, edge.miter_gauge, edge.tilt, edge_tilt, edge_tilt, true);
    if (!standing.miter.reached && table_saw)
      standing =
          placed(holding::sled_on_edge, m, edge.miter_gauge, edge.tilt, edge_tilt, edge_tilt, true);
  }
  const bool flat_made = flat_tilt != saw_side::none && flat.miter.reached;
  const bool standing_made = edge_tilt != saw_side::none && standing.miter.reached;
  // A table saw holds the board flat where it can, on a sled before on edge, for on edge
  // takes a tall fence; a miter saw the way with the smaller bevel, the flat one when alike
  // (a baseboard stands, its blade upright).
  if (table_saw && flat_tilt != saw_side::none) return flat;
  if (table_saw && edge_tilt != saw_side::none) return standing;
  if (flat_made && (!standing_made || flat.tilt_asked <= standing.tilt_asked)) return flat;
  if (standing_made) return standing;
  // No way: the flat settings, to say what they need.
  placed_cut none =
      placed(holding::none, m, gauge, tilt, own_side(m.tilt), other_side(own_side(m.tilt)), false);
  none.tilt.reached = flat_tilt != saw_side::none;
  return none;
}

placed_cut place_crown_cut(const crown_cut& c, holding how, const machine& m) {
  placed_cut p{};
  p.how = how;
  p.kept_side = c.kept_side;
  p.tilt = read_tilt(m, c.bevel, c.bevel_side);
  p.miter = read_on(m.miter, m.miter_reads == miter_zero::square, c.miter, c.miter_side);
  // A crown piece is cut once, at its own side: only that side must reach.
  const double bevel_set = tilt_from(p.tilt, m);
  const double miter_set =
      m.miter_reads == miter_zero::square ? p.miter.set : upright - p.miter.set;
  p.gauge = upright - c.miter;
  p.tilt_asked = c.bevel;
  p.gauge_set = upright - miter_set;
  p.tilt_set = bevel_set;
  p.cut_off = angle_between(flat_normal(p.gauge, c.bevel), flat_normal(p.gauge_set, bevel_set));
  if (m.kind != machine_kind::miter_saw || !p.tilt.reached || !p.miter.reached)
    p.how = holding::none;
  return p;
}

board_cut as_set(const board_cut& c, const placed_cut& p) {
  // Standing, the settings read back flat by the same swap of face and width, its own inverse.
  const bool standing =
      p.how == holding::on_edge || p.how == holding::sled_on_edge || p.how == holding::standing;
  const gauge_and_tilt flat =
      standing ? on_edge(p.gauge_set, p.tilt_set) : gauge_and_tilt{p.gauge_set, p.tilt_set};
  return {std::copysign(flat.miter_gauge, c.miter_gauge), std::copysign(flat.tilt, c.tilt)};
}

double ring_opening(const board_cut& as_set, int sides, double slope, bool mitered) {
  const last_joint last = ring_last_joint({sides, slope, mitered, as_set, as_set});
  return last.together ? std::hypot(last.wedge, last.twist) : NAN;
}
