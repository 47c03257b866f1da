#include "front/field.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "saw/settings_text.h"

namespace {

using text = std::string_view;

/// The unit a length of `f` is in.
const length_unit& unit_of(const field& f, const length_unit* unit) {
  return f.in_units && unit != nullptr ? *unit : no_unit;
}

/// The default of a field whose default follows the unit, in `u`.
double default_in(const field& f, const length_unit& u) {
  return f.unit_default != nullptr ? u.defaults.*f.unit_default : u.ring.*f.ring_default;
}

/// A number as a message writes it: a length in units as whole units grouped ("100,000"),
/// anything else with its fewest decimals.
struct number_text {
  char text[measure_size];
};

number_text number(const field& f, double value) {
  number_text shown;
  if (f.kind == quantity::length && f.in_units) {
    char whole[decimal_size];
    std::snprintf(shown.text, sizeof shown.text, "%s",
                  whole_units_text(value, whole) != nullptr ? whole : "?");
  } else {
    std::snprintf(shown.text, sizeof shown.text, "%s", measure(value, 6).text);
  }
  return shown;
}

/// A number as it is to be written: a plain decimal, as an entry would give it.
struct written_text {
  char text[decimal_size];
};

written_text written(double value) {
  written_text shown;
  if (decimal_text(value, shown.text) == nullptr) std::strcpy(shown.text, "?");
  return shown;
}

/// The high limit of field `f`: a length in units goes to its unit's longest.
double high_of(const field& f, const length_unit* unit) {
  return f.kind == quantity::length && f.in_units ? unit_of(f, unit).longest : f.limits.high;
}

bool within(const field& f, const length_unit* unit, double value) {
  const bounds& b = f.limits;
  const double high = high_of(f, unit);
  return (b.above ? value > b.low : value >= b.low) && (b.below ? value < high : value <= high);
}

/// "LABEL: from 3 to 32767", "above 0 and below 90", "above 0 and at most 100,000 mm".
void say_limits(message& m, const field& f, const length_unit* unit) {
  const bounds& b = f.limits;
  const double high = high_of(f, unit);
  const bool has_low = std::isfinite(b.low), has_high = std::isfinite(high);
  append_text(m.text, sizeof m.text, "%s: ", f.label);
  if (has_low && has_high && !b.above && !b.below) {
    append_text(m.text, sizeof m.text, "from %s to %s", number(f, b.low).text,
                number(f, high).text);
  } else {
    if (has_low)
      append_text(m.text, sizeof m.text, "%s %s", b.above ? "above" : "at least",
                  number(f, b.low).text);
    if (has_low && has_high) append_text(m.text, sizeof m.text, " and ");
    if (has_high)
      append_text(m.text, sizeof m.text, "%s %s", b.below ? "below" : "at most",
                  number(f, high).text);
  }
  const char* unit_name = unit_of(f, unit).name;
  if (f.kind == quantity::length && *unit_name != '\0')
    append_text(m.text, sizeof m.text, " %s", unit_name);
}

/// "LABEL: 'TEXT' is not NOUN; write EXAMPLE", or for nothing typed "LABEL: empty; write ...".
bool say_not(message& m, const field& f, text entry, const length_unit* unit) {
  m.text[0] = '\0';
  if (trimmed(entry).empty())
    append_text(m.text, sizeof m.text, "%s: empty; write ", f.label);
  else
    append_text(m.text, sizeof m.text, "%s: '%s' is not %s; write ", f.label,
                quoted_entry(entry).text, f.noun);
  if (f.kind == quantity::length && f.in_units) {
    // In a unit of fractions, a default that is not whole is shown both ways: "0.75 or 3/4".
    const length_unit& u = unit_of(f, unit);
    if (!default_follows_unit(f)) {
      // A length with no default, a plan's own: its example, which holds for any unit.
      append_text(m.text, sizeof m.text, "%s in %s, such as %s",
                  f.form == shape::list ? "lengths" : "a length", u.words, f.example);
      return false;
    }
    const double fallback = default_in(f, u);
    char fraction[sixty_fourths_size];
    append_text(m.text, sizeof m.text, "a length in %s, such as %s", u.words,
                default_of(f, unit).text);
    if (u.fractions && fallback != std::floor(fallback) &&
        sixty_fourths_text(fallback, fraction) != nullptr)
      append_text(m.text, sizeof m.text, " or %s", fraction);
  } else
    append_text(m.text, sizeof m.text, "%s", f.example);
  return false;
}

/// The line that refuses `entry`, which read as `r`, for field `f`.
bool refuse(message& m, const field& f, text entry, const reading& r, const length_unit* unit) {
  m.text[0] = '\0';
  const quoted_text shown = quoted_entry(entry);
  const char* quote = shown.text;
  switch (r.kind) {
    case reading_kind::number: break;  // outside the limits
    case reading_kind::empty:
    case reading_kind::control:
    case reading_kind::none: return say_not(m, f, entry, unit);
    case reading_kind::two_ways:
      // A count reads its commas one way only: they group its digits.
      if (f.kind != quantity::count) {
        append_text(m.text, sizeof m.text, "%s: '%s' reads two ways; write %s or %s", f.label,
                    quote, written(r.value).text, written(r.other).text);
        return false;
      }
      [[fallthrough]];
    case reading_kind::grouped:
      append_text(m.text, sizeof m.text, "%s: '%s' has its digits grouped; write %s", f.label,
                  quote, written(r.value).text);
      return false;
    case reading_kind::not_whole:
      if (!within(f, unit, std::floor(r.value)) || !within(f, unit, std::ceil(r.value))) break;
      append_text(m.text, sizeof m.text, "%s: '%s' is not a whole number; write %s or %s", f.label,
                  quote, written(std::floor(r.value)).text, written(std::ceil(r.value)).text);
      return false;
    case reading_kind::fraction:
    case reading_kind::other_unit:
      append_text(m.text, sizeof m.text, "%s: '%s' is not a length in %s; write %s", f.label, quote,
                  unit_of(f, unit).name, written(r.value).text);
      return false;
  }
  say_limits(m, f, unit);
  append_text(m.text, sizeof m.text, ", not %s", quote);
  return false;
}

bool same_word(text s, const char* word) {
  if (s.size() != std::strlen(word)) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
    if (c != word[i]) return false;
  }
  return true;
}

