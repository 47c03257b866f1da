#include "sawcuts/answers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

const length_question length_questions[4] = {
    {"Height", "the height", &form_lengths::height, false},
    {"Width across the flats at the bottom", "the width across the flats",
     &form_lengths::bottom_flats, false},
    {"Board thickness", "the board thickness", &form_lengths::thickness, false},
    {"Saw kerf", "the saw kerf", &form_lengths::kerf, true},
};

namespace {


// An answer is quoted in a message up to this many bytes, then "...": enough for any answer
// meant as a length, and the message stays one line of its buffer.
constexpr std::size_t quoted_bytes = 40;
// Each byte shown as \xHH at worst, a character of up to 4 bytes begun at the last, "...".
constexpr std::size_t quoted_size = quoted_bytes * 4 + 8;

/// The length of the UTF-8 character at `s` that a terminal prints as text, or 0 for a byte
/// that starts none: a control character (C0, DEL, C1), a stray or overlong byte, a surrogate.
std::size_t printable_character(const unsigned char* s) {
  const unsigned char c = s[0];
  if (c >= 0x20 && c < 0x7f) return 1;
  std::size_t size = c >= 0xc2 && c <= 0xdf   ? 2
                     : c >= 0xe0 && c <= 0xef ? 3
                     : c >= 0xf0 && c <= 0xf4 ? 4
                                              : 0;
  if (size == 0) return 0;
  for (std::size_t i = 1; i < size; ++i)
    if ((s[i] & 0xc0) != 0x80) return 0;
  const unsigned char next = s[1];
  if ((c == 0xc2 && next < 0xa0) || (c == 0xe0 && next < 0xa0) || (c == 0xed && next > 0x9f) ||
      (c == 0xf0 && next < 0x90) || (c == 0xf4 && next > 0x8f))
    return 0;
  return size;
}

/// The answer as a message quotes it: its printable characters as they are, any other byte as
/// \xHH, so that no escape sequence reaches the terminal; cut after `quoted_bytes` bytes, or
/// where the line was, with "...".
const char* quoted(answer_line answer, char (&text)[quoted_size]) {
  const auto* s = reinterpret_cast<const unsigned char*>(answer.text);
  std::size_t size = 0, read = 0;
  while (s[read] != '\0' && read < quoted_bytes) {
    const std::size_t character = printable_character(s + read);
    if (character == 0) {
      size += static_cast<std::size_t>(
          std::snprintf(text + size, sizeof text - size, "\\x%02x", s[read]));
      ++read;
    } else {
      std::memcpy(text + size, s + read, character);
      size += character;
      read += character;
    }
  }
  text[size] = '\0';
  if (s[read] != '\0' || answer.cut) std::strcat(text, "...");
  return text;
}

const char* refuse(char (&text)[fault_size], answer_line answer, const char* is_not,
                   const char* write) {
  char shown[quoted_size];
  std::snprintf(text, sizeof text, "'%s' %s; write %s", quoted(answer, shown), is_not, write);
  return text;
}

bool empty(answer_line answer) { return answer.text == nullptr && !answer.cut; }

/// A length as an example to write: "300", in inches "0.75 or 3/4".
const char* example(double length, const length_unit& unit, char (&text)[64]) {
  char decimal[decimal_size], fraction[sixty_fourths_size];
  decimal_text(length, decimal);
  if (unit.fractions && length != std::floor(length) && sixty_fourths_text(length, fraction))
    std::snprintf(text, sizeof text, "%s or %s", decimal, fraction);
  else
    std::snprintf(text, sizeof text, "%s", decimal);
  return text;
}

}  // namespace

const char* judge_units(answer_line answer, const length_unit*& unit, char (&text)[fault_size]) {
  if (empty(answer)) {
    unit = &length_units[0];
    return nullptr;
  }
  const length_unit* named = answer.cut ? nullptr : unit_named(answer.text);
  if (named != nullptr) {
    unit = named;
    return nullptr;
  }
  // The choices, from the table: "mm, cm, m or in".
  char choices[64] = "";
  constexpr std::size_t count = std::size(length_units);
  for (std::size_t i = 0; i < count; ++i) {
    std::strcat(choices, i == 0 ? "" : i + 1 == count ? " or " : ", ");
    std::strcat(choices, length_units[i].name);
  }
  return refuse(text, answer, "names no unit", choices);
}

