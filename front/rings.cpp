#include "front/rings.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "front/settings.h"
#include "saw/degrees.h"
#include "saw/settings_text.h"

namespace {

using text = std::string_view;

}  // namespace

// With no entries: a ring of 12 segments, 150 by 100 mm (6 by 4 in), as thick as a board.
const field rings_fields[rings_field::count] = {
    units_field(),
    {.name = "segments",
     .label = "Number of segments",
     .noun = "a number of segments",
     .hint = "how many segments go round the ring",
     .kind = quantity::count,
     .limits = {0, most_sides, false, false},
     .fallback = "12",
     .example = "a whole number such as 12"},
    {.name = "outer",
     .label = "Outside diameter",
     .noun = "a length",
     .hint = "the turned ring's, at its largest",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .ring_default = &ring_lengths::outer,
     .in_units = true},
    {.name = "inner",
     .label = "Inside diameter",
     .noun = "a length",
     .hint = "the turned ring's, at its smallest; 0 for a disc of wedges",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, false, false},
     .ring_default = &ring_lengths::inner,
     .in_units = true},
    {.name = "thickness",
     .label = "Ring thickness",
     .noun = "a length",
     .hint = "its height, the strip's thickness",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .unit_default = &form_lengths::thickness,
     .in_units = true},
    {.name = "allowance",
     .label = "Allowance",
     .noun = "a length",
     .hint = "left to turn beyond both diameters, each side",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, false, false},
     .ring_default = &ring_lengths::allowance,
     .in_units = true},
    kerf_field(),
    {.name = "tilt",
     .label = "Tilt",
     .noun = "a tilt",
     .hint = "degrees the wall leans from upright, out; below 0 in; 0 for a flat ring",
     .kind = quantity::angle,
     .limits = {-upright, upright, true, true},
     .fallback = "0",
     .example = "degrees from upright, such as 0 or 30"},
    {.name = "wood",
     .label = "Wood",
     .noun = "a wood",
     .hint = "its name, or names parted by / that go round the ring in turn",
     .kind = quantity::text,
     .example = "a name such as walnut, or names in turn such as walnut/maple"},
    format_field(text_csv_or_svg, "text, csv or svg", "text, csv or svg (the vessel's page)"),
    {.name = "template",
     .label = "Templates",
     .noun = "",
     .hint = "the segments at true size, an SVG page to print at 100 %",
     .kind = quantity::flag},
    {.name = "page",
     .label = "Page",
     .noun = "a page",
     .hint = "of the templates",
     .kind = quantity::count,
     .limits = {1, most_sides, false, false},
     .fallback = "1",
     .example = "a whole number such as 1"},
};

const field ring_file_field = {.name = "file",
                               .label = "Ring file",
                               .noun = "a file",
                               .hint = "a ring file or a profile",
                               .kind = quantity::text,
                               .example = "the path of a ring file or a profile"};

namespace {

/// A profile's point: its height, which a ring file has no field for.
constexpr field height_field = {.name = "height",
                                .label = "Height",
                                .noun = "a length",
                                .hint = "from the vessel's foot",
                                .kind = quantity::length,
                                .limits = {0, HUGE_VAL, false, false},
                                .unit_default = &form_lengths::height,
                                .in_units = true};

const field& field_of(rings_field::name name) { return rings_fields[name]; }

/// Whether `name` is the name of the woods of a ring: no quote in it (so that a CSV need quote
/// none), at most wood_name_size - 1 bytes.
bool wood_name_taken(text name, message& why) {
  const char* label = field_of(rings_field::wood).label;
  if (name.empty()) {
    why = said(label, "a name between two '/' is empty; write names such as walnut/maple");
    return false;
  }
  if (name.size() >= wood_name_size) {
    why = said(label, "'%s' is longer than %zu characters; shorten it", quoted_entry(name).text,
               wood_name_size - 1);
    return false;
  }
  if (name.find('"') != text::npos) {
    why = said(label, "'%s' has a quote in it; write the name without", quoted_entry(name).text);
    return false;
  }
  return true;
}

/// Calls `each` with each name of a ring's woods as given, "walnut / maple", in turn; false with
/// why where one is no name or there are more than segments go round a ring.
template <class each_name>
bool each_wood(text woods, message& why, each_name each) {
  const text all = trimmed(woods);
  int count = 0;
  for (std::size_t start = 0;;) {
    const std::size_t slash = all.find('/', start);
    const text name = trimmed(piece(all, start, slash == text::npos ? text::npos : slash - start));
    if (!wood_name_taken(name, why)) return false;
    if (++count > most_segments) {
      why = said(field_of(rings_field::wood).label, "more than %d names, one for each segment",
                 most_segments);
      return false;
    }
    if (!each(name)) return false;
    if (slash == text::npos) return true;
    start = slash + 1;
  }
}

void store(rings_field::name name, const entry_value& v, text given, rings_entries& out) {
  const double value = v.numbers[0];
  switch (name) {
    case rings_field::units: out.unit = &length_units[static_cast<int>(value)]; return;
    case rings_field::segments: out.ring.segments = static_cast<int>(value); return;
    case rings_field::outer: out.ring.outer = value; return;
    case rings_field::inner: out.ring.inner = value; return;
    case rings_field::thickness: out.ring.thickness = value; return;
    case rings_field::allowance: out.ring.allowance = value; return;
    case rings_field::kerf: out.ring.kerf = value; return;
    case rings_field::tilt: out.ring.tilt = value; return;
    case rings_field::wood: {
      const text woods = trimmed(given);
      std::snprintf(out.wood, sizeof out.wood, "%.*s", static_cast<int>(woods.size()),
                    woods.data());
      return;
    }
    case rings_field::format: out.format = static_cast<rings_format>(value); return;
    case rings_field::templates: out.templates = true; return;
    case rings_field::page: out.page = static_cast<int>(value); return;
  }
}

}  // namespace

