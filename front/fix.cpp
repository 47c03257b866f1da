/*
 * Finds how far a saw's scales are off from the gap left in a test ring, or a wall's true corner
 * from the gap in a crown joint, and gives the settings to cut with. `read_fix` settles from the
 * options which measurement was made, checks the rest against it and fills a `fix_entries`.
 * `fix_results` turns that into tables and notes, by way of the ring or the crown, or into one
 * line saying why it cannot. `write_fix` prints the result as text or CSV. The field table, the
 * table of uses and the `fix_field` enum share one order, and the printer relies on the order in
 * which tables, rows and notes were added.
 */
#include "front/fix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "front/corner.h"
#include "front/on_saw.h"
#include "saw/degrees.h"
#include "saw/placing.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

namespace {
// `store` takes a choice as its position in this list and reads 0 as mitered, so the order carries
// meaning.
constexpr choice_word joints[] = {{"mitered", {"miter", "mitred"}}, {"butted", {"butt"}}};
// Position 0 is the outside face to `store`. The field has no fallback, as the sign of the error
// hangs on the face and no default could be right for both.
constexpr choice_word faces[] = {{"outside", {}}, {"inside", {}}};

/// A test ring's sides: its boards go round one on a bench.
constexpr field ring_sides() {
  // Starts from the form's own sides field, so that the name and label stay the same, and changes
  // the hint and the upper limit only.
  field f = form_sides(nullptr);
  f.hint = "how many boards go round the test ring";
  f.limits.high = most_ring_sides;
  return f;
}

/// A gap's width, in the calculation's unit, 0 or more.
constexpr field gap_width(const char* name, const char* label, const char* hint,
                          field_group group) {
  // Zero is let in, unlike the thickness or projection of a board: a joint closed at one corner
  // and open at the other is a proper reading. There is no upper limit here; a gap too wide for
  // the joint is refused once the calculation knows the most it can open.
  return {.name = name,
          .label = label,
          .noun = "a length",
          .hint = hint,
          .kind = quantity::length,
          .limits = {0, HUGE_VAL, false, false},
          .example = "0.3",
          .group = group,
          .in_units = true};
}

/// A reading of the saw's, in degrees from 0 to a quarter turn.
constexpr field saw_reading(const char* name, const char* label, const char* hint,
                            const char* example, field_group group) {
  // No fallback is set, so a reading left out stays distinct from one typed. For the gauge, miter
  // and bevel, the results then use the setting that the form or the crown table gives.
  return {.name = name,
          .label = label,
          .noun = "an angle",
          .hint = hint,
          .kind = quantity::angle,
          .limits = {0, upright, false, false},
          .example = example,
          .group = group};
}

}  // namespace

// Indexed by `fix_field::name`, as `uses` below is too: a field added, moved or taken out must
// change in the enum and in both tables together, or options are checked and stored as their
// neighbours.
const field fix_fields[fix_field::count] = {
    ring_sides(),
    form_slope({0, upright, true, false}, nullptr),
    {.name = "joint",
     .label = "Joint",
     .noun = "a joint",
     .hint = "the test ring's corners",
     .kind = quantity::choice,
     .fallback = "mitered",
     .choices = joints,
     .example = "mitered or butted",
     .group = field_group::forms},
    saw_reading("tilt", "Blade tilt",
                "the reading the test was cut at: from vertical, or on the saw's scale",
                "the reading the test was cut at, such as 29.5", field_group::forms),
    saw_reading("gauge", "Miter gauge angle",
                "the reading the test was cut at: from the blade, or on the saw's scale; "
                "the form's own if left out",
                "the reading the test was cut at, such as 84.27", field_group::forms),
    {.name = "ring-gap",
     .label = "Ring gap",
     .noun = "an angle",
     .hint = "the wedge that the last joint opens, in degrees",
     .kind = quantity::angle,
     .limits = {0, widest_wedge, false, true},
     .example = "degrees such as 1.2",
     .group = field_group::forms},
    {.name = "open",
     .label = "Open at",
     .noun = "a face",
     .hint = "the face that the last joint opens at",
     .kind = quantity::choice,
     .choices = faces,
     .example = "outside or inside",
     .group = field_group::forms},
    gap_width("ring-gap-length", "Ring gap width", "the gap's width at the open face",
              field_group::forms),
    gap_width("gap-top", "Gap at the top", "at the open face's top corner", field_group::forms),
    gap_width("gap-bottom", "Gap at the bottom", "at the open face's bottom corner",
              field_group::forms),
    board_thickness(nullptr),
    {.name = "width-along-slope",
     .label = "Width along the slope",
     .noun = "a length",
     .hint = "of the boards, from edge to edge",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "100 or 4",
     .group = field_group::forms,
     .in_units = true},
    {.name = "crown",
     .label = "Spring angle",
     .noun = "a spring angle",
     .hint = "degrees of its back from the wall: 38 for 52/38 crown, 45 for 45/45",
     .kind = quantity::angle,
     .limits = {least_spring, most_spring, true, true},
     .example = "degrees from the wall such as 38",
     .group = field_group::crown},
    {.name = "angle",
     .label = "Wall corner",
     .noun = "an angle",
     .hint = "the corner the pieces were cut for, degrees inside the room",
     .kind = quantity::angle,
     .limits = {0, full_turn, true, true},
     .fallback = "90",
     .example = "degrees such as 90",
     .group = field_group::crown},
    saw_reading("miter", "Miter",
                "the reading the pieces were cut at: from square, or on the saw's scale; "
                "the crown table's if left out",
                "the reading the pieces were cut at, such as 31.62", field_group::crown),
    saw_reading("bevel", "Bevel",
                "the reading the pieces were cut at: from vertical, or on the saw's scale; "
                "the crown table's if left out",
                "the reading the pieces were cut at, such as 33.86", field_group::crown),
    {.name = "projection",
     .label = "Projection",
     .noun = "a length",
     .hint = "how far the molding reaches out on the ceiling",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "70 or 2.75",
     .group = field_group::crown,
     .in_units = true},
    gap_width("gap-ceiling", "Gap at the ceiling edge", "of the joint, at its face",
              field_group::crown),
    gap_width("gap-wall", "Gap at the wall edge", "of the joint, at its face", field_group::crown),
    units_field(),
    {.name = "feeler",
     .label = "Feeler gauge",
     .noun = "a length",
     .hint = "its thinnest blade, which the gaps are read to",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .unit_default = &shop_lengths::feeler,
     .in_units = true},
    decimals_field("2"),
    format_field(text_or_csv, "text or csv"),
};

