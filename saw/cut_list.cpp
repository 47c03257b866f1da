#include "saw/cut_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "saw/degrees.h"
#include "saw/settings_text.h"

namespace {

// The board in its own frame as it lies on the saw: x along its edges, y up its outside face
// from the outside face's bottom edge, z into it from the outside face. The top and bottom are
// cut level, so its cross-section is the same all along: the inside face lies the thickness
// deeper and, since level cuts cross it lower down the board, thickness / tan(slope) further
// down.
struct section_point {
  double y, z;
};

struct board_section {
  section_point outside_bottom, outside_top, inside_bottom, inside_top;
  double low, high;  // the blank's edges, in y
};

board_section section_of(const form& f, const direction& side) {
  const double width = f.lengths.height / side.sin;
  const double shift = f.lengths.thickness * side.cos / side.sin;
  const double t = f.lengths.thickness;
  return {{0, 0}, {width, 0}, {-shift, t}, {width - shift, t}, -shift, width};
}

/// A board's ends: the right one the plane n.p = right in the board's frame, the left one the
/// mirror image of that plane across x = 0, moved to (-nx, ny, nz).p = left. Every board of a
/// form is cut so, the two ends with the same settings, the second mirrored.
struct board_ends {
  double nx, ny, nz;
  double right, left;
};

double right_end(const board_ends& e, section_point p) {
  return (e.right - e.ny * p.y - e.nz * p.z) / e.nx;
}
double left_end(const board_ends& e, section_point p) {
  return -(e.left - e.ny * p.y - e.nz * p.z) / e.nx;
}

corner_boards boards_with(const board_ends& e, const board_section& s, const form& f) {
  const section_point corners[] = {s.outside_bottom, s.outside_top, s.inside_bottom, s.inside_top};
  double shortest_edge = 1e300, rightmost = -1e300, leftmost = 1e300;
  for (const section_point p : corners) {
    shortest_edge = std::min(shortest_edge, right_end(e, p) - left_end(e, p));
    rightmost = std::max(rightmost, right_end(e, p));
    leftmost = std::min(leftmost, left_end(e, p));
  }
  corner_boards b{};
  b.fits = shortest_edge > 0;
  // Deeper into the board, the right end reaches -nz / nx further along it.
  b.outside_face_longer = e.nz > 0;
  b.bottom_edge = right_end(e, s.outside_bottom) - left_end(e, s.outside_bottom);
  b.top_edge = right_end(e, s.outside_top) - left_end(e, s.outside_top);
  // Boards head to tail, each turned over from the one before (about the plank's length:
  // y -> low + high - y, z -> thickness - z), so that one cut makes one board's right end and
  // the next one's left end: the next board stands where its left end lies one kerf beyond the
  // last one's right end, measured square to the cut.
  const double pitch =
      (e.right + e.left + f.lengths.kerf - e.ny * (s.low + s.high) - e.nz * f.lengths.thickness) /
      e.nx;
  b.plank_length = (f.sides - 1) * pitch + (rightmost - leftmost);
  return b;
}

}  // namespace

const char* form_fault(const form& f, const length_unit& unit, char (&text)[fault_size]) {
  // Measured level, each board takes thickness / sin(slope) of the bottom's apothem: when that
  // is all of it, the inside faces meet and the form has no inside.
  const double apothem = f.lengths.bottom_flats / 2;
  if (apothem > f.lengths.thickness / direction_of(f.slope).sin) return nullptr;
  const measure_text thickness = measure(f.lengths.thickness, 6);
  const measure_text flats = measure(f.lengths.bottom_flats, 6);
  if (apothem <= f.lengths.thickness) {
    std::snprintf(text, sizeof text,
                  "Boards %s %s thick leave no inside in a form %s %s across the flats",
                  thickness.text, unit.name, flats.text, unit.name);
  } else {
    // Upright sides would leave one: the least slope that does, rounded up so that it does.
    const double least = std::asin(f.lengths.thickness / apothem) * to_degrees(1.0);
    std::snprintf(text, sizeof text,
                  "A slope of %s is too shallow for boards %s %s thick in a form %s %s across "
                  "the flats: the slope must be above %.3f",
                  measure(f.slope, 6).text, thickness.text, unit.name, flats.text, unit.name,
                  std::ceil(least * 1000) / 1000);
  }
  return text;
}