/// A choice's index among its words, any case, blanks around it ignored; -1 for none.
int choice_of(const field& f, text entry) {
  const text s = trimmed(entry);
  for (std::size_t i = 0; i < f.choices.size(); ++i) {
    if (same_word(s, f.choices[i].word)) return static_cast<int>(i);
    for (const char* spelling : f.choices[i].spellings)
      if (spelling != nullptr && same_word(s, spelling)) return static_cast<int>(i);
  }
  return -1;
}

/// One number of field `f` as its quantity's reader reads it.
reading read_one(const field& f, text entry, const length_unit* unit) {
  switch (f.kind) {
    case quantity::count: return read_count(entry);
    case quantity::angle: return read_angle(entry);
    case quantity::length: return read_length(entry, unit_of(f, unit));
    case quantity::choice:
    case quantity::unit:
    case quantity::flag:
    case quantity::text: break;
  }
  return {reading_kind::none, 0, 0};
}

/// A number that read as `r` from `entry`, held to the field's limits; a refusal quotes
/// `entry`.
bool held(const field& f, text entry, const reading& r, const length_unit* unit, double& value,
          message& m) {
  if (r.kind == reading_kind::number && within(f, unit, r.value)) {
    value = r.value;
    return true;
  }
  return refuse(m, f, entry, r, unit);
}

/// Whether a reading holds no number at all, so that its message quotes the whole entry.
bool holds_none(const reading& r) {
  return r.kind == reading_kind::empty || r.kind == reading_kind::control ||
         r.kind == reading_kind::none;
}

