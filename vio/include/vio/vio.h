// vio: console value input and output.
//
// A format text names the kind of a caller's variable in the manner of a formatted-output
// conversion, either complete ("%8.2lf") or as the letters after the '%' ("d", "lf"), and may
// carry literal text after the value ("lf deg"). The routines read or write the variable through
// an untyped pointer with the width that the format's conversion code gives, whatever the
// platform's own integer types are. Everything goes through C stdio on standard output and
// standard input, so a caller mixing printf and vpr sees its lines in order.
#ifndef VIO_VIO_H
#define VIO_VIO_H

#include <cstdint>

namespace vio {

/// Conversion codes: the kind and width of the variable that a format text names.
enum conversion : std::int8_t {
  conv_char = 0,    ///< one character, 8 bits ('c')
  conv_text = 1,    ///< a text of at most 39 characters and its end mark ('s')
  conv_int8 = 2,    ///< 8-bit signed integer ('hd', 'hi')
  conv_uint8 = 3,   ///< 8-bit unsigned integer ('hu')
  conv_int16 = 4,   ///< 16-bit signed integer ('d', 'i')
  conv_uint16 = 5,  ///< 16-bit unsigned integer ('u')
  conv_int32 = 6,   ///< 32-bit signed integer ('ld', 'li')
  conv_uint32 = 7,  ///< 32-bit unsigned integer ('lu')
  conv_float = 8,   ///< 32-bit IEEE 754 real ('e', 'f', 'g' and their capitals)
  conv_double = 9,  ///< 64-bit IEEE 754 real ('le', 'lf', 'lg', 'Lf')
};

/// Classifies a format text by the letters it contains; a negative result names no kind and
/// writes the line "cf ERROR".
std::int8_t cf(const char* format);

/// Fewest decimals, 0 to 9, at which the real at `value` prints and reads back to within 1e-9
/// with the format's conversion letter; 10 when none does or the format has no such letter.
int vdec(const void* value, const char* format);

/// Writes "name = " (when the name is not empty) and the variable at `value` as the format says,
/// with fewest decimals, engineering form and thousands separators; writes the line "vpr ERROR"
/// instead when the format names no kind or a conversion that does not fit the variable.
void vpr(const char* name, const void* value, const char* format);

/// Prompts "name [default units] ? ", reads one answer line and stores its value, or the default
/// when the line holds none; writes the line "VIN ERROR" and reads nothing when the format names
/// no kind. A text target (code 1) must have room for 39 characters and its end mark.
void vin(const char* name, void* target, const char* format, double def, const char* units);

}  // namespace vio

#endif  // VIO_VIO_H
