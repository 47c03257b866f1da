// One conversion specification of a format text, as ISO C's formatted output reads it: '%',
// flags, width, precision, length modifier and conversion letter.
#ifndef VIO_SRC_FORMAT_SPEC_H
#define VIO_SRC_FORMAT_SPEC_H

#include <cstddef>
#include <cstdint>

namespace vio::internal {

struct format_spec {
  unsigned flags;  ///< bit i set when "-+ #0"[i] is present
  int width;       ///< -1 when absent
  int precision;   ///< -1 when absent
  char length[3];  ///< "", "h", "hh", "l", "ll", "L", ... as written
  char letter;
  bool from_argument;  ///< a '*' width or precision, which would read an argument not passed
  bool unusable;       ///< a width or precision beyond int, or a length of more than two letters
};

// Formats are a few letters long: these loops serve them without the C library's string
// functions, each of which would bring pages of its own into a run as short as sawangles'.

/// Whether `c` is one of the characters of `letters`.
constexpr bool is_one_of(char c, const char* letters) {
  for (; *letters != '\0'; ++letters)
    if (*letters == c) return true;
  return false;
}

inline bool is_real_letter(char c) { return is_one_of(c, "eEfFgG"); }

/// The first of e E f F g G in `format`, the letter of a letters-only real format; nullptr
/// when there is none.
inline const char* first_real_letter(const char* format) {
  for (; *format != '\0'; ++format)
    if (is_real_letter(*format)) return format;
  return nullptr;
}

/// Whether the length modifier is exactly `length`: "", or one or two letters.
inline bool has_length(const format_spec& spec, const char* length) {
  return spec.length[0] == length[0] && (length[0] == '\0' || spec.length[1] == length[1]);
}

/// Parses the specification that starts at `text` (just after a '%'); its end, or nullptr when
/// no ISO C conversion letter ends it, so that the '%' is literal text.
const char* parse_spec(const char* text, format_spec& spec);

/// The first '%' of `text` that starts a conversion, with its specification and its end, or
/// nullptr; "%%" and a '%' that starts no conversion ("50% mm") are literal text.
const char* find_conversion(const char* text, format_spec& spec, const char*& end);

/// Whether the conversion takes exactly the argument that a variable of `code` is passed as:
/// 'c' and 's' without length, d i u with none, hh, h, l or ll, a real letter with none, l or L.
bool fits(std::int8_t code, const format_spec& spec);

// '%', five flags, two counts of up to ten digits, '.', two length letters, the letter, the end.
inline constexpr std::size_t rendered_capacity = 1 + 5 + 10 + 1 + 10 + 2 + 1 + 1;

/// Writes the specification back as a format of its own, keeping only the flags and precision
/// that the letter defines ('#' means nothing to 'd', a sign nothing to 'c', 's' or 'u', a
/// precision nothing to 'c'), so that the conversion is defined for every text it came from.
void render(const format_spec& spec, char (&format)[rendered_capacity]);

}  // namespace vio::internal

#endif  // VIO_SRC_FORMAT_SPEC_H
