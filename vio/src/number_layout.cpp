#include "number_layout.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vio::internal {

namespace {

/// Scales |x| by 10^-e in double precision; for the subnormals 10^-e overflows (e below
/// -308), so they are scaled in two steps.
double scale_by_ten(double magnitude, int exponent) {
  int shift = -exponent;
  if (shift > DBL_MAX_10_EXP) {
    magnitude *= std::pow(10.0, shift - DBL_MAX_10_EXP);
    shift = DBL_MAX_10_EXP;
  }
  return magnitude * std::pow(10.0, shift);
}

/// `Real` is the variable's width: a 32-bit mantissa is rounded to 32 bits after every step.
template <class Real>
engineering form_in(Real x) {
  if (x == 0) return {0.0, 0};
  const double magnitude = std::fabs(x);
  int e = static_cast<std::int16_t>(std::floor(std::log10(magnitude)));  // -324 to 308
  Real m = static_cast<Real>(scale_by_ten(magnitude, e));
  while (e % 3 != 0 || m < 1) {
    m = static_cast<Real>(m * 10.0);
    e -= 1;
  }
  m = static_cast<Real>(x > 0 ? m : -m);
  return {m, e};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

engineering engineering_form(double x, bool narrow) {
  return narrow ? form_in(static_cast<float>(x)) : form_in(x);
}

std::size_t group_thousands(char* text, std::size_t size) {
  // The end of the integer part: the last '.', or just after the last digit.
  std::size_t point = size;
  while (point > 0 && text[point - 1] != '.') --point;
  std::size_t end = point > 0 ? point - 1 : size;
  if (point == 0)
    while (end > 0 && !is_digit(text[end - 1])) --end;

  // Separators go at end - 3, end - 6, ... wherever a digit stands just before.
  std::size_t count = 0;
  for (std::size_t p = end; p > 3;) {
    p -= 3;
    if (is_digit(text[p - 1])) ++count;
  }
  if (count == 0) return size;

  // Each character moves once, from the end backwards, by the separators still to its left.
  std::memmove(text + end + count, text + end, size - end + 1);
  std::size_t moved_from = end;
  std::size_t shift = count;
  for (std::size_t p = end; shift > 0;) {
    p -= 3;
    if (!is_digit(text[p - 1])) continue;
    std::memmove(text + p + shift, text + p, moved_from - p);
    text[p + shift - 1] = ',';
    --shift;
    moved_from = p;
  }
  return size + count;
}

}  // namespace vio::internal
