// For targets that run a whole dialogue: standard input is a memory file that each run fills
// with its answers, and standard output goes nowhere.
#ifndef FUZZ_ANSWERS_ON_STDIN_H
#define FUZZ_ANSWERS_ON_STDIN_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace answers_on_stdin {

inline int answers = -1;

/// Puts the memory file under standard input and sends standard output to /dev/null; false
/// when either cannot be done.
inline bool open() {
  answers = memfd_create("answers", 0);
  return answers >= 0 && dup2(answers, STDIN_FILENO) >= 0 &&
         std::freopen("/dev/null", "w", stdout) != nullptr;
}

/// Makes `data` the whole of standard input, read from its start, its end and errors
/// forgotten; false when the file cannot take it.
inline bool give(const std::uint8_t* data, std::size_t size) {
  if (ftruncate(answers, 0) != 0 || pwrite(answers, data, size, 0) != static_cast<ssize_t>(size))
    return false;
  std::rewind(stdin);
  return true;
}

}  // namespace answers_on_stdin

#endif  // FUZZ_ANSWERS_ON_STDIN_H
