// sawcuts' console dialogue.
#ifndef SAWCUTS_DIALOGUE_H
#define SAWCUTS_DIALOGUE_H

#include <cstdio>

#include "front/saw.h"

/// Asks for the form's measures on standard input and writes the settings and the cut list to
/// standard output. Returns the exit status: 0; or 1 after a line on `errors` (the program's
/// standard error) when an answer leaves no form to cut, standard input cannot be read or the
/// output cannot be written. With the user's saw, the list says how it makes each cut.
int cut_list_dialogue(std::FILE* errors, const named_machine* saw = nullptr);

#endif  // SAWCUTS_DIALOGUE_H
