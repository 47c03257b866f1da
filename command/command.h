// What every command of the project does alike: the standard options --help and --version,
// usage errors, and a standard stream that fails, each turned into its message and exit status.
#ifndef COMMAND_COMMAND_H
#define COMMAND_COMMAND_H

#include <cstddef>
#include <cstdio>
#include <span>

#include "front/field.h"
#include "front/saw.h"

namespace command {

/// The exit statuses: the job done, a job that cannot be done, a command line that is wrong.
enum status : int { done = 0, cannot = 1, usage = 2 };

/// A command: its name as typed and its --help text.
struct program {
  const char* name;
  const char* help;
};

/// The options that every command takes.
enum class standard_option { none, help, version };

/// Which standard option `arg` is: exactly "--help" or "--version", else none.
standard_option standard_option_of(const char* arg);

/// Writes the help text, or "NAME VERSION" and a line end, to standard output; returns done, or
/// cannot after a line on standard error when it could not be written.
int show(const program& command, standard_option option);

/// Writes "NAME: " and the message to standard error and returns usage.
int usage_error(const program& command, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

/// What a command line holds.
enum class found { entries, help, version, mistake };

/// Reads the arguments after the command's name against the fields it takes: each option an
/// entry (--name VALUE or --name=VALUE, a flag alone), unless --help or --version comes first or
/// the line has a mistake (an unknown option, an argument that is no option, a value missing,
/// more options than a calculation takes), which `error` then says in one line.
found read_command_line(const program& command, std::span<const field> fields, int argc,
                        const char* const* argv, entries& out, message& error);

/// The same against two tables of fields: a calculation's, and the options beside it.
found read_command_line(const program& command, std::span<const field> fields,
                        std::span<const field> more, int argc, const char* const* argv,
                        entries& out, message& error);

/// The same, and an operand: an argument that is no option ("-" included) is the entry of field
/// `operand`, once at most.
found read_command_line(const program& command, std::span<const field> fields,
                        std::span<const field> more, const field& operand, int argc,
                        const char* const* argv, entries& out, message& error);

/// The same against any tables of fields, looked up in their order.
found read_command_line(const program& command, std::span<const std::span<const field>> tables,
                        int argc, const char* const* argv, entries& out, message& error);

/// The saw that --saw names in `given`, or else the environment's SAWANGLES_SAW: true with
/// `saw` set and `named` saying whether either named one; false after the line on standard
/// error that refuses it, for the command to end with status usage.
bool read_saw_option(const program& command, const entries& given, named_machine& saw, bool& named);

/// Writes a refused entry's line to standard error, "NAME: --OPTION: WORDS" (or "NAME: WORDS"
/// for entries refused together), and returns usage.
int refused(const program& command, const refusal& why);

/// True after "NAME: cannot read standard input: REASON" on `errors` when reading standard input
/// failed (a directory, a terminal that has gone): an answer that was never read is no empty
/// answer, and results worked out from the defaults would pass for the user's own.
bool input_failed(const program& command, std::FILE* errors = stderr);

/// Flushes standard output: done, or cannot after "NAME: WHAT could not be written to standard
/// output" on `errors` (a full disk: a part of the output must not pass for all of it). A
/// closed pipe ends the command with SIGPIPE before this, as it ends any filter.
int finish_output(const program& command, const char* what, std::FILE* errors = stderr);

}  // namespace command

#endif  // COMMAND_COMMAND_H
