// The page's calls into the one front: a view's entries in, read by the fields the commands
// read, and its results out as JSON written from the same rows as the commands' text, so that
// the page and the commands cannot disagree.
#include "web/api.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#define PAGE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define PAGE_EXPORT
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>

#include "front/chart.h"
#include "front/corner.h"
#include "front/cuts.h"
#include "front/field.h"
#include "front/fix.h"
#include "front/on_saw.h"
#include "front/rings.h"
#include "front/rows.h"
#include "front/saw.h"
#include "front/settings.h"
#include "saw/corner.h"
#include "saw/cut_list.h"
#include "saw/placing.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"
#include "web/pictures.h"

namespace {

/// The entries as the page wrote them, cut into names and values in place; the view's name
/// apart.
struct page_entries {
  std::string_view view;
  entries given;
};

/// Reads "NAME:LENGTH=VALUE\n" entries from `text`; what does not read so ends them.
page_entries cut_entries(std::string_view text) {
  page_entries e{};
  while (!text.empty() && e.given.count < entries::most) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) break;
    std::size_t at = colon + 1, length = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && length <= text.size())
      length = length * 10 + static_cast<std::size_t>(text[at++] - '0');
    if (at >= text.size() || text[at] != '=' || length > text.size() - at - 1) break;
    std::string_view name = piece(text, 0, colon);
    const std::string_view value = piece(text, at + 1, length);
    text = piece(text, at + 1 + length);
    if (!text.empty() && text[0] == '\n') text = piece(text, 1);
    if (name == "view") {
      e.view = value;
      continue;
    }
    const bool item = name.size() > 2 && piece(name, name.size() - 2) == "[]";
    if (item) name = piece(name, 0, name.size() - 2);
    e.given.list[e.given.count++] = {name, value, item};
  }
  return e;
}

/// A memory stream's text, opened in place so that the stream keeps the addresses it writes to.
struct text_stream {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = nullptr;

  text_stream() { file = open_memstream(&text, &size); }
  ~text_stream() {
    if (file != nullptr) std::fclose(file);
    std::free(text);
  }
  text_stream(const text_stream&) = delete;
  text_stream& operator=(const text_stream&) = delete;

  /// The text written so far, NUL-ended.
  const char* written() {
    std::fflush(file);
    return text != nullptr ? text : "";
  }
};

/// A JSON array written item by item, into a stream of its own.
struct json_list {
  text_stream items;
  int count = 0;

  /// The stream, past the comma that parts this item from the one before.
  std::FILE* next() {
    if (count++ > 0) std::fputc(',', items.file);
    return items.file;
  }
};

/// What a view gives: the refused entries' messages by field, or its results.
struct view_output {
  refusals refused{};
  json_list values;     // {"name", "label", "text", "unit", "figure", "on_saw"} items
  json_list tables;     // write_json_table's objects
  json_list groups;     // {"caption", "tables"}: tables shown together, a ring's, a board's
  json_list notes;      // sentences, said after the tables
  json_list templates;  // SVG pages to print at true size
  text_stream figure;   // an SVG page
  char measures[results::measures_size] = "";
  char saw[1024] = "";  // the user's saw in one line, where the entries give one
};

/// Shows the tables of `r`, its notes and the measures it took.
void show(view_output& out, const results& r) {
  for (int i = 0; i < r.table_count; ++i) write_json_table(out.tables.next(), r.tables[i]);
  for (int i = 0; i < r.note_count; ++i) write_json_string(out.notes.next(), r.notes[i]);
  if (*r.measures != '\0') std::snprintf(out.measures, sizeof out.measures, "%s", r.measures);
}

/// Shows `tables` together, under `caption`.
void show_group(view_output& out, const char* caption, std::span<const row_table* const> tables) {
  std::FILE* f = out.groups.next();
  std::fputs("{\"caption\":", f);
  write_json_string(f, caption);
  std::fputs(",\"tables\":[", f);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (i > 0) std::fputc(',', f);
    write_json_table(f, *tables[i]);
  }
  std::fputs("]}", f);
}

