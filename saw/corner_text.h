// A corner's and a crown corner's cuts as sawcorner prints them, text for a person or CSV for a
// script, on any stream: a standard one, a file, or a memory stream of open_memstream.
#ifndef SAW_CORNER_TEXT_H
#define SAW_CORNER_TEXT_H

#include <cstdio>

#include "saw/corner.h"

enum class corner_format { text, csv };

/// The most decimals of a printed cut.
constexpr int most_corner_decimals = 6;

/// Writes corner `c`'s measures and its cuts (which corner_angles gave, with no fault) with
/// `decimals` decimals (0 to most_corner_decimals). Text: the measures, then a table per joint
/// with both boards' gauge angles, tilts, the edge that goes against the gauge and the face that
/// comes out the longer; a joint that is left out says why in one line. CSV: a header and one
/// row per joint and board, lines ended by CR LF.
void write_corner(std::FILE* out, const corner& c, const corner_cuts& cuts, int decimals,
                  corner_format format);

/// Writes crown corner `c`'s measures and its cuts (which crown_angles gave, with no fault):
/// text, a table per method with the left and the right piece; CSV, a header and one row per
/// method and piece.
void write_crown(std::FILE* out, const crown& c, const crown_cuts& cuts, int decimals,
                 corner_format format);

/// Writes the line that says why a corner with `fault` has no joint, and a line end.
void write_corner_fault(std::FILE* out, corner_fault fault);

/// The edge of a board that goes against the miter gauge for cut `c`, as the text names it:
/// "top", "bottom", or "either" where the gauge prints as square.
const char* edge_on_gauge(const board_cut& c, int decimals);

/// The face of a board that comes out the longer for cut `c` of a mitered or a butted joint,
/// as the text names it: "outside", "inside", or "either" where the tilt prints as 0.
const char* longer_face(const board_cut& c, int decimals, bool mitered);

/// The text's lines in place of a butted joint where the outside faces lie in one plane.
extern const char no_butted_joint[];

#endif  // SAW_CORNER_TEXT_H
