// sawcorner's command line.
#ifndef SAWCORNER_OPTIONS_H
#define SAWCORNER_OPTIONS_H

#include "command/command.h"
#include "saw/corner.h"
#include "saw/corner_text.h"

/// What sawcorner prints, as the command line asks: a corner of two boards, or crown molding.
struct corner_options {
  bool is_crown;  ///< crown molding, else boards
  corner boards;
  crown molding;
  int decimals;
  corner_format format;
};

enum class corner_parse_result { cuts, help, version, usage_error };

/// Reads the arguments after the program's name; on a usage error `error` holds one line that
/// says what is wrong. A plan angle past 0 to 360 is no usage error: the corner has no joint.
corner_parse_result parse_corner_options(int argc, const char* const* argv, corner_options& options,
                                         command::message& error);

/// Reads option `name` ("--slope") with `value` as the command line reads it alone, apart from
/// the other options; false, with `error` saying what is wrong, where it refuses the value.
bool judge_corner_option(const char* name, const char* value, command::message& error);

/// sawcorner as a command: its name and --help text.
extern const command::program sawcorner;

#endif  // SAWCORNER_OPTIONS_H
