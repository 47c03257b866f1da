// sawcuts on any answer bytes: each NUL-ended text of the input judged as every answer, in
// every unit, as the lengths unit reads it; then the whole dialogue on the bytes as they are,
// the content of a memory file that is the program's standard input, its output and its error
// lines going nowhere.
#include "answers_on_stdin.h"
#include "fuzz_input.h"
#include "saw/lengths.h"
#include "sawcuts/answers.h"
#include "sawcuts/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return answers_on_stdin::open() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input input{data, size};
  char fault[fault_size];
  for (int answers = 0; answers < 4 && input.size > 0; ++answers) {
    char answer[256];
    input.text(answer, sizeof answer);
    const answer_line line{answer, false};
    const length_unit* unit = nullptr;
    judge_units(line, unit, fault);
    std::int16_t sides = 0;
    judge_sides(line, 6, sides, fault);
    double slope = 0;
    judge_slope(line, 80, slope, fault);
    for (const length_unit& u : length_units) {
      double value = 0;
      read_length(answer, u, value);
      for (const length_question& q : length_questions) judge_length(line, q, u, value, fault);
    }
  }
  if (answers_on_stdin::give(data, size)) cut_list_dialogue(nowhere());
  return 0;
}
