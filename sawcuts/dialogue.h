// sawcuts' console dialogue.
#ifndef SAWCUTS_DIALOGUE_H
#define SAWCUTS_DIALOGUE_H

#include <cstdio>

#include "saw/lengths.h"
#include "saw/cut_list.h"

// The defaults of the answers: the planter of sawangles' worked example, and the units' own
// defaults for its lengths.
constexpr std::int16_t default_sides = 6;
constexpr double default_slope = 80;

/// Asks for the form's measures on standard input and writes the settings and the cut list to
/// standard output. Returns the exit status: 0; or 1 after a line on `errors` (the program's
/// standard error) when an answer leaves no form to cut, standard input cannot be read or the
/// output cannot be written.
int cut_list_dialogue(std::FILE* errors);

/// Writes the form's measures as taken, its settings and its cut list to standard output, as
/// the dialogue does after the last answer: for any front end that judged the answers alike.
void print_cut_list(const form& f, const cut_list& c, const length_unit& unit);

#endif  // SAWCUTS_DIALOGUE_H