bool read_rings(const entries& given, rings_entries& out, refusals& refused) {
  out = rings_entries{};
  const int before = refused.count;
  for (int i = 0; i < rings_field::count; ++i) {
    const auto name = static_cast<rings_field::name>(i);
    const field& f = rings_fields[i];
    // The lengths are read in the unit, so that a unit refused leaves them unread.
    if (f.in_units && out.unit == nullptr) continue;
    const entry* e = last_entry(given, f.name);
    if (e == nullptr && f.fallback == nullptr && !default_follows_unit(f)) continue;
    const default_text fallback = default_of(f, out.unit);
    const text entered = e != nullptr ? e->text : text(fallback.text);
    entry_value value{};
    message why{};
    if (!take_entry(f, entered, out.unit, value, why)) {
      refuse_entry(refused, f.name, false, why);
      continue;
    }
    if (name == rings_field::wood) {
      const bool fits = trimmed(entered).size() < sizeof out.wood;
      if (!fits)
        why = said(f.label, "'%s' names more woods than a ring takes", quoted_entry(entered).text);
      if (!fits || !each_wood(entered, why, [](text) { return true; })) {
        refuse_entry(refused, f.name, false, why);
        continue;
      }
    }
    store(name, value, entered, out);
    if (e == nullptr) continue;
    if (name == rings_field::units) out.unit_given = true;
    for (const rings_field::name own : rings_field::ring_own) out.ring_given |= own == name;
  }
  return refused.count == before;
}

namespace {

/// The line "NAME:LINE: WORDS", "NAME: WORDS" for a line of 0, or the words alone for no name:
/// every control character of the name as \xHH, so that none reaches a terminal.
bool refuse_vessel(vessel_refusal& why, int status, const char* name, unsigned line,
                   const char* format, ...) __attribute__((format(printf, 5, 6)));

/// Adds `name` to `text`, every control character as \xHH, so that none reaches a terminal.
void append_shown(char* text, std::size_t size, const char* name) {
  for (const char* c = name; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7f)
      append_text(text, size, "\\x%02X", byte);
    else
      append_text(text, size, "%c", *c);
  }
}

bool refuse_vessel(vessel_refusal& why, int status, const char* name, unsigned line,
                   const char* format, ...) {
  why.status = status;
  why.text[0] = '\0';
  if (*name != '\0') {
    append_shown(why.text, sizeof why.text, name);
    if (line != 0) append_text(why.text, sizeof why.text, ":%u", line);
    append_text(why.text, sizeof why.text, ": ");
  }
  const std::size_t used = std::strlen(why.text);
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(why.text + used, sizeof why.text - used, format, arguments);
  va_end(arguments);
  return false;
}

/// The line that says a file cannot be read: "cannot read bowl.rings: REASON".
bool cannot_read(vessel_refusal& why, const char* path, int error) {
  why.status = 2;
  why.text[0] = '\0';
  append_text(why.text, sizeof why.text, "cannot read ");
  append_shown(why.text, sizeof why.text, path);
  append_text(why.text, sizeof why.text, ": %s", std::strerror(error));
  return false;
}

/// Adds the woods `woods` to ring `r` of vessel `v`, each new name to the vessel's woods; false
/// with why past most_woods.
bool add_woods(vessel& v, vessel_ring& r, text woods, message& why) {
  r.pattern_count = 0;
  if (trimmed(woods).empty()) return true;
  std::size_t written = 0;  // as ring_woods writes them: parted by '/' alone
  return each_wood(woods, why, [&](text name) {
    written += name.size() + (r.pattern_count > 0);
    if (written >= wood_text_size) {
      why = said(field_of(rings_field::wood).label,
                 "more than %zu characters of names; a ring "
                 "takes fewer",
                 wood_text_size - 1);
      return false;
    }
    int place = 0;
    while (place < v.wood_count && name != v.woods[place]) ++place;
    if (place == v.wood_count) {
      if (v.wood_count == most_woods) {
        why = said(field_of(rings_field::wood).label, "'%s' is a %dth wood; a vessel takes %d",
                   quoted_entry(name).text, most_woods + 1, most_woods);
        return false;
      }
      std::snprintf(v.woods[v.wood_count++], wood_name_size, "%.*s", static_cast<int>(name.size()),
                    name.data());
    }
    r.pattern[r.pattern_count++] = static_cast<unsigned char>(place);
    return true;
  });
}

}  // namespace

bool vessel_of_entries(const rings_entries& e, vessel& v, vessel_refusal& why) {
  v = vessel{};
  v.unit = e.unit;
  v.ring_count = 1;
  vessel_ring& r = v.rings[0];
  r.measures = e.ring;
  r.top = e.ring.thickness;
  message fault{};
  if (!add_woods(v, r, e.wood, fault)) return refuse_vessel(why, 2, "", 0, "%s", fault.text);
  return true;
}