/// The user's saw, where the entries give one (its kind at least): true with `saw` set and
/// `named`; false with its refusals, each beside its field.
bool saw_of(view_output& out, const entries& e, named_machine& saw, bool& named) {
  named = gives(e, "kind");
  if (!named) return true;
  std::snprintf(saw.name, sizeof saw.name, "my saw");
  if (!read_saw(e, saw.saw, out.refused)) return false;
  std::snprintf(out.saw, sizeof out.saw, "%s", line_for(saw).text);
  return true;
}

/// A setting with a picture of the board on the saw at it.
void add_value(view_output& out, const row& r, const char* figure, const char* on_saw = "") {
  std::FILE* f = out.values.next();
  std::fputs("{\"name\":", f);
  write_json_string(f, r.key);
  std::fputs(",\"label\":", f);
  write_json_string(f, r.label);
  std::fputs(",\"text\":", f);
  write_json_string(f, r.text);
  std::fputs(",\"unit\":", f);
  write_json_string(f, r.unit);
  std::fputs(",\"figure\":", f);
  write_json_string(f, figure);
  std::fputs(",\"on_saw\":", f);
  write_json_string(f, on_saw);
  std::fputc('}', f);
}

/// The words that start each setting's line on the user's saw.
constexpr const char* on_my_saw = "On my saw: ";

/// A dial as a setting's line says it: "5.5 right", "45.0 left (stop)", or the word of its
/// zero, "square" or "upright", where it is set to none.
void append_dial(char* text, std::size_t size, const dial_reading& d, const machine_scale& s,
                 const char* at_zero) {
  if (d.side == saw_side::none)
    append_text(text, size, "%s", at_zero);
  else
    append_text(text, size, "%s%s", dial_words(d, s).text, d.at_stop ? " (stop)" : "");
}

/// Room for a setting's line on the user's saw: the words and three dials, or the line that
/// says what a cut needs (message_size) and its words.
constexpr std::size_t on_saw_size = message_size + 32;

/// The settings' lines on the user's saw, one for each card: the gauge as a board lying flat
/// sets it, which either corner cut so shares (none where the saw makes neither corner); each
/// corner's tilt and how its board is held, with the gauge where that corner sets it otherwise
/// (on edge, against a sled's fence), or what the corner needs where the saw makes it no way.
void settings_on_saw(const saw_settings& s, const machine& m, char (&lines)[3][on_saw_size]) {
  const bool table = m.kind == machine_kind::table_saw;
  const placed_cut cuts[2] = {place_board_cut({s.miter_gauge, s.mitered_tilt}, m),
                              place_board_cut({s.miter_gauge, s.butted_tilt}, m)};
  const placed_cut* flat = cuts[0].how == holding::flat   ? &cuts[0]
                           : cuts[1].how == holding::flat ? &cuts[1]
                                                          : nullptr;
  char gauge[on_saw_size] = "";
  if (flat != nullptr) append_dial(gauge, sizeof gauge, flat->miter, m.miter, "square");
  std::snprintf(lines[0], on_saw_size, "%s", on_my_saw);
  if (flat != nullptr)
    append_text(lines[0], on_saw_size, "%s", gauge);
  else if (cuts[0].how == holding::none && cuts[1].how == holding::none)
    append_text(lines[0], on_saw_size, "none");
  else
    append_text(lines[0], on_saw_size, "no corner lies flat; each tilt below says its %s",
                table ? "gauge" : "miter");
  for (int k = 0; k < 2; ++k) {
    const placed_cut& p = cuts[k];
    char* line = lines[k + 1];
    std::snprintf(line, on_saw_size, "%s", on_my_saw);
    if (p.how == holding::none) {
      append_text(line, on_saw_size, "none (%s)", needs_line(nullptr, p, m).text);
      continue;
    }
    append_dial(line, on_saw_size, p.tilt, m.tilt, "upright");
    append_text(line, on_saw_size, ", %s", method_word(p.how));
    if (p.how == holding::sled || p.how == holding::sled_on_edge) {
      // A sled's fence is set to the gauge's angle from the blade, with no scale of the saw's.
      append_text(line, on_saw_size, ", fence at %.*f", setting_decimals,
                  shown_setting(p.fence, setting_decimals));
      continue;
    }
    char own[on_saw_size] = "";
    append_dial(own, sizeof own, p.miter, m.miter, "square");
    if (std::strcmp(own, gauge) != 0)
      append_text(line, on_saw_size, ", %s %s", table ? "gauge" : "miter", own);
  }
}