namespace {

using fix_field::name;

const field& field_of(name n) { return fix_fields[n]; }

/// The measurements, each named by the option that gives it; a field's uses are those it
/// belongs to.
enum measurement : unsigned {
  // Each measurement is one bit, so that a field's uses can be a set tested with `&`. The sets
  // come to `rings` = 7, `lengths` = 14 and `any` = 15.
  wedge = 1,
  wedge_width = 2,
  gaps = 4,
  crown_gap = 8,
  rings = wedge | wedge_width | gaps,
  lengths = wedge_width | gaps | crown_gap,
  any = rings | crown_gap,
};

/// Which measurements a field goes with, and which it must be given for.
struct field_use {
  // `needs` holds a subset of `takes`. A field with 0 in `needs` may be left out, and then its
  // default, or the form's own reading, serves.
  unsigned takes, needs;
};

// For example, thickness has `wedge_width | gaps` = 6 in both. With a wedge, 6 & 1 is 0 and a
// typed `--thickness` is refused; with the two gaps, 6 & 4 is not 0 and it must be given. The
// units and the feeler gauge go with lengths only, so they too are refused beside a wedge in
// degrees.
constexpr field_use uses[fix_field::count] = {
    {rings, rings},                            // sides
    {rings, rings},                            // slope
    {rings, 0},                                // joint
    {rings, rings},                            // tilt
    {rings, 0},                                // gauge
    {wedge, wedge},                            // ring-gap
    {rings, rings},                            // open
    {wedge_width, wedge_width},                // ring-gap-length
    {gaps, gaps},                              // gap-top
    {gaps, gaps},                              // gap-bottom
    {wedge_width | gaps, wedge_width | gaps},  // thickness
    {gaps, gaps},                              // width-along-slope
    {crown_gap, crown_gap},                    // crown
    {crown_gap, 0},                            // angle
    {crown_gap, 0},                            // miter
    {crown_gap, 0},                            // bevel
    {crown_gap, crown_gap},                    // projection
    {crown_gap, 0},                            // gap-ceiling
    {crown_gap, 0},                            // gap-wall
    {lengths, 0},                              // units
    {lengths, 0},                              // feeler
    {any, 0},                                  // decimals
    {any, 0},                                  // format
};

/// The option that names each measurement, in the order a message lists them.
constexpr struct {
  // `gaps` stands here twice, so that either of its options alone picks the measurement; `fits`
  // then asks for the other one.
  measurement which;
  name option;
} named_by[] = {{wedge, fix_field::ring_gap},
                {wedge_width, fix_field::ring_gap_length},
                {gaps, fix_field::gap_top},
                {gaps, fix_field::gap_bottom},
                {crown_gap, fix_field::crown}};

/// The text of the last entry of field `n`.
std::string_view text_of(const entries& e, name n) { return last_text_of(e, field_of(n).name); }

/// The measurement that the entries give, or 0 with the mistake said in `why`.
unsigned measurement_of(const entries& e, message& why) {
  // 0 means that no measurement is named yet, which works because each measurement has a bit of
  // its own.
  unsigned found = 0;
  name first = fix_field::ring_gap;
  for (const auto& m : named_by) {
    if (!gives(e, field_of(m.option).name)) continue;
    // Two options of the same measurement pass, as `--gap-top` and `--gap-bottom` both give 4.
    // `--ring-gap` with `--crown` gives 1 and then 8, and is refused with both names.
    if (found != 0 && found != m.which) {
      why = said(nullptr, "--%s and --%s are two measurements: give one", field_of(first).name,
                 field_of(m.option).name);
      return 0;
    }
    // Kept from the first option found, so that the message on a clash names the two options that
    // were really typed.
    if (found == 0) first = m.option;
    found = m.which;
  }
  // Crown's other options name it too, with --crown missing.
  for (const name n : {fix_field::gap_ceiling, fix_field::gap_wall, fix_field::projection,
                       fix_field::miter, fix_field::bevel, fix_field::angle})
    if (found == 0 && gives(e, field_of(n).name)) found = crown_gap;
  // Options such as `--sides` or `--tilt` do not say what was measured, so entries with only those
  // end here. A lone `--miter` does not: it counts as crown, and `fits` then says that `--crown`
  // is missing, which is the more useful answer.
  if (found == 0)
    why = said(nullptr,
               "give a measurement: --ring-gap or --ring-gap-length with --open, --gap-top with "
               "--gap-bottom, or --crown with --gap-ceiling or --gap-wall (sawfix --help tells)");
  return found;
}

/// The line that refuses field `f` left out: what to write, a length in the entries' units.
message missing(const field& f, const entries& e) {
  // Fields that are not lengths have examples that already say what to write, such as "degrees
  // such as 1.2". A length's example is a bare number and needs its unit said.
  if (f.kind != quantity::length) return said(f.label, "missing; write %s", f.example);
  // `fits` runs before the units are read into `fix_entries`, so the typed text is looked up here.
  // A unit that is not found falls back to the first one's words, and the message can still be
  // written.
  const length_unit* unit = unit_named(gives(e, "units") ? text_of(e, fix_field::units) : "");
  return said(f.label, "missing; write a length in %s, such as %s",
              unit != nullptr ? unit->words : length_units[0].words, f.example);
}

/// The options the measurement does not take, or leaves out: the mistake, or false.
bool fits(const entries& e, unsigned measure, refusals& refused) {
  // One option stands for the measurement in messages. For the two gaps it is `--gap-top`, even
  // where only `--gap-bottom` was typed.
  const name shown_by = measure == crown_gap     ? fix_field::crown
                        : measure == gaps        ? fix_field::gap_top
                        : measure == wedge_width ? fix_field::ring_gap_length
                                                 : fix_field::ring_gap;
  // Strays are refused before gaps in the entries are looked for, and only the first is told. With
  // `--crown` and `--sides`, the sides' `takes` is 7, 7 & 8 is 0, and the message says that
  // `--sides` does not go with `--crown`.
  for (int i = 0; i < fix_field::count; ++i) {
    const field& f = fix_fields[i];
    if ((uses[i].takes & measure) == 0 && gives(e, f.name)) {
      refuse_entry(refused, "fix", true,
                   said(nullptr, "--%s does not go with --%s", f.name, field_of(shown_by).name));
      return false;
    }
  }
  for (int i = 0; i < fix_field::count; ++i) {
    const field& f = fix_fields[i];
    // Only fields without a default have a need in the table, so this does not ask for the joint,
    // the units or the wall corner.
    if ((uses[i].needs & measure) != 0 && !gives(e, f.name)) {
      refuse_entry(refused, f.name, false, missing(f, e));
      return false;
    }
  }
  // The table can say that a field is needed, but not that one of two is, so this rule stands
  // apart. Both gaps given pass here; the crown refusal has its own line for a joint open at both
  // edges.
  if (measure == crown_gap && !gives(e, "gap-ceiling") && !gives(e, "gap-wall")) {
    refuse_entry(refused, "fix", true,
                 said(nullptr, "--crown needs the joint's gap: --gap-ceiling or --gap-wall"));
    return false;
  }
  return true;
}

// Puts one value that was read where the calculation looks for it. A choice arrives as its
// position in the list of words, any other value as its number in the unit the entries use.
void store(name n, const entry_value& v, fix_entries& out) {
  const double value = v.numbers[0];
  switch (n) {
    case fix_field::sides: out.ring.sides = static_cast<int>(value); return;
    case fix_field::slope: out.ring.slope = value; return;
    case fix_field::joint: out.ring.mitered = value == 0; return;
    case fix_field::tilt: out.ring.tilt = value; return;
    // The flag tells that a reading was typed. The value alone could not, since 0 is within the
    // field's limits.
    case fix_field::gauge: out.ring.gauge = value, out.gauge_given = true; return;
    // The option that gives the measurement also sets its kind, and `ring_measure` decides later
    // how `wedge` is to be read: in degrees here, as a length for the gap's width.
    case fix_field::ring_gap:
      out.reading.measure = ring_measure::wedge;
      out.reading.wedge = value;
      return;
    case fix_field::open: out.reading.outside = value == 0; return;
    case fix_field::ring_gap_length:
      out.reading.measure = ring_measure::wedge_width;
      out.reading.wedge = value;
      return;
    // Setting the kind here and not at `gap_bottom` is enough, because `fits` has made sure that
    // the two come together.
    case fix_field::gap_top:
      out.reading.measure = ring_measure::gaps, out.reading.top = value;
      return;
    case fix_field::gap_bottom: out.reading.bottom = value; return;
    case fix_field::thickness: out.reading.thickness = value; return;
    case fix_field::width_along_slope: out.reading.width = value; return;
    case fix_field::crown: out.molding.cut_for.spring = value; return;
    case fix_field::angle: out.molding.cut_for.wall_angle = value; return;
    case fix_field::miter: out.molding.miter = value, out.miter_given = true; return;
    case fix_field::bevel: out.molding.bevel = value, out.bevel_given = true; return;
    case fix_field::projection: out.molding.projection = value; return;
    case fix_field::gap_ceiling: out.joint.ceiling = value; return;
    case fix_field::gap_wall: out.joint.wall = value; return;
    case fix_field::units: out.unit = &length_units[static_cast<int>(value)]; return;
    // One feeler gauge serves both kinds of test, so its size goes to the ring's reading and to
    // the joint's; only the one in use is looked at.
    case fix_field::feeler: out.reading.resolution = out.joint.resolution = value; return;
    case fix_field::decimals: out.decimals = static_cast<int>(value); return;
    case fix_field::format: out.format = value == 1 ? fix_format::csv : fix_format::text; return;
  }
}

}  // namespace