namespace {

/// A line of a ring file as read: its number, and its text without its comment and blanks.
struct file_line {
  unsigned number;
  text words;
};

/// Walks the lines of a file's text, each ended by a line end or the text's end.
struct line_walk {
  text rest;
  unsigned number = 0;
  bool next(file_line& line) {
    if (rest.empty()) return false;
    const std::size_t end = rest.find('\n');
    text whole = piece(rest, 0, end);
    rest = end == text::npos ? text() : piece(rest, end + 1);
    const std::size_t hash = whole.find('#');
    line = {++number, trimmed(piece(whole, 0, hash))};
    return true;
  }
};

/// The keyword that begins a line, its letters, and what follows it; "" for a ring's line,
/// which begins with its number of segments.
struct keyword_line {
  text keyword;
  text value;
};

keyword_line keyword_of(text words) {
  std::size_t n = 0;
  while (n < words.size() &&
         ((words[n] >= 'a' && words[n] <= 'z') || (words[n] >= 'A' && words[n] <= 'Z')))
    ++n;
  return {piece(words, 0, n), trimmed(piece(words, n))};
}

/// The lines a profile has, each once but its points.
enum class profile_key { segments, thickness, wood, outside, inside };
constexpr const char* profile_keys[] = {"segments", "thickness", "wood", "outside", "inside"};

/// Reading a file: where it stands and what it has found.
struct file_reading {
  const char* name;
  const length_unit* unit;
  const rings_entries* asked;
  vessel* v;
  vessel_refusal* why;
  bool rings, profile;   // which kind of file its lines have shown
  unsigned key_line[5];  // each profile line's, 0 where none stood
  ring_measures profile_ring;
  text profile_woods;
  unsigned point_line[2][outline::most_points];
};

/// Takes `item` by field `f` in the file's unit: true with `value`, or false with the refusal.
bool take_item(file_reading& r, unsigned line, const field& f, text item, double& value) {
  entry_value v{};
  message m{};
  if (!take_entry(f, item, r.unit, v, m))
    return refuse_vessel(*r.why, 2, r.name, line, "%s", m.text);
  value = v.numbers[0];
  return true;
}

/// Parts a line's values at its commas: at most `most` of them into `items`; the count, or
/// most + 1 for more.
int items_of(text values, text* items, int most) {
  int count = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = values.find(',', start);
    if (count == most) return most + 1;
    items[count++] =
        trimmed(piece(values, start, comma == text::npos ? text::npos : comma - start));
    if (comma == text::npos) return count;
    start = comma + 1;
  }
}

constexpr const char ring_line_words[] =
    "segments, outer, inner, thickness, and a wood and a tilt where the ring has them";

/// A ring's line: segments, outer, inner, thickness[, wood[, tilt]].
bool read_ring_line(file_reading& r, const file_line& line) {
  vessel& v = *r.v;
  if (r.profile)
    return refuse_vessel(*r.why, 2, r.name, line.number,
                         "a ring's line in a profile; a file holds a line for each ring or a "
                         "profile, not both");
  r.rings = true;
  if (v.ring_count == most_rings)
    return refuse_vessel(*r.why, 2, r.name, line.number, "a ring past the %d that a vessel takes",
                         most_rings);
  text items[6];
  const int count = items_of(line.words, items, 6);
  if (count < 4 || count > 6)
    return refuse_vessel(*r.why, 2, r.name, line.number, "%s%d values; a ring's line holds %s",
                         count > 6 ? "more than " : "", count > 6 ? 6 : count, ring_line_words);
  vessel_ring& ring = v.rings[v.ring_count];
  ring = vessel_ring{};
  ring.line = line.number;
  ring.measures = r.asked->ring;
  ring.measures.tilt = 0;
  double segments = 0;
  if (!take_item(r, line.number, field_of(rings_field::segments), items[0], segments) ||
      !take_item(r, line.number, field_of(rings_field::outer), items[1], ring.measures.outer) ||
      !take_item(r, line.number, field_of(rings_field::inner), items[2], ring.measures.inner) ||
      !take_item(r, line.number, field_of(rings_field::thickness), items[3],
                 ring.measures.thickness))
    return false;
  ring.measures.segments = static_cast<int>(segments);
  if (count > 5 && !items[5].empty() &&
      !take_item(r, line.number, field_of(rings_field::tilt), items[5], ring.measures.tilt))
    return false;
  message fault{};
  if (count > 4 && !items[4].empty() && !add_woods(v, ring, items[4], fault))
    return refuse_vessel(*r.why, 2, r.name, line.number, "%s", fault.text);
  ring.bottom = v.ring_count == 0 ? 0 : v.rings[v.ring_count - 1].top;
  ring.top = ring.bottom + ring.measures.thickness;
  ++v.ring_count;
  return true;
}

