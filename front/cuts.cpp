/*
 * Reads the entries for a form of sloping boards and turns its cut list into rows, text and CSV.
 * The plan's kind is settled first, because it decides which fields are read; each field is then
 * stored in one cuts_entries, which the fault checks, the calculation and the rows share. Fields
 * are told apart by their address in the two tables, and a table's order matches its enum. The
 * writers find a board's two joint tables right behind the board's own, so tables must be added in
 * that order. A second path lays out a ready form and cut_list as text.
 */
#include "front/cuts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "front/corner.h"
#include "front/on_saw.h"
#include "front/settings.h"
#include "saw/degrees.h"
#include "saw/placing.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

namespace {

// A cut list's slopes, one or a plan's list: leaning out to upright, the worked planter's 80 by
// default.
constexpr bounds cut_slopes = {0, upright, true, false};
// Kept as text, not as a number, because a fallback goes through take_entry just as a typed entry
// does.
constexpr char cut_slope[] = "80";

}  // namespace

// The defaults: the planter of sawangles' worked example, its lengths the units' own.
const field cuts_fields[cuts_field::count] = {
    units_field(),
    form_sides("6"),
    form_slope(cut_slopes, cut_slope),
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
    kerf_field(),
};

// Puts one value that was already read into the form, or into `unit` for the units field. It
// checks nothing itself: the limits in cuts_fields have been applied by then. store_plan_field
// relies on it for the cuts fields of each plan.
void store_cuts_field(cuts_field::name name, const entry_value& v, form& f,
                      const length_unit*& unit) {
  const double value = v.numbers[0];
  switch (name) {
    // The units' value is a place in length_units, so the choices of the units field must stand in
    // the order of that array.
    case cuts_field::units: unit = &length_units[static_cast<int>(value)]; return;
    case cuts_field::sides: f.sides = static_cast<std::int16_t>(value); return;
    case cuts_field::slope: f.slope = value; return;
    case cuts_field::height: f.lengths.height = value; return;
    case cuts_field::width: f.lengths.bottom_flats = value; return;
    case cuts_field::thickness: f.lengths.thickness = value; return;
    case cuts_field::kerf: f.lengths.kerf = value; return;
  }
}

namespace {

/// A setting's row, as sawangles prints it: in the text and on the page.
row setting_row(const char* key, const char* label, double degrees) {
  return setting_row(key, label, degrees, in_words);
}

/// A length's row: to the thousandth of its unit, and in inches the nearest 1/64 beside it.
row length_row(const char* key, const char* label, double length, const length_unit& unit) {
  // Where length_text gives nullptr, the row gets an empty text in place of the buffer, which may
  // hold nothing readable then.
  char shown[length_text_size];
  row r = make_row(key, label, unit.name, length, in_words, "%s",
                   length_text(length, shown) != nullptr ? shown : "");
  // Only units with fractions get the aside, and only where sixty_fourths_text has one to give;
  // otherwise the aside stays as make_row left it.
  char fraction[sixty_fourths_size];
  if (unit.fractions && sixty_fourths_text(length, fraction) != nullptr) {
    r.aside_key = "sixty_fourths";
    std::snprintf(r.aside, sizeof r.aside, "%s", fraction);
  }
  return r;
}

// The sentence goes in as the label, and the text stays empty with NAN for the value. The as_prose
// bit tells write_cut_list to print the label alone, without the " = " of other rows.
row prose_row(const char* sentence) {
  row r = make_row("note", sentence, "", NAN, in_words | as_prose, "%s", "");
  return r;
}

/// For a tilt of the ends past the saw's reach: the settings that cut the same plane with the
/// board standing on its edge, the face that comes out the longer against a tall fence on the
/// miter gauge.
void add_ends_on_edge(row_table& t, const char* corners, double miter_gauge, double tilt,
                      bool outside_longer) {
  // Written as a negated comparison so that a tilt of NaN returns here as well, and no row is made
  // from it.
  if (!(tilt > saw_reach)) return;
  const gauge_and_tilt edge = on_edge(miter_gauge, tilt);
  // Static, so that the sentences outlive this call and the rows can still be printed later. There
  // is one for each joint: a single buffer would have the butted sentence written over the mitered
  // one while both stand in the same table.
  static char sentences[2][160];
  char* sentence = sentences[corners[0] == 'b'];
  std::snprintf(sentence, sizeof sentences[0],
                "Blade tilt (%s) is past %g deg: stand the board on its edge, its %s\n"
                "face against a tall fence on the miter gauge:",
                corners, saw_reach, outside_longer ? "outside" : "inside");
  // The sentence ends in a colon and introduces the two settings, so it must be added before them.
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

// Adds one joint's table: the boards' lengths and, with a saw, the dial readings. Only the first
// letter of `name` is tested for the joint, 'm' for mitered, so the names must keep different
// first letters.
void add_boards(results& r, const char* name, const char* caption, const corner_boards& boards,
                const length_unit& unit, const form& f, board_cut cut, const named_machine* saw) {
  row_table& t = add_table(r, "joint", name, caption);
  // The table stays in the results with a note and no rows, so the reader sees why the joint is
  // left out.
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
  // Must hold as many rows as add_saw_rows can give; the count it returns says how many of them to
  // copy into the table.
  row cells[6];
  const int rows = add_saw_rows(cells, placed, saw->saw, true, setting_decimals);
  for (int i = 0; i < rows; ++i) add_row(t, cells[i]);
  const bool mitered = name[0] == 'm';
  // The opening is worked out from the cut as the dials are set, not from the exact cut, so it
  // shows what their rounding adds up to round all the sides. NaN means there is no figure to
  // show, and the row says so in words.
  const double ring = ring_opening(as_set(cut, placed), f.sides, f.slope, mitered);
  if (std::isnan(ring))
    add_row(t, make_row("ring_opening", "As set, the last joint opens", "", NAN, in_words, "%s",
                        "(boards this near flat stand on no bench)"));
  else
    add_row(t, make_row("ring_opening", "As set, the last joint opens", "deg", ring, in_words,
                        "%.2f", ring));
}

}  // namespace

// Fills `r` from the start, so what it held before is lost. Tables and rows are printed in the
// order they are added: measures, settings, boards, then the two joints. `saw` may be nullptr: the
// on-edge settings then stand among the general settings, and the dial rows are left out.
void cut_list_results(const form& f, const cut_list& c, const length_unit& unit,
                      const named_machine* saw, results& r) {
  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  row_table& measures = add_table(r, "part", "measures", "");
  add_row(measures, make_row("units", "Units", "", NAN, in_words, "%s", unit.name));
  add_row(measures, make_row("sides", "Number of sides", "", f.sides, in_words, "%d", f.sides));
  add_row(measures, setting_row("slope", "Slope", f.slope));
  // Runs over the enum from height to kerf, so the width and the thickness must stay between them.
  // A length field added in that range is listed without further code, as long as it has a
  // unit_default.
  for (int i = cuts_field::height; i <= cuts_field::kerf; ++i) {
    const field& fd = cuts_fields[i];
    // The pointer to member that finds a field's default in a unit also picks the same length out
    // of this form, so the rows need no switch over the fields.
    const auto measure = static_cast<double form_lengths::*>(fd.unit_default);  // a form's own
    add_row(measures, length_row(fd.name, fd.label, f.lengths.*measure, unit));
  }

  row_table& settings = add_table(r, "part", "settings", "");
  // Each entry of setting_names holds a key, a label and a pointer to the member of the settings
  // it shows, so the names' order is the rows' order.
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

  // The sides are 16 bits wide, so the text takes at most 22 characters: 9 before the number, 6
  // for the number with a sign, and 7 after it.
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
    // Inside this block `r` is the new row and hides the results; it is added to `boards`, which
    // was taken from the results before.
    const dial_reading bevel = read_tilt_on(saw->saw, c.edge_bevel);
    row r = make_row("dial_edge_bevel", "Edge bevel on this saw", "", bevel.set, in_words, "%s",
                     dial_words(bevel, saw->saw.tilt).text);
    // The dial's reading is still shown where the saw does not reach the bevel; the aside marks it
    // as not to be set with the board lying flat.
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
    // A rip has no miter gauge to set, so 0 is passed for it, and only the tilt of the answer is
    // used.
    add_row(boards, setting_row("edge_bevel_on_edge", "Edge bevel (on edge)",
                                on_edge(0, c.edge_bevel).tilt));
  }
  add_row(boards, length_row("top_flats", "Width across the flats at the top", c.top_flats, unit));

