// sawcuts on any options and answer bytes. An input that begins with "--" is a command line
// first: its arguments each ended by a NUL, an empty one ending them, then the answers; any other
// input is answers alone. Each answer, NUL bytes and all, is taken by every field of the cut
// list and of the plans in every unit (a refusal must say why); then the options are read as
// sawcuts reads them and the whole dialogue runs on the answers as they are, the content of a
// memory file that is the program's standard input, its output and its error lines going
// nowhere.
#include <cstdlib>
#include <span>
#include <string_view>

#include "answers_on_stdin.h"
#include "command/command.h"
#include "front/cuts.h"
#include "front/on_saw.h"
#include "fuzz_input.h"
#include "sawcuts/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return answers_on_stdin::open() ? 0 : 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The command line, where there is one: up to the empty argument.
  std::size_t line_size = 0;
  if (size >= 2 && data[0] == '-' && data[1] == '-') {
    while (line_size + 1 < size && !(data[line_size] == 0 && data[line_size + 1] == 0)) ++line_size;
    line_size = line_size + 1 < size ? line_size + 2 : size;
  }
  // The answers: the rest cut at each line end, NULs kept.
  const std::string_view all(reinterpret_cast<const char*>(data) + line_size, size - line_size);
  for (std::size_t start = 0, answers = 0; start < all.size() && answers < 8; ++answers) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view answer(all.data() + start, end - start);
    for (const std::span<const field> table :
         {std::span<const field>(cuts_fields), std::span<const field>(plan_fields)})
      for (const field& f : table)
        for (const length_unit& unit : length_units) {
          entry_value value{};
          message why{};
          if (!take_entry(f, answer, &unit, value, why) && why.text[0] == '\0') std::abort();
        }
    start = end + 1;
  }
  entries given{};
  if (line_size > 0) {
    const fuzz_command_line line("sawcuts", {data, line_size});
    static const command::program sawcuts{"sawcuts", ""};
    const std::span<const field> options[] = {cuts_fields, plan_fields};
    message error{};
    if (command::read_command_line(sawcuts, options, line.argc(), line.argv.data(), given, error) !=
        command::found::entries)
      return 0;
    // The command line's texts last as long as `line`: run the dialogue within its life.
    if (answers_on_stdin::give(data + line_size, size - line_size))
      cut_list_dialogue(nowhere(), nullptr, given);
    return 0;
  }
  if (answers_on_stdin::give(data, size)) cut_list_dialogue(nowhere());
  return 0;
}