/// A profile's line: its segments, thickness, wood, or a point of its outside or inside.
bool read_profile_line(file_reading& r, const file_line& line, profile_key key, text value) {
  if (r.rings)
    return refuse_vessel(*r.why, 2, r.name, line.number,
                         "a profile's line in a ring file; a file holds a line for each ring or a "
                         "profile, not both");
  r.profile = true;
  const int k = static_cast<int>(key);
  if (key != profile_key::outside && key != profile_key::inside) {
    if (r.key_line[k] != 0)
      return refuse_vessel(*r.why, 2, r.name, line.number, "a second %s line; a profile has one",
                           profile_keys[k]);
    r.key_line[k] = line.number;
  }
  switch (key) {
    case profile_key::segments: {
      double segments = 0;
      if (!take_item(r, line.number, field_of(rings_field::segments), value, segments))
        return false;
      r.profile_ring.segments = static_cast<int>(segments);
      return true;
    }
    case profile_key::thickness:
      return take_item(r, line.number, field_of(rings_field::thickness), value,
                       r.profile_ring.thickness);
    case profile_key::wood: {
      entry_value unused{};
      message m{};
      if (!take_entry(field_of(rings_field::wood), value, nullptr, unused, m) ||
          !each_wood(value, m, [](text) { return true; }))
        return refuse_vessel(*r.why, 2, r.name, line.number, "%s", m.text);
      r.profile_woods = value;
      return true;
    }
    case profile_key::outside:
    case profile_key::inside: break;
  }
  const bool outside = key == profile_key::outside;
  outline& o = outside ? r.v->outside : r.v->inside;
  text items[2];
  if (items_of(value, items, 2) != 2)
    return refuse_vessel(*r.why, 2, r.name, line.number,
                         "an %s's point is a height and a diameter, such as %s 0, 100",
                         profile_keys[k], profile_keys[k]);
  if (o.count == outline::most_points)
    return refuse_vessel(*r.why, 2, r.name, line.number, "a point past the %d that an %s takes",
                         outline::most_points, profile_keys[k]);
  double height = 0, diameter = 0;
  if (!take_item(r, line.number, height_field, items[0], height) ||
      !take_item(r, line.number, field_of(outside ? rings_field::outer : rings_field::inner),
                 items[1], diameter))
    return false;
  if (o.count > 0 && height < o.height[o.count - 1]) {
    char shown[length_text_size], below[length_text_size];
    return refuse_vessel(*r.why, 2, r.name, line.number,
                         "the %s goes down from %s to %s %s; give its points from the foot up",
                         profile_keys[k], length_text(o.height[o.count - 1], below),
                         length_text(height, shown), r.unit->name);
  }
  r.point_line[outside ? 0 : 1][o.count] = line.number;
  o.height[o.count] = height;
  o.diameter[o.count] = diameter;
  ++o.count;
  return true;
}

/// A length with its unit, as a refusal names it: "150 mm".
struct length_words {
  char text[length_text_size + 8];
};

length_words length_in(double length, const length_unit& unit) {
  length_words w{};
  char shown[length_text_size];
  std::snprintf(w.text, sizeof w.text, "%s %s", length_text(length, shown) ? shown : "?",
                unit.name);
  return w;
}

/// The vessel's rings from its profile: stacked from the outline's foot, each as thick as the
/// profile says but the last, each ring's diameters the outside's largest and the inside's
/// smallest over its height.
bool rings_of_profile(file_reading& r) {
  vessel& v = *r.v;
  const outline& out = v.outside;
  const outline& in = v.inside;
  for (const profile_key key : {profile_key::segments, profile_key::thickness})
    if (r.key_line[static_cast<int>(key)] == 0)
      return refuse_vessel(
          *r.why, 2, r.name, 0, "a profile needs its %s line: %s",
          profile_keys[static_cast<int>(key)],
          key == profile_key::segments ? "segments N, every ring's" : "thickness T, every ring's");
  for (const profile_key key : {profile_key::outside, profile_key::inside}) {
    const outline& o = key == profile_key::outside ? out : in;
    if (o.count < 2)
      return refuse_vessel(
          *r.why, 2, r.name, 0, "a profile needs two %s lines or more: %s HEIGHT, DIAMETER",
          profile_keys[static_cast<int>(key)], profile_keys[static_cast<int>(key)]);
  }
  const double bottom = out.height[0], top = out.height[out.count - 1];
  const unsigned first_inside = r.point_line[1][0], last_inside = r.point_line[1][in.count - 1];
  if (in.height[0] != bottom || in.height[in.count - 1] != top) {
    const bool foot = in.height[0] != bottom;
    return refuse_vessel(
        *r.why, 2, r.name, foot ? first_inside : last_inside,
        "the inside %s at %s, the outside at %s; a profile's outlines %s at one height (glue a "
        "solid base under the rings)",
        foot ? "begins" : "ends",
        length_in(foot ? in.height[0] : in.height[in.count - 1], *r.unit).text,
        length_in(foot ? bottom : top, *r.unit).text, foot ? "begin" : "end");
  }
  if (!(top > bottom))
    return refuse_vessel(*r.why, 2, r.name, r.point_line[0][out.count - 1],
                         "the outside is 0 high; give it points at two heights");
  const double meets = inside_meets_outside(out, in);
  if (!std::isnan(meets)) {
    int at = 0;
    while (at + 1 < in.count && in.height[at] < meets) ++at;
    return refuse_vessel(*r.why, 1, r.name, r.point_line[1][at],
                         "at %s high the inside, %s, reaches the outside, %s; draw the inside "
                         "within the outside",
                         length_in(meets, *r.unit).text,
                         length_in(diameter_over(in, meets, meets, true), *r.unit).text,
                         length_in(diameter_over(out, meets, meets, false), *r.unit).text);
  }
  const double thickness = r.profile_ring.thickness;
  const int count = rings_between(bottom, top, thickness);
  if (count > most_rings)
    return refuse_vessel(*r.why, 2, r.name, r.key_line[static_cast<int>(profile_key::thickness)],
                         "%d rings of %s, more than the %d that a vessel takes; make them thicker",
                         count, length_in(thickness, *r.unit).text, most_rings);
  v.ring_count = count;
  for (int i = 0; i < count; ++i) {
    vessel_ring& ring = v.rings[i];
    ring = vessel_ring{};
    ring.bottom = bottom + i * thickness;
    ring.top = i + 1 == count ? top : bottom + (i + 1) * thickness;
    ring.measures = r.asked->ring;
    ring.measures.segments = r.profile_ring.segments;
    ring.measures.thickness = ring.top - ring.bottom;
    ring.measures.tilt = 0;
    ring.measures.outer = diameter_over(out, ring.bottom, ring.top, true);
    ring.measures.inner = diameter_over(in, ring.bottom, ring.top, false);
    message fault{};
    if (!add_woods(v, ring, r.profile_woods, fault))
      return refuse_vessel(*r.why, 2, r.name, r.key_line[static_cast<int>(profile_key::wood)], "%s",
                           fault.text);
  }
  return true;
}