  // The board_cut is put together from the shared gauge angle and this joint's own tilt: both
  // joints take the same miter gauge, and only the tilt differs between them.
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

// Prints the results of cut_list_results, of which only the first column is read. A blank line
// goes before each table, and a table's note, where it has one, stands in place of its rows.
void write_cut_list(std::FILE* out, const results& r) {
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    std::fputc('\n', out);
    if (*t.caption != '\0') std::fprintf(out, "%s\n", t.caption);
    if (t.note != nullptr) std::fprintf(out, "%s\n", t.note);
    for (int k = 0; k < t.rows; ++k) {
      const row& cell = t.cells[k][0];
      // Prose must be caught before the general form below, which would put " = " after the
      // sentence.
      if ((cell.use & as_prose) != 0) {
        std::fprintf(out, "%s\n", cell.label);
        continue;
      }
      std::fprintf(out, "%s = %s%s%s", cell.label, cell.text, *cell.unit ? " " : "", cell.unit);
      // The blank before the bracket is written only after a text, so a row with an aside alone
      // does not get two blanks behind its equals sign. With text "T", unit "in" and aside "A" the
      // line reads "LABEL = T in (A)".
      if (*cell.aside != '\0') std::fprintf(out, "%s(%s)", *cell.text ? " " : "", cell.aside);
      std::fputc('\n', out);
    }
  }
  for (int i = 0; i < r.note_count; ++i) std::fprintf(out, "\n%s\n", r.notes[i]);
}

namespace {

// plan_named reads the choice by its place here, 0 for the rectangle and anything else for the
// sides, so the order must not change. A number of sides is no choice of this list: it is tried
// only after this field has refused the text.
constexpr choice_word plans[] = {{"rectangle", {}}, {"sides", {}}};

}  // namespace

// A plan's outline has no default: it is the user's own. Its slopes and thicknesses default
// to the planter's, the same for every board.
const field plan_fields[plan_field::count] = {
    {.name = "plan",
     .label = "Plan",
     .noun = "a plan",
     .hint = "a number of sides (a regular form), rectangle, or sides (the boards one by one)",
     .kind = quantity::choice,
     .choices = plans,
     .example = "a number of sides such as 6, rectangle or sides"},
    {.name = "length",
     .label = "Length at the bottom",
     .noun = "a length",
     .hint = "outside, of the sides A",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "400",
     .in_units = true},
    {.name = "width",
     .label = "Width at the bottom",
     .noun = "a length",
     .hint = "outside, of the ends B",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "250",
     .in_units = true},
    {.name = "sides-lengths",
     .label = "Lengths at the bottom",
     .noun = "a list of lengths",
     .hint = "outside, each board's from corner to corner, in the order they stand",
     .kind = quantity::length,
     .form = shape::list,
     .most_items = most_plan_boards,
     .items = "lengths",
     .limits = {0, HUGE_VAL, true, false},
     .example = "300,600,300",
     .in_units = true},
    {.name = "corners",
     .label = "Corners",
     .noun = "a list of corners",
     .hint = "plan angles inside the form, degrees: the first between the first two boards",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = most_plan_boards,
     .items = "corners",
     .example = "plan angles such as 135,135"},
    {.name = "slope",
     .label = "Slope",
     .noun = "a slope",
     .hint = "degrees from the horizontal, 90 upright: one for every board, or one each",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = most_plan_boards,
     .items = "slopes",
     .limits = cut_slopes,
     .fallback = cut_slope,
     .example = "degrees from the horizontal such as 80, or one for each board such as 60,75"},
    {.name = "thickness",
     .label = "Board thickness",
     .noun = "a length",
     .hint = "of the boards: one for every board, or one each",
     .kind = quantity::length,
     .form = shape::list,
     .most_items = most_plan_boards,
     .items = "thicknesses",
     .limits = {0, HUGE_VAL, true, false},
     .unit_default = &form_lengths::thickness,
     .in_units = true},
    {.name = "open",
     .label = "Open run",
     .noun = "",
     .hint = "the first and the last board end square, against a wall",
     .kind = quantity::flag},
    format_field(text_or_csv, "text or csv"),
};