// Finds the field by its address, so `f` must be an element of `fix_fields` itself; a copy, or a
// field of another table, gives false. A field counts as optional only if no measurement needs it
// and nothing fills it in: the joint is not, as its fallback is "mitered".
bool fix_field_optional(const field& f) {
  for (int i = 0; i < fix_field::count; ++i)
    if (&fix_fields[i] == &f)
      return uses[i].needs == 0 && f.fallback == nullptr && !default_follows_unit(f);
  return false;
}

// Works in steps that each rest on the one before: the measurement, then the set of options that
// goes with it, then the units, then each value. The first three stop at the first mistake, while
// the values are all tried so that one run tells every bad one. On false, `out` may be partly
// filled and is not to be used.
bool read_fix(const entries& e, fix_entries& out, refusals& refused) {
  out = fix_entries{};
  out.ring.mitered = true;
  message why{};
  const unsigned measure = measurement_of(e, why);
  if (measure == 0) {
    refuse_entry(refused, "fix", true, why);
    return false;
  }
  if (!fits(e, measure, refused)) return false;
  // `fix_results` goes by this flag alone when it picks the calculation, so it must agree with the
  // fields stored below.
  out.is_crown = measure == crown_gap;
  // The units first, so that the lengths are read in them.
  for (const name n : {fix_field::units}) {
    entry_value value{};
    // Read whatever the measurement is, so that `out.unit` has been stored before a default or a
    // length asks for it, even for a wedge, which takes no units. No unit is passed, as none is
    // known yet.
    if (!take_entry(field_of(n), gives(e, field_of(n).name) ? text_of(e, n) : field_of(n).fallback,
                    nullptr, value, why)) {
      refuse_entry(refused, field_of(n).name, false, why);
      // Leaves at once, since no length can be read without its unit.
      return false;
    }
    store(n, value, out);
  }
  for (int i = 0; i < fix_field::count; ++i) {
    const auto n = static_cast<name>(i);
    const field& f = fix_fields[i];
    // Passes over fields of the other measurements, so that not even their defaults are stored,
    // and the units, which are in already.
    if (n == fix_field::units || (uses[i].takes & measure) == 0) continue;
    const bool typed = gives(e, f.name);
    // Asked for with the unit just read, because the default of a field such as the feeler gauge
    // depends on it.
    const default_text fallback = default_of(f, out.unit);
    if (!typed && *fallback.text == '\0') continue;  // a reading that the form's settings give
    entry_value value{};
    if (take_entry(f, typed ? text_of(e, n) : fallback.text, out.unit, value, why))
      store(n, value, out);
    else
      refuse_entry(refused, f.name, false, why);
  }
  // A wedge is read in degrees with no feeler gauge, so its resolution is a constant. The loop
  // above stored none for it, since the feeler field does not go with a wedge.
  if (measure == wedge) out.reading.resolution = wedge_resolution;
  // Counts whatever the list holds, so it must come in empty: a refusal that the caller had put
  // there before makes this false as well.
  return refused.count == 0;
}

