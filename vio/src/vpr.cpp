#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "c_locale.h"
#include "format_spec.h"
#include "number_layout.h"
#include "routines.h"
#include "text_buffer.h"
#include "variable.h"
#include "vio/vio.h"

// The printer is a pipeline: classify the format, lay the value's conversion out within it,
// convert, rewrite a real with an exponent in engineering form or group the digits, write.

namespace vio::internal {

namespace {

/// The value's place in the output: literal text before it, its conversion, literal text after.
struct layout {
  std::string_view before;
  format_spec spec;
  const char* after;
  bool complete;         // the format gave its own '%' conversion
  bool fewest_decimals;  // its precision is still to be found: a real's letters only
};

/// Whether a variable of `code` is handed over as the argument that a conversion reads: an
/// integer as any integer type, which the conversion narrows or widens as the C library would,
/// a real as either real type, a character and a text as themselves.
bool hands_over(std::int8_t code, argument reads) {
  switch (reads) {
    case argument::as_int:
    case argument::as_unsigned:
    case argument::as_long:
    case argument::as_unsigned_long:
    case argument::as_long_long:
    case argument::as_unsigned_long_long: return code >= conv_int8 && code <= conv_uint32;
    case argument::as_double:
    case argument::as_long_double: return is_real(code);
    case argument::as_character: return code == conv_char;
    case argument::as_text: return code == conv_text;
    case argument::none: return false;
  }
  return false;
}

/// Lays a format out around its conversion. A complete format keeps its own; a real's letters
/// become "%." with the fewest decimals (found later, if the conversion is needed), "l" for 64
/// bits and the conversion letter, followed by what follows that letter; other letters are read
/// as if a '%' preceded them. False when the format holds no conversion that fits the variable,
/// or more than one.
bool lay_out(std::int8_t code, const char* format, layout& laid) {
  const char* end = nullptr;
  laid = layout{};
  if (const char* start = find_conversion(format, laid.spec, end)) {
    laid.before = std::string_view(format, static_cast<std::size_t>(start - format));
    laid.after = end;
  } else if (is_real(code)) {
    const char* letter = first_real_letter(format);  // present: it made the code real
    laid.spec = format_spec{};  // a '%' that started no conversion may have left flags
    laid.spec.width = -1;
    laid.spec.precision = 0;
    laid.fewest_decimals = true;
    laid.spec.length[0] = code == conv_double ? 'l' : '\0';
    laid.spec.letter = *letter;
    laid.spec.reads = argument_read(laid.spec.length, laid.spec.letter);
    laid.after = letter + 1;
  } else {
    if ((end = parse_spec(format, laid.spec)) == nullptr) return false;
    laid.after = end;
  }
  format_spec second;
  const char* ignored = nullptr;
  return hands_over(code, laid.spec.reads) &&
         find_conversion(laid.after, second, ignored) == nullptr;
}

// Without a caller's width or precision the longest text is "%.10f" of the largest real: a sign,
// 309 integer digits, the point and ten decimals; room is kept for a separator per three
// characters. A caller's width or precision may ask for more: then the text is measured first
// and moves to the heap.
constexpr std::size_t longest_plain_text = 1 + (DBL_MAX_10_EXP + 1) + 1 + 10;
using value_text = text_buffer<longest_plain_text + longest_plain_text / 3>;

/// Converts into the text, with room left for the separators: exactly the characters that the
/// C library reports. False when it cannot convert or its size cannot be held.
template <class... Args>
bool convert(value_text& text, const char* format, Args... args) {
  const int n = std::snprintf(text.data, text.capacity + 1, format, args...);
  if (n < 0) return false;
  const auto size = static_cast<std::size_t>(n);
  if (size + size / 3 > text.capacity) {
    if (!text.reserve(size + size / 3)) return false;
    std::snprintf(text.data, text.capacity + 1, format, args...);
  }
  text.size = size;
  text.data[size] = '\0';
  return true;
}

/// The one place where a variable's contents become the argument that the conversion reads.
bool convert_variable(value_text& text, const contents& v, const format_spec& spec) {
  char format[rendered_capacity];
  render(spec, format);
  switch (spec.reads) {
    case argument::as_int:
    case argument::as_character: return convert(text, format, static_cast<int>(v.integer));
    case argument::as_unsigned: return convert(text, format, static_cast<unsigned>(v.integer));
    case argument::as_long: return convert(text, format, static_cast<long>(v.integer));
    case argument::as_unsigned_long:
      return convert(text, format, static_cast<unsigned long>(v.integer));
    case argument::as_long_long: return convert(text, format, static_cast<long long>(v.integer));
    case argument::as_unsigned_long_long:
      return convert(text, format, static_cast<unsigned long long>(v.integer));
    case argument::as_double: return convert(text, format, v.real);
    case argument::as_long_double: return convert(text, format, static_cast<long double>(v.real));
    case argument::as_text: return convert(text, format, v.text);
    case argument::none: return false;
  }
  return false;
}

// The digits of a search's text: the search's integers stay at or below 2^52, 16 digits, and
// room is kept for any 64-bit one; with a sign, a point and nine decimals they fit the text.
constexpr std::size_t longest_digits = 20;
static_assert(1 + longest_digits + 1 + 9 <= longest_plain_text);

/// The text that "%.*f" makes of a finite value from its digits, |value| x 10^decimals rounded
/// to an integer: a '-' whenever the sign bit is set (-0 and values that round to zero
/// included), the integer part, a zero when it has no digits, then a point and the decimals,
/// zeros first where the digits are fewer. A precision of zero writes no point.
void write_fixed(value_text& text, bool negative, std::uint64_t digits, int decimals) {
  char written[longest_digits];
  const char* const written_end = std::to_chars(written, written + longest_digits, digits).ptr;
  const int count = static_cast<int>(written_end - written);
  const int integer_digits = count > decimals ? count - decimals : 0;
  char* out = text.data;
  if (negative) *out++ = '-';
  if (integer_digits == 0) *out++ = '0';
  const char* from = written;
  for (; from < written + integer_digits; ++from) *out++ = *from;
  if (decimals > 0) {
    *out++ = '.';
    for (int zeros = decimals - (count - integer_digits); zeros > 0; --zeros) *out++ = '0';
    for (; from < written_end; ++from) *out++ = *from;
  }
  *out = '\0';
  text.size = static_cast<std::size_t>(out - text.data);
}

/// "%.*f" of a real with the decimals found for it: from the search's digits where it worked
/// them out, from the C library where it did not.
bool convert_fixed(value_text& text, double x, const decimals_found& found) {
  if (!found.has_digits) return convert(text, "%.*f", found.decimals, x);
  write_fixed(text, std::signbit(x), found.digits, found.decimals);
  return true;
}

/// The mantissa takes the fewest decimals as "f" would for a 32-bit real, "lf" for 64 bits, and
/// the text is what "%.*f E%d" makes of mantissa and exponent (the exponent written here).
bool convert_in_engineering_form(value_text& text, std::int8_t code, double x, trials how) {
  const engineering form = engineering_form(x, code == conv_float);
  const float narrow = static_cast<float>(form.mantissa);
  const decimals_found found = code == conv_float
                                   ? fewest_decimals(conv_float, 'f', &narrow, how)
                                   : fewest_decimals(conv_double, 'f', &form.mantissa, how);
  constexpr std::size_t exponent_room = 2 + 11;  // " E", a sign and ten digits
  if (!convert_fixed(text, form.mantissa, found) || !text.reserve(text.size + exponent_room))
    return false;
  char* end = text.data + text.size;
  *end++ = ' ';
  *end++ = 'E';
  end = std::to_chars(end, end + 11, form.exponent).ptr;
  *end = '\0';
  text.size = static_cast<std::size_t>(end - text.data);
  return true;
}

bool contains(std::string_view text, char one, char other) {
  for (const char c : text)
    if (c == one || c == other) return true;
  return false;
}

/// Literal text as a conversion would write it: "%%" as '%', a lone '%' as itself.
void write_literal(std::FILE* out, std::string_view literal) {
  for (std::size_t i = 0; i < literal.size(); ++i) {
    std::putc(literal[i], out);
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
  }
}

}  // namespace

void print_value(std::FILE* out, const char* name, const void* value, const char* format,
                 trials how) {
  const std::int8_t code = classify(format, out);
  layout laid;
  if (!is_kind(code) || !lay_out(code, format, laid)) {
    std::fputs("vpr ERROR\n", out);
    return;
  }
  const contents v = load(code, value);
  std::string_view after = laid.after;
  value_text text;
  // The engineering and line end tests look at the whole value text, literal text of the
  // format included: 'lf deg' sends 2.5 through the engineering form for its "deg".
  const auto whole_text_has = [&](char one, char other) {
    return contains(laid.before, one, other) || contains({text.data, text.size}, one, other) ||
           contains(after, one, other);
  };
  // A finite real's text with an 'e' or 'E' is replaced by its engineering form. When the
  // letters-only format makes that certain (its own letter e or E, or literal text such as
  // "deg"), the conversion with the fewest decimals would only be looked at, and is skipped.
  const bool finite_real = is_real(code) && std::isfinite(v.real);
  bool engineering =
      finite_real && laid.fewest_decimals &&
      (laid.spec.letter == 'e' || laid.spec.letter == 'E' || whole_text_has('e', 'E'));
  bool converted = true;
  if (!engineering) {
    if (laid.fewest_decimals) {
      // A letters-only format has no flags or width: with 'f' or 'F' and a finite value its
      // conversion is "%.*f" itself, and the search may already hold its digits.
      const decimals_found found = fewest_decimals(code, laid.spec.letter, value, how);
      laid.spec.precision = found.decimals;
      converted = found.has_digits ? convert_fixed(text, v.real, found)
                                   : convert_variable(text, v, laid.spec);
    } else {
      converted = convert_variable(text, v, laid.spec);
    }
    engineering = converted && finite_real && whole_text_has('e', 'E');
  }
  if (converted && engineering)
    converted = convert_in_engineering_form(text, code, v.real, how);
  else if (converted && code >= conv_int16)
    text.size = group_thousands(text.data, text.size);

  if (!converted) {
    std::fputs("vpr ERROR\n", out);
    return;
  }
  // The value text is written as "%s" writes a text: a character 0 ends it, and with it the
  // literal text that follows.
  std::size_t shown = 0;
  while (shown < text.size && text.data[shown] != '\0') ++shown;
  if (shown < text.size) {
    text.size = shown;
    after = {};
  }
  if (*name != '\0') std::fprintf(out, "%s = ", name);
  write_literal(out, laid.before);
  std::fwrite(text.data, 1, text.size, out);
  write_literal(out, after);
  if (is_one_of('\n', format) && !whole_text_has('\n', '\n')) std::putc('\n', out);
}

bool format_fits(std::int8_t code, const char* format) {
  layout laid;
  return is_kind(code) && lay_out(code, format, laid);
}

}  // namespace vio::internal

void vio::vpr(const char* name, const void* value, const char* format) {
  const locale_t previous = internal::enter_c_locale();
  internal::print_value(stdout, name, value, format);
  internal::leave_c_locale(previous);
}