namespace {

// Returns a reference into the table, never a copy, because the functions below tell fields apart
// by comparing addresses. Two fields may share a name, such as the width of a rectangle and the
// width across the flats, so the name would not do.
const field& plan_of(plan_field::name name) { return plan_fields[name]; }
const field& cuts_of(cuts_field::name name) { return cuts_fields[name]; }

/// Options of one plan only: the mistake, or nullptr.
const char* mixed(const entries& e, plan_kind kind, bool sides_in_plan) {
  // Checks go from options that belong to another kind of plan to options this kind lacks, and the
  // first mistake found is the one reported.
  const auto given = [&](const char* name) { return gives(e, name); };
  if (kind != plan_kind::sides && (given("sides-lengths") || given("corners") || given("open")))
    return "--sides-lengths, --corners and --open are for --plan sides";
  // Refuses the length for the regular and the sides plan at once, so the cases below need not
  // look at it.
  if (kind != plan_kind::rectangle && given("length")) return "--length is for --plan rectangle";
  switch (kind) {
    case plan_kind::regular:
      // The sides may come from --plan or from --sides, but not from both, even if the numbers
      // agree. --width passes here, since a regular form has a width across the flats.
      if (sides_in_plan && given("sides"))
        return "--plan N and --sides both give the number of sides: give one";
      return nullptr;
    case plan_kind::rectangle:
      if (given("sides")) return "--sides is for a regular plan: a rectangle has four";
      // The outline has no default, so both lengths must be there. One alone is caught here,
      // before any field is read.
      if (!given("length") || !given("width"))
        return "--plan rectangle takes its outline from --length and --width: give both";
      return nullptr;
    case plan_kind::sides:
      if (given("sides") || given("width"))
        return "--sides and --width are for the other plans: --plan sides takes --sides-lengths";
      if (!given("sides-lengths") || !given("corners"))
        return "--plan sides takes its outline from --sides-lengths and --corners: give both";
      return nullptr;
  }
  // Reached only by a kind that is none of the enumerators; it counts as no mistake.
  return nullptr;
}

/// The count of a plan's list that does not fit its boards: the line, or false.
bool fits_boards(const field& f, int count, const cuts_entries& out, message& why) {
  // p.boards must be set by now: by plan_named for a rectangle, by the sides-lengths for boards
  // given one by one.
  const plan& p = out.shape;
  if (&f == &plan_of(plan_field::corners)) {
    // An open run has no corner between its last board and its first. Three boards take 2 corners
    // when open and 3 when closed.
    const int corners = p.open ? p.boards - 1 : p.boards;
    if (count == corners) return true;
    why = p.open ? said(f.label, "%d for an open run of %d boards, which has %d", count, p.boards,
                        corners)
                 : said(f.label, "%d for a closed plan of %d boards, which has %d", count, p.boards,
                        p.boards);
    return false;
  }
  // A rectangle takes 1, 2 or 4 items, the 4 being its p.boards; 3 would fit no way of going round
  // it and is refused.
  if (count == 1 || count == p.boards || (out.kind == plan_kind::rectangle && count == 2))
    return true;
  why =
      out.kind == plan_kind::rectangle
          ? said(f.label, "a rectangle takes one, or two for A,B, not %d", count)
          : said(f.label, "one for every board or one for each of the %d, not %d", p.boards, count);
  return false;
}

/// A list's items spread over the plan's boards: one for all, a rectangle's A,B round it, or
/// one each.
void spread(const entry_value& v, double (&to)[most_plan_boards], int boards) {
  // The items repeat round the boards. Slopes 60,75 on a rectangle's four boards give 60, 75, 60,
  // 75, so opposite boards are alike; a list as long as the boards gives each its own. The count
  // must not be 0, and fits_boards has let through only counts that share out evenly.
  for (int k = 0; k < boards; ++k) to[k] = v.numbers[v.count == 1 ? 0 : k % v.count];
}

}  // namespace

// Lists the fields of a plan in the order they must be read. The units come first because the
// lengths are read in them, and the outline comes before the corners, slopes and thicknesses
// because it sets the number of boards those lists are checked against. Each kind gives 7 fields,
// which most_plan_fields has to allow for.
int fields_of_plan(plan_kind kind, const field* (&fields)[most_plan_fields]) {
  int n = 0;
  fields[n++] = &cuts_of(cuts_field::units);
  switch (kind) {
    case plan_kind::regular:
      // The units were added above, so the loop starts behind them and takes the rest of
      // cuts_fields as it stands.
      for (int i = cuts_field::sides; i < cuts_field::count; ++i) fields[n++] = &cuts_fields[i];
      return n;
    case plan_kind::rectangle:
      fields[n++] = &plan_of(plan_field::length);
      fields[n++] = &plan_of(plan_field::width);
      break;
    case plan_kind::sides:
      fields[n++] = &plan_of(plan_field::sides_lengths);
      fields[n++] = &plan_of(plan_field::corners);
      break;
  }
  // The slope and the thickness come from plan_fields, where they are lists with one item or one
  // for each board. The height and the kerf are single values and are shared with the regular
  // form.
  fields[n++] = &plan_of(plan_field::slope);
  fields[n++] = &cuts_of(cuts_field::height);
  fields[n++] = &plan_of(plan_field::thickness);
  fields[n++] = &cuts_of(cuts_field::kerf);
  return n;
}

// True for the outline's fields, which have an example in the table but no default to fall back
// on. A regular plan has none of these: its width is the other field of that name, in cuts_fields,
// and has a default.
bool given_only(plan_kind kind, const field& f) {
  return kind != plan_kind::regular &&
         (&f == &plan_of(plan_field::length) || &f == &plan_of(plan_field::width) ||
          &f == &plan_of(plan_field::sides_lengths) || &f == &plan_of(plan_field::corners));
}