/// The items of a list, parted by commas; a count's item may be a span, "4-10".
bool take_list(const field& f, text entry, const length_unit* unit, entry_value& v, message& m) {
  const text whole = trimmed(entry);
  for (std::size_t start = 0;;) {
    const std::size_t comma = whole.find(',', start);
    const text item = piece(whole, start, comma == text::npos ? text::npos : comma - start);
    // A span of counts: a dash after its first character, never a sign.
    const std::size_t dash = f.kind == quantity::count ? item.find('-', 1) : text::npos;
    const text ends[2] = {dash == text::npos ? item : piece(item, 0, dash),
                          dash == text::npos ? item : piece(item, dash + 1)};
    double first = 0, last = 0;
    for (int end = 0; end < 2; ++end) {
      const reading r = read_one(f, ends[end], unit);
      if (holds_none(r)) return say_not(m, f, entry, unit);
      if (!held(f, r.kind == reading_kind::number ? item : ends[end], r, unit,
                end == 0 ? first : last, m))
        return false;
    }
    if (last < first) {
      m.text[0] = '\0';
      append_text(m.text, sizeof m.text, "%s: the span %s is reversed; write %s-%s", f.label,
                  quoted_entry(item).text, number(f, last).text, number(f, first).text);
      return false;
    }
    for (double n = first; n <= last; ++n) {
      if (v.count == f.most_items || v.count == most_values) {
        m.text[0] = '\0';
        append_text(m.text, sizeof m.text, "%s: at most %d %s, not %s", f.label, f.most_items,
                    f.items, quoted_entry(entry).text);
        return false;
      }
      v.numbers[v.count++] = n;
      if (dash == text::npos) break;
    }
    if (comma == text::npos) return true;
    start = comma + 1;
  }
}

/// FROM:TO:STEP, each a number of the field's kind, FROM and TO within its limits, and no more
/// rows than it takes.
bool take_range(const field& f, text entry, const length_unit* unit, entry_value& v, message& m) {
  const text whole = trimmed(entry);
  const std::size_t first = whole.find(':');
  const std::size_t second = first == text::npos ? text::npos : whole.find(':', first + 1);
  if (second == text::npos || whole.find(':', second + 1) != text::npos)
    return say_not(m, f, entry, unit);
  const text parts[3] = {piece(whole, 0, first), piece(whole, first + 1, second - first - 1),
                         piece(whole, second + 1)};
  for (int i = 0; i < 3; ++i) {
    const reading r = read_one(f, parts[i], unit);
    if (holds_none(r)) return say_not(m, f, entry, unit);
    if (r.kind != reading_kind::number) return refuse(m, f, parts[i], r, unit);
    v.numbers[i] = r.value;
  }
  const double from = v.numbers[0], to = v.numbers[1], step = v.numbers[2];
  m.text[0] = '\0';
  if (!(step > 0)) {
    append_text(m.text, sizeof m.text, "%s: the step must be above 0, not %s", f.label,
                quoted_entry(entry).text);
    return false;
  }
  if (to < from) {
    append_text(m.text, sizeof m.text, "%s: FROM is above TO in %s; write %.*s:%.*s:%.*s", f.label,
                quoted_entry(entry).text, static_cast<int>(parts[1].size()), parts[1].data(),
                static_cast<int>(parts[0].size()), parts[0].data(),
                static_cast<int>(parts[2].size()), parts[2].data());
    return false;
  }
  if (!within(f, unit, from) || !within(f, unit, to)) {
    say_limits(m, f, unit);
    append_text(m.text, sizeof m.text, ", not %s", quoted_entry(entry).text);
    return false;
  }
  // A row where FROM + k STEP reaches TO, give or take a billionth of a step.
  const double rows = std::floor((to - from) / step + 1e-9);
  if (!(rows < f.most_items)) {
    append_text(m.text, sizeof m.text, "%s: more than %d %s in %s", f.label, f.most_items, f.items,
                quoted_entry(entry).text);
    return false;
  }
  v.count = 3;
  return true;
}

}  // namespace

