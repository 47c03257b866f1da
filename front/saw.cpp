#include "front/saw.h"

#include <cstring>
#include <string_view>

namespace {

constexpr choice_word kinds[] = {{"table saw", {"table-saw"}}, {"miter saw", {"miter-saw"}}};
constexpr choice_word tilt_zeros[] = {{"vertical", {}}, {"table", {}}};
constexpr choice_word miter_zeros[] = {{"square", {}}, {"blade", {}}};

/// Where a scale reaches either way: from square or upright to a quarter turn.
constexpr bounds reach = {0, farthest_reach, false, false};

/// The finest setting a scale holds: above nothing, and at most ten degrees.
constexpr bounds steps = {0, 10, true, false};

}  // namespace

const field saw_fields[saw_field::count] = {
    {.name = "kind",
     .label = "Kind",
     .noun = "a kind of saw",
     .hint = "a table saw (a miter gauge, a tilting blade) or a compound miter saw",
     .kind = quantity::choice,
     .choices = kinds,
     .example = "table saw or miter saw"},
    {.name = "tilt-left",
     .label = "Tilt to the left",
     .noun = "an angle",
     .hint = "how far the blade (a miter saw's head) tilts to the left, seen from the saw's "
             "front (0: not at all)",
     .kind = quantity::angle,
     .limits = reach,
     .fallback = "45",
     .example = "degrees from vertical, such as 45"},
    {.name = "tilt-right",
     .label = "Tilt to the right",
     .noun = "an angle",
     .hint = "how far the blade (a miter saw's head) tilts to the right, seen from the saw's "
             "front (0: not at all)",
     .kind = quantity::angle,
     .limits = reach,
     .fallback = "0",
     .example = "degrees from vertical, such as 45"},
    {.name = "tilt-scale",
     .label = "Tilt scale",
     .noun = "a tilt scale",
     .hint = "what the tilt scale reads with the blade upright: 0 (vertical) or 90 (table)",
     .kind = quantity::choice,
     .fallback = "vertical",
     .choices = tilt_zeros,
     .example = "vertical or table"},
    {.name = "tilt-step",
     .label = "Tilt step",
     .noun = "a step",
     .hint = "the finest setting its scale holds",
     .kind = quantity::angle,
     .limits = steps,
     .fallback = "0.5",
     .example = "degrees such as 0.5"},
    {.name = "tilt-stops",
     .label = "Tilt stops",
     .noun = "a list of stops",
     .hint = "where the tilt stops (its detents), as its scale reads them, such as 0,45",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = machine_scale::most_stops,
     .items = "stops",
     .limits = reach,
     .fallback = "0,45",
     .example = "readings of its scale such as 0,45"},
    {.name = "miter-left",
     .label = "Miter to the left",
     .noun = "an angle",
     .hint = "how far the miter gauge (a miter saw's table) turns to the left from square, "
             "seen from the saw's front (0: not at all)",
     .kind = quantity::angle,
     .limits = reach,
     .fallback = "60",
     .example = "degrees from square, such as 60"},
    {.name = "miter-right",
     .label = "Miter to the right",
     .noun = "an angle",
     .hint = "how far the miter gauge (a miter saw's table) turns to the right from square, "
             "seen from the saw's front (0: not at all)",
     .kind = quantity::angle,
     .limits = reach,
     .fallback = "60",
     .example = "degrees from square, such as 60"},
    {.name = "miter-scale",
     .label = "Miter scale",
     .noun = "a miter scale",
     .hint = "what the miter scale reads at a square cut: 0 (square) or 90 (blade)",
     .kind = quantity::choice,
     .fallback = "square",
     .choices = miter_zeros,
     .example = "square or blade"},
    {.name = "miter-step",
     .label = "Miter step",
     .noun = "a step",
     .hint = "the finest setting its scale holds",
     .kind = quantity::angle,
     .limits = steps,
     .fallback = "0.5",
     .example = "degrees such as 0.5"},
    {.name = "miter-stops",
     .label = "Miter stops",
     .noun = "a list of stops",
     .hint = "where the miter stops (its detents), as its scale reads them each way, such as "
             "0,22.5,45",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = machine_scale::most_stops,
     .items = "stops",
     .limits = reach,
     .fallback = "0,22.5,45",
     .example = "readings of its scale such as 0,22.5,45"},
};