// Settles what the other fields depend on: the kind, the format, whether the run is open, and a
// rectangle's boards and corners. It clears `out` first, so it must run before any field is
// stored. It stops at its first refusal and leaves `out` half filled then.
bool plan_named(const entries& given, cuts_entries& out, refusals& refused) {
  out = cuts_entries{};
  out.kind = plan_kind::regular;
  bool sides_in_plan = false;
  if (gives(given, "plan")) {
    const std::string_view text = last_text_of(given, "plan");
    entry_value value{};
    message why{};
    // No unit is passed, since neither a choice nor a count is measured in one, and the units have
    // not been read yet.
    if (take_entry(plan_of(plan_field::plan), text, nullptr, value, why)) {
      out.kind = value.numbers[0] == 0 ? plan_kind::rectangle : plan_kind::sides;
    } else {
      // A number: the regular form of that many sides, as its own field reads it.
      const reading r = read_count(text);
      // Only text that reads as a number of some sort is tried as a count of sides. A misspelt
      // word therefore keeps the refusal of the plan field, which names the plans, while a number
      // outside the range is refused in the words of the sides field.
      const bool number = r.kind != reading_kind::none && r.kind != reading_kind::empty &&
                          r.kind != reading_kind::control;
      if (number && take_entry(cuts_of(cuts_field::sides), text, nullptr, value, why)) {
        // Stored before the sides field itself is read; plan_default finds it there and hands it
        // on as that field's default.
        out.regular.sides = static_cast<std::int16_t>(value.numbers[0]);
        sides_in_plan = true;
      } else {
        refuse_entry(refused, "plan", false, why);
        return false;
      }
    }
  }
  // The mix is judged before any value is read, so a wrong combination is reported by itself and
  // not among refusals of single fields.
  if (const char* mistake = mixed(given, out.kind, sides_in_plan)) {
    refuse_entry(refused, "form", true, said(nullptr, "%s", mistake));
    return false;
  }
  entry_value value{};
  message why{};
  const field& format = plan_of(plan_field::format);
  // A format that was not given is read from the field's fallback, so both ways end in the same
  // choice number, 1 for CSV.
  if (!take_entry(format, gives(given, "format") ? last_text_of(given, "format") : format.fallback,
                  nullptr, value, why)) {
    refuse_entry(refused, "format", false, why);
    return false;
  }
  out.format = value.numbers[0] == 1 ? cuts_format::csv : cuts_format::text;
  plan& p = out.shape;
  // No check of the kind is needed here: mixed has already refused --open for the other plans.
  p.open = gives(given, "open");
  if (out.kind == plan_kind::rectangle) {
    // A rectangle's outline is known without a list: four boards, and 90 degrees inside each
    // corner. The count must stand before the slopes and thicknesses are stored, since they are
    // spread over p.boards.
    p.boards = 4;
    for (double& corner : p.corner) corner = upright;
  }
  return true;
}

// Gives the default as text, for take_entry to read like a typed entry. With --plan 8 the sides
// field gets "8" here in place of the table's default.
default_text plan_default(const field& f, const cuts_entries& out) {
  // The sides that --plan N gave stand as the sides' own entry.
  if (&f == &cuts_of(cuts_field::sides) && out.regular.sides != 0) {
    default_text given{};
    std::snprintf(given.text, sizeof given.text, "%d", out.regular.sides);
    return given;
  }
  // The unit goes along because a length's default differs from unit to unit.
  return default_of(f, out.unit);
}

namespace {

/// Stores the value `v` of field `f` of the plan named in `out`; false with why where a list does
/// not fit the plan's boards.
bool store_plan_field(const field& f, const entry_value& v, cuts_entries& out, message& why) {
  plan& p = out.shape;
  // A field inside cuts_fields is recognised by its address, and its distance from the start is
  // its enumerator. Whatever is not found there is taken as a place in plan_fields, so `f` must
  // come from one of the two tables.
  if (&f >= cuts_fields && &f < cuts_fields + cuts_field::count) {
    const auto name = static_cast<cuts_field::name>(&f - cuts_fields);
    store_cuts_field(name, v, out.regular, out.unit);
    // The height and the kerf are stored twice. The plan's shape needs them for the calculation of
    // rectangles and sides, while add_measures reads them from the regular form for every kind.
    if (name == cuts_field::height) p.height = v.numbers[0];
    if (name == cuts_field::kerf) p.kerf = v.numbers[0];
    return true;
  }
  switch (static_cast<plan_field::name>(&f - plan_fields)) {
    // Boards are numbered round the rectangle, so opposite ones are two apart. A length of 400 and
    // a width of 250 give 400, 250, 400, 250.
    case plan_field::length: p.length[0] = p.length[2] = v.numbers[0]; return true;
    case plan_field::width: p.length[1] = p.length[3] = v.numbers[0]; return true;
    case plan_field::sides_lengths: {
      // A closed plan needs enough sides to enclose a space; an open run needs only two boards, so
      // that there is one corner.
      const int fewest = p.open ? 2 : static_cast<int>(fewest_sides);
      if (v.count < fewest) {
        why = said(f.label, "%s takes %d boards or more, not %d",
                   p.open ? "an open run" : "a closed plan", fewest, v.count);
        return false;
      }
      // Sets the number of boards for the whole plan. The corners, slopes and thicknesses are
      // checked against it, so they must be stored after this field.
      p.boards = v.count;
      for (int k = 0; k < v.count; ++k) p.length[k] = v.numbers[k];
      return true;
    }
    case plan_field::corners:
      if (!fits_boards(f, v.count, out, why)) return false;
      // Corner k stands between board k and the next one; in a closed plan the last corner joins
      // the last board to the first.
      for (int k = 0; k < v.count; ++k) p.corner[k] = v.numbers[k];
      return true;
    case plan_field::slope:
    case plan_field::thickness:
      if (!fits_boards(f, v.count, out, why)) return false;
      // fits_boards has to pass first: spread takes the count as it is and would share out a wrong
      // one without notice.
      spread(v, &f == &plan_of(plan_field::slope) ? p.slope : p.thickness, p.boards);
      return true;
    case plan_field::plan:
    case plan_field::open:
    case plan_field::format: break;  // the plan's own, which plan_named read
  }
  // The three fields that plan_named has already read come here and count as stored.
  return true;
}

}  // namespace

// Takes a single field from its text. A text that is refused stores nothing, because the second
// step runs only after the first. `out` must have been through plan_named, and the unit and the
// boards must be stored before fields that depend on them.
bool take_plan_field(const field& f, std::string_view text, cuts_entries& out, message& why) {
  entry_value v{};
  return take_entry(f, text, out.unit, v, why) && store_plan_field(f, v, out, why);
}

