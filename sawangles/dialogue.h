// sawangles' console dialogue.
#ifndef SAWANGLES_DIALOGUE_H
#define SAWANGLES_DIALOGUE_H

/// Runs one dialogue from the title to the three settings: asks for the number of sides and the
/// slope on standard input, writes everything to standard output. Returns the exit status: 0,
/// or 1 after a line on standard error when standard input could not be read (then no settings
/// are written) or the output could not be written.
int dialogue();

#endif  // SAWANGLES_DIALOGUE_H