cut_list cut_list_for(const form& f) {
  const direction side = direction_of(f.slope);
  const direction turn = direction_of(half_turn / f.sides);     // each side's turn at a corner
  const direction between = direction_of(full_turn / f.sides);  // from one board to the next
  const double apothem = f.lengths.bottom_flats / 2;
  const board_section s = section_of(f, side);

  cut_list c{};
  c.settings = saw_angles(f.sides, f.slope);
  c.slope_width = s.high;
  c.blank_width = s.high - s.low;
  c.edge_bevel = upright - f.slope;
  c.top_flats = 2 * (apothem + f.lengths.height * side.cos / side.sin);

  // Mitered: the ends lie in the vertical planes through the form's axis and its corners,
  // x cos(turn) + y' sin(turn) = 0 across the form, which in the board's frame reach
  // tan(turn) (apothem + y cos(slope) - z sin(slope)) along it.
  const double miter_offset = apothem * turn.sin;
  c.mitered = boards_with(
      {turn.cos, -turn.sin * side.cos, turn.sin * side.sin, miter_offset, miter_offset}, s, f);

  // Butted: an end that butts lies in the next board's inside face, an end that runs past in
  // the last board's outside face: parallel planes a thickness apart, that board's faces read
  // in this board's frame (its normal turned by the angle between the boards).
  const double versine = 1 - between.cos;  // 2 sin^2(turn)
  const double run_past = apothem * side.sin * versine;
  c.butted = boards_with({between.sin * side.sin, -side.sin * side.cos * versine,
                          -(between.cos * side.sin * side.sin + side.cos * side.cos),
                          run_past - f.lengths.thickness, run_past},
                         s, f);
  return c;
}

const char* size_fault(const cut_list& c, const length_unit& unit, char (&text)[fault_size]) {
  const struct {
    const char* what;
    double length;
  } lengths[] = {
      {"The width along the slope", c.slope_width},
      {"The blank", c.blank_width},
      {"The top edge", c.mitered.top_edge},
      {"The width across the flats at the top", c.top_flats},
      {"The plank", c.mitered.plank_length},
      {"The plank for butted corners", c.butted.fits ? c.butted.plank_length : 0},
  };
  for (const auto& [what, length] : lengths) {
    if (length <= unit.longest) continue;
    char shown[decimal_size], longest[decimal_size];
    whole_units_text(unit.longest, longest);
    if (whole_units_text(length, shown) != nullptr)
      std::snprintf(text, sizeof text,
                    "%s would be %s %s long, more than the %s %s a cut list goes to", what, shown,
                    unit.name, longest, unit.name);
    else
      std::snprintf(text, sizeof text,
                    "%s would be a billion %s long or more, more than the %s %s a cut list goes to",
                    what, unit.words, longest, unit.name);
    return text;
  }
  return nullptr;
}

// A plan's boards, each in its own frame as the regular form's (x along its edges from its
// left end's outside bottom corner, y up its outside face, z into it), its ends any planes
// n.p = d of that frame. Each end is worked out from its corner alone, so that boards alike in
// their measures come out alike to the last bit.

