// Runs library code against a scripted console: standard input and standard output are bound
// to temporary files for the duration of one call.
#ifndef TESTS_CONSOLE_H
#define TESTS_CONSOLE_H

#include <functional>
#include <string>

/// What `body` writes to standard output while standard input reads `input`.
std::string on_console(const std::string& input, const std::function<void()>& body);

/// What `body` writes to standard output, with nothing to read.
inline std::string printed(const std::function<void()>& body) { return on_console("", body); }

#endif  // TESTS_CONSOLE_H
