#include "front/read.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

using text = std::string_view;

bool same_word(text s, const char* word) {
  if (s.size() != std::strlen(word)) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (lower(s[i]) != word[i]) return false;
  return true;
}

const length_unit* unit_of(text s) {
  s = trimmed(s);
  if (!s.empty() && s.back() == '.') s.remove_suffix(1);
  for (const length_unit& unit : length_units) {
    if (same_word(s, unit.name)) return &unit;
    for (const char* spelling : unit.spellings)
      if (spelling != nullptr && same_word(s, spelling)) return &unit;
  }
  return nullptr;
}

// The longest number read: far more digits than any length or angle has, and a longer one is
// no number (the buffer below holds it with a locale's longest decimal point).
constexpr std::size_t longest_number = 100;

/// The decimal whose digits, point and exponent `s` holds, read as strtod reads it in the C
/// locale whatever the program's own: the point becomes the locale's. False when it is too
/// long or not finite.
bool converted(text s, double& value) {
  if (s.size() > longest_number) return false;
  const char* point = std::localeconv()->decimal_point;
  const std::size_t point_size = std::strlen(point);
  char digits[longest_number + 8];  // a number and a locale's point of up to 8 bytes for '.'
  std::size_t size = 0;
  for (const char c : s) {
    const bool is_point = c == '.';
    const std::size_t bytes = is_point ? point_size : 1;
    if (size + bytes >= sizeof digits) return false;
    std::memcpy(digits + size, is_point ? point : &c, bytes);
    size += bytes;
  }
  digits[size] = '\0';
  char* end = nullptr;
  value = std::strtod(digits, &end);
  return end == digits + size && std::isfinite(value);
}

/// Digits parted by commas at the start of a text: "1,234,567", "12,5", "300".
struct digit_runs {
  text whole;  ///< all of them, commas included
  int commas;
  std::size_t first;  ///< digits before the first comma
  std::size_t last;   ///< digits after the last comma
  bool grouped;       ///< digits in threes from the right, "1,234,567": no group begun by 0
};

digit_runs runs_at(text s) {
  digit_runs runs{piece(s, 0, 0), 0, 0, 0, true};
  std::size_t group = 0, end = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      ++group;
    } else if (s[i] == ',' && i + 1 < s.size() && is_digit(s[i + 1]) && group > 0) {
      if (runs.commas == 0) {
        runs.first = group;
        runs.grouped = group <= 3 && s[0] != '0';
      } else {
        runs.grouped = runs.grouped && group == 3;
      }
      ++runs.commas;
      group = 0;
    } else {
      break;
    }
    end = i + 1;
  }
  runs.whole = piece(s, 0, end);
  runs.last = group;
  if (runs.commas == 0) runs.first = group;
  runs.grouped = runs.commas > 0 && runs.grouped && group == 3;
  return runs;
}

/// `s` without its commas, or with its one comma for a decimal point, as a number.
bool without_commas(text s, bool comma_is_point, double& value) {
  if (s.size() > longest_number) return false;
  char digits[longest_number];
  std::size_t size = 0;
  for (const char c : s) {
    if (c != ',')
      digits[size++] = c;
    else if (comma_is_point)
      digits[size++] = '.';
  }
  return converted({digits, size}, value);
}

/// A number as written: its value, and what its commas say.
struct written {
  reading_kind kind;  // number, two_ways, grouped, or none
  double value, other;
  bool fraction;
};

/// A decimal: digits (grouped by commas, or with one comma for a point), a point and decimals,
/// an exponent.
written plain(text s) {
  const written none{reading_kind::none, 0, 0, false};
  const digit_runs runs = runs_at(s);
  std::size_t c = runs.whole.size();
  const bool point = c < s.size() && s[c] == '.';
  if (point) ++c;
  const std::size_t decimals = c;
  while (c < s.size() && is_digit(s[c])) ++c;
  if (runs.whole.empty() && c == decimals) return none;
  if (c < s.size() && (s[c] == 'e' || s[c] == 'E')) {
    ++c;
    if (c < s.size() && (s[c] == '+' || s[c] == '-')) ++c;
    const std::size_t exponent = c;
    while (c < s.size() && is_digit(s[c])) ++c;
    if (c == exponent) return none;
  }
  if (c != s.size()) return none;
  written w{reading_kind::number, 0, 0, false};
  if (runs.commas == 0) return converted(s, w.value) ? w : none;
  // One comma: a decimal comma, unless three digits after it could group thousands as well.
  if (runs.commas == 1 && !point) {
    if (!without_commas(s, true, w.value)) return none;
    if (!runs.grouped) return w;
    w.other = w.value;
    w.kind = reading_kind::two_ways;
    return without_commas(s, false, w.value) ? w : none;
  }
  if (!runs.grouped) return none;
  w.kind = reading_kind::grouped;
  return without_commas(s, false, w.value) ? w : none;
}

/// The fraction N/D that `s` holds whole, or after a whole and a dash or blanks ("3/4",
/// "1-1/2", "1 1/2", "1,041-7/16").
bool fraction(text s, written& w) {
  const std::size_t slash = s.find('/');
  if (slash == text::npos) return false;
  const text below = piece(s, slash + 1);
  std::size_t above = slash;
  while (above > 0 && is_digit(s[above - 1])) --above;
  double numerator = 0, denominator = 0, whole = 0;
  const digit_runs below_runs = runs_at(below);
  if (below.empty() || below_runs.whole.size() != below.size() || below_runs.commas != 0 ||
      above == slash || !converted(piece(s, above, slash - above), numerator) ||
      !converted(below, denominator) || denominator == 0)
    return false;
  text before = piece(s, 0, above);
  w = {reading_kind::number, 0, 0, true};
  if (!before.empty()) {
    // A whole before the fraction, joined by a dash or by blanks.
    if (before.back() == '-')
      before.remove_suffix(1);
    else if (!is_blank(before.back()))
      return false;
    before = trimmed(before);
    const digit_runs runs = runs_at(before);
    if (before.empty() || runs.whole.size() != before.size() ||
        (runs.commas != 0 && !runs.grouped) || !without_commas(before, false, whole))
      return false;
    if (runs.commas != 0) w.kind = reading_kind::grouped;
  }
  w.value = whole + numerator / denominator;
  return std::isfinite(w.value);
}

