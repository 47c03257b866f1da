// sawcuts' console dialogue.
#ifndef SAWCUTS_DIALOGUE_H
#define SAWCUTS_DIALOGUE_H

#include <cstdio>

#include "front/field.h"
#include "front/saw.h"

/// Asks for the form's measures on standard input and writes the settings and the cut list to
/// standard output. Returns the exit status: 0; or 1 after a line on `errors` (the program's
/// standard error) when an answer leaves no form to cut, standard input cannot be read or the
/// output cannot be written. With the user's saw, the list says how it makes each cut.
int cut_list_dialogue(std::FILE* errors, const named_machine* saw = nullptr);

/// The same for the plan and the measures that the command line's entries give: it asks only
/// for the measures they leave out, and in CSV for none (each takes its default). Returns 2
/// after the line that refuses an entry, or a plan whose options do not go together; 1 for a
/// refused answer or a plan with no cut list, as above.
int cut_list_dialogue(std::FILE* errors, const named_machine* saw, const entries& given);

#endif  // SAWCUTS_DIALOGUE_H
