#include "format_spec.h"

#include <charconv>
#include <climits>
#include <cstring>

#include "vio/vio.h"

namespace vio::internal {

namespace {

constexpr char flag_letters[] = "-+ #0";
constexpr char length_letters[] = "hlLqjztZ";
// ISO C's letters only: glibc's %m, %C and %S are literal text here.
constexpr char conversion_letters[] = "diouxXfFeEgGaAcspn";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Reads a width or precision: digits, or '*'.
const char* parse_count(const char* s, int& count, format_spec& spec) {
  if (*s == '*') {
    spec.from_argument = true;
    return s + 1;
  }
  if (!is_digit(*s)) return s;
  long long n = 0;
  for (; is_digit(*s); ++s) {
    n = n * 10 + (*s - '0');
    if (n > INT_MAX) {
      spec.unusable = true;
      n = INT_MAX;
    }
  }
  count = static_cast<int>(n);
  return s;
}

}  // namespace

const char* parse_spec(const char* text, format_spec& spec) {
  spec = format_spec{};
  spec.width = spec.precision = -1;
  const char* s = text;
  for (; *s != '\0' && is_one_of(*s, flag_letters); ++s)
    for (unsigned i = 0; flag_letters[i] != '\0'; ++i)
      if (flag_letters[i] == *s) spec.flags |= 1u << i;
  s = parse_count(s, spec.width, spec);
  if (*s == '.') {
    spec.precision = 0;  // a lone '.' is precision zero
    s = parse_count(s + 1, spec.precision, spec);
  }
  std::size_t length = 0;
  while (s[length] != '\0' && is_one_of(s[length], length_letters)) ++length;
  if (length < sizeof spec.length)
    std::memcpy(spec.length, s, length);
  else
    spec.unusable = true;
  s += length;
  if (*s == '\0' || !is_one_of(*s, conversion_letters)) return nullptr;
  spec.letter = *s;
  return s + 1;
}

const char* find_conversion(const char* text, format_spec& spec, const char*& end) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;  // "%%": literal, and so is the second '%'
      continue;
    }
    if ((end = parse_spec(p + 1, spec)) != nullptr) return p;
  }
  return nullptr;
}

bool fits(std::int8_t code, const format_spec& spec) {
  if (spec.from_argument || spec.unusable) return false;
  const bool no_length = has_length(spec, "");
  switch (code) {
    case conv_char: return spec.letter == 'c' && no_length;
    case conv_text: return spec.letter == 's' && no_length;
    case conv_float:
    case conv_double:
      return is_real_letter(spec.letter) &&
             (no_length || has_length(spec, "l") || has_length(spec, "L"));
    default:
      return (spec.letter == 'd' || spec.letter == 'i' || spec.letter == 'u') &&
             (no_length || has_length(spec, "hh") || has_length(spec, "h") ||
              has_length(spec, "l") || has_length(spec, "ll"));
  }
}

void render(const format_spec& spec, char (&format)[rendered_capacity]) {
  const char* allowed = is_real_letter(spec.letter)                ? "-+ #0"
                        : spec.letter == 'u'                       ? "-0"
                        : spec.letter == 'd' || spec.letter == 'i' ? "-+ 0"
                                                                   : "-";
  char* out = format;
  char* const last = format + rendered_capacity - 1;
  *out++ = '%';
  if (spec.flags != 0)
    for (int i = 0; flag_letters[i] != '\0'; ++i)
      if ((spec.flags & (1u << i)) != 0 && is_one_of(flag_letters[i], allowed))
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

}  // namespace vio::internal
