#include "command/command.h"

#include <cerrno>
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
