// The whole program on any answer bytes.
#include "dialogue.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_stdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  with_stdin(data, size, [] { dialogue(); });
  return 0;
}
