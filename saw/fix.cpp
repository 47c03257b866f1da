#include "saw/fix.h"

#include <cmath>
#include <cstdint>

#include "saw/crown_fit.h"
#include "saw/degrees.h"
#include "saw/saw_angles.h"

namespace {

/// The steps in which a solution is walked out to from no error, degrees: the rings taken turn
/// no branch back within one.
constexpr double walk_step = 0.05;

/// The step of a derivative taken numerically, degrees.
constexpr double nudge = 1e-3;

double radians(double degrees) { return degrees / to_degrees(1.0); }

/// The cut that a board standing on its edge gets from the settings of that way, as the flat
/// settings of the same plane (saw/saw_angles.h's on_edge, which is its own inverse), read on
/// through a tilt of 0, where the plane turns past square.
void flat_sizes(double gauge, double tilt, double& flat_gauge, double& flat_tilt) {
  const direction g = direction_of(gauge), t = direction_of(tilt);
  flat_gauge = to_degrees(std::atan2(t.cos * g.sin, t.sin));
  flat_tilt = to_degrees(std::asin(t.cos * g.cos));
}

/// The roots of y(x) = target for errors x within `most` either way, found from x = 0
/// outwards in steps, each way as far as y goes (NaN ends it: a ring that no longer goes
/// together, or opens past a quarter turn), then halved down to the last bit. `roots` counts
/// them, up to two: the one nearest 0 first; none, and `most` is the furthest y reached
/// towards the target's side.
struct roots {
  int count;
  double at[2];
  double most;
};

template <class Model>
double halved(const Model& y, double target, double low, double high) {
  const bool low_above = y(low) >= target;
  for (int halving = 0; halving < 200; ++halving) {
    const double middle = low + (high - low) / 2;
    if (middle == low || middle == high) break;
    ((y(middle) >= target) == low_above ? low : high) = middle;
  }
  return high;
}

template <class Model>
roots roots_of(const Model& y, double target, double most) {
  roots found{0, {0, 0}, NAN};
  const double start = y(0.0);
  if (!std::isfinite(start)) return found;
  found.most = start;
  const int steps = static_cast<int>(std::floor(most / walk_step + 1e-9));
  // Both ways out, a step further each time, so that the roots come nearest first.
  double x_before[2] = {0, 0}, y_before[2] = {start, start};
  bool going[2] = {true, true};
  for (int i = 1; i <= steps && (going[0] || going[1]); ++i)
    for (int way = 0; way < 2; ++way) {
      if (!going[way]) continue;
      const double x = (way == 0 ? 1 : -1) * i * walk_step, y_x = y(x);
      if (!std::isfinite(y_x)) {
        going[way] = false;
        continue;
      }
      if (target >= start ? y_x > found.most : y_x < found.most) found.most = y_x;
      if ((y_x >= target) != (y_before[way] >= target)) {
        if (found.count < 2) found.at[found.count] = halved(y, target, x_before[way], x);
        ++found.count;
      }
      x_before[way] = x;
      y_before[way] = y_x;
    }
  if (start == target && found.count == 0) found.at[found.count++] = 0;
  return found;
}

template <class Model>
double slope_of(const Model& y, double x) {
  return (y(x + nudge) - y(x - nudge)) / (2 * nudge);
}

/// What a resolution of `resolution` leaves of x where y rises by `slope` per degree of x.
double left_by(double resolution, double slope) { return resolution / std::fabs(slope); }

/// The ring's last joint cut with error `e`; NaNs for a ring that does not go together or that
/// no one would take for one, its last joint open a quarter turn or more.
last_joint joint_of(const ring_test& t, const saw_error& e) {
  last_joint j = ring_last_joint(ring_as_cut(t, e));
  if (!j.together || !(std::fabs(j.wedge) < widest_wedge)) j.wedge = j.twist = NAN;
  return j;
}

/// A reading's two lengths as the model has them: the wedge across the faces, above 0 open at
/// the outside, and the top's gap less the bottom's.
struct pair {
  double across, along;
};

pair lengths_of(const last_joint& j, const ring_reading& r) {
  return {radians(j.wedge) * j.across * r.thickness, radians(j.twist) * j.along * r.width};
}

ring_fix fix_wedge(const ring_test& t, const ring_reading& r) {
  const bool width = r.measure == ring_measure::wedge_width;
  const auto y = [&](double tilt) {
    const last_joint j = joint_of(t, {tilt, 0});
    return width ? lengths_of(j, r).across : j.wedge;
  };
  ring_fix fix{};
  const last_joint as_cut = joint_of(t, {0, 0});
  fix.across = as_cut.across * r.thickness;
  fix.wedge_left = width ? to_degrees(r.resolution / fix.across) : r.resolution;
  fix.tilt_left = left_by(r.resolution, slope_of(y, 0));
  if (!(fix.tilt_left <= widest_shown)) {
    fix.status = fix_status::tilt_hidden;
    return fix;
  }
  const roots found = roots_of(y, r.outside ? r.wedge : -r.wedge, most_saw_error);
  if (found.count != 1) {
    fix.status = found.count == 0 ? fix_status::past : fix_status::two_ways;
    fix.error = {found.at[0], 0};
    fix.also = found.at[1];
    fix.most_opened = std::fabs(found.most);
    return fix;
  }
  fix.error = {found.at[0], 0};
  fix.tilt_left = left_by(r.resolution, slope_of(y, found.at[0]));
  fix.across = joint_of(t, fix.error).across * r.thickness;
  fix.status = fix.tilt_left <= widest_shown ? fix_status::found : fix_status::tilt_hidden;
  return fix;
}

/// The gaps' two lengths less the model's for error `e`.
pair misfit(const ring_test& t, const ring_reading& r, const saw_error& e) {
  const pair model = lengths_of(joint_of(t, e), r);
  const double across = std::fmin(r.top, r.bottom);
  return {model.across - (r.outside ? across : -across), model.along - (r.top - r.bottom)};
}

/// d(misfit) / d(error), by columns: the tilt's, the gauge's.
struct jacobian {
  pair tilt, gauge;
  double det() const { return tilt.across * gauge.along - gauge.across * tilt.along; }
};

jacobian jacobian_at(const ring_test& t, const ring_reading& r, const saw_error& e) {
  const auto column = [&](saw_error by) {
    const pair up = misfit(t, r, {e.tilt + by.tilt, e.gauge + by.gauge});
    const pair down = misfit(t, r, {e.tilt - by.tilt, e.gauge - by.gauge});
    return pair{(up.across - down.across) / (2 * nudge), (up.along - down.along) / (2 * nudge)};
  };
  return {column({nudge, 0}), column({0, nudge})};
}

/// What the resolution leaves of each error: the wedge's length is off by up to one blade of
/// the feeler gauge, the top's less the bottom's by up to two.
void leave(ring_fix& fix, const jacobian& j, double resolution) {
  const double det = std::fabs(j.det());
  fix.tilt_left = (std::fabs(j.gauge.along) + 2 * std::fabs(j.gauge.across)) * resolution / det;
  fix.gauge_left = (std::fabs(j.tilt.along) + 2 * std::fabs(j.tilt.across)) * resolution / det;
}

double size_of(const pair& p) { return std::hypot(p.across, p.along); }

ring_fix fix_gaps(const ring_test& t, const ring_reading& r) {
  ring_fix fix{};
  const last_joint as_cut = joint_of(t, {0, 0});
  fix.across = as_cut.across * r.thickness;
  fix.along = as_cut.along * r.width;
  fix.wedge_left = to_degrees(r.resolution / fix.across);
  leave(fix, jacobian_at(t, r, {0, 0}), r.resolution);
  if (!(fix.gauge_left <= widest_shown)) {
    fix.status = fix_status::gauge_hidden;
    return fix;
  }
  if (!(fix.tilt_left <= widest_shown)) {
    fix.status = fix_status::tilt_hidden;
    return fix;
  }
  // Newton's way from no error, each step halved until the misfit shrinks.
  saw_error e{0, 0};
  pair off = misfit(t, r, e);
  for (int step = 0; step < 60 && std::isfinite(size_of(off)); ++step) {
    const jacobian j = jacobian_at(t, r, e);
    const double det = j.det();
    if (!(det != 0)) break;
    const saw_error newton{-(j.gauge.along * off.across - j.gauge.across * off.along) / det,
                           -(j.tilt.across * off.along - j.tilt.along * off.across) / det};
    double share = 1;
    saw_error next{};
    pair next_off{};
    for (int halving = 0; halving < 40; ++halving, share /= 2) {
      next = {e.tilt + share * newton.tilt, e.gauge + share * newton.gauge};
      next_off = misfit(t, r, next);
      if (size_of(next_off) < size_of(off)) break;
    }
    if (!(size_of(next_off) < size_of(off))) break;  // as near as the model's digits go
    e = next;
    off = next_off;
    if (std::fabs(e.tilt) > most_saw_error || std::fabs(e.gauge) > most_saw_error) break;
  }
  if (!(size_of(off) <= 1e-6 * r.resolution) || std::fabs(e.tilt) > most_saw_error ||
      std::fabs(e.gauge) > most_saw_error) {
    fix.status = fix_status::past;
    return fix;
  }
  fix.error = e;
  leave(fix, jacobian_at(t, r, e), r.resolution);
  const last_joint cut = joint_of(t, e);
  fix.across = cut.across * r.thickness;
  fix.along = cut.along * r.width;
  fix.status = !(fix.gauge_left <= widest_shown)  ? fix_status::gauge_hidden
               : !(fix.tilt_left <= widest_shown) ? fix_status::tilt_hidden
                                                  : fix_status::found;
  return fix;
}

}  // namespace

