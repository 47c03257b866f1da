// The one typed load and store of a caller's variable, through an untyped pointer, with the
// width that its conversion code gives whatever the platform's own types are.
#ifndef VIO_SRC_VARIABLE_H
#define VIO_SRC_VARIABLE_H

#include <cstdint>

namespace vio::internal {

/// What a variable holds, in the widest form of its kind: integers with all their bits, reals in
/// 64 bits (a 32-bit real widens exactly), a text by its address.
struct contents {
  std::int64_t integer;
  double real;
  const char* text;
};

/// Whether the code names one of the ten kinds.
bool is_kind(std::int8_t code);

/// Whether the code names a 32- or 64-bit real.
bool is_real(std::int8_t code);

/// Reads the variable: integers sign- or zero-extended, a 32-bit real widened to 64 bits.
/// Requires is_kind(code).
contents load(std::int8_t code, const void* variable);

/// Writes the variable: an integer keeps its lowest bits, two's complement, and a real is
/// rounded to 32 bits for code 8. A text is copied by the prompter itself and never stored
/// here. Requires is_kind(code).
void store(std::int8_t code, void* variable, const contents& v);

}  // namespace vio::internal

#endif  // VIO_SRC_VARIABLE_H
