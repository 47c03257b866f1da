// One conversion specification of a format text, as ISO C's formatted output reads it: '%',
// flags, width, precision, length modifier and conversion letter.
#ifndef VIO_SRC_FORMAT_SPEC_H
#define VIO_SRC_FORMAT_SPEC_H

#include <cstddef>

namespace vio::internal {

/// The argument that a conversion reads, as its length modifier and letter say: one of the
/// types that a variable is handed over as, or none.
enum class argument : unsigned char {
  none,  ///< nothing vio passes: 'x', 'n', "%hf", a '*' count, a count beyond int
  as_int,
  as_unsigned,
  as_long,
  as_unsigned_long,
  as_long_long,
  as_unsigned_long_long,
  as_double,
  as_long_double,
  as_character,  ///< 'c': an int holding the character
  as_text,       ///< 's': the text's address
};

struct format_spec {
  unsigned flags;  ///< bit i set when "-+ #0"[i] is present
  int width;       ///< -1 when absent
  int precision;   ///< -1 when absent
  char length[3];  ///< "", "h", "hh", "l", "ll", "L", ... as written
  char letter;
  argument reads;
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

/// What a conversion with this length modifier ("" when none) and letter reads.
argument argument_read(const char* length, char letter);

/// Parses the specification that starts at `text` (just after a '%'); its end, or nullptr when
/// no ISO C conversion letter ends it, so that the '%' is literal text.
const char* parse_spec(const char* text, format_spec& spec);

/// The first '%' of `text` that starts a conversion, with its specification and its end, or
/// nullptr; "%%" and a '%' that starts no conversion ("50% mm") are literal text.
const char* find_conversion(const char* text, format_spec& spec, const char*& end);

// '%', five flags, two counts of up to ten digits, '.', two length letters, the letter, the end.
inline constexpr std::size_t rendered_capacity = 1 + 5 + 10 + 1 + 10 + 2 + 1 + 1;

/// Writes the specification back as a format of its own, keeping only the flags and precision
/// that mean something to its letter, so that the conversion is defined for every text it came
/// from. Requires spec.reads other than none.
void render(const format_spec& spec, char (&format)[rendered_capacity]);

}  // namespace vio::internal

#endif  // VIO_SRC_FORMAT_SPEC_H