void settings_view(view_output& out, const entries& e) {
  std::int16_t sides = 0;
  double slope = 0;
  if (!read_settings(e, sides, slope, out.refused)) return;
  static named_machine saw;
  bool on_a_saw = false;
  if (!saw_of(out, e, saw, on_a_saw)) return;
  const saw_settings s = saw_angles(sides, slope);
  static results rows;
  settings_results(s, rows);
  const row_table& t = rows.tables[0];
  const char* butted_face = butted_outside_longer(s) ? "outside face up" : "inside face up";
  char on_saw[3][on_saw_size] = {};
  if (on_a_saw) settings_on_saw(s, saw.saw, on_saw);
  for (int k = 0; k < t.rows; ++k) {
    const row& r = t.cells[k][0];
    text_stream picture;
    if (k == 0)
      write_gauge_picture(picture.file, r.value);
    else
      write_tilt_picture(picture.file, r.value, k == 1 ? "outside face up" : butted_face);
    add_value(out, r, picture.written(), on_saw[k]);
  }
}

/// The saw view: the saw its fields describe, in one line, as every view says it ("saw").
void saw_view(view_output& out, const entries& e) {
  static named_machine saw;
  bool named = false;
  if (saw_of(out, e, saw, named) && !named)
    refuse_entry(out.refused, "kind", false, said("Kind", "empty; write table saw or miter saw"));
}

/// A dial's mark (at a stop, at square, upright) stands in its cell's aside, which has no CSV
/// column and which the text shows in parentheses: in the JSON it is the cell's second text,
/// named "dial_mark".
void name_dial_marks(std::span<row_table> tables) {
  for (row_table& t : tables) {
    for (int k = 0; k < t.rows; ++k) {
      bool marked = false;
      for (int c = 0; c < t.columns; ++c)
        marked = marked || (t.cells[k][c].aside_key == nullptr && *t.cells[k][c].aside != '\0');
      for (int c = 0; marked && c < t.columns; ++c) t.cells[k][c].aside_key = "dial_mark";
    }
  }
}

/// The cut list of a regular form, as sawcuts' text lays it out; of a plan (a rectangle, boards
/// one by one), each kind of board's sizes and its two joints' ends together, then the planks.
void cuts_view(view_output& out, const entries& e) {
  cuts_entries asked{};
  static named_machine saw;
  bool on_a_saw = false;
  if (!saw_of(out, e, saw, on_a_saw) || !read_plan_cuts(e, asked, out.refused)) return;
  const named_machine* own = on_a_saw ? &saw : nullptr;
  if (asked.kind == plan_kind::regular) {
    const auto list = std::make_unique<results>();  // some 50 KB of rows
    cut_list_results(asked.regular, cut_list_for(asked.regular), *asked.unit, own, *list);
    name_dial_marks({list->tables, static_cast<std::size_t>(list->table_count)});
    return show(out, *list);
  }
  const auto list = std::make_unique<plan_rows>();  // some 300 KB of rows
  plan_results(asked, plan_list_of(asked), own, *list);
  const std::span<row_table> tables(list->tables, static_cast<std::size_t>(list->table_count));
  name_dial_marks(tables);
  show(out, list->head);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    row_table& board = tables[i];
    if (std::strcmp(board.key, "board") != 0) {
      write_json_table(out.tables.next(), board);
      continue;
    }
    // A board's sizes, then its mitered and its butted ends, under the board's caption.
    char caption[sizeof board.caption];
    std::snprintf(caption, sizeof caption, "%s", board.caption);
    board.caption[0] = '\0';
    const row_table* together[] = {&board, &tables[i + 1], &tables[i + 2]};
    show_group(out, caption, together);
    i += 2;
  }
}