/// The file's units line, if it has one: its unit in `unit`, else nullptr.
bool read_units(text all, const char* name, const length_unit*& unit, vessel_refusal& why,
                unsigned* where = nullptr) {
  unit = nullptr;
  line_walk lines{all};
  unsigned first = 0;
  for (file_line line; lines.next(line);) {
    const keyword_line k = keyword_of(line.words);
    if (k.keyword != "units") continue;
    if (first != 0)
      return refuse_vessel(why, 2, name, line.number,
                           "a second units line; the first is on line %u", first);
    first = line.number;
    entry_value v{};
    message m{};
    if (!take_entry(rings_fields[rings_field::units], k.value, nullptr, v, m))
      return refuse_vessel(why, 2, name, line.number, "%s", m.text);
    unit = &length_units[static_cast<int>(v.numbers[0])];
    if (where != nullptr) *where = line.number;
  }
  return true;
}

}  // namespace

bool read_ring_text(const char* data, std::size_t size, const char* name, const rings_entries& e,
                    vessel& v, vessel_refusal& why) {
  v = vessel{};
  why = vessel_refusal{};
  std::snprintf(v.name, sizeof v.name, "%s", name);
  if (size > most_ring_file_bytes)
    return refuse_vessel(why, 2, name, 0,
                         "larger than %zu KiB; a ring file is a line for each ring",
                         most_ring_file_bytes / 1024);
  const text all(data, size);
  file_reading r{};
  r.name = name;
  r.asked = &e;
  r.v = &v;
  r.why = &why;
  const length_unit* own = nullptr;
  unsigned units_line = 0;
  if (!read_units(all, name, own, why, &units_line)) return false;
  if (own != nullptr && own != e.unit)
    return refuse_vessel(why, 2, name, units_line,
                         "its lengths are in %s, and %s were asked for; ask for %s or for none",
                         own->words, e.unit->words, own->name);
  r.unit = e.unit;
  v.unit = r.unit;
  line_walk lines{all};
  for (file_line line; lines.next(line);) {
    if (line.words.empty()) continue;
    const keyword_line k = keyword_of(line.words);
    if (k.keyword.empty()) {
      if (!read_ring_line(r, line)) return false;
      continue;
    }
    if (k.keyword == "units") continue;
    int key = 0;
    constexpr int keys = sizeof profile_keys / sizeof profile_keys[0];
    while (key < keys && k.keyword != profile_keys[key]) ++key;
    if (key == keys)
      return refuse_vessel(why, 2, name, line.number,
                           "'%s' begins no line of a ring file; a ring's line holds %s, a "
                           "profile's lines begin units, segments, thickness, wood, outside or "
                           "inside",
                           quoted_entry(k.keyword).text, ring_line_words);
    if (!read_profile_line(r, line, static_cast<profile_key>(key), k.value)) return false;
  }
  if (r.profile) {
    v.profile = true;
    return rings_of_profile(r);
  }
  if (v.ring_count == 0)
    return refuse_vessel(why, 2, name, 0, "no rings; a ring file holds a line for each ring: %s",
                         ring_line_words);
  return true;
}

bool ring_text_unit(const char* data, std::size_t size, const char* name, const length_unit*& unit,
                    vessel_refusal& why) {
  why = vessel_refusal{};
  return read_units(text(data, size), name, unit, why);
}

bool load_ring_file(const char* path, ring_file_text& out, vessel_refusal& why) {
  why = vessel_refusal{};
  out.size = 0;
  std::FILE* file = std::strcmp(path, "-") == 0 ? stdin : std::fopen(path, "rb");
  if (file == nullptr) return cannot_read(why, path, errno);
  out.size = std::fread(out.data, 1, sizeof out.data, file);
  const int error = std::ferror(file) ? errno : 0;
  if (file != stdin) std::fclose(file);
  if (error != 0) return cannot_read(why, path, error);
  return true;
}

