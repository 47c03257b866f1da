#include "saw/lengths.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The defaults are the same planter in every unit: 300 by 250 mm of boards 19 mm thick, cut
// with a 3 mm kerf; in inches the nearest measures a shop uses. The longest length is 100 m, in
// inches the round 4,000 near it: a cut list of a form that large has left the shop.
const length_unit length_units[4] = {
    {"mm", "millimetres", {nullptr, nullptr, nullptr}, 1, false, {300, 250, 19, 3}, 100'000},
    {"cm", "centimetres", {nullptr, nullptr, nullptr}, 10, false, {30, 25, 1.9, 0.3}, 10'000},
    {"m", "metres", {nullptr, nullptr, nullptr}, 1000, false, {0.3, 0.25, 0.019, 0.003}, 100},
    {"in", "inches", {"inch", "inches", "\""}, 25.4, true, {12, 10, 0.75, 0.125}, 4'000},
};

namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// A piece of an answer, from `begin` up to `end`.
struct span {
  const char* begin;
  const char* end;
  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
  bool empty() const { return begin == end; }
};

span trimmed(span s) {
  while (!s.empty() && is_blank(*s.begin)) ++s.begin;
  while (!s.empty() && is_blank(s.end[-1])) --s.end;
  return s;
}

bool same_word(span s, const char* word) {
  if (s.size() != std::strlen(word)) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (lower(s.begin[i]) != word[i]) return false;
  return true;
}

const length_unit* unit_of(span s) {
  s = trimmed(s);
  if (!s.empty() && s.end[-1] == '.') --s.end;
  for (const length_unit& unit : length_units) {
    if (same_word(s, unit.name)) return &unit;
    for (const char* spelling : unit.spellings)
      if (spelling != nullptr && same_word(s, spelling)) return &unit;
  }
  return nullptr;
}

// The longest number read: far more digits than any length or slope has, and a longer one is
// no number (the buffer below holds it with a locale's longest decimal point).
constexpr std::size_t longest_number = 100;

/// The decimal whose digits, point and exponent `s` holds, read as strtod reads it in the C
/// locale whatever the program's own: the point becomes the locale's. False when it is too
/// long or not finite.
bool converted(span s, double& value) {
  const char* point = std::localeconv()->decimal_point;
  const std::size_t point_size = std::strlen(point);
  char text[longest_number + 8];  // a number and a locale's point of up to 8 bytes for its '.'
  std::size_t size = 0;
  for (const char* c = s.begin; c != s.end; ++c) {
    const bool is_point = *c == '.';
    const std::size_t bytes = is_point ? point_size : 1;
    if (size + bytes >= sizeof text || s.size() > longest_number) return false;
    std::memcpy(text + size, is_point ? point : c, bytes);
    size += bytes;
  }
  text[size] = '\0';
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end == text + size && std::isfinite(value);
}

/// The digits at the start of `s`, possibly grouped by commas; `commas` counts them and
/// `grouped` says whether they group the digits in threes, "1,234,567".
struct digit_run {
  span digits;
  int commas;
  bool grouped;
};

digit_run digits_at(span s) {
  digit_run run{{s.begin, s.begin}, 0, true};
  int group = 0;  // digits since the last comma
  for (const char* c = s.begin; c != s.end; ++c) {
    if (is_digit(*c)) {
      ++group;
    } else if (*c == ',' && c + 1 != s.end && is_digit(c[1]) && group > 0) {
      run.grouped = run.grouped && (run.commas == 0 ? group <= 3 : group == 3);
      ++run.commas;
      group = 0;
    } else {
      break;
    }
    run.digits.end = c + 1;
  }
  run.grouped = run.grouped && (run.commas == 0 || group == 3);
  return run;
}

/// The digits of a run without its commas, as a number.
bool run_value(const digit_run& run, double& value) {
  char text[longest_number + 1];
  std::size_t size = 0;
  for (const char* c = run.digits.begin; c != run.digits.end; ++c) {
    if (*c == ',') continue;
    if (size == longest_number) return false;
    text[size++] = *c;
  }
  return converted({text, text + size}, value);
}

/// A number as written: its value, and whether it was a fraction or had commas.
struct written_number {
  double value;
  bool fraction;
  bool separators;     // commas that group in threes
  bool decimal_comma;  // one comma where a point belongs
};

/// The fraction N/D that `s` holds in whole, or after a whole and a dash or blanks
/// ("3/4", "1-1/2", "1 1/2").
bool read_fraction(span s, written_number& number) {
  const char* slash = static_cast<const char*>(std::memchr(s.begin, '/', s.size()));
  if (slash == nullptr) return false;
  const digit_run below = digits_at({slash + 1, s.end});
  const char* above_begin = slash;
  while (above_begin != s.begin && is_digit(above_begin[-1])) --above_begin;
  double numerator = 0, denominator = 0, whole = 0;
  if (below.digits.end != s.end || below.commas != 0 || above_begin == slash ||
      !run_value(digits_at({above_begin, slash}), numerator) || !run_value(below, denominator) ||
      denominator == 0)
    return false;
  span before = {s.begin, above_begin};
  if (!before.empty()) {
    // A whole before the fraction, joined by a dash or by blanks.
    if (before.end[-1] == '-')
      --before.end;
    else if (!is_blank(before.end[-1]))
      return false;
    before = trimmed(before);
    const digit_run run = digits_at(before);
    if (before.empty() || run.digits.end != before.end || (run.commas != 0 && !run.grouped) ||
        !run_value(run, whole))
      return false;
    number.separators = run.commas != 0;
  }
  number.value = whole + numerator / denominator;
  number.fraction = true;
  return std::isfinite(number.value);
}

/// A decimal: digits (grouped by commas, or with one comma for a point), a point and decimals,
/// an exponent.
bool read_plain(span s, written_number& number) {
  const digit_run whole = digits_at(s);
  const char* c = whole.digits.end;
  const char* point = nullptr;
  if (c != s.end && *c == '.') point = c++;
  const char* decimals = c;
  while (c != s.end && is_digit(*c)) ++c;
  if (whole.digits.empty() && c == decimals) return false;
  if (c != s.end && (*c == 'e' || *c == 'E')) {
    ++c;
    if (c != s.end && (*c == '+' || *c == '-')) ++c;
    const char* exponent_digits = c;
    while (c != s.end && is_digit(*c)) ++c;
    if (c == exponent_digits) return false;
  }
  if (c != s.end) return false;
  if (whole.commas == 0) return converted(s, number.value);
  if (whole.grouped) {
    number.separators = true;
  } else if (whole.commas == 1 && point == nullptr && c == decimals) {
    number.decimal_comma = true;
  } else {
    return false;
  }
  // The same decimal without the commas, or with the one comma for its point.
  char text[longest_number + 1];
  std::size_t size = 0;
  for (const char* k = s.begin; k != s.end && size < longest_number; ++k)
    if (*k != ',' || number.decimal_comma) text[size++] = *k == ',' ? '.' : *k;
  return s.size() <= longest_number && converted({text, text + size}, number.value);
}

/// A number with its sign: a decimal, or where `fractions` also a fraction.
bool read_number(span s, bool fractions, written_number& number) {
  number = {};
  const bool negative = !s.empty() && *s.begin == '-';
  if (!s.empty() && (*s.begin == '-' || *s.begin == '+')) ++s.begin;
  if (s.empty() || !(is_digit(*s.begin) || *s.begin == '.')) return false;
  if (!(fractions && read_fraction(s, number)) && !read_plain(s, number)) return false;
  if (negative) number.value = -number.value;
  return true;
}

/// The unit mark at the end of an answer: '"', or the letters there and a dot after them.
span mark_of(span s) {
  if (!s.empty() && s.end[-1] == '"') return {s.end - 1, s.end};
  const char* letters = s.end;
  if (letters != s.begin && letters[-1] == '.') --letters;
  const char* start = letters;
  while (start != s.begin && is_letter(start[-1])) --start;
  // An exponent's 'e' belongs to its number, which always has digits after it.
  return start == letters ? span{s.end, s.end} : span{start, s.end};
}

/// Digits in threes from the right, joined by commas, into `text`: "1,041". `whole` is below a
/// billion, so that it fits.
std::size_t grouped_digits(long long whole, char* text) {
  char digits[16];
  const int count = std::snprintf(digits, sizeof digits, "%lld", whole);
  std::size_t size = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) text[size++] = ',';
    text[size++] = digits[i];
  }
  text[size] = '\0';
  return size;
}

}  // namespace