void chart_view(view_output& out, const entries& e) {
  entries asked = e;
  if (asked.count < entries::most) asked.list[asked.count++] = {"format", "svg", false};
  // A flag is sent only when it is on.
  for (int i = 0; i < asked.count; ++i)
    if (asked.list[i].name == "from-square" && asked.list[i].text.empty())
      asked.list[i] = asked.list[--asked.count];
  static chart_options options;
  static named_machine saw;
  bool on_a_saw = false;
  if (!saw_of(out, e, saw, on_a_saw) || !read_chart(asked, options, out.refused)) return;
  options.saw = on_a_saw ? &saw : nullptr;
  const chart_grid grid = grid_of(options, true);
  message full{};
  // Fields each right may still make a page too full to read: beside both that fill it.
  if (!svg_page_fits(grid, full)) {
    refuse_entry(out.refused, "sides", true, full);
    refuse_entry(out.refused, "slopes", true, full);
    return;
  }
  write_svg_chart(out.figure.file, grid);
}

void corner_view(view_output& out, const entries& e) {
  corner_entries asked{};
  static named_machine saw;
  bool on_a_saw = false;
  if (!saw_of(out, e, saw, on_a_saw) || !read_corner(e, asked, out.refused)) return;
  const named_machine* own = on_a_saw ? &saw : nullptr;
  const auto shown = std::make_unique<results>();  // some 50 KB of rows
  message cannot{};
  if (asked.is_crown) {
    if (own != nullptr && !saw_makes_crown(asked.molding, asked.bevel_given, saw.saw, cannot))
      return refuse_entry(out.refused, "corner", true, cannot);
    const crown_cuts cuts = crown_angles(asked.molding);
    if (cuts.fault != corner_fault::none)
      return refuse_entry(out.refused, "corner", true, corner_fault_text(cuts.fault));
    crown_results(asked.molding, cuts, asked.decimals, own, *shown);
  } else {
    const corner_cuts cuts = corner_angles(asked.boards);
    if (cuts.fault != corner_fault::none)
      return refuse_entry(out.refused, "corner", true, corner_fault_text(cuts.fault));
    if (own != nullptr && !saw_makes_corner(cuts, saw.saw, cannot))
      return refuse_entry(out.refused, "corner", true, cannot);
    corner_results(asked.boards, cuts, asked.decimals, own, asked.sides, *shown);
  }
  name_dial_marks({shown->tables, static_cast<std::size_t>(shown->table_count)});
  show(out, *shown);
}

/// The test cut, as sawfix reads its options and answers them, on the user's saw where it is in
/// use. A reading left empty is one not given, as the command takes an option left out: the
/// form's own gauge, the crown table's miter and bevel, a crown joint's closed edge. What no
/// error explains, or a test that the saw cannot cut, stands beside the form ("fix").
void fix_view(view_output& out, const entries& e) {
  static named_machine saw;
  bool on_a_saw = false;
  if (!saw_of(out, e, saw, on_a_saw)) return;
  entries asked{};
  for (int i = 0; i < e.count; ++i) {
    const field* f = field_named(fix_fields, e.list[i].name);
    if (f == nullptr || !e.list[i].text.empty() || !fix_field_optional(*f))
      asked.list[asked.count++] = e.list[i];
  }
  static fix_entries test;
  if (!read_fix(asked, test, out.refused)) return;
  const auto shown = std::make_unique<results>();  // some 50 KB of rows
  message cannot{};
  if (!fix_results(test, on_a_saw ? &saw : nullptr, *shown, cannot))
    return refuse_entry(out.refused, "fix", true, cannot);
  show(out, *shown);
}

/// The name a pasted ring file goes by in its refusals: "rings:3: ...".
constexpr char pasted_rings[] = "rings";