namespace {

/// A setting, a length with its unit or a reading with its side, as shown: room for a measure
/// (saw/settings_text.h) and a word or two after it.
struct shown_text {
  // The room is for the parts joined here; a writer that has more to say is cut short at the end
  // of the array by the size it passes.
  char text[measure_size + 32];
};

/// A setting as shown: to `decimals` decimals, never "-0".

shown_text shown(double degrees, int decimals) {
  shown_text s;
  // The rounding is left to `shown_setting` first, so that a small negative error does not print
  // with a minus before zeros.
  std::snprintf(s.text, sizeof s.text, "%.*f", decimals, shown_setting(degrees, decimals));
  return s;
}

/// A figure worked out, to `count` significant figures (and no more decimals than 9): what a
/// resolution leaves to two, 0.13 and 0.011; a joint's width to four, 21.81.
shown_text figures(double value, int count) {
  // The powers of ten of its decimals, each exact as a double.
  constexpr double tens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  // The size alone decides how many decimals there are; the sign stays with `value`.
  const double size = std::fabs(value);
  // The power of ten of the first digit tells how many decimals the figures take. For 0.1278 to
  // two figures it is -1, so 2 - 1 + 1 = 2 decimals and "0.13"; for 21.813 to four it is 1, so 4 -
  // 1 - 1 = 2 and "21.81". A large value such as 1234.6 to two would give -2, which is held at 0,
  // so its whole digits stay. Zero has no logarithm and takes no decimals.
  const int decimals =
      size > 0 ? std::clamp(count - 1 - static_cast<int>(std::floor(std::log10(size))), 0, 9) : 0;
  // The clamp to 0 to 9 is also what keeps this index within the ten entries of `tens`.
  const double scale = tens[decimals];
  // Must start empty, because `append_text` writes after the text already there.
  shown_text s{};
  append_text(s.text, sizeof s.text, "%s",
              measure(std::round(value * scale) / scale, decimals).text);
  return s;
}

shown_text two_figures(double value) { return figures(value, 2); }

/// A length as given, as the texts say it: "0.45 mm", "0.002 in", and in inches a length of
/// whole sixty-fourths as a cut list shows it too, "0.75 in (3/4)".
shown_text length_said(double length, const length_unit& unit) {
  shown_text s;
  std::snprintf(s.text, sizeof s.text, "%s %s", measure(length, 6).text, unit.name);
  char fraction[sixty_fourths_size];
  // Multiplying by 64 is exact in a double, so the test needs no tolerance. 0.75 gives 48, a whole
  // number, and gets "(3/4)"; 0.3 gives 19.2 and gets none. A whole length such as 2 passes the
  // first test and is kept out by the second, as a fraction would add nothing.
  if (unit.fractions && length * 64 == std::floor(length * 64) && length != std::floor(length) &&
      sixty_fourths_text(length, fraction) != nullptr)
    append_text(s.text, sizeof s.text, " (%s)", fraction);
  return s;
}

/// A length worked out, to `count` significant figures: "21.81 mm".
shown_text length_found(double length, int count, const length_unit& unit) {
  shown_text s{};
  append_text(s.text, sizeof s.text, "%s %s", figures(length, count).text, unit.name);
  return s;
}

/// How much more or less than the scale reads: "0.10 more", "0.10 less"; nullptr where it shows
/// as none.
const char* more_or_less(double error, int decimals, shown_text& size) {
  // The size is written even when the answer is nullptr, so a caller may still print it, as
  // `ring_refusal` does.
  size = shown(std::fabs(error), decimals);
  // Tests the text and not the number, so that the words agree with the digits shown. At two
  // decimals an error of 0.004 becomes "0.00" and counts as none, while -0.1 becomes "0.10" and
  // "less".
  if (std::strtod(size.text, nullptr) == 0) return nullptr;
  return error > 0 ? "more" : "less";
}

/// A reading given on a saw's scale, as typed with the side it goes to: "29.5 left".
shown_text reading_said(double reading, saw_side side) {
  // Keeps up to six decimals and not the settings' count, so that the reader finds the number as
  // it was typed. Without a side the blank before it is dropped too.
  shown_text s;
  std::snprintf(s.text, sizeof s.text, "%s%s%s", measure(reading, 6).text,
                side == saw_side::none ? "" : " ", side_word(side));
  return s;
}

/// On a saw whose scale's steps do not set `setting` to the answer, the note that says how far
/// they leave it, where that is more than the measurement leaves (`left`) and shows at the
/// settings' decimals.
void add_step_note(results& r, const char* setting, const dial_reading& set_now, double left,
                   int decimals) {
  shown_text size{};
  // Two tests must pass. An offset of 0.05 where the measurement leaves 0.1 is within what is
  // known anyway, and one that rounds to zeros would make a note of "0.00 deg". The first is
  // written with a negation so that an offset that is not a number brings no note either.
  if (!(std::fabs(set_now.off) > left) || more_or_less(set_now.off, decimals, size) == nullptr)
    return;
  add_note(r,
           "Set to this saw's steps, the %s is %s deg from the answer: set it between the marks "
           "against an angle gauge.",
           setting, size.text);
}

/// A setting's table: what it was cut at, what to set now, and the saw's error.
void add_setting(results& r, const char* key, const char* label, const char* cut_at,
                 const char* set_now, double error, int decimals) {
  // Adds the three rows in the order that `write_fix` prints them, by position, under "Cut at",
  // "Set now" and "Saw error". The first two are words as much as numbers, so their figure is
  // given as NAN; the error carries its unrounded value beside its text.
  row_table& t = add_table(r, "setting", key, label);
  add_row(t, make_row("cut_at", "Cut at", "", NAN, everywhere, "%s", cut_at));
  add_row(t, make_row("set_now", "Set now", "", NAN, everywhere, "%s", set_now));
  add_row(t, make_row("saw_error", "Saw error", "deg", error, everywhere, "%s",
                      shown(error, decimals).text));
}

/// A ring's measurement as the texts say it: "a wedge of 1.2 deg at the outside face".
struct measured_text {
  char text[2 * sizeof(shown_text::text) + 64];  // two lengths and the words between
};

measured_text measured(const fix_entries& e) {
  // Cleared first, so the text is empty, not undefined, if no case below matches.
  measured_text m{};
  const ring_reading& r = e.reading;
  const char* face = r.outside ? "outside" : "inside";
  switch (r.measure) {
    case ring_measure::wedge:
      std::snprintf(m.text, sizeof m.text, "a wedge of %s deg at the %s face",
                    measure(r.wedge, 6).text, face);
      break;
    case ring_measure::wedge_width:
      std::snprintf(m.text, sizeof m.text, "a gap %s wide at the %s face",
                    length_said(r.wedge, *e.unit).text, face);
      break;
    case ring_measure::gaps:
      std::snprintf(m.text, sizeof m.text,
                    "gaps of %s at the top and %s at the bottom of the %s face",
                    length_said(r.top, *e.unit).text, length_said(r.bottom, *e.unit).text, face);
      break;
  }
  return m;
}

/// The same with a capital, to begin a line.
measured_text capitalised(measured_text m) {
  // Takes its text by value, so the caller's stays as it was. Just the first letter changes: "gaps
  // of" becomes "Gaps of".
  if (m.text[0] >= 'a' && m.text[0] <= 'z') m.text[0] = static_cast<char>(m.text[0] - 'a' + 'A');
  return m;
}

/// A test ring's boards as the saw held them, and the form's settings for that way: the tilt
/// from vertical and the gauge (or a sled's fence) from the blade; on a saw, its placing.
struct ring_way {
  // The two are not exclusive: a board on edge in a sled is both. `standing` changes the geometry
  // of the test, `sled` where the gauge's angle is read.
  bool standing, sled;
  double tilt, gauge;
  placed_cut placed;
};

/// A reading on saw `m`'s scale (or none's), as the way's size: the tilt from vertical, the gauge
/// from the blade; a sled's fence is set from the blade, with no scale.
double tilt_size(double reading, const machine* m) {
  // A scale that is zero at the table shows 60.5 for a blade 29.5 from vertical, and the same
  // subtraction turns either into the other.
  return m != nullptr && m->tilt_reads == tilt_zero::table ? upright - reading : reading;
}

// A scale that is zero at square shows 5.73 for a gauge at 84.27 from the blade. A sled is left
// out of the subtraction because its fence is already given from the blade.
double gauge_size(double reading, const machine* m, bool sled) {
  return m != nullptr && !sled && m->miter_reads == miter_zero::square ? upright - reading
                                                                       : reading;
}

/// A tilt of `size` from vertical as the text sets it: on saw `m` as its dial reads it, to the
/// way's side (the other, past upright).
dial_reading tilt_dial(double size, const ring_way& w, const machine& m) {
  // An upright blade has no side of its own, so the saw is asked which way it tilts. A correction
  // may then still have a side to go to.
  saw_side side = w.placed.tilt.side != saw_side::none ? w.placed.tilt.side : tilt_side(m, 0);
  // Taking off the error can pass vertical: a way of 2 with an error of 3 leaves -1, which is 1
  // deg to the other side. The dial gets the size without its sign.
  if (size < 0) side = other_side(side);
  return read_tilt_to(m, std::fabs(size), side);
}

shown_text tilt_said(double size, const ring_way& w, const machine* m, int decimals) {
  // With no saw there is no dial, and the tilt from vertical is shown plain. On a saw `decimals`
  // is not used, since the words come from the dial's own reading.
  if (m == nullptr) return shown(size, decimals);
  shown_text s;
  std::snprintf(s.text, sizeof s.text, "%s", dial_words(tilt_dial(size, w, *m), m->tilt).text);
  return s;
}

/// A gauge of `size` from the blade on saw `m`'s dial, from square to the side of the way's
/// first end (`second`: the other).
dial_reading gauge_dial(double size, bool second, const ring_way& w, const machine& m) {
  // 84.27 from the blade is 5.73 from square to the way's side, and 93 is -3, so 3 to the other
  // side.
  const double from_square = upright - size;
  // A square cut has no miter side, so the side where the kept piece lies stands in for it.
  saw_side side = w.placed.miter.side != saw_side::none ? w.placed.miter.side : w.placed.kept_side;
  // Passing square and cutting the second end each turn the side round, so the two together leave
  // it where it was.
  if ((from_square < 0) != second) side = other_side(side);
  return read_gauge_to(m, std::fabs(from_square), side);
}

/// A gauge of `size` from the blade as the text sets it: on saw `m` from square to the side of
/// the way's first end (`second`: the other), or a sled's fence.
shown_text gauge_said(double size, bool second, const ring_way& w, const machine* m, int decimals) {
  shown_text s;
  if (m == nullptr) return shown(size, decimals);
  // The fence of a sled has no scale of the saw's to read, so its angle from the blade is given as
  // it is, with the word that says what is being set.
  if (w.sled) {
    s.text[0] = '\0';
    append_text(s.text, sizeof s.text, "fence at %s", shown(size, decimals).text);
    return s;
  }
  std::snprintf(s.text, sizeof s.text, "%s",
                dial_words(gauge_dial(size, second, w, *m), m->miter).text);
  return s;
}

/// The line that says what a ring's reading `e` cannot tell, or why no error explains it.
message ring_refusal(const fix_entries& e, const ring_fix& fix) {
  // Called only when `fix_ring` did not find an answer. Each message names what was measured and,
  // where it can, what to check or measure instead.
  const ring_reading& r = e.reading;
  const measured_text what = measured(e);
  // Made ready before the switch because two of the cases quote it: the smallest step the
  // measurement can tell, in degrees for a wedge and as a length for the others.
  char resolution[96] = "";
  if (r.measure == ring_measure::wedge)
    append_text(resolution, sizeof resolution, "a wedge read to %g deg", wedge_resolution);
  else
    append_text(resolution, sizeof resolution, "a feeler gauge of %s",
                length_said(r.resolution, *e.unit).text);
  switch (fix.status) {
    // Two gaps have no single largest opening to quote, so they get a line of their own. For the
    // others `most_opened` is in the units of the measurement, degrees for a wedge and a length
    // for a width, and is shown to match.
    case fix_status::past:
      if (r.measure == ring_measure::gaps)
        return said(nullptr,
                    "No tilt and gauge off by up to %g deg leave %s: check the boards' measures "
                    "and that the ring is pushed closed",
                    most_saw_error, what.text);
      return said(nullptr, "%s is more than a tilt off by up to %g deg opens this ring: at most %s",
                  capitalised(what).text, most_saw_error,
                  r.measure == ring_measure::wedge
                      ? shown(fix.most_opened, e.decimals).text
                      : length_found(fix.most_opened, 3, *e.unit).text);
    // `error.tilt` is one answer and `also` the other. Where one of them rounds to nothing there
    // is no word for its direction, and "more" is put beside its zeros to keep the sentence whole.
    case fix_status::two_ways: {
      shown_text near{}, far{};
      const char* near_way = more_or_less(fix.error.tilt, e.decimals, near);
      const char* far_way = more_or_less(fix.also, e.decimals, far);
      return said(nullptr,
                  "%s opens alike for the blade %s %s and %s %s than its scale reads: check "
                  "the tilt against a square",
                  capitalised(what).text, near.text, near_way ? near_way : "more", far.text,
                  far_way ? far_way : "more");
    }
    case fix_status::tilt_hidden:
      return said(nullptr,
                  "This ring's last joint shows its tilt too little: %s leaves it unknown by "
                  "more than %g deg",
                  resolution, widest_shown);
    case fix_status::gauge_hidden:
      // A mitered ring's last joint closes by sliding whatever the gauge does, so a finer feeler
      // gauge would not help and another measurement is advised. In a butted ring the gauge does
      // show, only too little for this resolution.
      if (e.ring.mitered)
        return said(nullptr,
                    "A mitered ring does not show its gauge: its joints slide and close; give "
                    "--ring-gap for the tilt, and check the gauge against a square");
      return said(nullptr,
                  "This ring's last joint shows its gauge too little: %s leaves it unknown by "
                  "more than %g deg; check the gauge against a square",
                  resolution, widest_shown);
    default: break;
  }
  return said(nullptr, "The test shows no error");
}

// Works out the angles that the form asks for, puts the readings into the same terms, lets
// `fix_ring` find the error, and takes it off the form's settings. Each refusal returns false with
// `why` set and before `r` is touched, so an earlier result in `r` lives on after a failure.
bool ring_results(const fix_entries& e, const named_machine* saw, results& r, message& why) {
  const ring_test& given = e.ring;
  const machine* m = saw != nullptr ? &saw->saw : nullptr;
  const saw_settings form = saw_angles(static_cast<std::int16_t>(given.sides), given.slope);
  // Both joints share one gauge angle and differ in tilt, so the joint picks the tilt only.
  const board_cut cut{form.miter_gauge, given.mitered ? form.mitered_tilt : form.butted_tilt};
  // What holds without a saw: boards flat, no sled, the form's own angles. The tilt loses its sign
  // because the side belongs to the placing.
  ring_way w{false, false, std::fabs(cut.tilt), cut.miter_gauge, {}};
  double gauge_reading = e.gauge_given ? given.gauge : cut.miter_gauge;
  if (m != nullptr) {
    w.placed = place_board_cut(cut, *m);
    // A saw that cannot hold this cut has no dial readings to correct, so the reason is told and
    // nothing more is worked out.
    if (w.placed.how == holding::none) {
      why = needs_line("The test's boards", w.placed, *m);
      return false;
    }
    w.standing = w.placed.how == holding::on_edge || w.placed.how == holding::sled_on_edge ||
                 w.placed.how == holding::standing;
    w.sled = w.placed.how == holding::sled || w.placed.how == holding::sled_on_edge;
    // From here the target is the placing's, since boards held on edge or in a sled are not set to
    // the same angles as boards lying flat.
    w.tilt = w.placed.tilt_asked;
    w.gauge = w.placed.gauge;
    // The default must be in the form a typed reading has, because `gauge_size` converts both
    // alike below. A form at 84.27 on a scale from square has to stand here as 5.73; left at 84.27
    // it would be turned into 5.73 and refused as far off.
    if (!e.gauge_given) gauge_reading = w.sled ? w.placed.fence : w.placed.miter.set;
  }
  // A copy of the entries in which the scale readings become angles from vertical and from the
  // blade, while `given` keeps what was typed for the messages and the "Cut at" cells.
  ring_test test = given;
  test.on_edge = w.standing;
  test.tilt = tilt_size(given.tilt, m);
  test.gauge = gauge_size(gauge_reading, m, w.sled);
  // Stops the two angles at which the blade never crosses the board before they reach the
  // calculation. Written as negations, the tests catch values that are not numbers too. If both
  // are wrong the gauge's line is given.
  if (!(test.tilt < upright) || !(test.gauge > 0)) {
    why = said(nullptr, "%s",
               test.gauge > 0 ? "A tilt of 90 from vertical lays the blade flat: it cuts no end"
                              : "A gauge at 0 from the blade runs along the board: it cuts no end");
    return false;
  }
  // Readings far from the form's own cut another ring: its boards turn round more or less than
  // once, which its last joint can hide, and no scale's error explains it.
  const bool tilt_apart = std::fabs(test.tilt - w.tilt) > most_reading_apart;
  // The angles are compared after conversion, but the message shows the readings as typed, and the
  // wanted ones as the saw's dial has them, so the user can match them with the scale. If both are
  // apart, the tilt is named.
  if (tilt_apart || std::fabs(test.gauge - w.gauge) > most_reading_apart) {
    why = said(nullptr,
               "The %s %s is more than %g deg from the %s that %d %s sides at %s are cut at: give "
               "the readings that this form's test was cut at",
               tilt_apart ? "tilt" : "gauge",
               measure(tilt_apart ? given.tilt : gauge_reading, 6).text, most_reading_apart,
               m == nullptr ? measure(tilt_apart ? w.tilt : w.gauge, 4).text
               : tilt_apart ? tilt_said(w.tilt, w, m, 1).text
                            : gauge_said(w.gauge, false, w, m, 1).text,
               given.sides, given.mitered ? "mitered" : "butted", measure(given.slope, 6).text);
    return false;
  }
  const ring_fix fix = fix_ring(test, e.reading);
  if (fix.status != fix_status::found) {
    why = ring_refusal(e, fix);
    return false;
  }

  // Cleared only now, when nothing can fail any more; the texts and tables below are added to what
  // is there.
  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  append_text(r.measures, sizeof r.measures, "Number of sides = %d\nSlope = %s deg\nJoint = %s\n",
              given.sides, measure(given.slope, 6).text, given.mitered ? "mitered" : "butted");
  const ring_reading& reading = e.reading;
  const char* face = reading.outside ? "outside" : "inside";
  if (reading.measure == ring_measure::wedge)
    append_text(r.measures, sizeof r.measures, "Wedge at the %s face = %s deg\n", face,
                measure(reading.wedge, 6).text);
  else if (reading.measure == ring_measure::wedge_width)
    append_text(r.measures, sizeof r.measures, "Gap at the %s face = %s wide\n", face,
                length_said(reading.wedge, *e.unit).text);
  else
    append_text(r.measures, sizeof r.measures,
                "Gaps at the %s face = %s at the top, %s at the bottom\n", face,
                length_said(reading.top, *e.unit).text, length_said(reading.bottom, *e.unit).text);
  // Lists the board's measures only where the calculation used them: the thickness turns a gap's
  // width into an angle, and the width along the slope is needed when the top and bottom of the
  // joint are compared. A wedge needs neither.
  if (e.reading.measure == ring_measure::gaps)
    append_text(r.measures, sizeof r.measures, "Boards = %s thick, %s wide along the slope\n",
                length_said(e.reading.thickness, *e.unit).text,
                length_said(e.reading.width, *e.unit).text);
  else if (e.reading.measure == ring_measure::wedge_width)
    append_text(r.measures, sizeof r.measures, "Boards = %s thick\n",
                length_said(e.reading.thickness, *e.unit).text);

  // The finding, then the settings.
  const bool gauge_found = e.reading.measure == ring_measure::gaps;
  // Both sizes are rounded to the decimals of the report before the words are chosen, so an error
  // too small to show is told as a scale that reads right.
  shown_text tilt_size_text{}, gauge_size_text{};
  const char* tilt_way = more_or_less(fix.error.tilt, e.decimals, tilt_size_text);
  const char* gauge_way = more_or_less(fix.error.gauge, e.decimals, gauge_size_text);
  char finding[256] = "";
  if (tilt_way != nullptr)
    append_text(finding, sizeof finding, "The blade tilts %s %s than its scale reads",
                tilt_size_text.text, tilt_way);
  else
    append_text(finding, sizeof finding, "The blade tilts as its scale reads");
  // A wedge or a width is one number and can settle one unknown, the tilt. Only gaps at two
  // corners tell the gauge apart from it, so otherwise the text says that the gauge was assumed.
  if (!gauge_found)
    append_text(finding, sizeof finding, "; the gauge is taken as right.");
  else if (gauge_way != nullptr)
    append_text(finding, sizeof finding,
                "; the gauge turns %s %s from the blade than its scale reads at the first "
                "end, and as much %s at the second.",
                gauge_size_text.text, gauge_way, fix.error.gauge > 0 ? "less" : "more");
  else
    append_text(finding, sizeof finding, "; the gauge reads right.");
  // Has to be the first note added, because `write_fix` prints note 0 above the settings and the
  // rest below them.
  add_note(r, "%s", finding);

  const char* tilt_label = m != nullptr ? (m->kind == machine_kind::table_saw ? "Blade on this saw"
                                                                              : "Bevel on this saw")
                                        : "Blade tilt";
  const char* gauge_label =
      m != nullptr
          ? (m->kind == machine_kind::table_saw ? "Gauge on this saw" : "Miter on this saw")
          : "Miter gauge angle";
  // On a saw the reading is repeated as typed, with the side it went to. Without one it is rounded
  // like the figure beside it.
  const shown_text tilt_cut =
      m != nullptr ? reading_said(given.tilt, w.placed.tilt.side) : shown(given.tilt, e.decimals);
  const shown_text gauge_cut = m == nullptr ? shown(gauge_reading, e.decimals)
                               : w.sled     ? gauge_said(gauge_reading, false, w, m, e.decimals)
                                            : reading_said(gauge_reading, w.placed.miter.side);
  // The error comes off the angle the form asks for, not off the reading typed. With 29.5 wanted
  // and a blade that tilts 0.1 more than it shows, the setting is 29.4, even if the test was cut
  // at 29.3.
  add_setting(r, "tilt", tilt_label, tilt_cut.text,
              tilt_said(w.tilt - fix.error.tilt, w, m, e.decimals).text, fix.error.tilt,
              e.decimals);
  add_setting(r, "gauge", gauge_label, gauge_cut.text,
              gauge_said(w.gauge - fix.error.gauge, false, w, m, e.decimals).text, fix.error.gauge,
              e.decimals);
  // The second end is cut with the gauge swung to the other side of square, where the same fault
  // of the scale counts the other way. With 84.27 wanted and an error of 0.2, the first end is set
  // to 84.07 and the second to 84.47.
  if (gauge_found && gauge_way != nullptr)
    add_note(r, "For the second end, mirrored, set the gauge to %s%s: it errs the other way there.",
             gauge_said(w.gauge + fix.error.gauge, true, w, m, e.decimals).text,
             m == nullptr ? " from the blade" : "");

  if (m != nullptr) {
    add_step_note(r, "tilt", tilt_dial(w.tilt - fix.error.tilt, w, *m), fix.tilt_left, e.decimals);
    // A sled's fence has no marks to fall between, and a gauge that was not measured has no
    // correction to miss, so neither gets the note.
    if (gauge_found && !w.sled)
      add_step_note(r, "gauge", gauge_dial(w.gauge - fix.error.gauge, false, w, *m), fix.gauge_left,
                    e.decimals);
  }

  // What the measurement's own resolution leaves.
  const char* round = given.mitered ? "mitered" : "butted";
  // Tells how far the answer can be trusted, following the steps of the measurement: degrees go
  // straight to tilt, a width goes through the wedge it stands for, and two gaps bound the tilt
  // and the gauge each on its own.
  switch (e.reading.measure) {
    case ring_measure::wedge:
      add_note(r, "A wedge read to %g deg is %s deg of tilt round %d %s boards at %s.",
               wedge_resolution, two_figures(fix.tilt_left).text, given.sides, round,
               measure(given.slope, 6).text);
      break;
    case ring_measure::wedge_width:
      add_note(r,
               "A feeler gauge of %s at a joint %s across is %s deg of wedge, which is %s deg of "
               "tilt round %d %s boards at %s.",
               length_said(e.reading.resolution, *e.unit).text,
               length_found(fix.across, 4, *e.unit).text, two_figures(fix.wedge_left).text,
               two_figures(fix.tilt_left).text, given.sides, round, measure(given.slope, 6).text);
      break;
    case ring_measure::gaps:
      add_note(r,
               "A feeler gauge of %s at a joint %s across and %s along leaves the tilt within "
               "%s deg and the gauge within %s deg.",
               length_said(e.reading.resolution, *e.unit).text,
               length_found(fix.across, 4, *e.unit).text, length_found(fix.along, 4, *e.unit).text,
               two_figures(fix.tilt_left).text, two_figures(fix.gauge_left).text);
      break;
  }
  return true;
}

}  // namespace