/// A number with its sign: a decimal, or where `fractions` says so also a fraction.
written signed_number(text s, bool fractions) {
  const written none{reading_kind::none, 0, 0, false};
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  if (s.empty() || !(is_digit(s[0]) || s[0] == '.')) return none;
  written w{};
  if (!(fractions && fraction(s, w))) w = plain(s);
  if (w.kind == reading_kind::none) return none;
  if (negative) w.value = -w.value, w.other = -w.other;
  return w;
}

/// The mark of a unit at the end of an entry: '"', or the letters there and a dot after them.
text mark_of(text s) {
  if (!s.empty() && s.back() == '"') return piece(s, s.size() - 1);
  std::size_t letters = s.size();
  if (letters > 0 && s[letters - 1] == '.') --letters;
  std::size_t start = letters;
  while (start > 0 && is_letter(s[start - 1])) --start;
  // An exponent's 'e' belongs to its number, which always has digits after it.
  return start == letters ? piece(s, s.size()) : piece(s, start);
}

/// What an entry reads as before its number: empty, a control character, or neither (number).
reading_kind screened(text s) {
  if (s.empty()) return reading_kind::empty;
  for (const char c : s)
    if (is_control(c)) return reading_kind::control;
  return reading_kind::number;
}

reading as_reading(const written& w) { return {w.kind, w.value, w.other}; }

}  // namespace

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

reading read_count(std::string_view entry) {
  const text s = trimmed(entry);
  if (const reading_kind k = screened(s); k != reading_kind::number) return {k, 0, 0};
  const written w = signed_number(s, false);
  if (w.kind == reading_kind::number && w.value != std::floor(w.value))
    return {reading_kind::not_whole, w.value, 0};
  return as_reading(w);
}

reading read_angle(std::string_view entry) {
  const text s = trimmed(entry);
  if (const reading_kind k = screened(s); k != reading_kind::number) return {k, 0, 0};
  return as_reading(signed_number(s, false));
}

reading read_length(std::string_view entry, const length_unit& unit) {
  const text whole = trimmed(entry);
  if (const reading_kind k = screened(whole); k != reading_kind::number) return {k, 0, 0};
  const text mark = mark_of(whole);
  const length_unit* marked = mark.empty() ? &unit : unit_of(mark);
  if (marked == nullptr || (!mark.empty() && unit.name[0] == '\0'))
    return {reading_kind::none, 0, 0};
  written w = signed_number(trimmed(piece(whole, 0, whole.size() - mark.size())), true);
  if (w.kind == reading_kind::none) return as_reading(w);
  const double scale = marked->millimetres / unit.millimetres;
  w.value *= scale;
  w.other *= scale;
  if (!std::isfinite(w.value)) return {reading_kind::none, 0, 0};
  if (w.kind != reading_kind::number) return as_reading(w);
  if (marked != &unit) return {reading_kind::other_unit, w.value, 0};
  if (w.fraction && !unit.fractions) return {reading_kind::fraction, w.value, 0};
  return as_reading(w);
}

const length_unit* unit_named(std::string_view entry) { return unit_of(entry); }

quoted_text quoted_entry(std::string_view entry) {
  const text s = trimmed(entry);
  quoted_text shown;
  std::size_t size = 0, read = 0;
  while (read < s.size() && read < quoted_bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(s.data() + read);
    const std::size_t left = s.size() - read;
    // A UTF-8 character that a terminal prints as text, or 0 for a byte that starts none: a
    // control character (C0, DEL, C1), a stray or overlong byte, a surrogate.
    std::size_t character = at[0] >= 0x20 && at[0] < 0x7f    ? 1
                            : at[0] >= 0xc2 && at[0] <= 0xdf ? 2
                            : at[0] >= 0xe0 && at[0] <= 0xef ? 3
                            : at[0] >= 0xf0 && at[0] <= 0xf4 ? 4
                                                             : 0;
    if (character > left) character = 0;
    for (std::size_t i = 1; i < character; ++i)
      if ((at[i] & 0xc0) != 0x80) character = 0;
    if (character > 1) {
      const unsigned char lead = at[0], next = at[1];
      if ((lead == 0xc2 && next < 0xa0) || (lead == 0xe0 && next < 0xa0) ||
          (lead == 0xed && next > 0x9f) || (lead == 0xf0 && next < 0x90) ||
          (lead == 0xf4 && next > 0x8f))
        character = 0;
    }
    if (at[0] == '\0') {
      // What follows a NUL is out of sight of a reader that stops at it: the quote stops too.
      std::strcpy(shown.text + size, "\\x00...");
      return shown;
    }
    if (character == 0) {
      size += static_cast<std::size_t>(
          std::snprintf(shown.text + size, sizeof shown.text - size, "\\x%02x", at[0]));
      ++read;
    } else {
      std::memcpy(shown.text + size, at, character);
      size += character;
      read += character;
    }
  }
  shown.text[size] = '\0';
  if (read < s.size()) std::strcat(shown.text, "...");
  return shown;
}

void append_text(char* text, std::size_t size, const char* format, ...) {
  const std::size_t used = std::strlen(text);
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text + used, size - used, format, arguments);
  va_end(arguments);
}