/// A ring's tables together under its caption, its cuts first: the strip and the settings to cut
/// it at, then its woods' strips, then the measures it was worked out from.
void show_ring(view_output& out, results& ring) {
  char caption[sizeof ring.tables[0].caption];
  std::snprintf(caption, sizeof caption, "%s", ring.tables[0].caption);
  ring.tables[0].caption[0] = '\0';
  const row_table* together[results::most_tables];
  std::size_t count = 0;
  for (int i = 1; i < ring.table_count; ++i) together[count++] = &ring.tables[i];
  together[count++] = &ring.tables[0];
  show_group(out, caption, {together, count});
}

/// The rings: one ring of the fields, or the vessel of a ring file or profile pasted into the
/// field "file", read as sawrings reads its FILE (in the file's own units, which the entries'
/// must agree with); each ring's tables, the strips of each wood and thickness a file's vessel
/// takes, its page (its rings over its outline, side on, and each one's plan) and its segments'
/// templates at true size.
void rings_view(view_output& out, const entries& e) {
  const entry* pasted = last_entry(e, ring_file_field.name);
  entries asked = e;
  vessel_refusal why{};
  const auto refuse = [&] {
    // A file's refusal names its line, beside the file; one ring's stands beside the rings.
    refuse_entry(out.refused, pasted != nullptr ? "file" : "rings", pasted == nullptr,
                 said(nullptr, "%s", why.text));
  };
  if (pasted != nullptr) {
    const length_unit* own = nullptr;
    if (!ring_text_unit(pasted->text.data(), pasted->text.size(), pasted_rings, own, why))
      return refuse();
    if (own != nullptr && last_entry(e, "units") == nullptr && asked.count < entries::most)
      asked.list[asked.count++] = {"units", own->name, false};
  }
  rings_entries measures{};
  if (!read_rings(asked, measures, out.refused)) return;
  const auto v = std::make_unique<vessel>();  // a hundred rings with their cuts: some 60 KB
  const bool read = pasted != nullptr ? read_ring_text(pasted->text.data(), pasted->text.size(),
                                                       pasted_rings, measures, *v, why)
                                      : vessel_of_entries(measures, *v, why);
  if (!read || !work_out_vessel(*v, why)) return refuse();

  const auto shown = std::make_unique<results>();  // some 50 KB of rows, a ring's at a time
  vessel_results(*v, *shown);
  show(out, *shown);
  for (int i = 0; i < v->ring_count; ++i) {
    ring_results(*v, i, *shown);
    show_ring(out, *shown);
  }
  if (pasted != nullptr) {
    const auto totals = std::make_unique<vessel_totals>();  // some 50 KB
    totals_of(*v, *totals);
    for (int from = 0; from < totals->count;) {
      const int taken = totals_results(*v, *totals, from, *shown);
      const row_table* together[results::most_tables];
      for (int i = 0; i < taken; ++i) together[i] = &shown->tables[i];
      show_group(out, from == 0 ? totals_heading : "", {together, static_cast<std::size_t>(taken)});
      from += taken;
    }
  }
  write_json_string(out.notes.next(), cutting_note);
  message unmade{};
  if (svg_vessel_fits(*v, unmade))
    write_svg_vessel(out.figure.file, *v);
  else
    write_json_string(out.notes.next(), unmade.text);
  const int pages = template_pages(*v, unmade);
  if (pages == 0) write_json_string(out.notes.next(), unmade.text);
  for (int page = 1; page <= pages; ++page) {
    text_stream svg;
    write_svg_templates(svg.file, *v, page);
    write_json_string(out.templates.next(), svg.written());
  }
}

/// A field as the page's form lays it out: the way of its view that shows it ("" for every way
/// or a view of one), and where the form lays it out otherwise than as its own, its kind and
/// the most items it takes there.
struct page_field {
  const field* f;
  const char* way;
  const char* kind;
  int items;
};

/// The most fields a view shows.
constexpr int most_page_fields = 24;

/// The page's fields of a view, in `fields`; their count.
using page_fields = int (*)(page_field (&fields)[most_page_fields]);

