// A field: one quantity that a calculation takes, as every front end meets it (a command's
// option, a question of sawcuts, the page's query key and form field): its name, its reader,
// its default, its limits and the words that name it. An entry is taken by its field, or refused
// with one line in those words.
#ifndef FRONT_FIELD_H
#define FRONT_FIELD_H

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "front/read.h"
#include "saw/lengths.h"
#include "saw/saw_angles.h"

/// What a field holds, and so which reader reads it.
enum class quantity {
  count,   ///< a whole number: a count of sides, of decimals
  angle,   ///< degrees: a slope, a plan angle, a spring angle
  length,  ///< in the units of the calculation's unit field, or in no unit
  choice,  ///< one word of a list: a format, a side
  unit,    ///< a length unit, by any of its spellings (front/read.h's unit_named)
  flag,    ///< on or off: no value
  text,    ///< a name or a path, which its calculation reads: no control character in it
};

/// How many values a field's entry gives.
enum class shape {
  one,    ///< one value
  list,   ///< values parted by commas, at most `most_items`; counts also as spans "4-10"
  range,  ///< FROM:TO:STEP
};

/// The limits of a number: from `low` to `high`; `above` leaves `low` out, `below` leaves
/// `high` out. An infinite end is no limit.
struct bounds {
  double low, high;
  bool above, below;
};

/// A word a choice takes, and the other spellings that name it.
struct choice_word {
  const char* word;
  const char* spellings[3];  ///< unused ones nullptr
};

/// Which of a command's calculations a field belongs to, where one command makes two (sawcorner
/// a corner of boards or of crown, sawchart a chart of forms or of crown).
enum class field_group { both, forms, crown };

/// Its members in their order, for the tables' designated initializers; those left out take
/// what most fields have: one value, no limits, no default, no choices, in no unit.
struct field {
  const char* name;   ///< the option (--name), the query key and the form field's name
  const char* label;  ///< the words that name it, first in its messages: "Spring angle"
  const char* noun;   ///< what an entry must be, in "'x' is not ...": "a spring angle"
  const char* hint;   ///< the page's words beside the label
  quantity kind;
  shape form = shape::one;
  int most_items = 1;      ///< of a list, or rows of a range
  const char* items = "";  ///< what a list's or a range's values are: "side counts", "slopes"
  bounds limits = {-HUGE_VAL, HUGE_VAL, false, false};  ///< of each number (a list's items,
                                                        ///< a range's FROM and TO)
  const char* fallback = nullptr;  ///< the default as it is typed ("30", "4-10"); or none
  double shop_lengths::*unit_default = nullptr;  ///< a length's default from its unit instead
  double ring_lengths::*ring_default = nullptr;  ///< or from its unit's ring measures
  std::span<const choice_word> choices = {};
  const char* example = "";  ///< in "write ...": "degrees from the horizontal, such as 80";
                             ///< of a length in units with no default, what follows "such
                             ///< as": "0.3"
  field_group group = field_group::both;
  bool in_units = false;  ///< a length in the calculation's unit, not in no unit
};

/// The number of sides of a regular form, which several calculations take, each with its own
/// default.
constexpr field form_sides(const char* fallback) {
  return {.name = "sides",
          .label = "Number of sides",
          .noun = "a number of sides",
          .hint = "how many boards go round the form",
          .kind = quantity::count,
          .limits = {fewest_sides, most_sides, false, false},
          .fallback = fallback,
          .example = "a whole number such as 6"};
}

/// The slope of a form's sides, which several calculations take, each within its own limits
/// and with its own default.
constexpr field form_slope(bounds limits, const char* fallback) {
  return {.name = "slope",
          .label = "Slope",
          .noun = "a slope",
          .hint = "degrees from the horizontal; 90: upright sides",
          .kind = quantity::angle,
          .limits = limits,
          .fallback = fallback,
          .example = "degrees from the horizontal, such as 80"};
}

/// The unit that a calculation's lengths are in, which several calculations take.
constexpr field units_field() {
  return {.name = "units",
          .label = "Units",
          .noun = "a unit",
          .hint = "mm, cm, m or in (inches take fractions such as 3/4)",
          .kind = quantity::unit,
          .fallback = "mm",
          .example = "mm, cm, m or in"};
}

/// The saw blade's kerf, in the calculation's unit, with the unit's own default. A kerf of 0 (a
/// knife, a laser) is a length; no other length of a form is.
constexpr field kerf_field() {
  return {.name = "kerf",
          .label = "Saw kerf",
          .noun = "a length",
          .hint = "of the blade",
          .kind = quantity::length,
          .limits = {0, HUGE_VAL, false, false},
          .unit_default = &form_lengths::kerf,
          .in_units = true};
}

/// The most decimals that a printed setting takes.
constexpr int most_setting_decimals = 6;

