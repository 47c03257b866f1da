// The settings as the user's own saw reads them, for every calculation's rows: the saw in one
// line, how a piece is held, each dial's reading with its side, whether the saw reaches it,
// and what the rounding leaves; and the line that says what a cut needs where no way fits.
#ifndef FRONT_ON_SAW_H
#define FRONT_ON_SAW_H

#include <cstddef>

#include "front/rows.h"
#include "front/saw.h"
#include "saw/placing.h"

/// The option that names the user's saw on a command line: a built-in's name or a saw file.
extern const field saw_option;

/// The saw in one line: "For table-saw, a table saw: blade 45 left, gauge 60 each way".
struct saw_line {
  char text[1024];
};

saw_line line_for(const named_machine& saw);

/// The word of `how` in the CSV's `method` column and in the text: "flat", "on edge", "sled",
/// "sled on edge", "standing", "nested", "none".
const char* method_word(holding how);

/// A side's word: "left", "right", "" for none.
const char* side_word(saw_side side);

/// A dial's setting to its scale's step, with its side: "5.5 right", "29.75 left", "0".
struct dial_text {
  char text[48];
};

dial_text dial_words(const dial_reading& d, const machine_scale& s);

/// Adds the rows of cut `p` on saw `m` to a table's cells, `cells` the next free row of its
/// column: held, piece kept (a board's), the miter or gauge and the tilt or bevel as the dials
/// read them (a sled's fence to `decimals`, as the settings), within reach, and each end's error
/// as set. Returns the rows added.
int add_saw_rows(row* cells, const placed_cut& p, const machine& m, bool board, int decimals);

/// The line that says what cut `p` needs and what the saw reaches, where no way fits: "needs a
/// tilt of 67.94 to the left; this saw tilts to 45 left".
message needs_line(const char* what, const placed_cut& p, const machine& m);

#endif  // FRONT_ON_SAW_H
