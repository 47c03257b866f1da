// The boards of a polygonal form with sloped sides, from its outside measures: their edges,
// widths and bevels for mitered and for butted corners, and the plank they are cut from.
#ifndef SAWCUTS_CUT_LIST_H
#define SAWCUTS_CUT_LIST_H

#include <cstddef>
#include <cstdint>

#include "saw/lengths.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

/// A form as the user measures it, all lengths in one unit.
struct form {
  std::int16_t sides;
  double slope;  ///< degrees from the horizontal, above 0 and at most 90
  form_lengths lengths;
};

/// The boards for one kind of corner. All are alike; each is cut at both ends with the same
/// settings, the second end mirrored.
struct corner_boards {
  bool fits;                 ///< false when boards this thick leave these corners no length
  bool outside_face_longer;  ///< which face the ends leave the longer: it goes up on the saw
  double bottom_edge;        ///< the outside face's bottom edge
  double top_edge;           ///< the outside face's top edge
  double plank_length;       ///< one plank for all the boards, head to tail, kerfs between
};

/// What to cut.
struct cut_list {
  saw_settings settings;
  double slope_width;     ///< the outside face's width along the slope
  double blank_width;     ///< the rectangular board each side is cut from
  double edge_bevel;      ///< blade tilt from vertical for the top and bottom edges
  double top_flats;       ///< width across the flats at the top, outside
  corner_boards mitered;  ///< both ends bevelled alike: the outside faces meet at the corners
  /// Each board runs past the next at one end, its end flush with that board's outside face,
  /// and butts against the inside face of the one before at the other end.
  corner_boards butted;
};

/// Room for the line that says why a form has no cut list: a sentence and the measures it
/// names, four at most, each of which could have the largest double's digits.
constexpr std::size_t fault_size = 4 * measure_size + 200;

// Why no cut list exists, as a line to show the user, or nullptr when one does; `text` holds
// the line. Each measure is judged alone by its field (front/cuts.h): sides from 3, a slope
// above 0 and at most 90, lengths above 0 (a kerf 0 or more) and at most the unit's longest.

/// Boards thin enough to leave the form an inside: where they would be thin enough on upright
/// sides, the line names the slope as the cause and the least slope that leaves one.
const char* form_fault(const form& f, const length_unit& unit, char (&text)[fault_size]);

/// The cut list of a form that none of the faults above refuses.
cut_list cut_list_for(const form& f);

/// A length of the list beyond the unit's longest (or not finite), which no shop measures.
const char* size_fault(const cut_list& c, const length_unit& unit, char (&text)[fault_size]);

#endif  // SAWCUTS_CUT_LIST_H