bool take_entry(const field& f, std::string_view entry, const length_unit* unit, entry_value& v,
                message& why) {
  v.count = 0;
  why.text[0] = '\0';
  if (f.kind == quantity::flag) {
    v.numbers[v.count++] = 1;
    return true;
  }
  if (f.kind == quantity::text) {
    const text s = trimmed(entry);
    bool control = false;
    for (const char c : s) control = control || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    if (s.empty() || control) return say_not(why, f, entry, unit);
    return true;
  }
  if (f.kind == quantity::choice || f.kind == quantity::unit) {
    const length_unit* named = f.kind == quantity::unit ? unit_named(entry) : nullptr;
    const int index = f.kind == quantity::unit
                          ? (named == nullptr ? -1 : static_cast<int>(named - length_units))
                          : choice_of(f, entry);
    if (index < 0) return say_not(why, f, entry, unit);
    v.numbers[v.count++] = index;
    return true;
  }
  switch (f.form) {
    case shape::one:
      if (!held(f, entry, read_one(f, entry, unit), unit, v.numbers[0], why)) return false;
      v.count = 1;
      return true;
    case shape::list: return take_list(f, entry, unit, v, why);
    case shape::range: return take_range(f, entry, unit, v, why);
  }
  return false;
}

default_text default_of(const field& f, const length_unit* unit) {
  default_text shown{};
  if (default_follows_unit(f)) {
    char decimal[decimal_size];
    const char* typed = decimal_text(default_in(f, unit_of(f, unit)), decimal);
    std::snprintf(shown.text, sizeof shown.text, "%s", typed != nullptr ? typed : "");
  } else if (f.fallback != nullptr) {
    std::snprintf(shown.text, sizeof shown.text, "%s", f.fallback);
  }
  return shown;
}

const field* field_named(std::span<const field> fields, std::string_view name, field_group group) {
  for (const field& f : fields)
    if (name == f.name &&
        (f.group == group || f.group == field_group::both || group == field_group::both))
      return &f;
  return nullptr;
}

message said(const char* label, const char* format, ...) {
  message m{};
  if (label != nullptr) std::snprintf(m.text, sizeof m.text, "%s: ", label);
  const std::size_t used = std::strlen(m.text);
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(m.text + used, sizeof m.text - used, format, arguments);
  va_end(arguments);
  return m;
}

taken take_given(const field& f, const entries& given, const length_unit* unit, entry_value& value,
                 message& why) {
  bool any = false;
  for (int i = 0; i < given.count; ++i) {
    const entry& e = given.list[i];
    if (e.name != f.name) continue;
    if (!e.item) {
      if (!take_entry(f, e.text, unit, value, why)) return taken::refused;
      any = true;
      continue;
    }
    if (!any) value.count = 0;
    any = true;
    // An item is one value: in its own field a comma is a decimal comma, never a separator.
    field one = f;
    one.form = shape::one;
    entry_value item{};
    if (value.count == f.most_items) {
      why = said(f.label, "at most %d %s", f.most_items, f.items);
      return taken::refused;
    }
    if (!take_entry(one, e.text, unit, item, why)) return taken::refused;
    value.numbers[value.count++] = item.numbers[0];
  }
  return any ? taken::value : taken::none;
}

void refuse_entry(refusals& r, const char* field, bool together, const message& why) {
  if (r.count == refusals::most) return;
  r.list[r.count++] = {field, together, why};
}

const entry* last_entry(const entries& e, const char* name) {
  const entry* found = nullptr;
  for (int i = 0; i < e.count; ++i)
    if (e.list[i].name == name) found = &e.list[i];
  return found;
}

bool gives(const entries& e, const char* name) { return last_entry(e, name) != nullptr; }

std::string_view last_text_of(const entries& e, const char* name) {
  const entry* found = last_entry(e, name);
  return found != nullptr ? found->text : std::string_view{};
}
