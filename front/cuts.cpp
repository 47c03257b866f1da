#include "front/cuts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "front/on_saw.h"
#include "front/settings.h"
#include "saw/degrees.h"
#include "saw/placing.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

// The defaults: the planter of sawangles' worked example, its lengths the units' own.
const field cuts_fields[cuts_field::count] = {
    form_units(),
    form_sides("6"),
    form_slope({0, upright, true, false}, "80"),
    {.name = "height",
     .label = "Height",
     .noun = "a length",
     .hint = "vertical, outside",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .unit_default = &form_lengths::height,
     .in_units = true},
    {.name = "width",
     .label = "Width across the flats at the bottom",
     .noun = "a length",
     .hint = "outside",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .unit_default = &form_lengths::bottom_flats,
     .in_units = true},
    board_thickness(&form_lengths::thickness),
    // A kerf of 0 (a knife, a laser) is a length; no other length is.
    {.name = "kerf",
     .label = "Saw kerf",
     .noun = "a length",
     .hint = "of the blade",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, false, false},
     .unit_default = &form_lengths::kerf,
     .in_units = true},
};

void store_cuts_field(cuts_field::name name, const entry_value& v, form& f,
                      const length_unit*& unit) {
  const double value = v.numbers[0];
  switch (name) {
    case cuts_field::units: unit = &length_units[static_cast<int>(value)]; return;
    case cuts_field::sides: f.sides = static_cast<std::int16_t>(value); return;
    case cuts_field::slope: f.slope = value; return;
    case cuts_field::height: f.lengths.height = value; return;
    case cuts_field::width: f.lengths.bottom_flats = value; return;
    case cuts_field::thickness: f.lengths.thickness = value; return;
    case cuts_field::kerf: f.lengths.kerf = value; return;
  }
}

bool read_cuts(const entries& given, form& f, const length_unit*& unit, refusals& refused) {
  f = form{};
  unit = nullptr;
  for (int i = 0; i < cuts_field::count; ++i) {
    const auto name = static_cast<cuts_field::name>(i);
    const field& fd = cuts_fields[i];
    // The lengths are read in the unit, so that a unit refused leaves them unread.
    if (fd.in_units && unit == nullptr) break;
    std::string_view text;
    bool found = false;
    for (int k = 0; k < given.count; ++k)
      if (given.list[k].name == fd.name) text = given.list[k].text, found = true;
    const default_text fallback = default_of(fd, unit);
    entry_value value{};
    message why{};
    if (take_entry(fd, found ? text : fallback.text, unit, value, why))
      store_cuts_field(name, value, f, unit);
    else
      refuse_entry(refused, fd.name, false, why);
  }
  if (refused.count > 0) return false;
  // A form that no cut list makes: the entries together, beside none of them.
  char fault[fault_size];
  message why{};
  if (const char* line = form_fault(f, *unit, fault)) {
    std::snprintf(why.text, sizeof why.text, "%s", line);
    refuse_entry(refused, "form", true, why);
    return false;
  }
  if (const char* line = size_fault(cut_list_for(f), *unit, fault)) {
    std::snprintf(why.text, sizeof why.text, "%s", line);
    refuse_entry(refused, "form", true, why);
    return false;
  }
  return true;
}