namespace {

/// The line that says why a crown joint does not show its wall's corner.
message crown_refusal(const fix_entries& e, const corner_fix& fix) {
  const crown_reading& j = e.joint;
  // Just one edge is open in the messages that use this; a joint open at both has its own case and
  // does not ask.
  const bool at_ceiling = j.ceiling > 0;
  switch (fix.status) {
    case fix_status::both_edges:
      return said(nullptr,
                  "A wall corner off opens a crown joint at one edge only, not at the ceiling "
                  "and the wall edge at once: hold the pieces tight to the wall and the ceiling");
    // Quotes the widest gap that the allowed error of the corner could make, so the user can see
    // whether the number was mistyped or the pieces moved.
    case fix_status::past:
      return said(nullptr,
                  "A gap of %s at the %s edge is more than a corner off by up to %g deg opens: "
                  "at most %s",
                  length_said(at_ceiling ? j.ceiling : j.wall, *e.unit).text,
                  at_ceiling ? "ceiling" : "wall", most_wall_error,
                  length_found(fix.most_opened, 3, *e.unit).text);
    case fix_status::two_ways:
      return said(nullptr, "Two wall corners open this joint alike: measure the corner");
    case fix_status::corner_hidden:
      return said(nullptr,
                  "A feeler gauge of %s leaves the corner unknown by more than %g deg at a "
                  "projection this small",
                  length_said(j.resolution, *e.unit).text, widest_shown);
    default: break;
  }
  return said(nullptr, "The joint shows no corner");
}

// Here the saw is taken as right and the wall as wrong: the gap gives the true corner, and new
// settings are worked out for it. As with the ring, `r` is left alone until all refusals are past.
bool crown_results(const fix_entries& e, const named_machine* saw, results& r, message& why) {
  const machine* m = saw != nullptr ? &saw->saw : nullptr;
  crown cut_for = e.molding.cut_for;
  // Comes first, since the placing below is for a miter saw. With no saw named the general angles
  // are used and this does not apply.
  if (m != nullptr && m->kind != machine_kind::miter_saw) {
    why = said(nullptr, "Crown molding is cut on a compound miter saw; this saw is a table saw");
    return false;
  }
  // On a saw the bevel tilts its own way, where it reaches the flat cut's that way.
  if (m != nullptr)
    cut_for.bevel_right =
        tilt_side(*m, crown_angles(cut_for).flat[left_piece].bevel) == saw_side::right;
  // Worked out anew because the bevel's side may have changed above; the first call there served
  // only to learn how far the bevel tilts.
  const crown_cuts cuts = crown_angles(cut_for);
  if (cuts.fault != corner_fault::none) {
    why = corner_fault_text(cuts.fault);
    return false;
  }
  // Left piece only: the right one is its mirror, as a note at the end says, and both show the
  // same error of the corner.
  const crown_cut& piece = cuts.flat[left_piece];
  double miter_reading = e.miter_given ? e.molding.miter : piece.miter;
  double bevel_reading = e.bevel_given ? e.molding.bevel : piece.bevel;
  placed_cut placed{};
  if (m != nullptr) {
    placed = place_crown_cut(piece, holding::flat, *m);
    if (placed.how == holding::none) {
      why = needs_line("The pieces, flat", placed, *m);
      return false;
    }
    // Replaced by the dial's own figures for the same reason as the ring's gauge: the conversion
    // below expects a reading on the saw's scale.
    if (!e.miter_given) miter_reading = placed.miter.set;
    if (!e.bevel_given) bevel_reading = placed.tilt.set;
  }
  // Starts from the entries so that the projection comes along, then takes the corner with the
  // bevel side settled above.
  crown_test test = e.molding;
  test.cut_for = cut_for;
  // A scale that starts at the blade shows 58.38 for a miter of 31.62 from square.
  test.miter =
      m != nullptr && m->miter_reads == miter_zero::blade ? upright - miter_reading : miter_reading;
  test.bevel = tilt_size(bevel_reading, m);
  // Readings far from the corner's own are another corner's cut, which its gap does not measure.
  const bool miter_apart = std::fabs(test.miter - piece.miter) > most_reading_apart;
  // Compared with the table's angles from square and from vertical, not with the dial, so the test
  // is the same whatever zero the saw has. The miter is named first if both are apart.
  if (miter_apart || std::fabs(test.bevel - piece.bevel) > most_reading_apart) {
    why = said(nullptr,
               "The %s %s is more than %g deg from the %s that a corner of %s is cut at: give "
               "the readings that these pieces were cut at",
               miter_apart ? "miter" : "bevel",
               measure(miter_apart ? miter_reading : bevel_reading, 6).text, most_reading_apart,
               m != nullptr ? dial_words(miter_apart ? placed.miter : placed.tilt,
                                         miter_apart ? m->miter : m->tilt)
                                  .text
                            : measure(miter_apart ? piece.miter : piece.bevel, 4).text,
               measure(cut_for.wall_angle, 6).text);
    return false;
  }
  const corner_fix fix = fix_corner(test, e.joint);
  if (fix.status != fix_status::found) {
    why = crown_refusal(e, fix);
    return false;
  }

  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  append_text(r.measures, sizeof r.measures, "Spring angle = %s deg from the wall\n",
              measure(cut_for.spring, 6).text);
  append_text(r.measures, sizeof r.measures, "Wall corner = %s deg, as the pieces were cut for\n",
              measure(cut_for.wall_angle, 6).text);
  append_text(r.measures, sizeof r.measures, "Projection = %s\n",
              length_said(e.molding.projection, *e.unit).text);
  // With no gap at either edge this picks the ceiling and prints a gap of 0, where `wall > 0`
  // alone picks the wall. A closed joint is a result, not a mistake.
  const bool at_ceiling = e.joint.ceiling > 0 || e.joint.wall == 0;
  append_text(r.measures, sizeof r.measures, "Gap at the %s edge = %s\n",
              at_ceiling ? "ceiling" : "wall",
              length_said(at_ceiling ? e.joint.ceiling : e.joint.wall, *e.unit).text);

  // Keeps the spring angle and the bevel's side, so that only the corner differs between the old
  // settings and the new.
  const crown found{cut_for.spring, fix.wall_angle, cut_for.bevel_right};
  const crown_cut& now = crown_angles(found).flat[left_piece];
  // Positive for a corner wider than the one cut for: 91.5 found against 90 gives "1.50 more".
  const double off = fix.wall_angle - cut_for.wall_angle;
  shown_text size{};
  const char* way = more_or_less(off, e.decimals, size);
  if (way != nullptr)
    add_note(r, "The wall corner is %s deg, %s %s than the %s the pieces were cut for.",
             shown(fix.wall_angle, e.decimals).text, size.text, way,
             measure(cut_for.wall_angle, 6).text);
  else
    add_note(r, "The wall corner is the %s the pieces were cut for.",
             measure(cut_for.wall_angle, 6).text);
  // This table must be added first and keep the key "corner": `write_fix` knows a crown result by
  // the name of table 0 and picks its heading by it.
  add_setting(r, "corner", "Wall corner", shown(cut_for.wall_angle, e.decimals).text,
              shown(fix.wall_angle, e.decimals).text, off, e.decimals);
  if (m == nullptr) {
    // The error is given as 0 for the miter and the bevel because the fault lies in the wall; the
    // new settings differ from the old only through the corner.
    add_setting(r, "miter", "Miter from square", shown(miter_reading, e.decimals).text,
                shown(now.miter, e.decimals).text, 0, e.decimals);
    add_setting(r, "bevel", "Bevel from vertical", shown(bevel_reading, e.decimals).text,
                shown(now.bevel, e.decimals).text, 0, e.decimals);
  } else {
    const placed_cut set = place_crown_cut(now, holding::flat, *m);
    add_setting(r, "miter", "Miter on this saw", reading_said(miter_reading, piece.miter_side).text,
                dial_words(set.miter, m->miter).text, 0, e.decimals);
    add_setting(r, "bevel", "Bevel on this saw", reading_said(bevel_reading, piece.bevel_side).text,
                dial_words(set.tilt, m->tilt).text, 0, e.decimals);
    // The new corner may ask for more than the saw can reach. That is a note and not a failure,
    // since the corner itself has still been found.
    if (set.how == holding::none)
      add_note(r, "%s", needs_line("Cut for it, the pieces", set, *m).text);
    // Nothing is allowed for here, so a step that misses the answer is told whenever it shows at
    // the report's decimals.
    add_step_note(r, "miter", set.miter, 0, e.decimals);
    add_step_note(r, "bevel", set.tilt, 0, e.decimals);
  }
  add_note(r,
           "The left piece's miter; the right piece's goes the other way, as sawcorner --crown %s "
           "--angle %s tells.",
           measure(cut_for.spring, 6).text, shown(fix.wall_angle, e.decimals).text);
  add_note(r, "A feeler gauge of %s at a projection of %s is %s deg of the corner.",
           length_said(e.joint.resolution, *e.unit).text,
           length_said(e.molding.projection, *e.unit).text, two_figures(fix.left).text);
  return true;
}

/// Writes `text`, a line end after it, its words wrapped at `width` columns: each line ends at
/// the last blank that leaves it no wider, or where a word is wider than a line, after it.
void write_wrapped(std::FILE* out, const char* text, int width) {
  // Each pass prints one line and moves past it, so an empty text prints nothing.
  for (const char* line = text; *line != '\0';) {
    const std::size_t rest = std::strlen(line);
    const char* end = line + rest;
    if (rest > static_cast<std::size_t>(width)) {
      end = nullptr;
      // The blank at column `width` itself may end a line, which leaves it exactly `width` wide.
      // For "gauge reads right" the blanks are at 5 and 11: a width of 11 gives "gauge reads", and
      // a width of 10 stops at "gauge". The second half of the test runs on past the width until a
      // first blank turns up, so a long word is kept whole.
      for (const char* space = line; *space != '\0' && (space - line <= width || !end); ++space)
        if (*space == ' ') end = space;
      // No blank is left at all, so the rest goes out as one line, however wide.
      if (end == nullptr) end = line + rest;
    }
    std::fprintf(out, "%.*s\n", static_cast<int>(end - line), line);
    // Drops the one blank at which the line was broken, so the next does not start with it. At the
    // end of the text there is none to drop, and stepping over it would run past the terminator.
    line = *end == ' ' ? end + 1 : end;
  }
}

/// The width of the settings' columns: a saw's cells ("22.5 right (stop)", "fence at 38.12")
/// take wider ones, each at least a blank wider than its longest cell.
int setting_column(const results& r) {
  // The least width is that of the longest heading, "Saw error" with 9 letters, and two blanks. A
  // cell such as "22.5 right (stop)" has 17 and makes the columns 19.
  int column = 11;
  for (int i = 0; i < r.table_count; ++i)
    for (int k = 0; k < r.tables[i].rows; ++k)
      column = std::max(column, static_cast<int>(std::strlen(r.tables[i].cells[k][0].text)) + 2);
  return column;
}

}  // namespace