// Reads the whole plan. Refusals of single fields are collected, so that the user sees them
// together, but a refused plan, mix or format ends the reading at once. Only when nothing was
// refused is the form checked as a whole.
bool read_plan_cuts(const entries& given, cuts_entries& out, refusals& refused) {
  if (!plan_named(given, out, refused)) return false;
  const field* fields[most_plan_fields];
  const int count = fields_of_plan(out.kind, fields);
  for (int i = 0; i < count; ++i) {
    const field& f = *fields[i];
    // The lengths are read in the unit, so that a unit refused leaves them unread.
    if (f.in_units && out.unit == nullptr) break;
    // A list's items may come one by one, as the page's fields for boards A and B give them.
    entry_value v{};
    message why{};
    taken t = take_given(f, given, out.unit, v, why);
    // A field that was not given goes through the same reading and storing as one that was, so a
    // default slope is spread over the boards and checked like any other.
    if (t == taken::none)
      t = take_entry(f, plan_default(f, out).text, out.unit, v, why) ? taken::value
                                                                     : taken::refused;
    if (t == taken::refused || !store_plan_field(f, v, out, why))
      refuse_entry(refused, f.name, false, why);
  }
  // Looks at the count and not at what this loop did, so refusals that were in `refused` before
  // the call also make it return false. The checks below need each field stored.
  if (refused.count > 0) return false;
  char fault[fault_size];
  message why{};
  // The line may stand in `fault`, which ends with this function, so it is copied into the message
  // before it is handed on.
  if (const char* line = plan_list_fault(out, fault)) {
    std::snprintf(why.text, sizeof why.text, "%s", line);
    refuse_entry(refused, "form", true, why);
    return false;
  }
  return true;
}

// Checks in two steps: first the measures themselves, then the sizes in the list worked out from
// them. The list is worked out only if the measures pass. Returns nullptr where both do. The line
// may point into `text`, so `text` must live as long as the line is used. The unit must be set.
const char* plan_list_fault(const cuts_entries& e, char (&text)[fault_size]) {
  if (e.kind == plan_kind::regular) {
    if (const char* line = form_fault(e.regular, *e.unit, text)) return line;
    return size_fault(cut_list_for(e.regular), *e.unit, text);
  }
  if (const char* line = plan_fault(e.shape, *e.unit, text)) return line;
  return plan_size_fault(plan_cut_list_for(e.shape), *e.unit, text);
}

// Brings each kind of plan to a plan_cut_list, so that the rows and writers need only one form. A
// regular plan is worked out as a cut_list and then converted. The entries are not checked here;
// plan_list_fault does that.
plan_cut_list plan_list_of(const cuts_entries& e) {
  if (e.kind == plan_kind::regular) return plan_of_regular(e.regular, cut_list_for(e.regular));
  return plan_cut_list_for(e.shape);
}

namespace {

// There are 16 letters, and 16 numbers below. If most_plan_boards grew past that, the places left
// over would be null pointers, and printing them would fail, so both lists must grow with it.
constexpr const char* letters[most_plan_boards] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                   "I", "J", "K", "L", "M", "N", "O", "P"};
constexpr const char* plank_numbers[most_plan_boards] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr int most_rows_of_board = row_table::most_rows;
// The order is fixed through the rest of the file: joint 0 is mitered and joint 1 butted, as
// column of a board's table and as the order of its two tables of ends. The side names below work
// alike, 0 for left and 1 for right.
constexpr const char* joint_names[2] = {"mitered", "butted"};
constexpr const char* joint_labels[2] = {"Mitered", "Butted"};
constexpr const char* end_names[2] = {"left", "right"};
constexpr const char* end_labels[2] = {"Left end", "Right end"};

/// A plan's length: as the cut list shows it, the nearest 1/64 beside it in inches, which the
/// CSV leaves out (its own decimals say it) and the page shows.
row plan_length_row(const char* key, const char* label, double length, const length_unit& unit,
                    unsigned use = everywhere) {
  row r = length_row(key, label, length, unit);
  // length_row makes rows for words only; the use is replaced here, so that the CSV and the page
  // can have the row too.
  r.use = use;
  return r;
}

row plan_setting_row(const char* key, const char* label, double degrees,
                     unsigned use = everywhere) {
  // The leading colons are needed. A plain setting_row would find the one with three parameters in
  // the unnamed namespace and stop there, and an unsigned argument brings no other scope into the
  // search.
  return ::setting_row(key, label, degrees, use);
}

const char* plan_word(const cuts_entries& e) {
  switch (e.kind) {
    case plan_kind::regular: break;
    case plan_kind::rectangle: return "rectangle";
    case plan_kind::sides: return e.shape.open ? "sides, an open run" : "sides, closed";
  }
  return "regular";
}

// The plan's own measures, for words only: they go into the head, which the CSV does not print.
// `boards` counts the real boards, not the kinds.
void add_measures(results& r, const cuts_entries& e, int boards) {
  row_table& t = add_table(r, "part", "measures", "");
  const length_unit& unit = *e.unit;
  add_row(t, make_row("units", "Units", "", NAN, in_words, "%s", unit.name));
  add_row(t, make_row("plan", "Plan", "", NAN, in_words, "%s", plan_word(e)));
  add_row(t, make_row("boards", "Boards", "", boards, in_words, "%d", boards));
  if (e.kind == plan_kind::rectangle) {
    // Boards 0 and 1 stand for the two pairs: store_plan_field gave the length to boards 0 and 2
    // and the width to 1 and 3.
    add_row(t, plan_length_row("length", plan_of(plan_field::length).label, e.shape.length[0], unit,
                               in_words));
    add_row(t, plan_length_row("width", plan_of(plan_field::width).label, e.shape.length[1], unit,
                               in_words));
  }
  add_row(t, plan_length_row("height", cuts_of(cuts_field::height).label, e.regular.lengths.height,
                             unit, in_words));
  add_row(t, plan_length_row("kerf", cuts_of(cuts_field::kerf).label, e.regular.lengths.kerf, unit,
                             in_words));
}

/// Where a kind of board stands: "the sides, along the length", "boards 1 and 3".
void where_it_stands(const cuts_entries& e, const plan_cut_list& c, int kind, char* text,
                     std::size_t size) {
  // Must be emptied first, since the pieces below are appended, and a regular plan returns with
  // the empty text that makes add_board leave out the brackets.
  text[0] = '\0';
  if (e.kind == plan_kind::regular) return;
  if (e.kind == plan_kind::rectangle) {
    // A square's four boards alike are one kind.
    const bool all = c.board[0].count == 4;
    append_text(text, size, "%s",
                all         ? "the sides and the ends"
                : kind == 0 ? "the sides, along the length"
                            : "the ends, along the width");
    return;
  }
  int shown = 0, count = 0;
  // Counted before anything is written, because the words depend on the total: "board" or
  // "boards", and which number is the last and takes the "and".
  for (int k = 0; k < c.boards; ++k) count += c.board[k].kind == kind;
  append_text(text, size, "%s", count == 1 ? "board" : "boards");
  for (int k = 0; k < c.boards; ++k) {
    if (c.board[k].kind != kind) continue;
    ++shown;
    // Boards are numbered from 1 for the reader. Places 0, 2 and 4 give "boards 1, 3 and 5 of the
    // plan"; a single place 1 gives "board 2 of the plan".
    append_text(text, size, "%s%d", shown == 1 ? " " : shown == count ? " and " : ", ", k + 1);
  }
  append_text(text, size, " of the plan");
}

