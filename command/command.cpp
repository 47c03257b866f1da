#include "command/command.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace command {

standard_option standard_option_of(const char* arg) {
  if (std::strcmp(arg, "--help") == 0) return standard_option::help;
  if (std::strcmp(arg, "--version") == 0) return standard_option::version;
  return standard_option::none;
}

int show(const program& command, standard_option option) {
  switch (option) {
    case standard_option::help:
      std::fputs(command.help, stdout);
      return finish_output(command, "the help");
    case standard_option::version:
      std::printf("%s %s\n", command.name, SAWANGLES_VERSION);
      return finish_output(command, "the version");
    case standard_option::none: break;
  }
  return done;
}

int usage_error(const program& command, const char* format, ...) {
  std::fprintf(stderr, "%s: ", command.name);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  return usage;
}

bool say(message& error, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(error, sizeof error, format, arguments);
  va_end(arguments);
  return false;
}

found next_option(const program& command, const option* table, std::size_t options, arguments& line,
                  const option*& which, const char*& value, message& error) {
  if (line.next >= line.count) return found::end;
  const char* arg = line.args[line.next++];
  switch (standard_option_of(arg)) {
    case standard_option::help: return found::help;
    case standard_option::version: return found::version;
    case standard_option::none: break;
  }
  for (which = table; which != table + options; ++which) {
    const std::size_t size = std::strlen(which->name);
    if (std::strncmp(arg, which->name, size) != 0) continue;
    if (arg[size] == '=' && which->takes_value) {
      value = arg + size + 1;
      return found::option;
    }
    if (arg[size] != '\0') continue;
    value = nullptr;
    if (!which->takes_value) return found::option;
    if (line.next >= line.count) {
      say(error, "%s needs a value (%s --help tells which)", which->name, command.name);
      return found::mistake;
    }
    value = line.args[line.next++];
    return found::option;
  }
  say(error, "%s '%s' (%s --help lists the options)",
      arg[0] == '-' ? "unknown option" : "unexpected argument", arg, command.name);
  return found::mistake;
}

bool read_whole(const char* text, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && !(*text == ' ' || *text == '\t');
}

bool read_real(const char* text, const char* end, double& value) {
  char* stop = nullptr;
  value = std::strtod(text, &stop);
  return stop != text && stop == end && std::isfinite(value) && !(*text == ' ' || *text == '\t');
}

bool read_real(const char* text, double& value) {
  return read_real(text, text + std::strlen(text), value);
}

bool input_failed(const program& command, std::FILE* errors) {
  if (!std::ferror(stdin)) return false;
  const int error = errno;
  std::fprintf(errors, "%s: cannot read standard input: %s\n", command.name, std::strerror(error));
  return true;
}

int finish_output(const program& command, const char* what, std::FILE* errors) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return done;
  std::fprintf(errors, "%s: %s could not be written to standard output\n", command.name, what);
  return cannot;
}

}  // namespace command
