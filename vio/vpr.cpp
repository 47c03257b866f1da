#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "vio/vio.h"

namespace vio {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading the caller's variable

/// The caller's variable, read with the width of its code: integers sign- or zero-extended,
/// a 32-bit real widened (exactly) to 64 bits, a text by its address.
struct variable {
  std::int64_t integer;
  double real;
  const char* text;
};

template <class T>
T read_as(const void* value) {
  T result;
  std::memcpy(&result, value, sizeof result);  // the caller's variable need not be aligned
  return result;
}

variable load(std::int8_t code, const void* value) {
  variable v{};
  switch (code) {
    case conv_char:
    case conv_int8: v.integer = read_as<std::int8_t>(value); break;
    case conv_uint8: v.integer = read_as<std::uint8_t>(value); break;
    case conv_int16: v.integer = read_as<std::int16_t>(value); break;
    case conv_uint16: v.integer = read_as<std::uint16_t>(value); break;
    case conv_int32: v.integer = read_as<std::int32_t>(value); break;
    case conv_uint32: v.integer = read_as<std::uint32_t>(value); break;
    case conv_float: v.real = read_as<float>(value); break;
    case conv_double: v.real = read_as<double>(value); break;
    case conv_text: v.text = static_cast<const char*>(value); break;
    default: break;  // vpr has reported the code before it reads anything
  }
  return v;
}

bool is_real(std::int8_t code) { return code == conv_float || code == conv_double; }

// ---------------------------------------------------------------------------------------------
// The one conversion of a format text

constexpr char flag_letters[] = "-+ #0";
constexpr char length_letters[] = "hlLqjztZ";
constexpr char conversion_letters[] = "diouxXeEfFgGaAcspnCSm";
constexpr char real_letters[] = "eEfFgG";

/// A conversion specification as the C library reads it: '%', flags, width, precision, length
/// modifier and conversion letter.
struct conversion_spec {
  unsigned flags;  // bit i set when flag_letters[i] is present
  int width;       // -1 when absent
  int precision;   // -1 when absent
  char length[3];  // "", "h", "hh", "l", "ll", "L", ... as written
  char letter;
  bool from_argument;  // a '*' width or precision, which would read an argument not passed
  bool unusable;       // a width or precision beyond int, or a length of more than two letters
};

/// Reads a width or precision: digits, or '*'.
const char* parse_count(const char* s, int& count, conversion_spec& spec) {
  if (*s == '*') {
    spec.from_argument = true;
    return s + 1;
  }
  if (*s < '0' || *s > '9') return s;
  long long n = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    n = n * 10 + (*s - '0');
    if (n > INT_MAX) {
      spec.unusable = true;
      n = INT_MAX;
    }
  }
  count = static_cast<int>(n);
  return s;
}

/// Parses the specification that follows a '%'; the end of it, or nullptr when the text there
/// is no conversion (then the '%' is literal text).
const char* parse_spec(const char* s, conversion_spec& spec) {
  spec = conversion_spec{};
  spec.width = spec.precision = -1;
  for (; *s != '\0' && std::strchr(flag_letters, *s) != nullptr; ++s)
    spec.flags |= 1u << (std::strchr(flag_letters, *s) - flag_letters);
  s = parse_count(s, spec.width, spec);
  if (*s == '.') {
    spec.precision = 0;  // a lone '.' is precision zero
    s = parse_count(s + 1, spec.precision, spec);
  }
  const std::size_t length = std::strspn(s, length_letters);
  if (length < sizeof spec.length)
    std::memcpy(spec.length, s, length);
  else
    spec.unusable = true;
  s += length;
  if (*s == '\0' || std::strchr(conversion_letters, *s) == nullptr) return nullptr;
  spec.letter = *s;
  return s + 1;
}

/// The first '%' of `text` that starts a conversion, with its specification and end; "%%" and a
/// '%' that starts none are literal text.
const char* find_conversion(const char* text, conversion_spec& spec, const char*& end) {
  for (const char* p = std::strchr(text, '%'); p != nullptr; p = std::strchr(p, '%')) {
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    if ((end = parse_spec(p + 1, spec)) != nullptr) return p;
    ++p;
  }
  return nullptr;
}

/// Whether the conversion takes exactly the argument that the code's variable is passed as.
bool fits(std::int8_t code, const conversion_spec& spec) {
  if (spec.from_argument || spec.unusable) return false;
  const std::string_view length = spec.length;
  const auto letter_in = [&spec](const char* letters) {
    return std::strchr(letters, spec.letter) != nullptr;
  };
  switch (code) {
    case conv_char: return spec.letter == 'c' && length.empty();
    case conv_text: return spec.letter == 's' && length.empty();
    case conv_float:
    case conv_double:
      return letter_in(real_letters) && (length.empty() || length == "l" || length == "L");
    default:
      return letter_in("diu") &&
             (length.empty() || length == "hh" || length == "h" || length == "l" || length == "ll");
  }
}

