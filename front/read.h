// Entries as people type them, read alike by every front end: a count, an angle, a length
// (inch fractions and unit marks included) and the words of a choice. Texts in, numbers out, or
// why a text holds none; the limits are the fields' (front/field.h), lists and ranges are
// parted there. Nothing here reads or writes a stream.
#ifndef FRONT_READ_H
#define FRONT_READ_H

#include <cstddef>
#include <string_view>

#include "saw/lengths.h"

/// How an entry reads. All but `number` refuse it; from `two_ways` on, `value` holds the number
/// it most likely means, for the line that says what to write instead.
enum class reading_kind {
  number,      ///< a number of the kind: `value`
  empty,       ///< nothing, or nothing but blanks
  control,     ///< a control character in it (a NUL, an escape, a line end), never cut short
  none,        ///< no number of the kind: words, text after it, nan, inf, a number too large
  two_ways,    ///< one comma and three digits after it: 1,200 is `value` 1200 or `other` 1.2
  grouped,     ///< digits grouped in threes by commas, 1,234,567: `value` without them
  not_whole,   ///< a count with a fraction, 6.5: `value`
  fraction,    ///< a fraction in a unit written in decimals, 1/2 in mm: `value` 0.5
  other_unit,  ///< marked with another unit, 12 in where lengths are in mm: `value` 304.8
};

struct reading {
  reading_kind kind;
  double value;
  double other;  ///< for two_ways, the number with a decimal comma
};

/// A whole number, such as a count of sides: digits with a sign, or a decimal whose value is
/// whole ("6", "+6", "6e1").
reading read_count(std::string_view text);

/// A real number of degrees: "80", "-2.5", "1e1", and a decimal comma as phones in many
/// countries type it ("22,5" is 22.5).
reading read_angle(std::string_view text);

/// A length in `unit`: a decimal with a point or a comma; in a unit of fractions also "3/4",
/// "1-1/2", "1 1/2"; with or without the mark of its unit ("19 mm", "3/4\"", "12 in"), which
/// no_unit takes none of. A sign is read, so that a negative length can be refused as such.
reading read_length(std::string_view text, const length_unit& unit);

/// The unit an entry names: any spelling of it in any case, blanks around it and one dot after
/// it ignored ("IN", "in.", " mm "); nullptr for any other entry, an empty one included.
const length_unit* unit_named(std::string_view text);

/// The part of `s` from `from` on, `count` bytes at most: substr without its exception, which
/// would bring in the C++ runtime that the programs do without.
constexpr std::string_view piece(std::string_view s, std::size_t from,
                                 std::size_t count = std::string_view::npos) {
  if (from > s.size()) from = s.size();
  if (count > s.size() - from) count = s.size() - from;
  return {s.data() + from, count};
}

/// An entry's text without the blanks around it: spaces, tabs and line ends.
std::string_view trimmed(std::string_view text);

/// Adds to the text in `text`, `size` bytes of room with its end mark, cut to fit.
void append_text(char* text, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

/// An entry as a message quotes it: up to this many bytes of it, then "...".
constexpr std::size_t quoted_bytes = 40;

/// Room for a quote: each byte shown as \xHH at worst, a character of up to 4 bytes begun at
/// the last, "..." and the end mark.
constexpr std::size_t quoted_size = quoted_bytes * 4 + 8;

/// The entry as a message quotes it, without the blanks around it: its printable UTF-8
/// characters as they are, any other byte as \xHH, so that no escape sequence reaches a
/// terminal; cut after quoted_bytes bytes, or after a NUL, with "...".
struct quoted_text {
  char text[quoted_size];
};

quoted_text quoted_entry(std::string_view text);

#endif  // FRONT_READ_H