/// The cut list's fields, by its plans' ways: those of a regular form, of a rectangle (its
/// slopes and thicknesses a board A's and a board B's, the sides' and the ends') and of boards
/// one by one (an open run of them too); a field of every plan in every way. Each plan but the
/// regular form, the default, sends its name.
int cuts_page_fields(page_field (&fields)[most_page_fields]) {
  constexpr plan_kind kinds[] = {plan_kind::regular, plan_kind::rectangle, plan_kind::sides};
  constexpr const char* ways[] = {"regular", "rectangle", "sides"};
  const field* of[std::size(kinds)][most_plan_fields];
  int counts[std::size(kinds)];
  for (std::size_t k = 0; k < std::size(kinds); ++k) counts[k] = fields_of_plan(kinds[k], of[k]);
  const auto in_every = [&](const field* f) {
    for (std::size_t k = 0; k < std::size(kinds); ++k)
      if (std::find(of[k], of[k] + counts[k], f) == of[k] + counts[k]) return false;
    return true;
  };
  int n = 0;
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    const bool rectangle = kinds[k] == plan_kind::rectangle;
    for (int i = 0; i < counts[k]; ++i) {
      const field* f = of[k][i];
      const bool list = f->form == shape::list && !given_only(kinds[k], *f);
      if (!in_every(f))
        fields[n++] = {f, ways[k], rectangle && list ? "pair" : nullptr, rectangle && list ? 2 : 0};
      else if (k == 0)
        fields[n++] = {f, "", nullptr, 0};
    }
    if (kinds[k] != plan_kind::regular)
      fields[n++] = {&plan_fields[plan_field::plan], ways[k], "way", 0};
  }
  fields[n++] = {&plan_fields[plan_field::open], "sides", nullptr, 0};
  return n;
}

/// The rings' fields: one ring's own, or a ring file's text, and those that every ring takes.
int rings_page_fields(page_field (&fields)[most_page_fields]) {
  int n = 0;
  for (const rings_field::name every :
       {rings_field::units, rings_field::allowance, rings_field::kerf})
    fields[n++] = {&rings_fields[every], "", nullptr, 0};
  for (const rings_field::name own : rings_field::ring_own)
    fields[n++] = {&rings_fields[own], "ring", nullptr, 0};
  fields[n++] = {&ring_file_field, "file", "lines", 0};
  return n;
}

/// A view: its name, its fields and the ones the page shows of them (or its page's fields, by
/// way), and its work.
struct view {
  const char* name;
  std::span<const field> fields;
  field_group group;
  void (*work)(view_output&, const entries&);
  page_fields ways = nullptr;
};

const view views[] = {
    {"settings", settings_fields, field_group::both, settings_view},
    {"cuts", cuts_fields, field_group::both, cuts_view, cuts_page_fields},
    {"chart", chart_fields, field_group::forms, chart_view},
    {"corner", corner_fields, field_group::forms, corner_view},
    {"crown", corner_fields, field_group::crown, corner_view},
    {"rings", rings_fields, field_group::both, rings_view, rings_page_fields},
    {"saw", saw_fields, field_group::both, saw_view},
    {"fix", fix_fields, field_group::both, fix_view},
};

/// Whether the page shows field `f` of view `v`: a view of both groups shows every field; the
/// decimals and the format are the commands', but for the chart's and the test cut's decimals;
/// the page's chart is the SVG page of a chart of forms.
bool shown_on_page(const view& v, const field& f) {
  if (v.group != field_group::both && f.group != v.group && f.group != field_group::both)
    return false;
  const bool own_decimals = std::strcmp(v.name, "chart") == 0 || std::strcmp(v.name, "fix") == 0;
  return std::strcmp(f.name, "format") != 0 &&
         !(std::strcmp(f.name, "decimals") == 0 && !own_decimals);
}

void write_errors(std::FILE* out, const refusals& refused) {
  std::fputc('{', out);
  for (int i = 0; i < refused.count; ++i) {
    // The first refusal of a field stands beside it.
    bool seen = false;
    for (int k = 0; k < i; ++k)
      seen = seen || std::strcmp(refused.list[k].field, refused.list[i].field) == 0;
    if (seen) continue;
    if (i > 0) std::fputc(',', out);
    write_json_string(out, refused.list[i].field);
    std::fputc(':', out);
    write_json_string(out, refused.list[i].why.text);
  }
  std::fputc('}', out);
}