namespace {

/// How a refusal names ring `index` after its file's name and line: "Ring 3: ", "Ring 3, 0.75
/// to 1.5 in high: ", or nothing for the one ring of the entries.
struct ring_words {
  char text[96];
};

ring_words ring_named(const vessel& v, int index) {
  ring_words w{};
  const vessel_ring& r = v.rings[index];
  if (*v.name == '\0') return w;
  if (v.profile) {
    char from[length_text_size], to[length_text_size];
    std::snprintf(w.text, sizeof w.text, "Ring %d, %s to %s %s high", index + 1,
                  length_text(r.bottom, from) ? from : "?", length_text(r.top, to) ? to : "?",
                  v.unit->name);
  } else {
    std::snprintf(w.text, sizeof w.text, "Ring %d", index + 1);
  }
  return w;
}

/// The line that says why ring `index` cannot be made and what to change.
bool refuse_ring(const vessel& v, int index, ring_fault fault, vessel_refusal& why) {
  const vessel_ring& r = v.rings[index];
  const ring_measures& m = r.measures;
  const length_unit& u = *v.unit;
  char words[message_size] = "";
  switch (fault) {
    case ring_fault::none: break;
    case ring_fault::segments:
      std::snprintf(words, sizeof words, "%d segments make no ring; give it %d to %d", m.segments,
                    fewest_segments, most_segments);
      break;
    case ring_fault::no_wall:
      std::snprintf(words, sizeof words,
                    "the inside, %s, is not below the outside, %s, so that its inner corners "
                    "would lie past its outer flats; make the inside smaller",
                    length_in(m.inner, u).text, length_in(m.outer, u).text);
      break;
    case ring_fault::no_inner_edge:
      std::snprintf(words, sizeof words,
                    "the inside, %s, less the allowance of %s each side leaves the segments no "
                    "inner edge; make the inside above %s, or 0 for a disc of wedges",
                    length_in(m.inner, u).text, length_in(m.allowance, u).text,
                    length_in(2 * m.allowance, u).text);
      break;
    case ring_fault::tilted_disc:
      std::snprintf(words, sizeof words,
                    "a disc of wedges (an inside of 0) lies flat; give it a tilt of 0");
      break;
    case ring_fault::leans_too_far:
      std::snprintf(words, sizeof words,
                    "leaning %s deg over its thickness of %s, the wall leaves its narrow end no "
                    "inside; lean it less than %.2f deg, or make the ring thinner",
                    measure(std::fabs(m.tilt), 4).text, length_in(m.thickness, u).text,
                    std::floor(steepest_tilt(m) * 100) / 100);
      break;
  }
  const ring_words ring = ring_named(v, index);
  return refuse_vessel(why, 1, v.name, v.profile ? 0 : r.line, "%s%s%s", ring.text,
                       *ring.text ? ": " : "", words);
}

/// The segments of wood `place` in ring `r`: its share of the pattern, round the ring.
int segments_of(const vessel_ring& r, int place) {
  int in_pattern = 0;
  for (int i = 0; i < r.pattern_count; ++i) in_pattern += r.pattern[i] == place;
  return in_pattern * (r.measures.segments / r.pattern_count);
}

}  // namespace

bool work_out_vessel(vessel& v, vessel_refusal& why) {
  why = vessel_refusal{};
  for (int i = 0; i < v.ring_count; ++i) {
    vessel_ring& r = v.rings[i];
    const ring_fault fault = ring_fault_of(r.measures);
    if (fault != ring_fault::none) return refuse_ring(v, i, fault, why);
    const ring_words ring = ring_named(v, i);
    const char* prefix = *ring.text ? ": " : "";
    if (r.pattern_count > 0 && r.measures.segments % r.pattern_count != 0) {
      char counts[160] = "";
      for (int k = 1; k <= r.measures.segments; ++k)
        if (r.measures.segments % k == 0)
          append_text(counts, sizeof counts, "%s%d",
                      k == 1                     ? ""
                      : k == r.measures.segments ? " or "
                                                 : ", ",
                      k);
      return refuse_vessel(why, 1, v.name, v.profile ? 0 : r.line,
                           "%s%s%d woods in turn do not go evenly round %d segments; name %s",
                           ring.text, prefix, r.pattern_count, r.measures.segments, counts);
    }
    r.cut = ring_cut_for(r.measures);
    char fault_text[fault_size];
    if (const char* line = size_fault(r.cut.boards, *v.unit, fault_text))
      return refuse_vessel(why, 1, v.name, v.profile ? 0 : r.line, "%s%s%s", ring.text, prefix,
                           line);
  }
  return true;
}

namespace {

row prose_row(const char* sentence) {
  return make_row("note", sentence, "", NAN, in_words | as_prose, "%s", "");
}

}  // namespace

woods_text ring_woods(const vessel& v, int index) {
  woods_text w{};
  const vessel_ring& r = v.rings[index];
  for (int i = 0; i < r.pattern_count; ++i)
    append_text(w.text, sizeof w.text, "%s%s", i > 0 ? "/" : "", v.woods[r.pattern[i]]);
  return w;
}

void vessel_results(const vessel& v, results& out) {
  out = results{};
  const ring_measures& any = v.rings[0].measures;
  row_table& t = add_table(out, "part", "measures", "");
  add_row(t, make_row("units", "Units", "", NAN, in_words, "%s", v.unit->name));
  add_row(t, length_row_in("allowance", "Allowance (each side)", any.allowance, *v.unit, in_words));
  const field& kerf = field_of(rings_field::kerf);
  add_row(t, length_row_in(kerf.name, kerf.label, any.kerf, *v.unit, in_words));
}