const char* judge_sides(answer_line answer, std::int16_t default_sides, std::int16_t& sides,
                        char (&text)[fault_size]) {
  if (empty(answer)) {
    sides = default_sides;
    return nullptr;
  }
  double value = 0;
  if (answer.cut || !read_decimal(answer.text, value)) {
    char write[64];
    std::snprintf(write, sizeof write, "a whole number such as %d", default_sides);
    return refuse(text, answer, "is not a number of sides", write);
  }
  if (value != std::floor(value)) {
    if (value > fewest_sides && value < most_sides) {
      char write[64];
      std::snprintf(write, sizeof write, "%.0f or %.0f", std::floor(value), std::ceil(value));
      return refuse(text, answer, "is not a whole number of sides", write);
    }
  } else if (value >= fewest_sides && value <= most_sides) {
    sides = static_cast<std::int16_t>(value);
    return nullptr;
  }
  char shown[quoted_size];
  quoted(answer, shown);
  if (value < fewest_sides)
    std::snprintf(text, sizeof text, "a form needs %ld sides or more, not %s", fewest_sides, shown);
  else
    std::snprintf(text, sizeof text, "a form takes at most %ld sides, not %s", most_sides, shown);
  return text;
}

const char* judge_slope(answer_line answer, double default_slope, double& slope,
                        char (&text)[fault_size]) {
  double value = default_slope;
  if (!empty(answer) && (answer.cut || !read_decimal(answer.text, value))) {
    char write[64];
    std::snprintf(write, sizeof write, "degrees from the horizontal, such as %g", default_slope);
    return refuse(text, answer, "is not a slope", write);
  }
  if (slope_fault(value, text) != nullptr) return text;
  slope = value;
  return nullptr;
}

const char* judge_length(answer_line answer, const length_question& question,
                         const length_unit& unit, double& length, char (&text)[fault_size]) {
  double value = unit.defaults.*question.field;
  if (!empty(answer)) {
    const length_reading reading =
        answer.cut ? length_reading::none : read_length(answer.text, unit, value);
    char meant[decimal_size];
    const bool likely = reading != length_reading::none && decimal_text(value, meant) != nullptr;
    if (reading == length_reading::none || (reading != length_reading::length && !likely)) {
      char write[128], such_as[64];
      std::snprintf(write, sizeof write, "a length in %s, such as %s", unit.words,
                    example(unit.defaults.*question.field, unit, such_as));
      return refuse(text, answer, "is not a length", write);
    }
    if (reading != length_reading::length) {
      char is_not[64];
      // A unit is named where the answer's own or a fraction is what stands in the way.
      if (reading == length_reading::other_unit || reading == length_reading::fraction)
        std::snprintf(is_not, sizeof is_not, "is not a length in %s", unit.name);
      else
        std::snprintf(is_not, sizeof is_not, "is not a length");
      return refuse(text, answer, is_not, meant);
    }
  }
  char shown[quoted_size], longest[decimal_size];
  if (empty(answer)) {
    length = value;  // the table's defaults are all within its limits
    return nullptr;
  }
  quoted(answer, shown);
  if (question.zero_taken && value < 0) {
    std::snprintf(text, sizeof text, "%s must be 0 %s or more, not %s", question.what, unit.name,
                  shown);
    return text;
  }
  if (!question.zero_taken && value <= 0) {
    std::snprintf(text, sizeof text, "%s must be above 0 %s, not %s", question.what, unit.name,
                  shown);
    return text;
  }
  if (value > unit.longest) {
    std::snprintf(text, sizeof text, "%s must be at most %s %s, not %s", question.what,
                  whole_units_text(unit.longest, longest), unit.name, shown);
    return text;
  }
  length = value;
  return nullptr;
}
