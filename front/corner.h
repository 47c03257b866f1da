// Any corner of two boards, and crown molding, on the one front: sawcorner's fields, its
// entries read into a corner or a crown corner, and their cuts as rows with the text and CSV
// written from them.
#ifndef FRONT_CORNER_H
#define FRONT_CORNER_H

#include <cstdio>

#include "front/field.h"
#include "front/rows.h"
#include "front/saw.h"
#include "saw/corner.h"

/// The fields of a corner, boards' and crown's, by their place in corner_fields.
namespace corner_field {
enum name {
  slope,
  angle,
  sides,
  thickness,
  crown,
  projection,
  drop,
  wall,
  bevel,
  decimals,
  format
};
constexpr int count = format + 1;
}  // namespace corner_field

extern const field corner_fields[corner_field::count];

enum class corner_format { text, csv };

/// The most decimals of a printed cut.
constexpr int most_corner_decimals = most_setting_decimals;

/// What the entries ask for: a corner of two boards, or crown molding.
struct corner_entries {
  bool is_crown;  ///< crown molding, else boards
  corner boards;
  crown molding;
  int sides;         ///< of the regular form that the plan angle came from, or 0
  bool bevel_given;  ///< the way the blade tilts was asked for, not left to a saw
  int decimals;
  corner_format format;
};

/// Reads the entries, each field's default where it is not given: true, or false with what
/// was refused. A plan angle past 0 to 360 is no refusal: the corner has no joint.
bool read_corner(const entries& given, corner_entries& out, refusals& refused);

/// The line that says why a corner with `fault` has no joint.
message corner_fault_text(corner_fault fault);

/// Corner `c`'s measures and cuts (which corner_angles gave, with no fault) as rows, with
/// `decimals` decimals (0 to most_corner_decimals): a table for each joint, a column for each
/// board; a joint that is left out says why in its note. With a saw, each cut as that saw
/// makes it too, and what the dials' rounding leaves at the joint; `sides`, the count of a
/// regular form the plan angle is of (0 for none), round its ring.
void corner_results(const corner& c, const corner_cuts& cuts, int decimals,
                    const named_machine* saw, int sides, results& out);

/// Whether saw `m` makes some joint of corner `cuts`; false with the line that says what the
/// mitered joint needs.
bool saw_makes_corner(const corner_cuts& cuts, const machine& m, message& why);

/// Crown corner `c`'s measures and cuts as rows: a table for each method, a column for each
/// piece. With a saw, the methods it reaches, each cut as it reads it.
void crown_results(const crown& c, const crown_cuts& cuts, int decimals, const named_machine* saw,
                   results& out);

/// The crown corner `c` as saw `m` cuts it: with the bevel the way the saw tilts it, where
/// the entries left that to the saw; false with the line that says what it needs where the
/// saw reaches neither method.
bool saw_makes_crown(crown& c, bool bevel_given, const machine& m, message& why);

/// The edge of a board that goes against the miter gauge for cut `c`, shown with `decimals`:
/// "top", "bottom", or "either" where the gauge prints as square.
const char* edge_on_gauge(const board_cut& c, int decimals);

/// The face that comes out the longer for cut `c` of a mitered or a butted joint: the joint's
/// own ("outside" mitered, "inside" butted) where the tilt has the gauge's sign; "either" where
/// the tilt prints as 0.
const char* longer_face(const board_cut& c, int decimals, bool mitered);

/// Writes corner results as sawcorner prints them: text, its measures and a table for each
/// joint; or CSV, a header and a row for each joint and board.
void write_corner(std::FILE* out, const results& r, corner_format format);

/// The same for crown results: a table for each method, or a row for each method and piece.
void write_crown(std::FILE* out, const results& r, corner_format format);

#endif  // FRONT_CORNER_H