void ring_results(const vessel& v, int index, results& out) {
  out = results{};
  const vessel_ring& r = v.rings[index];
  const ring_measures& m = r.measures;
  const ring_cut& c = r.cut;
  const length_unit& u = *v.unit;
  char caption[128];
  if (*v.name == '\0')
    std::snprintf(caption, sizeof caption, "The ring:");
  else if (v.profile)
    std::snprintf(caption, sizeof caption, "%s:", ring_named(v, index).text);
  else
    std::snprintf(caption, sizeof caption, "Ring %d, line %u:", index + 1, r.line);
  row_table& given = add_table(out, "part", "measures", caption);
  add_row(given,
          make_row("segments", "Number of segments", "", m.segments, everywhere, "%d", m.segments));
  add_row(given, length_row_in("outer", "Outside diameter", m.outer, u, everywhere));
  add_row(given, length_row_in("inner", "Inside diameter", m.inner, u, everywhere));
  add_row(given, length_row_in("thickness", "Ring thickness", m.thickness, u, everywhere));
  // A flat ring's tilt and a ring of no wood say nothing in the text.
  add_row(given, make_row("tilt", "Tilt", "deg", m.tilt, c.flat ? in_csv | in_page : everywhere,
                          "%s", measure(m.tilt, 4).text));
  // The woods in turn may be a name for each segment: the line, in the results' own room.
  if (r.pattern_count > 0) {
    char* line = out.note_room[3];
    line[0] = '\0';
    static_assert(sizeof "Wood = " + wood_text_size <= sizeof out.note_room[3]);
    append_text(line, sizeof out.note_room[3], "Wood = %s", ring_woods(v, index).text);
    add_row(given, make_row("wood", line, "", NAN, in_words | as_prose, "%s", ""));
  }

  row_table& cuts = add_table(out, "part", "cuts", "");
  if (m.tilt < 0)
    add_row(cuts, prose_row("The wall leans in: cut the ring as one leaning out, and glue it\n"
                            "the other way up."));
  add_row(cuts, setting_row("miter", "Miter from square", c.miter, everywhere));
  add_row(cuts, setting_row("blade_tilt", "Blade tilt", c.blade_tilt, everywhere));
  add_row(cuts,
          length_row_in("outer_length", "Outer length (long)", c.outer_length, u, everywhere));
  add_row(cuts,
          length_row_in("inner_length", "Inner length (short)", c.inner_length, u, everywhere));
  add_row(cuts, length_row_in("width", c.flat ? "Strip width" : "Plank width", c.strip_width, u,
                              everywhere));
  add_row(cuts, length_row_in("strip_thickness", c.flat ? "Strip thickness" : "Plank thickness",
                              c.strip_thickness, u, in_words));
  add_row(cuts, length_row_in("strip_length", c.flat ? "Strip length" : "Plank length",
                              c.strip_length, u, everywhere));
  if (!c.flat) {
    add_row(cuts, setting_row("edge_bevel", "Edge bevel (top and bottom)", c.boards.edge_bevel,
                              in_words));
    add_row(cuts, length_row_in("face_width", "Outside face, along the slope", c.face_width, u,
                                in_words));
  }
  add_row(cuts,
          length_row_in("outer_flats", "Outside across the flats", c.outer_flats, u, in_words));
  add_row(cuts, length_row_in("outer_corners", "Outside across the corners", c.outer_corners, u,
                              in_words));
  add_row(cuts,
          length_row_in("inner_flats", "Inside across the flats", c.inner_flats, u, in_words));
  add_row(cuts, length_row_in("inner_corners", "Inside across the corners", c.inner_corners, u,
                              in_words));
  add_row(cuts, setting_row("stagger", "Stagger from the ring below", c.stagger, in_words));

  // Woods in turn: a strip of each, its segments one after another.
  if (r.pattern_count < 2) return;
  row_table& strips = add_table(out, "part", "strips", "Strips of each wood:");
  for (int place = 0; place < v.wood_count; ++place) {
    const int count = segments_of(r, place);
    if (count == 0) continue;
    row strip = length_row_in("wood_strip", v.woods[place], strip_for(c, count), u, in_words);
    add_row(strips, strip);
  }
}

void totals_of(const vessel& v, vessel_totals& out) {
  out.count = 0;
  const auto add = [&](int wood, const ring_cut& c, int count) {
    int at = 0;
    while (at < out.count &&
           (out.list[at].wood != wood || out.list[at].thickness != c.strip_thickness))
      ++at;
    if (at == out.count) out.list[out.count++] = {wood, c.strip_thickness, 0, 0, 0};
    strip_total& t = out.list[at];
    const double length = strip_for(c, count);
    t.length += length;
    t.widest = std::fmax(t.widest, c.strip_width);
    t.area += length * c.strip_width;
  };
  for (int i = 0; i < v.ring_count; ++i) {
    const vessel_ring& r = v.rings[i];
    if (r.pattern_count == 0) {
      add(-1, r.cut, r.measures.segments);
      continue;
    }
    for (int place = 0; place < v.wood_count; ++place)
      if (const int count = segments_of(r, place); count > 0) add(place, r.cut, count);
  }
}

