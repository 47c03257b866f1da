// The saw a woodworker owns, as plain numbers: what kind it is, how far its blade tilts and its
// gauge or table turns each way, what its scales read at square and upright, how finely they
// are set and where they stop. The core reads every cut on such a saw (saw/placing.h); the
// front reads a saw's description from a file or a page's fields (front/saw.h).
#ifndef SAW_MACHINE_H
#define SAW_MACHINE_H

/// A table saw: a miter gauge in a slot each side of the blade, which tilts. A compound miter
/// saw: a table that turns the blade's line across a fence, and a head that bevels.
enum class machine_kind { table_saw, miter_saw };

/// What a tilt scale reads with the blade upright: 0 ("vertical") or 90 ("table").
enum class tilt_zero { vertical, table };

/// What a miter scale reads at a square cut: 0 ("square") or 90 ("blade").
enum class miter_zero { square, blade };

/// One of a saw's scales: how far it reaches each way from upright or square, as seen from the
/// saw's front (0: not at all), the finest setting it holds, and its stops (detents), each a
/// size that both ways have where they reach it.
struct machine_scale {
  static constexpr int most_stops = 16;
  double left;
  double right;
  double step;
  double stops[most_stops];
  int stop_count;
};

/// A saw: its tilt (a table saw's blade, a miter saw's bevel) from vertical, and its miter (a
/// table saw's gauge, a miter saw's table) from square.
struct machine {
  machine_kind kind;
  machine_scale tilt;
  tilt_zero tilt_reads;
  machine_scale miter;
  miter_zero miter_reads;
};

/// The furthest any scale reaches, either way: a quarter turn.
constexpr double farthest_reach = 90;

#endif  // SAW_MACHINE_H
