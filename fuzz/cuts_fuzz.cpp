// sawcuts on any answer bytes: each text of the input, NUL bytes and all, taken by every field
// of the cut list in every unit (a refusal must say why); then the whole dialogue on the bytes
// as they are, the content of a memory file that is the program's standard input, its output
// and its error lines going nowhere.
#include <cstdlib>
#include <string_view>

#include "answers_on_stdin.h"
#include "front/cuts.h"
#include "fuzz_input.h"
#include "sawcuts/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return answers_on_stdin::open() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The answers: the input cut at each line end, NULs kept.
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0, answers = 0; start < all.size() && answers < 8; ++answers) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view answer(all.data() + start, end - start);
    for (const field& f : cuts_fields)
      for (const length_unit& unit : length_units) {
        entry_value value{};
        message why{};
        if (!take_entry(f, answer, &unit, value, why) && why.text[0] == '\0') std::abort();
      }
    start = end + 1;
  }
  if (answers_on_stdin::give(data, size)) cut_list_dialogue(nowhere());
  return 0;
}
