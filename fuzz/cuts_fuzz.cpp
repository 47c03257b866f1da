// sawcuts' whole dialogue on any answer bytes: they are the content of a memory file that is
// the program's standard input; its output and its error lines go nowhere.
#include "answers_on_stdin.h"
#include "fuzz_input.h"
#include "sawcuts/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return answers_on_stdin::open() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (answers_on_stdin::give(data, size)) cut_list_dialogue(nowhere());
  return 0;
}