namespace {

/// A setting's row, as sawangles prints it: in the text and on the page.
row setting_row(const char* key, const char* label, double degrees) {
  return setting_row(key, label, degrees, in_words);
}

/// A length's row: to the thousandth of its unit, and in inches the nearest 1/64 beside it.
row length_row(const char* key, const char* label, double length, const length_unit& unit) {
  char shown[length_text_size];
  row r = make_row(key, label, unit.name, length, in_words, "%s",
                   length_text(length, shown) != nullptr ? shown : "");
  char fraction[sixty_fourths_size];
  if (unit.fractions && sixty_fourths_text(length, fraction) != nullptr) {
    r.aside_key = "sixty_fourths";
    std::snprintf(r.aside, sizeof r.aside, "%s", fraction);
  }
  return r;
}

row prose_row(const char* sentence) {
  row r = make_row("note", sentence, "", NAN, in_words | as_prose, "%s", "");
  return r;
}

/// For a tilt of the ends past the saw's reach: the settings that cut the same plane with the
/// board standing on its edge, the face that comes out the longer against a tall fence on the
/// miter gauge.
void add_ends_on_edge(row_table& t, const char* corners, double miter_gauge, double tilt,
                      bool outside_longer) {
  if (!(tilt > saw_reach)) return;
  const gauge_and_tilt edge = on_edge(miter_gauge, tilt);
  static char sentences[2][160];
  char* sentence = sentences[corners[0] == 'b'];
  std::snprintf(sentence, sizeof sentences[0],
                "Blade tilt (%s) is past %g deg: stand the board on its edge, its %s\n"
                "face against a tall fence on the miter gauge:",
                corners, saw_reach, outside_longer ? "outside" : "inside");
  add_row(t, prose_row(sentence));
  const bool butted = corners[0] == 'b';
  add_row(t, setting_row(butted ? "butted_tilt_on_edge" : "mitered_tilt_on_edge",
                         butted ? "Blade tilt (butted, on edge)" : "Blade tilt (mitered, on edge)",
                         edge.tilt));
  add_row(t, setting_row(butted ? "butted_gauge_on_edge" : "mitered_gauge_on_edge",
                         butted ? "Miter gauge angle (butted, on edge)"
                                : "Miter gauge angle (mitered, on edge)",
                         edge.miter_gauge));
}

void add_boards(results& r, const char* name, const char* caption, const corner_boards& boards,
                const length_unit& unit, const form& f, board_cut cut, const named_machine* saw) {
  row_table& t = add_table(r, "joint", name, caption);
  if (!boards.fits) {
    t.note = "none: boards this thick leave these corners no length; take mitered corners";
    return;
  }
  add_row(t, length_row("bottom_edge", "Bottom edge (outside face)", boards.bottom_edge, unit));
  add_row(t, length_row("top_edge", "Top edge (outside face)", boards.top_edge, unit));
  add_row(t, length_row("plank_length", "Plank length", boards.plank_length, unit));
  if (saw == nullptr) return;
  // Each board's ends on the saw, and what the dials' rounding leaves at the ring's last joint.
  const placed_cut placed = place_board_cut(cut, saw->saw);
  row cells[6];
  const int rows = add_saw_rows(cells, placed, saw->saw, true, setting_decimals);
  for (int i = 0; i < rows; ++i) add_row(t, cells[i]);
  const bool mitered = name[0] == 'm';
  const double ring = ring_opening(as_set(cut, placed), f.sides, f.slope, mitered);
  if (std::isnan(ring))
    add_row(t, make_row("ring_opening", "As set, the last joint opens", "", NAN, in_words, "%s",
                        "(boards this near flat stand on no bench)"));
  else
    add_row(t, make_row("ring_opening", "As set, the last joint opens", "deg", ring, in_words,
                        "%.2f", ring));
}

}  // namespace