/// Writes the kind of field `f` as the page's form lays it out.
const char* kind_name(const field& f) {
  if (f.form == shape::list && f.most_items == 2) return "pair";
  switch (f.kind) {
    case quantity::count: return f.form == shape::one ? "count" : "text";
    case quantity::angle: return f.form == shape::one ? "angle" : "text";
    case quantity::length: return "length";
    case quantity::choice: return "choice";
    case quantity::unit: return "unit";
    case quantity::text: return "text";
    case quantity::flag: return "flag";
  }
  return "text";
}

/// A saw's figure, within a quarter turn, as the fewest decimals that read back the same: "45",
/// "22.5", "33.9".
void append_number(char* text, std::size_t size, double value) {
  char shortest[32];
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(shortest, sizeof shortest, "%.*f", decimals, value);
    if (std::strtod(shortest, nullptr) == value) break;
  }
  append_text(text, size, "%s", shortest);
}

/// Room for a saw field's entry: a list's most stops, each in 24 bytes and a comma.
constexpr std::size_t saw_entry_size = machine_scale::most_stops * 25 + 1;

/// Field `name` of saw `m` as it is typed in its entry: "table saw", "45", "0,22.5,45".
void append_saw_entry(char* text, std::size_t size, const machine& m, saw_field::name name) {
  const auto word = [&](std::size_t choice) {
    append_text(text, size, "%s", saw_fields[name].choices[choice].word);
  };
  const auto stops = [&](const machine_scale& s) {
    for (int i = 0; i < s.stop_count; ++i) {
      if (i > 0) append_text(text, size, ",");
      append_number(text, size, s.stops[i]);
    }
  };
  switch (name) {
    case saw_field::kind: return word(m.kind == machine_kind::miter_saw ? 1U : 0U);
    case saw_field::tilt_left: return append_number(text, size, m.tilt.left);
    case saw_field::tilt_right: return append_number(text, size, m.tilt.right);
    case saw_field::tilt_scale: return word(m.tilt_reads == tilt_zero::table ? 1U : 0U);
    case saw_field::tilt_step: return append_number(text, size, m.tilt.step);
    case saw_field::tilt_stops: return stops(m.tilt);
    case saw_field::miter_left: return append_number(text, size, m.miter.left);
    case saw_field::miter_right: return append_number(text, size, m.miter.right);
    case saw_field::miter_scale: return word(m.miter_reads == miter_zero::blade ? 1U : 0U);
    case saw_field::miter_step: return append_number(text, size, m.miter.step);
    case saw_field::miter_stops: return stops(m.miter);
  }
}

/// Writes a saw field's entry for each built-in saw, by its name: {"table-saw": "45", ...}, so
/// that the page starts a saw from one of them; {} for any other field.
void write_built_ins(std::FILE* out, const field& f) {
  std::fputc('{', out);
  for (int i = 0; i < saw_field::count; ++i) {
    if (&saw_fields[i] != &f) continue;
    for (std::size_t b = 0; b < std::size(built_in_saw_names); ++b) {
      char text[saw_entry_size] = "";
      append_saw_entry(text, sizeof text, *built_in_saw(built_in_saw_names[b]),
                       static_cast<saw_field::name>(i));
      if (b > 0) std::fputc(',', out);
      write_json_string(out, built_in_saw_names[b]);
      std::fputc(':', out);
      write_json_string(out, text);
    }
  }
  std::fputc('}', out);
}