/// A new table of a plan's list, of one column until its columns are added, as add_table's.
row_table& next_table(plan_rows& r, const char* key, const char* name) {
  row_table& t = r.tables[r.table_count++];
  // plan_results only sets the count back to 0, so a slot may still hold the rows and caption of
  // an earlier list; they must go before the captions are appended to.
  t = row_table{};
  t.key = key;
  t.name = name;
  t.column_key = "";
  t.column_names[0] = t.column_labels[0] = "";
  // One column without a name suits the plank tables as it is; the tables of boards and ends name
  // theirs with add_columns.
  t.columns = 1;
  return t;
}

// Adds three tables for one kind of board: its own, its mitered ends and its butted ends. All
// three are added even where a joint leaves no length, because write_plan_text and write_plan_csv
// look for the ends one and two places behind the board.
void add_board(plan_rows& r, const cuts_entries& e, const plan_cut_list& c, int k,
               const named_machine* saw) {
  const plan_board& b = c.board[k];
  const length_unit& unit = *e.unit;
  row_table& t = next_table(r, "board", letters[b.kind]);
  char where[96];
  where_it_stands(e, c, b.kind, where, sizeof where);
  std::snprintf(t.caption, sizeof t.caption, "Board %s, %d %s%s%s%s:", letters[b.kind], b.count,
                b.count == 1 ? "board" : "boards", *where ? " (" : "", where, *where ? ")" : "");
  add_columns(t, "joint", joint_names, joint_labels);
  const plan_plank& plank = c.plank[b.plank];
  // Filled a column at a time but added a row at a time. Both joints must therefore take the same
  // steps in the same order, or values of different rows would stand side by side.
  row cells[most_rows_of_board][2];
  int rows = 0;
  for (int joint = 0; joint < 2; ++joint) {
    const plan_edges& edges = joint == 0 ? b.mitered : b.butted;
    int n = 0;
    cells[n++][joint] = make_row("count", "Boards", "", b.count, in_csv | in_page, "%d", b.count);
    cells[n++][joint] = plan_setting_row("slope", "Slope", b.slope);
    cells[n++][joint] = plan_length_row("thickness", "Board thickness", b.thickness, unit);
    const auto edge = [&](const char* key, const char* label, double length) {
      // An edge without a length still gives a row, with the word "none", so that the two joints'
      // columns keep in step.
      if (edges.fits) return plan_length_row(key, label, length, unit);
      return make_row(key, label, "", NAN, everywhere, "none");
    };
    cells[n++][joint] = edge("bottom_edge", "Bottom edge (outside face)", edges.bottom_edge);
    cells[n++][joint] = edge("top_edge", "Top edge (outside face)", edges.top_edge);
    cells[n++][joint] =
        plan_length_row("width_along_slope", "Width along the slope", b.slope_width, unit);
    cells[n++][joint] = plan_length_row("blank_width", "Blank width", b.blank_width, unit);
    cells[n++][joint] =
        plan_setting_row("edge_bevel_bottom", "Edge bevel (top and bottom)", b.edge_bevel);
    // Both edges take the same bevel. The words show it once under a label for both, while the CSV
    // has a column for each edge.
    cells[n++][joint] = plan_setting_row("edge_bevel_top", "Edge bevel, top", b.edge_bevel, in_csv);
    if (saw != nullptr && saw->saw.kind == machine_kind::table_saw) {
      const dial_reading bevel = read_tilt_on(saw->saw, b.edge_bevel);
      row& cell = cells[n++][joint];
      cell = make_row("dial_edge_bevel", "Edge bevel on this saw", "", bevel.set, in_words, "%s",
                      dial_words(bevel, saw->saw.tilt).text);
      if (!bevel.reached) std::snprintf(cell.aside, sizeof cell.aside, "past its reach: on edge");
    }
    cells[n++][joint] = make_row("plank", "Plank", "", b.plank + 1, in_csv, "%d", b.plank + 1);
    // Whether the butted length exists is asked of the plank and not of this board: the plank also
    // holds other boards, so its answer can differ from edges.fits.
    const bool whole = joint == 0 || plank.butted_fits;
    cells[n++][joint] =
        whole
            ? plan_length_row("plank_length", "Plank length",
                              joint == 0 ? plank.mitered_length : plank.butted_length, unit, in_csv)
            : make_row("plank_length", "Plank length", "", NAN, in_csv, "none");
    rows = n;
  }
  for (int i = 0; i < rows; ++i) add_row(t, cells[i][0], cells[i][1]);

  // Each joint's ends: the corner there and its settings, as sawcorner gives them.
  for (int joint = 0; joint < 2; ++joint) {
    row_table& ends = next_table(r, "joint", joint_names[joint]);
    std::snprintf(ends.caption, sizeof ends.caption, "Board %s, %s", letters[b.kind],
                  joint == 0 ? "mitered corners, the outside faces meeting:"
                             : "butted corners, each board running past the next:");
    add_columns(ends, "end", end_names, end_labels);
    // The columns are named before this test, so a joint left out is still a table with its
    // caption and its note, only without rows.
    if (!(joint == 0 ? b.mitered : b.butted).fits) {
      ends.note = "none: the boards beside it leave it no length; take mitered corners";
      continue;
    }
    row end_cells[most_rows_of_board][2];
    int end_rows = 0;
    for (int side = 0; side < 2; ++side) {
      const plan_end& end = b.ends[side];
      const board_cut& cut = joint == 0 ? end.mitered : end.butted;
      int n = 0;
      // An end with no neighbour, as at the two ends of an open run, is marked by a negative
      // `other`, which must not be used as an index.
      end_cells[n++][side] =
          end.other < 0
              ? make_row("corner", "Corner with board", "", NAN, everywhere, "none, square")
              : make_row("corner", "Corner with board", "", NAN, everywhere, "%s",
                         letters[c.board[end.other].kind]);
      end_cells[n++][side] = make_row("plan_angle", "Plan angle", "deg", end.plan_angle, everywhere,
                                      "%s", measure(end.plan_angle, 6).text);
      end_cells[n++][side] = plan_setting_row("miter_gauge", "Miter gauge angle", cut.miter_gauge);
      end_cells[n++][side] = plan_setting_row(
          "miter_gauge_from_square", "Miter gauge angle from square", from_square(cut.miter_gauge));
      end_cells[n++][side] = plan_setting_row("tilt", "Blade tilt", cut.tilt);
      // Judged with the same decimals as the printed settings, so that "either" stands exactly
      // where the gauge prints as square.
      end_cells[n++][side] = make_row("edge_on_gauge", "Edge against the gauge", "", NAN, in_words,
                                      "%s", edge_on_gauge(cut, setting_decimals));
      end_cells[n++][side] =
          make_row("longer_face", "Face that comes out the longer", "", NAN, in_words, "%s",
                   longer_face(cut, setting_decimals, joint == 0));
      if (saw != nullptr) {
        row on_saw[6];
        // The saw's rows come last and in whatever number add_saw_rows gives; the same saw and the
        // same decimals are passed for both ends.
        const int added =
            add_saw_rows(on_saw, place_board_cut(cut, saw->saw), saw->saw, true, setting_decimals);
        for (int i = 0; i < added; ++i) end_cells[n++][side] = on_saw[i];
      }
      // The right end's count is the one that stays, so both ends must have filled the same number
      // of rows.
      end_rows = n;
    }
    for (int i = 0; i < end_rows; ++i) add_row(ends, end_cells[i][0], end_cells[i][1]);
  }
}

}  // namespace