int totals_results(const vessel& v, const vessel_totals& t, int from, results& out) {
  out = results{};
  const length_unit& u = *v.unit;
  // A board foot is 144 cubic inches: length by width by thickness in inches, over 144; in any
  // other unit, the board's face in square metres.
  const double square_metres = u.millimetres * u.millimetres / 1e6;
  int taken = 0;
  for (int i = from; i < t.count && out.table_count < results::most_tables; ++i, ++taken) {
    const strip_total& s = t.list[i];
    char caption[192], thick[length_text_size];
    std::snprintf(caption, sizeof caption,
                  "%s, %s %s thick:", s.wood < 0 ? "Strips" : v.woods[s.wood],
                  length_text(s.thickness, thick) ? thick : "?", u.name);
    row_table& table = add_table(out, "total", "strips", caption);
    add_row(table, length_row_in("strip_length", "Strip length", s.length, u, in_words));
    add_row(table, length_row_in("widest", "Widest", s.widest, u, in_words));
    if (u.fractions) {
      const double feet = s.area * s.thickness / 144;
      add_row(table, make_row("board_feet", "Board feet", "", feet, in_words, "%s",
                              measure(feet, 2).text));
    } else {
      const double area = s.area * square_metres;
      add_row(table,
              make_row("board_area", "Board", "sq m", area, in_words, "%s", measure(area, 3).text));
    }
  }
  return taken;
}

const char totals_heading[] = "For the whole vessel, the strips of each wood and thickness:";

const char cutting_note[] =
    "Cut each ring's segments alternately from one strip at the one setting, turning\n"
    "the strip over after each cut: the strip length holds them and a kerf between\n"
    "each two, and nothing for trimming its end. Glue each ring turned by its stagger\n"
    "from the one below, its joints over the middles of the segments below.";

namespace {

/// Writes the text of results' tables as sawcuts writes its list: a caption, then a line for
/// each row shown in the text.
void write_tables(std::FILE* out, const results& r) {
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    std::fputc('\n', out);
    if (*t.caption != '\0') std::fprintf(out, "%s\n", t.caption);
    for (int k = 0; k < t.rows; ++k) {
      const row& cell = t.cells[k][0];
      if ((cell.use & in_text) == 0) continue;
      if ((cell.use & as_prose) != 0) {
        std::fprintf(out, "%s\n", cell.label);
        continue;
      }
      std::fprintf(out, "%s = %s%s%s", cell.label, cell.text, *cell.unit ? " " : "", cell.unit);
      if (*cell.aside != '\0') std::fprintf(out, "%s(%s)", *cell.text ? " " : "", cell.aside);
      std::fputc('\n', out);
    }
  }
}

/// The CSV's columns, in order.
constexpr const char* csv_columns[] = {
    "ring",       "segments",     "outer",        "inner", "thickness",    "tilt", "miter",
    "blade_tilt", "outer_length", "inner_length", "width", "strip_length", "wood"};

/// The row keyed `key` of `r`, or nullptr.
const row* row_keyed(const results& r, const char* key) {
  for (int i = 0; i < r.table_count; ++i)
    for (int k = 0; k < r.tables[i].rows; ++k)
      if (std::strcmp(r.tables[i].cells[k][0].key, key) == 0) return &r.tables[i].cells[k][0];
  return nullptr;
}

void write_csv_rings(std::FILE* out, const vessel& v) {
  static results shown;  // some 40 KB of rows: not on the stack
  for (std::size_t c = 0; c < std::size(csv_columns); ++c)
    std::fprintf(out, "%s%s", c > 0 ? "," : "", csv_columns[c]);
  std::fputs("\r\n", out);
  for (int i = 0; i < v.ring_count; ++i) {
    ring_results(v, i, shown);
    std::fprintf(out, "%d", i + 1);
    for (std::size_t c = 1; c < std::size(csv_columns); ++c) {
      if (std::strcmp(csv_columns[c], "wood") == 0) {
        std::fprintf(out, ",%s", ring_woods(v, i).text);
        continue;
      }
      const row* cell = row_keyed(shown, csv_columns[c]);
      // A length with its thousandths and no separators, which a CSV would part.
      const bool length = cell != nullptr && std::strcmp(cell->unit, v.unit->name) == 0;
      std::fprintf(out, ",%s",
                   cell == nullptr ? ""
                   : length        ? measure(cell->value, 3).text
                                   : cell->text);
    }
    std::fputs("\r\n", out);
  }
}

}  // namespace

void write_rings(std::FILE* out, const vessel& v, rings_format format) {
  if (format == rings_format::csv) {
    write_csv_rings(out, v);
    return;
  }
  static results shown;  // some 40 KB of rows: not on the stack
  std::fputs("SEGMENTED RINGS FOR TURNING\n", out);
  vessel_results(v, shown);
  write_tables(out, shown);
  for (int i = 0; i < v.ring_count; ++i) {
    ring_results(v, i, shown);
    write_tables(out, shown);
  }
  if (*v.name != '\0') {
    static vessel_totals totals;
    totals_of(v, totals);
    std::fprintf(out, "\n%s\n", totals_heading);
    for (int from = 0; from < totals.count;) {
      from += totals_results(v, totals, from, shown);
      write_tables(out, shown);
    }
  }
  std::fprintf(out, "\n%s\n", cutting_note);
}