/// Writes field `p` as the page's form lays it out: its own kind, or the way's hidden entry
/// ("way", the way's name its value), its way, and whether it may be left out.
void write_field(std::FILE* out, const page_field& p) {
  const field& f = *p.f;
  const auto member = [out](const char* name, const char* text) {
    std::fputc(',', out);
    write_json_string(out, name);
    std::fputc(':', out);
    write_json_string(out, text);
  };
  const bool way_entry = p.kind != nullptr && std::strcmp(p.kind, "way") == 0;
  std::fputs("{\"name\":", out);
  write_json_string(out, f.name);
  member("label", f.label);
  member("hint", f.hint);
  member("kind", p.kind != nullptr ? p.kind : kind_name(f));
  member("way", p.way);
  member("default", way_entry ? p.way : f.fallback != nullptr ? f.fallback : "");
  const int items = p.items > 0 ? p.items : f.form == shape::one ? 1 : f.most_items;
  // A name with no default (a ring's wood) is one a calculation does without: left empty, it
  // is not given.
  const bool optional = p.kind == nullptr && f.kind == quantity::text && f.fallback == nullptr;
  std::fprintf(out, ",\"optional\":%s", optional ? "true" : "false");
  std::fprintf(out, ",\"items\":%d,\"defaults\":{", items);
  if (default_follows_unit(f))
    for (std::size_t u = 0; u < std::size(length_units); ++u) {
      if (u > 0) std::fputc(',', out);
      write_json_string(out, length_units[u].name);
      std::fputc(':', out);
      write_json_string(out, default_of(f, &length_units[u]).text);
    }
  std::fputs("},\"choices\":[", out);
  for (std::size_t c = 0; c < f.choices.size(); ++c) {
    if (c > 0) std::fputc(',', out);
    write_json_string(out, f.choices[c].word);
  }
  std::fputs("],\"built_in\":", out);
  write_built_ins(out, f);
  std::fputc('}', out);
}

char* input = nullptr;
std::size_t input_size = 0;
char* output = nullptr;

/// Hands over a stream's text as the call's result, which lasts until the next call.
const char* hand_over(text_stream& json) {
  std::fclose(json.file);
  json.file = nullptr;
  std::free(output);
  output = json.text;
  json.text = nullptr;
  return output != nullptr ? output : "";
}

}  // namespace

extern "C" {

PAGE_EXPORT char* saw_entries(std::size_t size) {
  std::free(input);
  input = static_cast<char*>(std::malloc(size > 0 ? size : 1));
  input_size = input != nullptr ? size : 0;
  return input;
}

PAGE_EXPORT const char* saw_results() {
  const page_entries e = cut_entries({input != nullptr ? input : "", input_size});
  // Each view keeps its rows on the heap, not on the module's small stack.
  const auto here = std::make_unique<view_output>();
  for (const view& v : views)
    if (e.view == v.name) v.work(*here, e.given);
  const bool shown = here->refused.count == 0;
  text_stream json;
  const auto list = [&](const char* name, json_list& items) {
    std::fprintf(json.file, ",\"%s\":[%s]", name, shown ? items.items.written() : "");
  };
  std::fputs("{\"errors\":", json.file);
  write_errors(json.file, here->refused);
  list("values", here->values);
  list("tables", here->tables);
  list("groups", here->groups);
  list("notes", here->notes);
  std::fputs(",\"figure\":", json.file);
  write_json_string(json.file, shown ? here->figure.written() : "");
  list("templates", here->templates);
  std::fputs(",\"measures\":", json.file);
  write_json_string(json.file, shown ? here->measures : "");
  std::fputs(",\"saw\":", json.file);
  write_json_string(json.file, shown ? here->saw : "");
  std::fputc('}', json.file);
  return hand_over(json);
}

PAGE_EXPORT const char* saw_field_tables() {
  text_stream json;
  std::fputc('{', json.file);
  for (std::size_t i = 0; i < std::size(views); ++i) {
    const view& v = views[i];
    if (i > 0) std::fputc(',', json.file);
    write_json_string(json.file, v.name);
    std::fputc(':', json.file);
    page_field fields[most_page_fields];
    int count = 0;
    if (v.ways != nullptr) {
      count = v.ways(fields);
    } else {
      for (const field& f : v.fields)
        if (shown_on_page(v, f)) fields[count++] = {&f, "", nullptr, 0};
    }
    for (int k = 0; k < count; ++k) {
      std::fputc(k > 0 ? ',' : '[', json.file);
      write_field(json.file, fields[k]);
    }
    std::fputs(count > 0 ? "]" : "[]", json.file);
  }
  std::fputc('}', json.file);
  return hand_over(json);
}

}  // extern "C"