// Lays out a worked plan: the measures and the note in the head, then three tables for each kind
// of board, then one for each plank. The caller keeps `r`, and whatever it held before is
// replaced. `saw` may be nullptr, and e.unit must be set.
void plan_results(const cuts_entries& e, const plan_cut_list& c, const named_machine* saw,
                  plan_rows& r) {
  r.head = results{};
  r.table_count = 0;
  if (saw != nullptr) std::snprintf(r.head.saw, sizeof r.head.saw, "%s", line_for(*saw).text);
  int boards = 0;
  // Boards that are alike are counted on one entry, and the others of that kind have a count of 0.
  // The sum is therefore the number of real boards, and the loop below lists each kind once.
  for (int k = 0; k < c.boards; ++k) boards += c.board[k].count;
  add_measures(r.head, e, boards);
  for (int k = 0; k < c.boards; ++k)
    if (c.board[k].count > 0) add_board(r, e, c, k, saw);
  for (int i = 0; i < c.planks; ++i) {
    const plan_plank& plank = c.plank[i];
    row_table& t = next_table(r, "plank", plank_numbers[i]);
    char width[length_text_size], fraction[sixty_fourths_size];
    // The caption is built piece by piece, starting from the empty one that next_table leaves. A
    // plank of 120 mm for two kinds reads like "Plank 1, 120 mm wide, for boards A, B:".
    append_text(t.caption, sizeof t.caption, "Plank %d, %s %s", i + 1,
                length_text(plank.blank_width, width) != nullptr ? width : "", e.unit->name);
    if (e.unit->fractions && sixty_fourths_text(plank.blank_width, fraction) != nullptr)
      append_text(t.caption, sizeof t.caption, " (%s)", fraction);
    append_text(t.caption, sizeof t.caption, " wide, for ");
    // A regular plan has one kind of board, so its number is given; otherwise the letters are
    // listed in the order in which the boards are cut, and a letter may come up more than once.
    if (e.kind == plan_kind::regular) {
      append_text(t.caption, sizeof t.caption, "boards A, %d of them", plank.boards);
    } else {
      append_text(t.caption, sizeof t.caption, "%s", plank.boards == 1 ? "board" : "boards");
      for (int n = 0; n < plank.boards; ++n)
        append_text(t.caption, sizeof t.caption, "%s%s", n == 0 ? " " : ", ",
                    letters[c.board[plank.board[n]].kind]);
    }
    append_text(t.caption, sizeof t.caption, ":");
    add_row(t, plan_length_row("mitered", "Mitered corners", plank.mitered_length, *e.unit));
    // One board without a butted length is enough to leave the plank without one, so this row says
    // "none" where the mitered row still has its length.
    add_row(t, plank.butted_fits
                   ? plan_length_row("butted", "Butted corners", plank.butted_length, *e.unit)
                   : make_row("butted", "Butted corners", "", NAN, everywhere, "none"));
  }
  r.head.notes[r.head.note_count++] =
      "Cut each plank's boards head to tail in the order given: trim its end, then cut\n"
      "one board after another, turning the plank over after each board. Where one\n"
      "board's end and the next one's take the same settings, one cut makes both;\n"
      "elsewhere cut the first end, set the saw for the next and cut again. The plank\n"
      "length holds the boards, a kerf for each cut and the waste between two cuts,\n"
      "and nothing for the trim.";
}

namespace {

/// The rows of the text: "LABEL = TEXT UNIT (ASIDE)", or a sentence alone.
void write_line(std::FILE* out, const row& cell) {
  std::fprintf(out, "%s = %s%s%s", cell.label, cell.text, *cell.unit ? " " : "", cell.unit);
  if (*cell.aside != '\0') std::fprintf(out, "%s(%s)", *cell.text ? " " : "", cell.aside);
  std::fputc('\n', out);
}

// The edges are the lengths in a board's text that depend on the joint, so write_plan_text leaves
// them out of the board's rows and write_ends prints them under each joint.
bool is_edge(const row& cell) {
  return std::strcmp(cell.key, "bottom_edge") == 0 || std::strcmp(cell.key, "top_edge") == 0;
}

/// The width of the ends' columns: each at least a blank wider than its longest cell, alike in
/// every table; a saw's cells ("29.0 right", "fence at 38.1234") take wider ones, as sawcorner's.
int end_column(const plan_rows& r) {
  // The least width, wider when the list was made for a saw; a longer cell in any of the tables of
  // ends widens it for all of them.
  int column = *r.head.saw != '\0' ? 16 : 11;
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    if (std::strcmp(t.key, "joint") != 0) continue;
    for (int k = 0; k < t.rows; ++k)
      for (const row& cell : t.cells[k])
        if ((cell.use & in_text) != 0) {
          int width = static_cast<int>(std::strlen(cell.text));
          // The 3 is for the blank and the two brackets that write_ends puts round an aside.
          // "fence at 38.1234" without an aside has 16 characters, so the column becomes 17.
          if (*cell.aside != '\0') width += static_cast<int>(std::strlen(cell.aside)) + 3;
          column = std::max(column, width + 1);
        }
  }
  return column;
}