const length_unit* unit_named(const char* answer) {
  return unit_of({answer, answer + std::strlen(answer)});
}

length_reading read_length(const char* answer, const length_unit& unit, double& value) {
  const span whole = trimmed({answer, answer + std::strlen(answer)});
  const span mark = mark_of(whole);
  const length_unit* marked = mark.empty() ? &unit : unit_of(mark);
  written_number number{};
  if (marked == nullptr || !read_number(trimmed({whole.begin, mark.begin}), true, number))
    return length_reading::none;
  value = number.value * (marked->millimetres / unit.millimetres);
  if (!std::isfinite(value)) return length_reading::none;
  if (number.separators) return length_reading::separators;
  if (number.decimal_comma) return length_reading::decimal_comma;
  if (marked != &unit) return length_reading::other_unit;
  if (number.fraction && !unit.fractions) return length_reading::fraction;
  return length_reading::length;
}

bool read_decimal(const char* answer, double& value) {
  written_number number{};
  if (!read_number(trimmed({answer, answer + std::strlen(answer)}), false, number) ||
      number.separators || number.decimal_comma)
    return false;
  value = number.value;
  return true;
}

const char* sixty_fourths_text(double inches, char (&text)[sixty_fourths_size]) {
  if (!(std::fabs(inches) < 1e9)) return nullptr;
  const long long sixty_fourths = std::llround(std::fabs(inches) * 64);
  std::size_t size = 0;
  if (inches < 0 && sixty_fourths != 0) text[size++] = '-';
  const long long whole = sixty_fourths / 64;
  long long numerator = sixty_fourths % 64;
  long long denominator = 64;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (whole != 0 || numerator == 0) size += grouped_digits(whole, text + size);
  if (numerator != 0)
    std::snprintf(text + size, sizeof text - size, "%s%lld/%lld", whole != 0 ? "-" : "", numerator,
                  denominator);
  return text;
}

const char* decimal_text(double length, char (&text)[decimal_size]) {
  if (!(std::fabs(length) < 1e9)) return nullptr;
  std::snprintf(text, sizeof text, "%.6f", length);
  // The C library writes its locale's point; a length answered is written with '.'.
  char* point = std::strpbrk(text, ".,");
  if (point == nullptr) return text;
  *point = '.';
  char* end = text + std::strlen(text);
  while (end[-1] == '0') *--end = '\0';
  if (end[-1] == '.') *--end = '\0';
  if (std::strcmp(text, "-0") == 0) std::strcpy(text, "0");
  return text;
}

const char* whole_units_text(double length, char (&text)[decimal_size]) {
  if (!(std::fabs(length) < 1e9)) return nullptr;
  const long long whole = static_cast<long long>(std::ceil(length));
  std::size_t size = 0;
  if (whole < 0) text[size++] = '-';
  grouped_digits(whole < 0 ? -whole : whole, text + size);
  return text;
}
