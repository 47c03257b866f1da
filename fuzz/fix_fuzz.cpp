// sawfix on any command line, on no saw or a built-in one: the input's first byte picks the saw,
// the rest is the arguments, each ended by a NUL. A refusal must say why; a test that reads and
// is solved must print no NaN, no infinity and no negative zero, in text and in CSV.
#include <cstdlib>

#include "command/command.h"
#include "front/fix.h"
#include "front/on_saw.h"
#include "front/rows.h"
#include "front/saw.h"
#include "fuzz_input.h"

namespace {

/// The saw the first byte picks: none, or a built-in one.
const named_machine* saw_of(std::uint8_t pick) {
  static named_machine saws[2];
  static bool read = false;
  if (!read) {
    for (int i = 0; i < 2; ++i) {
      char why[saw_message_size];
      if (!read_saw_named(built_in_saw_names[i], saws[i], why)) std::abort();
    }
    read = true;
  }
  const int which = pick % 3;
  return which == 0 ? nullptr : &saws[which - 1];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const named_machine* saw = saw_of(data[0]);
  const fuzz_command_line line("sawfix", {data + 1, size - 1});

  static const command::program sawfix{"sawfix", ""};
  entries given{};
  message error{};
  if (command::read_command_line(sawfix, fix_fields, {&saw_option, 1}, line.argc(),
                                 line.argv.data(), given, error) != command::found::entries)
    return 0;
  fix_entries asked{};
  refusals why{};
  if (!read_fix(given, asked, why)) {
    if (why.count == 0 || why.list[0].why.text[0] == '\0') std::abort();
    return 0;
  }
  static results shown;
  message cannot{};
  if (!fix_results(asked, saw, shown, cannot)) {
    if (cannot.text[0] == '\0') std::abort();
    return 0;
  }
  for (const fix_format format : {fix_format::text, fix_format::csv}) {
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    write_fix(out, shown, format);
    std::fclose(out);
    if (misprinted(text)) std::abort();
    std::free(text);
  }
  return 0;
}