namespace {

/// Takes a list of stops into a scale.
void store_stops(const entry_value& v, machine_scale& scale) {
  scale.stop_count = v.count;
  for (int i = 0; i < v.count; ++i) scale.stops[i] = v.numbers[i];
}

/// Stores the values of field `name` in the saw.
void store(saw_field::name name, const entry_value& v, machine& out) {
  const double first = v.numbers[0];
  switch (name) {
    case saw_field::kind:
      out.kind = first == 1 ? machine_kind::miter_saw : machine_kind::table_saw;
      return;
    case saw_field::tilt_left: out.tilt.left = first; return;
    case saw_field::tilt_right: out.tilt.right = first; return;
    case saw_field::tilt_scale:
      out.tilt_reads = first == 1 ? tilt_zero::table : tilt_zero::vertical;
      return;
    case saw_field::tilt_step: out.tilt.step = first; return;
    case saw_field::tilt_stops: store_stops(v, out.tilt); return;
    case saw_field::miter_left: out.miter.left = first; return;
    case saw_field::miter_right: out.miter.right = first; return;
    case saw_field::miter_scale:
      out.miter_reads = first == 1 ? miter_zero::blade : miter_zero::square;
      return;
    case saw_field::miter_step: out.miter.step = first; return;
    case saw_field::miter_stops: store_stops(v, out.miter); return;
  }
}

/// Whether a field was given: not at all, and taken or refused.
enum class given_as { none, taken, refused };

/// Takes field `f`'s entries into `value`: the last given, or a list's items given one by one.
given_as take_field(const entries& e, const field& f, entry_value& value, refusals& refused) {
  given_as found = given_as::none;
  bool in_items = false;  // a run of items, the page's field for each stop, makes one list
  for (int i = 0; i < e.count; ++i) {
    const entry& given = e.list[i];
    if (given.name != f.name) continue;
    message why{};
    if (!given.item) {
      in_items = false;
      if (!take_entry(f, given.text, nullptr, value, why)) {
        refuse_entry(refused, f.name, false, why);
        return given_as::refused;
      }
    } else {
      if (!in_items) value.count = 0;
      in_items = true;
      field one = f;
      one.form = shape::one;
      entry_value item{};
      if (!take_entry(one, given.text, nullptr, item, why)) {
        refuse_entry(refused, f.name, false, why);
        return given_as::refused;
      }
      if (value.count == f.most_items) {
        refuse_entry(refused, f.name, false, said(f.label, "at most %d %s", f.most_items, f.items));
        return given_as::refused;
      }
      value.numbers[value.count++] = item.numbers[0];
    }
    found = given_as::taken;
  }
  return found;
}

}  // namespace

bool read_saw(const entries& given, machine& out, refusals& refused) {
  out = machine{};
  bool read = true;
  for (int i = 0; i < saw_field::count; ++i) {
    const auto name = static_cast<saw_field::name>(i);
    const field& f = saw_fields[i];
    entry_value value{};
    message why{};
    switch (take_field(given, f, value, refused)) {
      case given_as::taken: store(name, value, out); continue;
      case given_as::refused: read = false; continue;
      case given_as::none: break;
    }
    // Not given: its default, or for the kind, which has none, the line that asks for it.
    if (take_entry(f, f.fallback != nullptr ? f.fallback : "", nullptr, value, why)) {
      store(name, value, out);
    } else {
      refuse_entry(refused, f.name, false, why);
      read = false;
    }
  }
  return read;
}

namespace {

/// A built-in saw: its name and its figures.
struct built_in {
  const char* name;
  machine saw;
};

// The figures are those of saw manuals. A table saw: the miter gauge turns 60 degrees right or
// left (Ryobi RTS11) and its index stops at 0 and 45 each way (Craftsman 124-58833); the
// blade tilts from 0 to 45, a square cut at a bevel of 0, and the gauge goes in the right-hand
// slot for bevels, so the blade tilts to the left (Mastercraft 055-6755-8, Craftsman
// 137-415030). A compound miter saw: the table turns 50 left and 60 right, with detents at 0,
// 15, 22.5, 45 each way, 60 to the right and 31.6 for crown; the head bevels from 0 to 45 to
// the left, with stops at 0 and 45 and one at 33.9 for crown (Bosch 4405, Ryobi TSS121).
constexpr built_in built_ins[] = {
    {"table-saw",
     {.kind = machine_kind::table_saw,
      .tilt = {.left = 45, .right = 0, .step = 0.5, .stops = {0, 45}, .stop_count = 2},
      .tilt_reads = tilt_zero::vertical,
      .miter = {.left = 60, .right = 60, .step = 0.5, .stops = {0, 45}, .stop_count = 2},
      .miter_reads = miter_zero::square}},
    {"miter-saw",
     {.kind = machine_kind::miter_saw,
      .tilt = {.left = 45, .right = 0, .step = 0.5, .stops = {0, 33.9, 45}, .stop_count = 3},
      .tilt_reads = tilt_zero::vertical,
      .miter = {.left = 50,
                .right = 60,
                .step = 0.5,
                .stops = {0, 15, 22.5, 31.6, 45, 60},
                .stop_count = 6},
      .miter_reads = miter_zero::square}},
};

}  // namespace

const char* const built_in_saw_names[2] = {built_ins[0].name, built_ins[1].name};

const machine* built_in_saw(const char* name) {
  if (name == nullptr) return nullptr;
  for (const built_in& b : built_ins)
    if (std::strcmp(name, b.name) == 0) return &b.saw;
  return nullptr;
}