/// The value's place in the output: literal text before it, its conversion, literal text after.
struct layout {
  std::string_view before;
  conversion_spec spec;
  const char* after;
};

/// Lays out a format text around its conversion. A complete format keeps its own; a real's
/// letters become "%." with the fewest decimals, "l" for 64 bits and the conversion letter,
/// followed by what follows that letter; other letters are read as if a '%' preceded them.
/// False when the format holds no conversion that fits the variable, or more than one.
bool lay_out(std::int8_t code, const void* value, const char* format, layout& out) {
  const char* end = nullptr;
  if (const char* start = find_conversion(format, out.spec, end)) {
    out.before = std::string_view(format, static_cast<std::size_t>(start - format));
    out.after = end;
  } else if (is_real(code)) {
    const char* letter = std::strpbrk(format, real_letters);  // present: cf made it a real
    out.spec = conversion_spec{};
    out.spec.width = -1;
    out.spec.precision = vdec(value, format);
    out.spec.length[0] = code == conv_double ? 'l' : '\0';
    out.spec.letter = *letter;
    out.before = {};
    out.after = letter + 1;
  } else {
    if ((end = parse_spec(format, out.spec)) == nullptr) return false;
    out.before = {};
    out.after = end;
  }
  conversion_spec second;
  const char* ignored = nullptr;
  return fits(code, out.spec) && find_conversion(out.after, second, ignored) == nullptr;
}

// '%', five flags, two counts of up to ten digits, '.', two length letters, the letter, the end.
constexpr std::size_t format_capacity = 1 + 5 + 10 + 1 + 10 + 2 + 1 + 1;

/// Writes the specification back as a format of its own, keeping only the flags and precision
/// that the letter defines ('#' means nothing to 'd', a sign nothing to 'c', 's' or 'u', a
/// precision nothing to 'c'), so that the conversion is defined for every text it came from.
void render(const conversion_spec& spec, char (&format)[format_capacity]) {
  const bool real = std::strchr(real_letters, spec.letter) != nullptr;
  const char* allowed = real                                        ? "-+ #0"
                        : spec.letter == 'u'                        ? "-0"
                        : std::strchr("di", spec.letter) != nullptr ? "-+ 0"
                                                                    : "-";
  char* out = format;
  char* const last = format + format_capacity - 1;
  *out++ = '%';
  for (int i = 0; flag_letters[i] != '\0'; ++i)
    if ((spec.flags & (1u << i)) != 0 && std::strchr(allowed, flag_letters[i]) != nullptr)
      *out++ = flag_letters[i];
  if (spec.width >= 0) out = std::to_chars(out, last, spec.width).ptr;
  if (spec.precision >= 0 && spec.letter != 'c') {
    *out++ = '.';
    out = std::to_chars(out, last, spec.precision).ptr;
  }
  for (const char* l = spec.length; *l != '\0'; ++l) *out++ = *l;
  *out++ = spec.letter;
  *out = '\0';
}

// ---------------------------------------------------------------------------------------------
// The value text

// Without a caller's width or precision the longest text is "%.10f" of the largest real: a sign,
// 309 integer digits, the point and ten decimals. Room is kept for a separator per three
// characters. A caller's width or precision may ask for more: then the text is measured first
// and held on the heap.
constexpr std::size_t longest_plain_text = 1 + (DBL_MAX_10_EXP + 1) + 1 + 10;
constexpr std::size_t local_text_capacity = longest_plain_text + longest_plain_text / 3 + 1;

/// The converted value, separators included.
struct value_text {
  char local[local_text_capacity];
  char* data;
  std::size_t size;
  std::size_t capacity;
  char* heap;
};

void start(value_text& text) {
  text.data = text.local;
  text.size = 0;
  text.capacity = sizeof text.local;
  text.local[0] = '\0';
  text.heap = nullptr;
}

// A text that never grew never calls free: each libc function called costs its binding.
void release(value_text& text) {
  if (text.heap != nullptr) std::free(text.heap);
}

/// Converts into the text, with room for the separators; false when the C library cannot
/// convert it or its size cannot be held.
template <class... Args>
bool convert(value_text& text, const char* format, Args... args) {
  const int n = std::snprintf(text.data, text.capacity, format, args...);
  if (n < 0) return false;
  const std::size_t size = static_cast<std::size_t>(n);
  const std::size_t needed = size + size / 3 + 1;
  if (needed > text.capacity) {
    char* grown = static_cast<char*>(std::malloc(needed));
    if (grown == nullptr) return false;
    std::free(text.heap);
    text.heap = text.data = grown;
    text.capacity = needed;
    std::snprintf(text.data, text.capacity, format, args...);
  }
  text.size = size;
  return true;
}

