// sawcuts' whole dialogue on any answer bytes: they are the content of a memory file that is
// the program's standard input; its output and its error lines go nowhere.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include "dialogue.h"
#include "fuzz_input.h"

namespace {
int answers = -1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  answers = memfd_create("answers", 0);
  if (answers < 0 || dup2(answers, STDIN_FILENO) < 0 ||
      std::freopen("/dev/null", "w", stdout) == nullptr)
    return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ftruncate(answers, 0) != 0 || pwrite(answers, data, size, 0) != static_cast<ssize_t>(size))
    return 0;
  std::rewind(stdin);  // back to the start of the new answers, the end and errors forgotten
  cut_list_dialogue(nowhere());
  return 0;
}