// `e` must come from a `read_fix` that returned true, as the units and the measurement are used
// unchecked. `saw` may be null, for settings that belong to no saw.
bool fix_results(const fix_entries& e, const named_machine* saw, results& out, message& why) {
  return e.is_crown ? crown_results(e, saw, out, why) : ring_results(e, saw, out, why);
}

void write_fix(std::FILE* out, const results& r, fix_format format) {
  // The CSV takes the whole result as it is; the headings, wrapping and columns below are for the
  // text alone.
  if (format == fix_format::csv) return write_csv(out, r, "setting");
  if (*r.saw != '\0') std::fprintf(out, "%s\n\n", r.saw);
  // The count is tested first, so a result with no tables falls to the ring's heading and table 0
  // is not read.
  const bool crown = r.table_count > 0 && std::strcmp(r.tables[0].name, "corner") == 0;
  std::fputs(crown ? "CROWN MOLDING: THE WALL'S TRUE CORNER AND THE SETTINGS TO CUT WITH\n\n"
                   : "TEST RING: WHAT THE SAW CUTS AND THE SETTINGS TO CUT WITH\n\n",
             out);
  std::fputs(r.measures, out);
  // The finding, the settings, then the rest of the notes.
  constexpr int width = 80;
  // Note 0 is the finding in both kinds of result, so it goes before the table that follows from
  // it.
  if (r.note_count > 0) {
    std::fputc('\n', out);
    write_wrapped(out, r.notes[0], width);
  }
  constexpr int label = 24;
  // One width for all three columns, measured over all tables first, so that the heading and each
  // row line up.
  const int column = setting_column(r);
  std::fprintf(out, "\n%-*s%*s%*s%*s\n", label, "", column, "Cut at", column, "Set now", column,
               "Saw error");
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    // Each table becomes one line, its three rows laid across as columns. The unit comes from the
    // error's row only, as the other cells say theirs in words or go by the heading.
    std::fprintf(out, "%-*s%*s%*s%*s %s\n", label, t.caption, column, t.cells[0][0].text, column,
                 t.cells[1][0].text, column, t.cells[2][0].text, t.cells[2][0].unit);
  }
  // Starts at 1, since the finding has been printed above; each note is a paragraph with an empty
  // line before it.
  for (int i = 1; i < r.note_count; ++i) {
    std::fputc('\n', out);
    write_wrapped(out, r.notes[i], width);
  }
}