bool convert_variable(value_text& text, std::int8_t code, const variable& v,
                      const conversion_spec& spec) {
  char format[format_capacity];
  render(spec, format);
  const std::string_view length = spec.length;
  const bool is_signed = spec.letter != 'u';
  switch (code) {
    case conv_text: return convert(text, format, v.text);
    case conv_char: return convert(text, format, static_cast<int>(v.integer));
    case conv_float:
    case conv_double:
      return length == "L" ? convert(text, format, static_cast<long double>(v.real))
                           : convert(text, format, v.real);
    default:
      // Widened (or, as the C library would, narrowed) to the type the length modifier names.
      if (length == "ll")
        return is_signed ? convert(text, format, static_cast<long long>(v.integer))
                         : convert(text, format, static_cast<unsigned long long>(v.integer));
      if (length == "l")
        return is_signed ? convert(text, format, static_cast<long>(v.integer))
                         : convert(text, format, static_cast<unsigned long>(v.integer));
      return is_signed ? convert(text, format, static_cast<int>(v.integer))
                       : convert(text, format, static_cast<unsigned>(v.integer));
  }
}

// ---------------------------------------------------------------------------------------------
// Engineering form

/// A real as m x 10^e with e a multiple of three and m at least 1.
struct engineering {
  double mantissa;
  int exponent;
};

/// Scales |x| by 10^-e in double precision; for the subnormals 10^-e overflows (e below -308),
/// so they are scaled in two steps.
double scale_by_ten(double magnitude, int exponent) {
  int shift = -exponent;
  if (shift > DBL_MAX_10_EXP) {
    magnitude *= std::pow(10.0, shift - DBL_MAX_10_EXP);
    shift = DBL_MAX_10_EXP;
  }
  return magnitude * std::pow(10.0, shift);
}

/// The exponent only moves down, to a multiple of three, so the mantissa ends at least 1 and,
/// unless log10 came out just below a whole number, below 1000. `Real` is the variable's width:
/// a 32-bit mantissa is rounded to 32 bits after every step. Zero has no logarithm and is 0 E0.
template <class Real>
engineering to_engineering(Real x) {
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

bool rewrite_in_engineering_form(value_text& text, std::int8_t code, double x) {
  int decimals = 0;
  engineering form{};
  if (code == conv_float) {
    form = to_engineering(static_cast<float>(x));
    const float mantissa = static_cast<float>(form.mantissa);
    decimals = vdec(&mantissa, "f");
  } else {
    form = to_engineering(x);
    decimals = vdec(&form.mantissa, "lf");
  }
  return convert(text, "%.*f E%d", decimals, form.mantissa, form.exponent);
}

// ---------------------------------------------------------------------------------------------
// Thousands separators

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Puts ',' between the digits of the integer part, in threes from its end: the last '.' or,
/// without one, just after the last digit. A sign, blank or any other non-digit never gets one.
void group_thousands(value_text& text) {
  const char* point = std::strrchr(text.data, '.');
  std::size_t end = point != nullptr ? static_cast<std::size_t>(point - text.data) : text.size;
  if (point == nullptr)
    while (end > 0 && !is_digit(text.data[end - 1])) --end;
  for (std::size_t p = end; p > 3;) {
    p -= 3;
    if (!is_digit(text.data[p - 1])) continue;
    std::memmove(text.data + p + 1, text.data + p, text.size - p + 1);
    text.data[p] = ',';
    ++text.size;
  }
}

// ---------------------------------------------------------------------------------------------
// Writing

/// Literal text as a conversion would write it: "%%" as '%', a lone '%' as itself.
void write_literal(std::string_view literal) {
  for (std::size_t i = 0; i < literal.size(); ++i) {
    std::putchar(literal[i]);
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
  }
}

bool contains(std::string_view text, const char* letters) {
  return text.find_first_of(letters) != std::string_view::npos;
}

void report() { std::fputs("vpr ERROR\n", stdout); }

}  // namespace

void vpr(const char* name, const void* value, const char* format) {
  const std::int8_t code = cf(format);
  layout out{};
  if (code < conv_char || code > conv_double || !lay_out(code, value, format, out)) {
    report();
    return;
  }
  const variable v = load(code, value);
  const std::string_view after = out.after;
  value_text text;
  start(text);
  // The engineering test and the line end test look at the whole value text, literal text of
  // the format included: 'lf deg' sends 2.5 through the engineering form for its "deg".
  const auto whole_text_has = [&](const char* letters) {
    return contains(out.before, letters) || contains({text.data, text.size}, letters) ||
           contains(after, letters);
  };

  bool converted = convert_variable(text, code, v, out.spec);
  if (converted && is_real(code) && std::isfinite(v.real) && whole_text_has("eE"))
    converted = rewrite_in_engineering_form(text, code, v.real);
  else if (converted && code >= conv_int16)
    group_thousands(text);

  if (converted) {
    if (*name != '\0') std::printf("%s = ", name);
    write_literal(out.before);
    std::fputs(text.data, stdout);
    write_literal(after);
    if (std::strchr(format, '\n') != nullptr && !whole_text_has("\n")) std::putchar('\n');
  } else {
    report();
  }
  release(text);
}

}  // namespace vio
