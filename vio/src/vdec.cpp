#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "c_locale.h"
#include "format_spec.h"
#include "routines.h"
#include "variable.h"
#include "vio/vio.h"

// A trial prints the value with i decimals and reads the text back; the first i whose text
// reads back to within 1e-9 of the value is the answer. Printing and reading cost a C library
// conversion each, so a trial is first worked out in double arithmetic: the text's digits are
// the integer n nearest to |value| x 10^shift, and the text reads back as n x 10^-shift
// correctly rounded, which one IEEE multiplication or division by an exact power of ten gives
// bit for bit. Only where n is in doubt (near a tie, or a product that a double cannot hold)
// does the trial print and read its text.
static_assert(FLT_EVAL_METHOD == 0, "the filter needs each double operation rounded once");

namespace vio::internal {

namespace {

// A trial text round-trips when it reads back to within this absolute distance of the value.
constexpr double tolerance = 1e-9;
// __builtin_bit_cast: std::bit_cast without <bit>, which the page's C++ library (Emscripten
// 3.1.6) lacks.
static_assert(__builtin_bit_cast(std::uint64_t, tolerance) == 0x3E112E0BE826D695);

// The longest trial text is "%.9f" of the largest real: a sign, 309 integer digits, the point
// and nine decimals. The 'e' and 'g' forms are far shorter.
constexpr std::size_t trial_capacity = 1 + (DBL_MAX_10_EXP + 1) + 1 + 9 + 1;

// Shifts from -22 to 22, where 10^|shift| is exactly a double.
constexpr int widest_shift = 22;
constexpr int shifts = 2 * widest_shift + 1;

struct shift_table {
  double power[widest_shift + 1];  // 10^k, exact
  double scale[shifts];            // 10^shift: exact from 0 up, correctly rounded below
  double tolerance[shifts];        // the tolerance x 10^shift, correctly rounded
};

constexpr shift_table make_shift_table() {
  shift_table t{};
  double power = 1;
  for (int k = 0; k <= widest_shift; ++k, power *= 10) {
    t.power[k] = power;
    t.scale[widest_shift + k] = power;
    t.scale[widest_shift - k] = 1 / power;
    t.tolerance[widest_shift + k] = tolerance * power;
    t.tolerance[widest_shift - k] = tolerance / power;
  }
  return t;
}
constexpr shift_table table = make_shift_table();

// The least double at or above 10^k for k from -9 to 23: a double a lies in decade k, that is
// floor(log10 a) = k, exactly when decade_floors[k + 9] <= a < decade_floors[k + 10].
constexpr int lowest_decade = -9;
// clang-format off
constexpr double decade_floors[] = {
    0x1.12e0be826d695p-30, 0x1.5798ee2308c3ap-27, 0x1.ad7f29abcaf49p-24, 0x1.0c6f7a0b5ed8ep-20,
    0x1.4f8b588e368f1p-17, 0x1.a36e2eb1c432dp-14, 0x1.0624dd2f1a9fcp-10, 0x1.47ae147ae147bp-7,
    0x1.999999999999ap-4,  0x1p+0,                0x1.4p+3,              0x1.9p+6,
    0x1.f4p+9,             0x1.388p+13,           0x1.86ap+16,           0x1.e848p+19,
    0x1.312dp+23,          0x1.7d784p+26,         0x1.dcd65p+29,         0x1.2a05f2p+33,
    0x1.74876e8p+36,       0x1.d1a94a2p+39,       0x1.2309ce54p+43,      0x1.6bcc41e9p+46,
    0x1.c6bf52634p+49,     0x1.1c37937e08p+53,    0x1.6345785d8ap+56,    0x1.bc16d674ec8p+59,
    0x1.158e460913dp+63,   0x1.5af1d78b58c4p+66,  0x1.b1ae4d6e2ef5p+69,  0x1.0f0cf064dd592p+73,
    0x1.52d02c7e14af7p+76};
// clang-format on
constexpr int highest_decade = lowest_decade + int(sizeof decade_floors / sizeof(double)) - 2;
constexpr int no_decade = -1000;

/// One search: the value, as the trials print it and as they compare it.
struct search {
  std::int8_t code;
  char letter;       // the conversion letter, the first of e E f F g G
  float narrow;      // a 32-bit value (code 8)
  double wide;       // the value as printed: a 32-bit one widened exactly
  double magnitude;  // |wide|
  bool fixed;        // 'f' or 'F': the text has so many decimals, not significant digits
  int decade;        // floor(log10 magnitude) where the table holds it, for 'e' and 'g'
  double unit;       // the relative slack of a certain failure (see filtered_trial)
};

/// Whether the floating-point unit rounds to nearest, told by arithmetic rather than by a call
/// (fegetround costs more than a whole trial): 1 plus three quarters of its last place rounds
/// up, and -1 minus as much rounds down, only then.
bool rounds_to_nearest() {
  volatile double three_quarters_of_last_place = 0x1.8p-53;
  const double last_place = three_quarters_of_last_place;
  return 1 + last_place == 1 + 0x1p-52 && -1 - last_place == -1 - 0x1p-52;
}

int decade_of(double magnitude) {
  if (!(magnitude >= decade_floors[0]) || !(magnitude < decade_floors[highest_decade + 10]))
    return no_decade;
  // log10(2) times the binary exponent is within one of the decade; the table settles it.
  const int binary_exponent =
      static_cast<int>(__builtin_bit_cast(std::uint64_t, magnitude) >> 52) - 1023;
  int k = static_cast<int>(std::floor(binary_exponent * 0.30102999566398120));
  if (k < lowest_decade) k = lowest_decade;
  if (k > highest_decade) k = highest_decade;
  while (magnitude < decade_floors[k - lowest_decade]) --k;
  while (magnitude >= decade_floors[k - lowest_decade + 1]) ++k;
  return k;
}

/// The definition's own comparison: a 32-bit value is compared in its own width, the text
/// reproducing it when it reads back to the same 32-bit real.
bool reproduces(const search& s, double back) {
  const double miss = s.code == conv_float ? s.narrow - static_cast<float>(back) : s.wide - back;
  return std::fabs(miss) < tolerance;
}

/// The trial as defined: the value printed with the trial format and read back.
bool plain_trial(const search& s, int decimals) {
  // "%.0lf", "%.3e", ...: "l" for 64 bits only.
  char format[] = {'%', '.', static_cast<char>('0' + decimals), 'l', s.letter, '\0'};
  if (s.code != conv_double) {
    format[3] = s.letter;
    format[4] = '\0';
  }
  char text[trial_capacity];
  // Only these two conversions depend on the locale, and a filtered search mostly needs neither.
  const locale_t previous = enter_c_locale();
  std::snprintf(text, sizeof text, format, s.wide);
  const double back = std::strtod(text, nullptr);
  leave_c_locale(previous);
  return reproduces(s, back);
}

enum class verdict { passes, fails, unsure };

/// The trial worked out in double arithmetic for a finite value; unsure where the error
/// bounds leave it open. When the verdict of an 'f' or 'F' trial rests on the text's digits,
/// they are left in `digits`: away from a tie the rounding of y cannot move n, so n is
/// |value| x 10^decimals rounded to the nearest integer exactly, as the C library rounds it.
verdict filtered_trial(const search& s, int decimals, double& digits) {
  int shift = decimals;  // the text's digits are |value| x 10^shift rounded to an integer
  if (s.fixed) {
    if (s.magnitude >= 0x1p52) return reproduces(s, s.wide) ? verdict::passes : verdict::fails;
  } else {
    // With 'e' and 'g' the text is the value to so many significant digits, and so off by at
    // most half the value: below the tolerance every text reproduces it.
    if (s.magnitude < tolerance) return verdict::passes;
    if (s.decade == no_decade) return verdict::unsure;
    const bool general = s.letter == 'g' || s.letter == 'G';  // %.0g is %.1g, and %.ig %.(i-1)e
    shift = (general && decimals > 0 ? decimals - 1 : decimals) - s.decade;
    if (shift > widest_shift || shift < -widest_shift) return verdict::unsure;
  }
  // y is |value| x 10^shift with a relative error of at most 2^-52 (one or two roundings).
  const double y = s.magnitude * table.scale[widest_shift + shift];
  if (!(y < 0x1p52)) return verdict::unsure;
  const double n = (y + 0x1p52) - 0x1p52;  // the nearest integer, ties to even
  const double off = std::fabs(y - n);     // exact

  // Certain failure: the text lies further from the value than the tolerance even after the
  // roundings between them, allowed for many times over: of y, of the text's value to a
  // double (2^-53 relative), and for a 32-bit value of that value to 32 bits and of the 32-bit
  // difference (2^-24 each). Shift-scaled, the tolerance is tolerance x 10^shift. A trial not
  // certain to fail is judged exactly below, so the slack costs no accuracy.
  if (off - (2 * y + 1) * s.unit > table.tolerance[widest_shift + shift] * (1 + s.unit))
    return verdict::fails;
  // Near a tie the rounding of y may have moved n: only the exact digits tell.
  if (0.5 - off <= y * 0x1p-50) return verdict::unsure;
  // The text's value, correctly rounded as strtod reads it.
  const double read = shift >= 0 ? n / table.power[shift] : n * table.power[-shift];
  if (s.fixed) digits = n;
  return reproduces(s, std::copysign(read, s.wide)) ? verdict::passes : verdict::fails;
}

}  // namespace

decimals_found fewest_decimals(std::int8_t code, char letter, const void* value, trials how) {
  search s{};
  s.code = code;
  s.letter = letter;
  if (code == conv_float) {
    s.narrow = static_cast<float>(load(conv_float, value).real);
    s.wide = s.narrow;
  } else {
    s.wide = load(conv_double, value).real;
  }
  // "inf" and "nan" never read back closer than a NaN.
  if (!std::isfinite(s.wide)) return {10, false, 0};
  s.magnitude = std::fabs(s.wide);
  s.fixed = letter == 'f' || letter == 'F';
  s.unit = code == conv_float ? 0x1p-20 : 0x1p-48;
  // The filter reasons in the default rounding, to nearest, as the C library then converts.
  if (how == trials::filtered && !rounds_to_nearest()) how = trials::plain;
  s.decade = s.fixed || how == trials::plain ? no_decade : decade_of(s.magnitude);

  for (int decimals = 0; decimals <= 9; ++decimals) {
    double digits = -1;  // none until a filtered trial works them out
    const verdict v =
        how == trials::filtered ? filtered_trial(s, decimals, digits) : verdict::unsure;
    if (v == verdict::passes && digits >= 0)
      return {decimals, true, static_cast<std::uint64_t>(digits)};
    if (v == verdict::passes || (v == verdict::unsure && plain_trial(s, decimals)))
      return {decimals, false, 0};
  }
  return {10, false, 0};
}

int fewest_decimals(const void* value, const char* format, std::FILE* out, trials how) {
  const std::int8_t code = classify(format, out);
  const char* letter = first_real_letter(format);
  return letter == nullptr ? 10 : fewest_decimals(code, *letter, value, how).decimals;
}

}  // namespace vio::internal

int vio::vdec(const void* value, const char* format) {
  return internal::fewest_decimals(value, format, stdout);
}
