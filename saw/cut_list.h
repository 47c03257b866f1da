// The boards of a polygonal form with sloped sides, from its outside measures: their edges,
// widths and bevels for mitered and for butted corners, and the plank they are cut from.
#ifndef SAWCUTS_CUT_LIST_H
#define SAWCUTS_CUT_LIST_H

#include <cstddef>
#include <cstdint>

#include "saw/corner.h"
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

// Any plan: the boards round a form of any outline, each with its own length, slope and
// thickness, or a run of them against a wall. The regular form above is one such plan, its
// boards all alike; its list stays cut_list_for's, and plan_of_regular gives it in these terms.

/// The most boards of a plan given board by board.
constexpr int most_plan_boards = 16;

/// How far a closed plan may miss closing, in millimetres and in degrees: less than a shop
/// measures, more than lengths and corners written to a few decimals leave.
constexpr double plan_closing_mm = 0.5;
constexpr double plan_closing_degrees = 0.01;

/// A form on any plan, all lengths in one unit. The plan is the outline of the form's outside
/// at the bottom, its boards in the order they stand, left to right as seen from outside:
/// board k runs along `length[k]` of the outline, from the corner with the board before it to
/// the corner with the board after it. Corner k is where board k meets board k + 1 (closed,
/// the last meets the first), `corner[k]` its plan angle inside the form, as sawcorner's. An
/// open run has one corner fewer than boards: its first and last boards end square, against a
/// wall.
struct plan {
  int boards;  ///< 3 to most_plan_boards closed, 2 or more open
  bool open;
  double length[most_plan_boards];
  double corner[most_plan_boards];
  double slope[most_plan_boards];  ///< each board's, above 0 and at most 90
  double thickness[most_plan_boards];
  double height, kerf;
};

/// One end of a board of a plan and the corner there, cut as sawcorner gives it.
struct plan_end {
  int other;          ///< the board it meets; -1 for a square end
  double plan_angle;  ///< of that corner
  board_cut mitered, butted;
};

/// A board's edges for one kind of corner.
struct plan_edges {
  bool fits;           ///< false when its neighbours leave it no length on some edge
  double bottom_edge;  ///< of the outside face
  double top_edge;
};

/// A board of a plan. Butted, each board runs past the next at its right end (its end flush
/// with that board's outside face) and butts against the inside face of the one before at its
/// left end, as round a regular form.
struct plan_board {
  int kind;   ///< its kind, in the order they first stand: A, B, ...; boards of one kind have
              ///< the same length, slope and thickness and the same corners at the same ends
  int count;  ///< of the boards of its kind, on the first of them; 0 on the others
  int plank;  ///< the plank it is cut from
  double slope, thickness;
  double slope_width, blank_width;
  double edge_bevel;  ///< top and bottom, blade tilt from vertical, each cut level
  plan_end ends[2];   ///< left, right
  plan_edges mitered, butted;
};

/// A plank: the boards of one slope and thickness head to tail, in the plan's order, each
/// turned over (about the plank's length) from the one before; where two boards' ends lie in
/// one plane so, one cut makes both, else each has its own cut and the waste between.
struct plan_plank {
  int boards;                            ///< on it, all of them
  int board[most_plan_boards];           ///< which, head to tail (a regular form's: board 0 alone)
  double blank_width;                    ///< as wide as its boards' blank
  double mitered_length, butted_length;  ///< the butted one where every board fits
  bool butted_fits;
};

/// What to cut on a plan.
struct plan_cut_list {
  int boards;
  plan_board board[most_plan_boards];
  int planks;
  plan_plank plank[most_plan_boards];
};

/// The corner at the right end of board `k`: its index in plan::corner, or -1 at the end of an
/// open run.
int corner_after(const plan& p, int k);

/// Why no cut list exists for a plan, as a line that names the board or the corner and what to
/// change, or nullptr: a corner not above 0 and below 360, or of 180 (the boards run straight
/// on); a closed plan that misses closing; boards that cross inside it (a neighbour's faces
/// leaving a board no length, or outlines crossing themselves at the bottom or the top). The
/// boards are named by their kind, A for the first, as plan_cut_list_for names them.
const char* plan_fault(const plan& p, const length_unit& unit, char (&text)[fault_size]);

/// The cut list of a plan that plan_fault refuses for nothing.
plan_cut_list plan_cut_list_for(const plan& p);

/// A regular form's list `c` in a plan's terms: one kind of board, `f.sides` of them.
plan_cut_list plan_of_regular(const form& f, const cut_list& c);

/// A length of a plan's list beyond the unit's longest, as size_fault says it.
const char* plan_size_fault(const plan_cut_list& c, const length_unit& unit,
                            char (&text)[fault_size]);

/// A board's name by its kind: A, B, ... P.
constexpr char board_letter(int kind) { return static_cast<char>('A' + kind); }

#endif  // SAWCUTS_CUT_LIST_H