/// How many decimals each printed setting shows, `fallback` unless given.
constexpr field decimals_field(const char* fallback) {
  return {.name = "decimals",
          .label = "Decimals",
          .noun = "a number of decimals",
          .hint = "of each setting",
          .kind = quantity::count,
          .limits = {0, most_setting_decimals, false, false},
          .fallback = fallback,
          .example = "a whole number from 0 to 6"};
}

/// The formats that a command writes: text and CSV, and some an SVG page too.
inline constexpr choice_word text_or_csv[] = {{"text", {}}, {"csv", {}}};
inline constexpr choice_word text_csv_or_svg[] = {{"text", {}}, {"csv", {}}, {"svg", {}}};

/// The format of a command's output, one of `choices` (named in `words`: "text or csv"), text
/// unless given; `hint` says more of them where it is not nullptr.
constexpr field format_field(std::span<const choice_word> choices, const char* words,
                             const char* hint = nullptr) {
  return {.name = "format",
          .label = "Format",
          .noun = "a format",
          .hint = hint != nullptr ? hint : words,
          .kind = quantity::choice,
          .fallback = "text",
          .choices = choices,
          .example = words};
}

/// The thickness of a form's boards, in the calculation's unit, which several calculations
/// take: with the unit's own default, or none (`unit_default` nullptr) where it must be given.
constexpr field board_thickness(double shop_lengths::*unit_default) {
  return {.name = "thickness",
          .label = "Board thickness",
          .noun = "a length",
          .hint = "of the boards",
          .kind = quantity::length,
          .limits = {0, HUGE_VAL, true, false},
          .unit_default = unit_default,
          .example = "19 or 3/4",
          .in_units = true};
}

/// The most values one entry gives: a chart's side counts.
constexpr int most_values = 64;

/// What an entry gave: its numbers (one, a list's, a range's FROM, TO and STEP, a choice's index
/// in its field's words, 1 for a flag that is on).
struct entry_value {
  double numbers[most_values];
  int count;
};

/// Room for the line that refuses an entry, its quote in it.
constexpr std::size_t message_size = 512;

/// One line that says why an entry is refused and what to write instead.
struct message {
  char text[message_size];
};

/// Takes `text` as field `f` reads it, within its limits; `unit` is the calculation's unit for
/// a length in units (nullptr: no unit). True with `value` set; false with `why` saying, in the
/// field's words, what to write.
bool take_entry(const field& f, std::string_view text, const length_unit* unit, entry_value& value,
                message& why);

/// Whether the default of field `f` follows the unit: a length's, from its unit's measures.
constexpr bool default_follows_unit(const field& f) {
  return f.unit_default != nullptr || f.ring_default != nullptr;
}

/// The default of field `f` as typed, in `unit` for a length in units: "30", "4-10", "3/4".
struct default_text {
  char text[64];
};

default_text default_of(const field& f, const length_unit* unit);

/// The field of `fields` named `name` (without its dashes) in `group` or in both; nullptr
/// where there is none.
const field* field_named(std::span<const field> fields, std::string_view name,
                         field_group group = field_group::both);

/// An entry as a front end gives it: the name of its field (a command's option without its
/// dashes, a page's query key) and its text. An `item` is one item of a list field, given in a
/// field of its own (the page's slope of board A): read as one number, never parted by commas.
struct entry {
  std::string_view name;
  std::string_view text;
  bool item;
};

/// The entries of one calculation, in the order given.
struct entries {
  static constexpr int most = 32;
  entry list[most];
  int count;
};

/// The last entry of the field named `name` in `e`, or nullptr.
const entry* last_entry(const entries& e, const char* name);

/// Whether `e` holds an entry of the field named `name`.
bool gives(const entries& e, const char* name);

/// The text of the last entry of the field named `name` in `e`: empty where there is none.
std::string_view last_text_of(const entries& e, const char* name);

/// A refused entry: the field it stands beside, and its line. Refusals of entries `together`
/// (options that exclude each other, a page too full) stand beside the calculation's own name
/// on the page ("corner") and name no option on a command line.
struct refusal {
  const char* field;
  bool together;
  message why;
};

/// What a calculation refused of its entries: all of them, so that the page shows each beside
/// its field; a command says the first.
struct refusals {
  static constexpr int most = 12;
  refusal list[most];
  int count;
};

/// What the entries gave of one field.
enum class taken { none, value, refused };

/// Takes the entries of field `f` among `given`, in their order, into `value`: a whole entry as
/// take_entry reads it, a later one in place of an earlier, or a list's items given one by one
/// (the page's board A and board B fields), each read as one value, at most `f.most_items`.
/// `taken::none` where none is given; `taken::refused` with `why` at the first one refused.
taken take_given(const field& f, const entries& given, const length_unit* unit, entry_value& value,
                 message& why);

/// Adds a refusal.
void refuse_entry(refusals& r, const char* field, bool together, const message& why);

/// The line "LABEL: WORDS" of a refusal that a calculation makes of its entries together, or
/// the words alone for a label of nullptr.
message said(const char* label, const char* format, ...) __attribute__((format(printf, 2, 3)));

#endif  // FRONT_FIELD_H
