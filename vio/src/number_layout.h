// How a converted number is laid out: the engineering form and the thousands separators.
#ifndef VIO_SRC_NUMBER_LAYOUT_H
#define VIO_SRC_NUMBER_LAYOUT_H

#include <cstddef>

namespace vio::internal {

/// A real as mantissa x 10^exponent.
struct engineering {
  double mantissa;
  int exponent;
};

/// The engineering form of a finite x: the exponent a multiple of three, reached by moving it
/// only down from floor(log10 |x|), so that |mantissa| is at least 1 and, unless log10 came out
/// just below a whole number, below 1000. For a 32-bit real (`narrow`) the mantissa is rounded
/// to 32 bits after every step. Zero of either sign is 0 E0; subnormals scale without overflow.
engineering engineering_form(double x, bool narrow);

/// Puts ',' between the digits of the integer part of the number in `text` (`size`
/// characters, then a zero character), in threes from its end: the last '.' or, without one,
/// just after the last digit. A separator only goes where the character before it is a digit.
/// Requires room for size + size / 3 characters and the zero; returns the new size. One pass.
std::size_t group_thousands(char* text, std::size_t size);

}  // namespace vio::internal

#endif  // VIO_SRC_NUMBER_LAYOUT_H