ring_boards ring_as_cut(const ring_test& t, const saw_error& e) {
  // The ends take the signs of the form's own settings: the edge on the gauge, the face up.
  const saw_settings ideal = saw_angles(static_cast<std::int16_t>(t.sides), t.slope);
  const double gauge_sign = std::copysign(1.0, ideal.miter_gauge);
  const double tilt_sign = std::copysign(1.0, t.mitered ? ideal.mitered_tilt : ideal.butted_tilt);
  const auto end = [&](double gauge) {
    double flat_gauge = gauge, flat_tilt = t.tilt + e.tilt;
    if (t.on_edge) flat_sizes(gauge, t.tilt + e.tilt, flat_gauge, flat_tilt);
    return board_cut{gauge_sign * flat_gauge, tilt_sign * flat_tilt};
  };
  return {t.sides, t.slope, t.mitered, end(t.gauge + e.gauge), end(t.gauge - e.gauge)};
}

ring_fix fix_ring(const ring_test& t, const ring_reading& r) {
  return r.measure == ring_measure::gaps ? fix_gaps(t, r) : fix_wedge(t, r);
}

corner_fix fix_corner(const crown_test& t, const crown_reading& r) {
  corner_fix fix{};
  if (r.ceiling > 0 && r.wall > 0) {
    fix.status = fix_status::both_edges;
    return fix;
  }
  const auto y = [&](double off) {
    return ceiling_gap({t.cut_for, t.miter, t.bevel, t.cut_for.wall_angle + off}) * t.projection;
  };
  fix.left = left_by(r.resolution, slope_of(y, 0));
  if (!(fix.left <= widest_shown)) {
    fix.status = fix_status::corner_hidden;
    return fix;
  }
  const roots found = roots_of(y, r.ceiling - r.wall, most_wall_error);
  if (found.count != 1) {
    fix.status = found.count == 0 ? fix_status::past : fix_status::two_ways;
    fix.most_opened = std::fabs(found.most);
    return fix;
  }
  fix.wall_angle = t.cut_for.wall_angle + found.at[0];
  fix.left = left_by(r.resolution, slope_of(y, found.at[0]));
  fix.status = fix.left <= widest_shown ? fix_status::found : fix_status::corner_hidden;
  return fix;
}
