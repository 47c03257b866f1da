// What every command of the project does alike: the standard options --help and --version,
// usage errors, and a standard stream that fails, each turned into its message and exit status.
#ifndef COMMAND_COMMAND_H
#define COMMAND_COMMAND_H

#include <cstddef>
#include <cstdio>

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

/// Writes "NAME: " and the message to `errors` (standard error) and returns usage.
int usage_error(const program& command, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

/// One line that says what is wrong with a command line, without the command's name.
using message = char[256];

/// Writes a usage error's line into `error`, cut to fit; returns false, for a reader to return.
bool say(message& error, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// An option in a command's table of them: its name ("--sides"), what the command calls it, and
/// whether a value follows, as the next argument or after '=' ("--sides=4-10").
struct option {
  const char* name;
  int id;
  bool takes_value;
};

/// A command line being read: the arguments after the command's name, from `next` on.
struct arguments {
  int count;                ///< argc
  const char* const* args;  ///< argv
  int next;                 ///< the index of the next argument to read, 1 at first
};

/// What the next argument is.
enum class found { option, help, version, end, mistake };

/// Reads the next argument of `line` against `table`: an option of the table (`which` and its
/// `value`, nullptr for one that takes none), --help or --version, the end of the line, or a
/// mistake (an unknown option, an argument that is no option, a value missing), which `error`
/// then says in one line.
found next_option(const program& command, const option* table, std::size_t options, arguments& line,
                  const option*& which, const char*& value, message& error);

/// A whole number, the whole text, with no blank before it: false for anything else.
bool read_whole(const char* text, long& value);

/// A finite real, the text from `text` to `end`, with no blank before it: false for anything
/// else.
bool read_real(const char* text, const char* end, double& value);

/// A finite real, the whole text.
bool read_real(const char* text, double& value);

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
