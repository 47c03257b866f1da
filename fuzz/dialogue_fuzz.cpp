// The whole program on any answer bytes: they are the content of a memory file that is the
// program's standard input, and its standard output goes nowhere.
#include "answers_on_stdin.h"
#include "sawangles/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return answers_on_stdin::open() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (answers_on_stdin::give(data, size)) dialogue();
  return 0;
}
