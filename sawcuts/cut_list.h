// The boards of a polygonal form with sloped sides and mitered corners, from its outside
// measures: their edges, widths and bevels, and the plank they are cut from.
#ifndef SAWCUTS_CUT_LIST_H
#define SAWCUTS_CUT_LIST_H

#include <cstdint>

#include "saw/saw_angles.h"

/// A form as the user measures it, all lengths in one unit.
struct form {
  std::int16_t sides;
  double slope;         ///< degrees from the horizontal, above 0 and at most 90
  double height;        ///< vertical, outside
  double bottom_flats;  ///< width across the flats at the bottom, outside
  double thickness;     ///< of the boards
  double kerf;          ///< of the saw blade
};

/// What to cut, for mitered corners (outside faces meet at the corners).
struct cut_list {
  saw_settings settings;
  double bottom_edge;   ///< the outside face's bottom edge
  double top_edge;      ///< the outside face's top edge
  double slope_width;   ///< the outside face's width along the slope
  double blank_width;   ///< the rectangular board each side is cut from
  double edge_bevel;    ///< blade tilt from vertical for the top and bottom edges
  double top_flats;     ///< width across the flats at the top, outside
  double plank_length;  ///< one plank for all the boards, head to tail, kerfs between
};

// Why no cut list exists, as a line to show the user, or nullptr when one does; `text` holds
// the line. Each can be asked as soon as its answers are in.

/// A form needs three sides or more.
const char* sides_fault(std::int16_t sides, char (&text)[200]);

/// Sides slope above 0 and at most 90 degrees.
const char* slope_fault(double slope, char (&text)[200]);

/// Lengths above 0 (a kerf of 0 or more), and boards thin enough to leave an inside; `units`
/// names the lengths' unit in the line.
const char* measures_fault(const form& f, const char* units, char (&text)[200]);

/// The cut list of a form that none of the faults above refuses.
cut_list cut_list_for(const form& f);

/// Whether the units are inches: "in", "inch", "inches" or '"'.
bool is_inches(const char* units);

/// A length in inches to the nearest 1/64, the fraction reduced: "13-55/64", "9-5/16", "14";
/// nullptr for a length of a billion inches or more, which no rule measures. `text` holds the
/// result.
const char* to_sixty_fourths(double inches, char (&text)[64]);

#endif  // SAWCUTS_CUT_LIST_H