// Writes one joint of a board. `board` gives the edges, from the column of this joint, and `ends`
// the settings. `column` must be the width from end_column, or a long cell would run into its
// neighbour.
void write_ends(std::FILE* out, const row_table& board, int joint, const row_table& ends,
                int column) {
  constexpr int label = 36;
  std::fprintf(out, "\n%s\n", ends.caption);
  // A joint left out shows only its caption and note; returning here also keeps out the edges,
  // which would read "none".
  if (ends.note != nullptr) {
    std::fprintf(out, "%s\n", ends.note);
    return;
  }
  for (int k = 0; k < board.rows; ++k)
    if (is_edge(board.cells[k][joint])) write_line(out, board.cells[k][joint]);
  std::fprintf(out, "%-*s%*s%*s\n", label, "", column, ends.column_labels[0], column,
               ends.column_labels[1]);
  for (int k = 0; k < ends.rows; ++k) {
    const row &a = ends.cells[k][0], &b = ends.cells[k][1];
    // The left end's cell decides for the whole line, as do its label and unit at the end: both
    // cells of a row are made by the same step of add_board.
    if ((a.use & in_text) == 0) continue;
    // Room for a text and an aside, with 8 more for the blank, the brackets and the terminator.
    char cells[2][2 * shown_size + 8];
    for (int side = 0; side < 2; ++side) {
      const row& cell = side == 0 ? a : b;
      std::snprintf(cells[side], sizeof cells[side], "%s%s%s%s", cell.text, *cell.aside ? " (" : "",
                    cell.aside, *cell.aside ? ")" : "");
    }
    std::fprintf(out, "%-*s%*s%*s%s%s\n", label, a.label, column, cells[0], column, cells[1],
                 *a.unit ? " " : "", a.unit);
  }
}

void write_plan_text(std::FILE* out, const plan_rows& r) {
  for (int i = 0; i < r.head.table_count; ++i) {
    std::fputc('\n', out);
    for (int k = 0; k < r.head.tables[i].rows; ++k) write_line(out, r.head.tables[i].cells[k][0]);
  }
  // Worked out once over all the tables, before any is printed, so that the columns line up from
  // the first board to the last.
  const int column = end_column(r);
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    if (std::strcmp(t.key, "board") == 0) {
      std::fprintf(out, "\n%s\n", t.caption);
      for (int k = 0; k < t.rows; ++k)
        if ((t.cells[k][0].use & in_text) != 0 && !is_edge(t.cells[k][0]))
          write_line(out, t.cells[k][0]);
      for (int joint = 0; joint < 2; ++joint)
        write_ends(out, t, joint, r.tables[i + 1 + joint], column);
      // Steps over the two tables of ends, which were just printed with their board; the loop's
      // own step then goes to the next board or plank.
      i += 2;
    } else {
      std::fprintf(out, "\n%s\n", t.caption);
      for (int k = 0; k < t.rows; ++k) write_line(out, t.cells[k][0]);
    }
  }
  for (int i = 0; i < r.head.note_count; ++i) std::fprintf(out, "\n%s\n", r.head.notes[i]);
}

/// A CSV field: the row's text without the separators of its thousands, since commas part the
/// fields.
void write_field(std::FILE* out, const char* text) {
  // The comma goes in front, so a field can only follow something already on the line, here the
  // board and the joint. A text "1,234.5" comes out as 1234.5.
  std::fputc(',', out);
  for (const char* c = text; *c != '\0'; ++c)
    if (*c != ',') std::fputc(*c, out);
}

void write_plan_csv(std::FILE* out, const plan_rows& r) {
  bool header = false;
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& board = r.tables[i];
    // Tables of ends are printed with their board, and planks have no lines of their own: each
    // board's line carries its plank's number and length.
    if (std::strcmp(board.key, "board") != 0) continue;
    if (!header) {
      std::fputs("board,joint", out);
      // The header comes from the first board and stands for all the lines below it, so each
      // board's table must have the same rows for the CSV in the same order.
      for (int k = 0; k < board.rows; ++k)
        if ((board.cells[k][0].use & in_csv) != 0) std::fprintf(out, ",%s", board.cells[k][0].key);
      // The ends' columns, from a joint that has its rows: a mitered one always does.
      const row_table& ends = r.tables[i + 1];
      for (int side = 0; side < 2; ++side)
        for (int k = 0; k < ends.rows; ++k)
          if ((ends.cells[k][side].use & in_csv) != 0)
            std::fprintf(out, ",%s_%s", end_names[side], ends.cells[k][side].key);
      std::fputs("\r\n", out);
      header = true;
    }
    for (int joint = 0; joint < 2; ++joint) {
      // One line for each kind of board and joint, so two lines for each board table, starting
      // with the letter and the joint's name.
      std::fprintf(out, "%s,%s", board.name, joint_names[joint]);
      for (int k = 0; k < board.rows; ++k)
        if ((board.cells[k][joint].use & in_csv) != 0) write_field(out, board.cells[k][joint].text);
      const row_table& ends = r.tables[i + 1 + joint];
      // The mitered table sets how many fields a line has. A butted table with a note has no rows,
      // and its line gets as many empty fields, so that it keeps the header's number of columns.
      const row_table& shape = r.tables[i + 1];  // a joint with no length has no settings
      for (int side = 0; side < 2; ++side)
        for (int k = 0; k < shape.rows; ++k)
          if ((shape.cells[k][side].use & in_csv) != 0)
            write_field(out, ends.note != nullptr ? "" : ends.cells[k][side].text);
      std::fputs("\r\n", out);
    }
  }
}

}  // namespace

// Prints what plan_results laid out. Both formats come from the same rows, and each row's use bits
// say in which of them it appears.
void write_plan_cut_list(std::FILE* out, const plan_rows& r, cuts_format format) {
  if (format == cuts_format::csv) return write_plan_csv(out, r);
  write_plan_text(out, r);
}
