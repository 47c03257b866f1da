// The prompter on any format text, default and units, with any answer bytes as its input, and
// the line prompter on the same.
// Input: the format text, a NUL, the units, a NUL, 8 bytes of the default, then the answer.
#include "fuzz_input.h"
#include "routines.h"
#include "vio/vio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input input{data, size};
  char format[1024];
  char units[1024];
  input.text(format, sizeof format);
  input.text(units, sizeof units);
  if (asks_for_huge_output(format)) return -1;
  double def = 0;
  input.bytes(&def, sizeof def);

  // A text variable starts with a text of its own; any other kind with whatever bytes follow.
  alignas(8) char target[40] = "old text";
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(input.data), input.size, "r");
  if (in == nullptr) return 0;
  vio::internal::prompt_value(in, nowhere(), "value", target, format, def, units);
  std::fclose(in);

  // The same answers as whole lines, into a line of 1 to 40 bytes.
  char line[40];
  in = fmemopen(const_cast<std::uint8_t*>(input.data), input.size, "r");
  if (in == nullptr) return 0;
  vio::internal::prompt_line(in, nowhere(), "value", format, def, units, line,
                             1 + input.size % sizeof line);
  std::fclose(in);
  return 0;
}
