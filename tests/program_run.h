// Runs a real program as a script would: its standard input read from a file, its output and
// error streams written to files, all in a folder of the run's own, so that tests can run side
// by side.
#ifndef TESTS_PROGRAM_RUN_H
#define TESTS_PROGRAM_RUN_H

#include <string>
#include <vector>

struct program_result {
  std::string out;
  std::string err;
  int status;  ///< the exit status, or -1 when the program did not exit normally
};

struct program_run {
  std::vector<std::string> args;
  std::string input;                     ///< the bytes on standard input
  const char* input_path = nullptr;      ///< or this file instead (a directory, a device)
  const char* output_path = nullptr;     ///< standard output written here instead (then out is "")
  std::vector<std::string> environment;  ///< "NAME=value" entries added to the test's own
};

/// Runs `program` as `run` says and returns what it wrote and its status.
program_result run_program(const std::string& program, const program_run& run);

#endif  // TESTS_PROGRAM_RUN_H
