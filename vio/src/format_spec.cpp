#include "format_spec.h"

#include <charconv>
#include <climits>

namespace vio::internal {

namespace {

constexpr char flag_letters[] = "-+ #0";
constexpr char length_letters[] = "hlLqjztZ";
// ISO C's letters only: glibc's %m, %C and %S are literal text here.
constexpr char conversion_letters[] = "diouxXfFeEgGaAcspn";

// The rules of a conversion specification in one table, as musl's vfprintf keeps them. Its
// columns are the letters that read their argument alike, with the flags and the precision that
// mean something to them (any other is left out, where the C library's behaviour would be
// undefined); its rows are the length modifiers, with what each column's letters then read. The
// other ISO C letters (o x X a A p n) and the other lengths read nothing that vio passes.
struct letter_column {
  const char* letters;
  const char* flags;
  bool precision;
};
constexpr letter_column columns[] = {
    {"di", "-+ 0", true},                          // '#' means nothing to them
    {"u", "-0", true},                             // nor a sign
    {"eEfFgG", "-+ #0", true}, {"c", "-", false},  // nor a precision or zeros to a character
    {"s", "-", true},
};
constexpr std::size_t column_count = sizeof columns / sizeof *columns;

struct length_row {
  char length[3];
  argument reads[column_count];
};
using enum argument;
// clang-format off
constexpr length_row rows[] = {
    //      d i           u                      e E f F g G     c             s
    {"",   {as_int,       as_unsigned,           as_double,      as_character, as_text}},
    {"hh", {as_int,       as_unsigned,           none,           none,         none}},
    {"h",  {as_int,       as_unsigned,           none,           none,         none}},
    {"l",  {as_long,      as_unsigned_long,      as_double,      none,         none}},
    {"ll", {as_long_long, as_unsigned_long_long, none,           none,         none}},
    {"L",  {none,         none,                  as_long_double, none,         none}},
};
// clang-format on

/// The column of the letter; column_count for a letter of none.
std::size_t column_of(char letter) {
  std::size_t column = 0;
  while (column < column_count && !is_one_of(letter, columns[column].letters)) ++column;
  return column;
}

bool same_length(const char* a, const char* b) {
  return a[0] == b[0] && (a[0] == '\0' || a[1] == b[1]);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Reads a width or precision: digits, or '*'. False for a count that cannot be used: a '*',
/// which would read an argument not passed, or one beyond int.
bool parse_count(const char*& s, int& count) {
  if (*s == '*') {
    ++s;
    return false;
  }
  if (!is_digit(*s)) return true;
  long long n = 0;
  bool usable = true;
  for (; is_digit(*s); ++s) {
    n = n * 10 + (*s - '0');
    if (n > INT_MAX) {
      usable = false;
      n = INT_MAX;
    }
  }
  count = static_cast<int>(n);
  return usable;
}

}  // namespace

argument argument_read(const char* length, char letter) {
  const std::size_t column = column_of(letter);
  if (column == column_count) return none;
  for (const length_row& row : rows)
    if (same_length(row.length, length)) return row.reads[column];
  return none;
}

const char* parse_spec(const char* text, format_spec& spec) {
  spec = format_spec{};
  spec.width = spec.precision = -1;
  const char* s = text;
  for (; *s != '\0' && is_one_of(*s, flag_letters); ++s)
    for (unsigned i = 0; flag_letters[i] != '\0'; ++i)
      if (flag_letters[i] == *s) spec.flags |= 1u << i;
  bool usable = parse_count(s, spec.width);
  if (*s == '.') {
    spec.precision = 0;  // a lone '.' is precision zero
    ++s;
    usable = parse_count(s, spec.precision) && usable;
  }
  std::size_t length = 0;
  while (s[length] != '\0' && is_one_of(s[length], length_letters)) {
    if (length < sizeof spec.length - 1) spec.length[length] = s[length];
    ++length;
  }
  usable = usable && length < sizeof spec.length;
  s += length;
  if (*s == '\0' || !is_one_of(*s, conversion_letters)) return nullptr;
  spec.letter = *s;
  spec.reads = usable ? argument_read(spec.length, spec.letter) : none;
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

void render(const format_spec& spec, char (&format)[rendered_capacity]) {
  const letter_column& column = columns[column_of(spec.letter)];
  char* out = format;
  char* const last = format + rendered_capacity - 1;
  *out++ = '%';
  if (spec.flags != 0)
    for (int i = 0; flag_letters[i] != '\0'; ++i)
      if ((spec.flags & (1u << i)) != 0 && is_one_of(flag_letters[i], column.flags))
        *out++ = flag_letters[i];
  if (spec.width >= 0) out = std::to_chars(out, last, spec.width).ptr;
  if (spec.precision >= 0 && column.precision) {
    *out++ = '.';
    out = std::to_chars(out, last, spec.precision).ptr;
  }
  for (const char* l = spec.length; *l != '\0'; ++l) *out++ = *l;
  *out++ = spec.letter;
  *out = '\0';
}

}  // namespace vio::internal
