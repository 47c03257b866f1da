// Runs library code against a scripted console: an input stream reading a given text and an
// output stream collecting what is written, both in memory.
#ifndef TESTS_CONSOLE_H
#define TESTS_CONSOLE_H

#include <cstdio>
#include <functional>
#include <string>

/// What `body` writes to its output stream while its input stream reads `input`.
std::string on_console(const std::string& input,
                       const std::function<void(std::FILE* in, std::FILE* out)>& body);

/// What `body` writes to its output stream.
inline std::string printed(const std::function<void(std::FILE* out)>& body) {
  return on_console("", [&](std::FILE*, std::FILE* out) { body(out); });
}

/// A stream for output that a test does not look at.
std::FILE* nowhere();

#endif  // TESTS_CONSOLE_H