namespace {

struct end_plane {
  double nx, ny, nz, d;
};

double x_at(const end_plane& e, section_point p) { return (e.d - e.ny * p.y - e.nz * p.z) / e.nx; }

struct frame_vector {
  double along, up, into;
};

/// The other board's outside face normal, out of it, in this board's frame turned to run
/// towards the corner (saw/corner.cpp's o_B): this board at slope a, the other at b.
frame_vector other_face(double plan_angle, double a, double b) {
  const direction p = direction_of(plan_angle), sa = direction_of(a), sb = direction_of(b);
  return {sb.sin * p.sin, -(sb.sin * sa.cos * p.cos + sb.cos * sa.sin),
          sa.sin * sb.sin * p.cos - sa.cos * sb.cos};
}

/// A board's corner as its end sees it: the plan angle and the other board's slope and
/// thickness; none at a square end.
struct end_corner {
  bool square;
  double plan_angle, slope, thickness;
  bool operator==(const end_corner&) const = default;
};

struct board_inputs {
  double length, slope, thickness;
  end_corner ends[2];
  bool operator==(const board_inputs&) const = default;
};

int board_after(const plan& p, int k) { return corner_after(p, k) < 0 ? -1 : (k + 1) % p.boards; }
int board_before(const plan& p, int k) {
  return p.open && k == 0 ? -1 : (k + p.boards - 1) % p.boards;
}

board_inputs inputs_of(const plan& p, int k) {
  board_inputs b{p.length[k], p.slope[k], p.thickness[k], {}};
  const int before = board_before(p, k), after = board_after(p, k);
  b.ends[0] = before < 0
                  ? end_corner{true, 0, 0, 0}
                  : end_corner{false, p.corner[before], p.slope[before], p.thickness[before]};
  b.ends[1] = after < 0 ? end_corner{true, 0, 0, 0}
                        : end_corner{false, p.corner[k], p.slope[after], p.thickness[after]};
  return b;
}

/// A board's ends for both kinds of corner: [mitered, butted][left, right].
struct board_planes {
  end_plane end[2][2];
};

// At the right end, the corner's frame is the board's own moved along its length; at the left
// end it is the board's mirror image across x = 0, whose normals read (-nx, ny, nz).
board_planes planes_of(const board_inputs& b) {
  board_planes planes{};
  for (int side = 0; side < 2; ++side) {
    const end_corner& c = b.ends[side];
    const double at = side == 1 ? b.length : 0;
    if (c.square) {
      planes.end[0][side] = planes.end[1][side] = {1, 0, 0, at};
      continue;
    }
    const frame_vector o = other_face(c.plan_angle, b.slope, c.slope);
    const double mirror = side == 1 ? 1 : -1;
    // Mitered: through both corner lines, normal t_other o_this - t_this o_other, o_this the
    // board's own outside normal (0, 0, -1).
    const frame_vector m{-b.thickness * o.along, -b.thickness * o.up,
                         -c.thickness - b.thickness * o.into};
    planes.end[0][side] = {mirror * m.along, m.up, m.into, mirror * m.along * at};
    // Butted: the right end in the next board's inside face, o.p = -t_other from the corner;
    // the left end running past the board before, in its outside face.
    const double butt = side == 1 ? -c.thickness : 0;
    planes.end[1][side] = {mirror * o.along, o.up, o.into, mirror * o.along * at + butt};
  }
  return planes;
}

/// A plan's board's section: the regular form's, of its own slope, thickness and height.
board_section section_for(double slope, double thickness, double height) {
  const form f{fewest_sides, slope, {height, 0, thickness, 0}};
  return section_of(f, direction_of(slope));
}

plan_edges edges_of(const end_plane& left, const end_plane& right, const board_section& s) {
  double shortest = 1e300;
  for (const section_point q : {s.outside_bottom, s.outside_top, s.inside_bottom, s.inside_top})
    shortest = std::min(shortest, x_at(right, q) - x_at(left, q));
  return {shortest > 0, x_at(right, s.outside_bottom) - x_at(left, s.outside_bottom),
          x_at(right, s.outside_top) - x_at(left, s.outside_top)};
}

// The plank: each board's corners in the plank's frame, turned over or not, and moved along.
struct placed_board {
  double x[8], y[8], z[8];  // its corners: the section's four at the left end, then the right
  end_plane left, right;
};

placed_board place(const board_section& s, const end_plane& left, const end_plane& right,
                   double thickness, bool turned_over) {
  placed_board b{};
  const section_point q[4] = {s.outside_bottom, s.outside_top, s.inside_bottom, s.inside_top};
  for (int i = 0; i < 8; ++i) {
    const section_point p = q[i % 4];
    b.x[i] = x_at(i < 4 ? left : right, p);
    b.y[i] = turned_over ? s.low + s.high - p.y : p.y;
    b.z[i] = turned_over ? thickness - p.z : p.z;
  }
  // Turned over, y -> low + high - y and z -> thickness - z: n.p = d reads
  // (nx, -ny, -nz).p = d - ny (low + high) - nz thickness.
  const auto turned = [&](const end_plane& e) {
    return turned_over
               ? end_plane{e.nx, -e.ny, -e.nz, e.d - e.ny * (s.low + s.high) - e.nz * thickness}
               : e;
  };
  b.left = turned(left);
  b.right = turned(right);
  return b;
}

/// A plane scaled to a unit normal that points along the plank (+x).
end_plane along_plank(const end_plane& e) {
  const double size = std::sqrt(e.nx * e.nx + e.ny * e.ny + e.nz * e.nz);
  const double k = (e.nx > 0 ? 1 : -1) / size;
  return {k * e.nx, k * e.ny, k * e.nz, k * e.d};
}

double reach(const end_plane& e, const placed_board& b, int i) {
  return e.nx * b.x[i] + e.ny * b.y[i] + e.nz * b.z[i];
}

/// How far `next` moves along the plank so that each cut's kerf misses the other board: next
/// lies a kerf beyond `last`'s right end, and `last` a kerf short of next's left end. Where
/// the two ends are one plane, both say the same: one cut, one kerf.
double slide(const placed_board& last, const placed_board& next, double kerf) {
  const end_plane r = along_plank(last.right), l = along_plank(next.left);
  double move = -1e300;
  for (int i = 0; i < 8; ++i) {
    move = std::max(move, (r.d + kerf - reach(r, next, i)) / r.nx);
    move = std::max(move, (reach(l, last, i) - l.d + kerf) / l.nx);
  }
  return move;
}

void move_along(placed_board& b, double by) {
  for (double& x : b.x) x += by;
  b.left.d += b.left.nx * by;
  b.right.d += b.right.nx * by;
}

/// The outline's points in plan, each board's start and its direction, from the first board's
/// start at the origin along +x, turning left by 180 - the plan angle at each corner.
struct outline {
  double x[most_plan_boards + 1], y[most_plan_boards + 1];
  double heading[most_plan_boards + 1];  // degrees
};

outline trace(const plan& p) {
  outline o{};
  for (int k = 0; k < p.boards; ++k) {
    const direction d = direction_of(o.heading[k]);
    o.x[k + 1] = o.x[k] + p.length[k] * d.cos;
    o.y[k + 1] = o.y[k] + p.length[k] * d.sin;
    o.heading[k + 1] = o.heading[k] + (k < p.boards - 1 || !p.open ? half_turn - p.corner[k] : 0);
  }
  return o;
}

struct point2 {
  double x, y;
};

double turn_of(point2 a, point2 b, point2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether segments ab and cd meet, touching included.
bool segments_meet(point2 a, point2 b, point2 c, point2 d) {
  const double d1 = turn_of(c, d, a), d2 = turn_of(c, d, b), d3 = turn_of(a, b, c),
               d4 = turn_of(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  const auto on = [](point2 p, point2 q, point2 r) {  // r on pq, given collinear
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) ||
         (d4 == 0 && on(a, b, d));
}

/// The name of board `k` in a line: "board B".
struct board_name {
  char text[16];
};

board_name name_of(const int (&kinds)[most_plan_boards], int k) {
  board_name n;
  std::snprintf(n.text, sizeof n.text, "board %c", board_letter(kinds[k]));
  return n;
}

/// The kinds of a plan's boards, in the order they first stand.
void kinds_of(const plan& p, int (&kinds)[most_plan_boards]) {
  int count = 0;
  for (int k = 0; k < p.boards; ++k) {
    kinds[k] = -1;
    for (int i = 0; i < k && kinds[k] < 0; ++i)
      if (inputs_of(p, i) == inputs_of(p, k)) kinds[k] = kinds[i];
    if (kinds[k] < 0) kinds[k] = count++;
  }
}

}  // namespace

int corner_after(const plan& p, int k) { return p.open && k == p.boards - 1 ? -1 : k; }

const char* plan_fault(const plan& p, const length_unit& unit, char (&text)[fault_size]) {
  int kinds[most_plan_boards];
  kinds_of(p, kinds);
  const int corners = p.open ? p.boards - 1 : p.boards;
  for (int k = 0; k < corners; ++k) {
    const double angle = p.corner[k];
    const int next = (k + 1) % p.boards;
    const char* what = nullptr;
    if (!(angle > 0 && angle < full_turn))
      what = "a corner must be above 0 and below 360 deg";
    else if (angle == half_turn)
      what = "the boards run straight on; make them one board";
    if (what == nullptr) continue;
    std::snprintf(text, sizeof text, "Corner %d, between %s and %s, is %s deg: %s", k + 1,
                  name_of(kinds, k).text, name_of(kinds, next).text, measure(angle, 6).text, what);
    return text;
  }
  const outline o = trace(p);
  if (!p.open) {
    double sum = 0;
    for (int k = 0; k < p.boards; ++k) sum += p.corner[k];
    const double closed_sum = (p.boards - 2) * half_turn;
    if (!(std::fabs(sum - closed_sum) <= plan_closing_degrees)) {
      std::snprintf(text, sizeof text,
                    "The plan does not close: its corners add up to %s deg, and the %d corners of "
                    "a closed plan to %s; change a corner",
                    measure(sum, 6).text, p.boards, measure(closed_sum, 6).text);
      return text;
    }
    const double miss = std::hypot(o.x[p.boards], o.y[p.boards]);
    if (!(miss <= plan_closing_mm / unit.millimetres)) {
      std::snprintf(text, sizeof text,
                    "The plan does not close: the last board, %c, ends %s %s from where the "
                    "first begins; change a length or a corner",
                    board_letter(kinds[p.boards - 1]), measure(miss, 3).text, unit.name);
      return text;
    }
  }
  // The boards' own edges, then the four outlines (outside and inside, bottom and top) that
  // their mitered ends make: each must cross itself nowhere.
  point2 ends[4][most_plan_boards][2];
  for (int k = 0; k < p.boards; ++k) {
    const board_inputs b = inputs_of(p, k);
    const board_planes planes = planes_of(b);
    const board_section s = section_for(p.slope[k], p.thickness[k], p.height);
    if (!edges_of(planes.end[0][0], planes.end[0][1], s).fits) {
      std::snprintf(text, sizeof text,
                    "Boards too thick for the plan: the boards beside %s leave it no length on "
                    "its inside face; take thinner boards or a longer %s",
                    name_of(kinds, k).text, name_of(kinds, k).text);
      return text;
    }
    const direction heading = direction_of(o.heading[k]);
    const direction slope = direction_of(p.slope[k]);
    const section_point q[4] = {s.outside_bottom, s.outside_top, s.inside_bottom, s.inside_top};
    for (int level = 0; level < 4; ++level)
      for (int side = 0; side < 2; ++side) {
        const double x = x_at(planes.end[0][side], q[level]);
        // In from the outline, square to the board: -y cos(slope) + z sin(slope).
        const double in = -q[level].y * slope.cos + q[level].z * slope.sin;
        ends[level][k][side] = {o.x[k] + x * heading.cos - in * heading.sin,
                                o.y[k] + x * heading.sin + in * heading.cos};
      }
  }
  constexpr const char* levels[4] = {"at the bottom, outside", "at the top, outside",
                                     "at the bottom, inside", "at the top, inside"};
  for (int level = 0; level < 4; ++level)
    for (int i = 0; i < p.boards; ++i)
      for (int k = i + 1; k < p.boards; ++k) {
        const bool neighbours = k == i + 1 || (!p.open && i == 0 && k == p.boards - 1);
        if (neighbours || !segments_meet(ends[level][i][0], ends[level][i][1], ends[level][k][0],
                                         ends[level][k][1]))
          continue;
        std::snprintf(text, sizeof text,
                      "The plan crosses itself: %s and %s cross %s; change a length or a corner",
                      name_of(kinds, i).text, name_of(kinds, k).text, levels[level]);
        return text;
      }
  return nullptr;
}

plan_cut_list plan_cut_list_for(const plan& p) {
  plan_cut_list c{};
  c.boards = p.boards;
  int kinds[most_plan_boards];
  kinds_of(p, kinds);
  board_planes planes[most_plan_boards];
  board_section sections[most_plan_boards];
  for (int k = 0; k < p.boards; ++k) {
    plan_board& b = c.board[k];
    const board_inputs in = inputs_of(p, k);
    planes[k] = planes_of(in);
    sections[k] = section_for(p.slope[k], p.thickness[k], p.height);
    const board_section& s = sections[k];
    b.kind = kinds[k];
    int first = 0;  // of its kind
    while (kinds[first] != kinds[k]) ++first;
    ++c.board[first].count;
    b.slope = p.slope[k];
    b.thickness = p.thickness[k];
    b.slope_width = s.high;
    b.blank_width = s.high - s.low;
    b.edge_bevel = upright - p.slope[k];
    b.mitered = edges_of(planes[k].end[0][0], planes[k].end[0][1], s);
    b.butted = edges_of(planes[k].end[1][0], planes[k].end[1][1], s);
    for (int side = 0; side < 2; ++side) {
      plan_end& e = b.ends[side];
      const int other = side == 0 ? board_before(p, k) : board_after(p, k);
      e.other = other;
      if (other < 0) {
        e.plan_angle = upright;
        e.mitered = e.butted = {upright, 0};  // square: the gauge at 90, the blade upright
        continue;
      }
      // sawcorner's corner, the board before as A and the board after as B.
      const int a = side == 0 ? other : k, bk = side == 0 ? k : other;
      e.plan_angle = p.corner[side == 0 ? other : k];
      const corner_cuts cuts = corner_angles(
          {e.plan_angle, {p.slope[a], p.slope[bk]}, {p.thickness[a], p.thickness[bk]}});
      e.mitered = cuts.mitered.board[side == 0 ? 1 : 0];
      e.butted = cuts.butted.board[side == 0 ? 1 : 0];
    }
  }
  // The planks: one for each slope and thickness, in the order they first stand.
  for (int k = 0; k < p.boards; ++k) {
    int plank = -1;
    for (int i = 0; i < k && plank < 0; ++i)
      if (p.slope[i] == p.slope[k] && p.thickness[i] == p.thickness[k]) plank = c.board[i].plank;
    if (plank < 0) plank = c.planks++;
    c.board[k].plank = plank;
    plan_plank& on = c.plank[plank];
    on.board[on.boards++] = k;
    on.blank_width = c.board[k].blank_width;
  }
  for (int i = 0; i < c.planks; ++i) {
    plan_plank& on = c.plank[i];
    on.butted_fits = true;
    for (int joint = 0; joint < 2; ++joint) {
      double first = 1e300, last = -1e300;
      placed_board before{};
      for (int n = 0; n < on.boards; ++n) {
        const int k = on.board[n];
        if (joint == 1) on.butted_fits = on.butted_fits && c.board[k].butted.fits;
        placed_board b = place(sections[k], planes[k].end[joint][0], planes[k].end[joint][1],
                               p.thickness[k], n % 2 == 1);
        if (n > 0) move_along(b, slide(before, b, p.kerf));
        for (const double x : b.x) first = std::min(first, x), last = std::max(last, x);
        before = b;
      }
      (joint == 0 ? on.mitered_length : on.butted_length) = last - first;
    }
  }
  return c;
}

plan_cut_list plan_of_regular(const form& f, const cut_list& c) {
  plan_cut_list p{};
  p.boards = 1;
  p.planks = 1;
  plan_board& b = p.board[0];
  b.count = f.sides;
  b.slope = f.slope;
  b.thickness = f.lengths.thickness;
  b.slope_width = c.slope_width;
  b.blank_width = c.blank_width;
  b.edge_bevel = c.edge_bevel;
  for (plan_end& e : b.ends)
    e = {0,
         half_turn - full_turn / f.sides,
         {c.settings.miter_gauge, c.settings.mitered_tilt},
         {c.settings.miter_gauge, c.settings.butted_tilt}};
  b.mitered = {c.mitered.fits, c.mitered.bottom_edge, c.mitered.top_edge};
  b.butted = {c.butted.fits, c.butted.bottom_edge, c.butted.top_edge};
  p.plank[0] = {f.sides,      {0}, c.blank_width, c.mitered.plank_length, c.butted.plank_length,
                c.butted.fits};
  return p;
}

const char* plan_size_fault(const plan_cut_list& c, const length_unit& unit,
                            char (&text)[fault_size]) {
  // The regular form's lines, on the longest of each length.
  cut_list longest{};
  for (int k = 0; k < c.boards; ++k) {
    const plan_board& b = c.board[k];
    longest.slope_width = std::max(longest.slope_width, b.slope_width);
    longest.blank_width = std::max(longest.blank_width, b.blank_width);
    longest.mitered.top_edge = std::max(longest.mitered.top_edge, b.mitered.top_edge);
  }
  longest.butted.fits = true;
  for (int i = 0; i < c.planks; ++i) {
    longest.mitered.plank_length =
        std::max(longest.mitered.plank_length, c.plank[i].mitered_length);
    if (c.plank[i].butted_fits)
      longest.butted.plank_length = std::max(longest.butted.plank_length, c.plank[i].butted_length);
  }
  return size_fault(longest, unit, text);
}