void cut_list_results(const form& f, const cut_list& c, const length_unit& unit,
                      const named_machine* saw, results& r) {
  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  row_table& measures = add_table(r, "part", "measures", "");
  add_row(measures, make_row("units", "Units", "", NAN, in_words, "%s", unit.name));
  add_row(measures, make_row("sides", "Number of sides", "", f.sides, in_words, "%d", f.sides));
  add_row(measures, setting_row("slope", "Slope", f.slope));
  for (int i = cuts_field::height; i <= cuts_field::kerf; ++i) {
    const field& fd = cuts_fields[i];
    const auto measure = static_cast<double form_lengths::*>(fd.unit_default);  // a form's own
    add_row(measures, length_row(fd.name, fd.label, f.lengths.*measure, unit));
  }

  row_table& settings = add_table(r, "part", "settings", "");
  for (const setting_name& name : setting_names)
    add_row(settings, setting_row(name.key, name.label, c.settings.*name.value));
  // On the user's saw its own ways stand with the boards; on any saw these.
  if (saw == nullptr) {
    add_ends_on_edge(settings, "mitered", c.settings.miter_gauge, c.settings.mitered_tilt,
                     c.mitered.outside_face_longer);
    // A butted tilt below 0 (three sides) leaves the outside face the longer: set without it.
    add_ends_on_edge(settings, "butted", c.settings.miter_gauge, std::fabs(c.settings.butted_tilt),
                     c.butted.outside_face_longer);
  }

  char caption[32];
  std::snprintf(caption, sizeof caption, "Boards = %d, each:", f.sides);
  row_table& boards = add_table(r, "part", "boards", caption);
  add_row(boards, length_row("width_along_slope", "Width along the slope", c.slope_width, unit));
  add_row(boards, length_row("blank_width", "Blank width", c.blank_width, unit));
  add_row(boards, setting_row("edge_bevel", "Edge bevel (top and bottom)", c.edge_bevel));
  // The edges' bevel past the saw's reach: a rip along the board, which takes no miter gauge.
  // The bottom edge leaves the inside face the longer, the top edge the outside face.
  // A miter saw crosscuts only: the edges are ripped on another saw, which it does not describe.
  if (saw != nullptr && saw->saw.kind == machine_kind::table_saw) {
    const dial_reading bevel = read_tilt_on(saw->saw, c.edge_bevel);
    row r = make_row("dial_edge_bevel", "Edge bevel on this saw", "", bevel.set, in_words, "%s",
                     dial_words(bevel, saw->saw.tilt).text);
    if (!bevel.reached) std::snprintf(r.aside, sizeof r.aside, "past its reach: on edge");
    add_row(boards, r);
  }
  if (c.edge_bevel >
      (saw != nullptr ? std::fmax(saw->saw.tilt.left, saw->saw.tilt.right) : saw_reach)) {
    static char sentence[256];
    std::snprintf(sentence, sizeof sentence,
                  "Edge bevel is past %g deg: stand the board on the edge to cut, against a tall\n"
                  "rip fence with the inside face to it for the bottom edge, the outside face for\n"
                  "the top, and the blade leaning away from the fence:",
                  saw_reach);
    add_row(boards, prose_row(sentence));
    add_row(boards, setting_row("edge_bevel_on_edge", "Edge bevel (on edge)",
                                on_edge(0, c.edge_bevel).tilt));
  }
  add_row(boards, length_row("top_flats", "Width across the flats at the top", c.top_flats, unit));

  add_boards(r, "mitered", "Mitered corners, the outside faces meeting:", c.mitered, unit, f,
             {c.settings.miter_gauge, c.settings.mitered_tilt}, saw);
  add_boards(r, "butted",
             "Butted corners, each board running past the next one, flush with its outside\n"
             "face, and butting against the inside face of the one before:",
             c.butted, unit, f, {c.settings.miter_gauge, c.settings.butted_tilt}, saw);
  r.notes[r.note_count++] =
      "Cut the boards head to tail from one plank as wide as the blank: trim its end,\n"
      "then cut one board after another at the same settings, turning the plank over\n"
      "after each cut, so that one cut makes the ends of two boards. The plank length\n"
      "holds the boards and a kerf between each two, and nothing for the trim.";
}

void write_cut_list(std::FILE* out, const results& r) {
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    std::fputc('\n', out);
    if (*t.caption != '\0') std::fprintf(out, "%s\n", t.caption);
    if (t.note != nullptr) std::fprintf(out, "%s\n", t.note);
    for (int k = 0; k < t.rows; ++k) {
      const row& cell = t.cells[k][0];
      if ((cell.use & as_prose) != 0) {
        std::fprintf(out, "%s\n", cell.label);
        continue;
      }
      std::fprintf(out, "%s = %s%s%s", cell.label, cell.text, *cell.unit ? " " : "", cell.unit);
      if (*cell.aside != '\0') std::fprintf(out, "%s(%s)", *cell.text ? " " : "", cell.aside);
      std::fputc('\n', out);
    }
  }
  for (int i = 0; i < r.note_count; ++i) std::fprintf(out, "\n%s\n", r.notes[i]);
}
