// The printer on any format text and any variable bytes.
// Input: the format text, a NUL, then up to 40 bytes of the variable, read as the kind that
// cf names; a text variable is a terminated buffer of 40 bytes.
#include "fuzz_input.h"
#include "routines.h"
#include "vio/vio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input input{data, size};
  char format[4096];
  input.text(format, sizeof format);
  if (asks_for_huge_output(format)) return -1;  // not worth keeping in the corpus
  alignas(8) unsigned char value[40];
  input.bytes(value, sizeof value);
  value[sizeof value - 1] = 0;

  const std::int8_t code = vio::internal::classify(format, nowhere());
  vio::internal::print_value(nowhere(), "value", value, format);
  if (code == vio::conv_float || code == vio::conv_double)
    vio::internal::fewest_decimals(value, format, nowhere());
  return 0;
}
