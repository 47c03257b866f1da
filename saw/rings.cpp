#include "saw/rings.h"

#include <algorithm>
#include <cmath>

#include "saw/degrees.h"

namespace {

// A ring's plan, seen from above. Each segment spans half_turn / N either side of its middle;
// its ends lie on the rays from the centre through the ring's corners. A line across a segment
// at distance a from the centre (an apothem) meets those rays 2 a tan(180 / N) apart, and a
// point on a ray at distance r from the centre lies at the apothem r cos(180 / N).
//
// The turned outside must lie within the outside's flats, its nearest points, by the allowance:
// the flats at outer / 2 + allowance. The turned inside must lie beyond the inside's corners,
// its farthest points, by the allowance: the corners at inner / 2 - allowance. A wall that
// leans by the tilt leans its faces alike, so that over the ring's thickness T each moves
// T tan(tilt) out (or in); both outlines of the turned wall move alike, and the flats keep their
// allowance all the way. The inside's corners move out faster than its flats, by
// 1 / cos(180 / N): the inside's corners keep the allowance at its wide end, and lie nearer the
// turned inside at the narrow end.
struct ring_plan {
  double half;  // half a segment's turn, degrees
  direction turn;
  direction lean;
  double run;          // how far the faces move out over the thickness, T tan(tilt)
  double outer_flats;  // the outside's apothem at its wide end
  double corners;      // the inside's corners from the centre at its narrow end, as asked
  double wall;         // across the wall, level: the outside's apothem less the inside's
  double narrow;       // the inside's apothem at its narrow end
};

ring_plan plan_of(const ring_measures& m) {
  ring_plan p{};
  p.half = half_turn / m.segments;
  p.turn = direction_of(p.half);
  p.lean = direction_of(std::fabs(m.tilt));
  p.run = m.thickness * p.lean.sin / p.lean.cos;
  p.outer_flats = m.outer / 2 + m.allowance;
  // A disc of wedges: their tips meet at the centre.
  p.corners = m.inner > 0 ? m.inner / 2 - m.allowance : 0;
  const double wide = p.turn.cos * (p.corners + p.run);  // the inside's apothem at its wide end
  p.wall = p.outer_flats - wide;
  p.narrow = wide - p.run;
  return p;
}

}  // namespace

ring_fault ring_fault_of(const ring_measures& m) {
  if (m.segments < fewest_segments || m.segments > most_segments) return ring_fault::segments;
  if (!(m.inner < m.outer)) return ring_fault::no_wall;
  if (m.inner > 0 && !(m.inner > 2 * m.allowance)) return ring_fault::no_inner_edge;
  if (m.tilt == 0) return ring_fault::none;
  if (m.inner == 0) return ring_fault::tilted_disc;
  if (!(plan_of(m).narrow > 0)) return ring_fault::leans_too_far;
  return ring_fault::none;
}

double steepest_tilt(const ring_measures& m) {
  // The narrow end's apothem, cos(h) (r + T tan w) - T tan w, is above 0 while
  // tan w < cos(h) r / (T (1 - cos h)).
  const ring_plan p = plan_of(m);
  return to_degrees(std::atan(p.turn.cos * p.corners / (m.thickness * (1 - p.turn.cos))));
}

ring_cut ring_cut_for(const ring_measures& m) {
  const ring_plan p = plan_of(m);
  const auto sides = static_cast<std::int16_t>(m.segments);
  ring_cut c{};
  c.flat = m.tilt == 0;
  // Either way the ring is the form of N sides whose boards' faces are its faces: a flat ring's
  // segments stand as upright boards as thick as its wall and as wide as its thickness, whose
  // edges are the ring's top and bottom faces; a leaning ring's boards are as thick as its wall
  // measured square to its faces, and stand at its slope, their outside faces' bottom flats at
  // the outside's narrow end.
  const double narrow_flats = c.flat ? p.outer_flats : p.outer_flats - p.run;
  const double board = c.flat ? p.wall : p.wall * p.lean.cos;
  c.boards = cut_list_for(
      {sides, upright - std::fabs(m.tilt), {m.thickness, 2 * narrow_flats, board, m.kerf}});
  const corner_boards& b = c.boards.mitered;
  c.outer_length = std::max(b.top_edge, b.bottom_edge);
  c.inner_length = 2 * p.narrow * p.turn.sin / p.turn.cos;
  c.strip_length = b.plank_length;
  // The plank holds the boards at one pitch, and the last whole: less one board, over N - 1.
  c.pitch = (b.plank_length - c.outer_length) / (m.segments - 1);
  c.outer_flats = 2 * p.outer_flats;
  c.outer_corners = c.outer_flats / p.turn.cos;
  c.inner_flats = 2 * p.narrow;
  c.inner_corners = c.inner_flats / p.turn.cos;
  c.stagger = p.half;
  if (c.flat) {
    // The strip lies on the ring's top face: the miter on the gauge, the blade upright.
    c.miter = p.half;
    c.blade_tilt = 0;
    c.strip_width = p.wall;
    c.strip_thickness = m.thickness;
    c.face_long = c.outer_length;
    c.face_short = c.inner_length;
    c.face_width = p.wall;
  } else {
    c.miter = from_square(c.boards.settings.miter_gauge);
    c.blade_tilt = c.boards.settings.mitered_tilt;
    c.strip_width = c.boards.blank_width;
    c.strip_thickness = board;
    c.face_long = c.outer_length;
    c.face_short = std::min(b.top_edge, b.bottom_edge);
    c.face_width = c.boards.slope_width;
  }
  return c;
}

double strip_for(const ring_cut& c, int count) {
  return count > 0 ? c.outer_length + (count - 1) * c.pitch : 0;
}

double diameter_over(const outline& o, double low, double high, bool largest) {
  double best = largest ? -HUGE_VAL : HUGE_VAL;
  const auto take = [&](double d) { best = largest ? std::max(best, d) : std::min(best, d); };
  if (o.count == 1) take(o.diameter[0]);
  for (int i = 0; i + 1 < o.count; ++i) {
    const double h0 = o.height[i], h1 = o.height[i + 1];
    const double from = std::max(h0, low), to = std::min(h1, high);
    if (from > to) continue;
    if (h1 == h0) {  // a step: both its diameters stand at its height
      take(o.diameter[i]);
      take(o.diameter[i + 1]);
      continue;
    }
    // Straight between the points: its extremes at the ends of the part within.
    for (const double h : {from, to})
      take(o.diameter[i] + (o.diameter[i + 1] - o.diameter[i]) * (h - h0) / (h1 - h0));
  }
  return best;
}

double inside_meets_outside(const outline& outside, const outline& inside) {
  if (outside.count == 0 || inside.count == 0) return NAN;
  const double low = std::max(outside.height[0], inside.height[0]);
  const double high = std::min(outside.height[outside.count - 1], inside.height[inside.count - 1]);
  // Both straight between their points: the gap between them is least at a point of either.
  double lowest = NAN;
  for (const outline* o : {&outside, &inside})
    for (int i = 0; i < o->count; ++i) {
      const double h = o->height[i];
      if (h < low || h > high || h >= lowest) continue;
      if (diameter_over(inside, h, h, true) >= diameter_over(outside, h, h, false)) lowest = h;
    }
  return lowest;
}

int rings_between(double bottom, double top, double thickness) {
  // A last ring thinner than a millionth of the others is the rounding of the heights.
  const double count = std::ceil((top - bottom) / thickness - 1e-6);
  if (!(count > 0)) return 0;
  return count < 1e6 ? static_cast<int>(count) : 1'000'000;
}
