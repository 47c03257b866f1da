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
