// The page's calls into the core: a view's entries in, its results out as JSON, every setting
// in them printed by the code that prints it for the commands, so that the page and the
// commands cannot disagree.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "saw/corner.h"
#include "saw/corner_text.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"
#include "sawchart/chart.h"
#include "sawchart/options.h"
#include "sawcorner/options.h"
#include "sawcuts/answers.h"
#include "saw/cut_list.h"
#include "sawcuts/dialogue.h"
#include "web/csv_rows.h"
#include "web/entries.h"
#include "web/json_text.h"
#include "web/pictures.h"

namespace {

/// The entries of one view, "name=value" lines as the page writes them, the first naming
/// the view; cut into names and values in place.
struct entries {
  static constexpr int most = 16;  // the widest view has a handful of fields
  const char* names[most];
  const char* values[most];
  int count;
};

entries cut_entries(char* text) {
  entries e{};
  for (char* line = text; *line != '\0' && e.count < entries::most;) {
    char* end = line + std::strcspn(line, "\n");
    const bool last = *end == '\0';
    *end = '\0';
    char* equals = std::strchr(line, '=');
    if (equals != nullptr) {
      *equals = '\0';
      e.names[e.count] = line;
      e.values[e.count++] = equals + 1;
    }
    if (last) break;
    line = end + 1;
  }
  return e;
}

/// The value of entry `name`, or "" when the page sent none.
const char* entry(const entries& e, const char* name) {
  for (int i = 0; i < e.count; ++i)
    if (std::strcmp(e.names[i], name) == 0) return e.values[i];
  return "";
}

/// A memory stream's text, NUL-terminated once closed, to be freed.
struct text_stream {
  std::FILE* file;
  char* text;
  std::size_t size;
};

text_stream open_text() {
  text_stream s{nullptr, nullptr, 0};
  s.file = open_memstream(&s.text, &s.size);
  return s;
}

/// Closes the stream; its text stays until it is freed.
const char* close_text(text_stream& s) {
  std::fclose(s.file);
  return s.text != nullptr ? s.text : "";
}

/// What a view gives: the refused entries' messages by field, or its results, and a figure.
struct results {
  text_stream errors;    // "field":"message" members
  text_stream values;    // {"name", "label", "text", "unit", "figure"} items
  text_stream figure;    // an SVG page
  text_stream tables;    // {"key", "name", "caption", "column_key", "columns", "rows"} items
  text_stream notes;     // texts
  text_stream measures;  // the measures as the text echoes them
  int error_count, value_count, table_count, note_count;
};

void refuse(results& r, const char* field, const char* message) {
  if (r.error_count++ > 0) std::fputc(',', r.errors.file);
  write_json_string(r.errors.file, field);
  std::fputc(':', r.errors.file);
  write_json_string(r.errors.file, message);
}

/// One setting as the commands print it, "Label = 12.3456 deg", cut into its label, its number
/// and its unit, with `figure`, a picture of the board on the saw at that setting.
void add_setting(results& r, const char* name, const char* label, double degrees,
                 const char* figure) {
  text_stream line = open_text();
  print_setting(line.file, label, degrees);
  char* text = const_cast<char*>(close_text(line));
  text[std::strcspn(text, "\n")] = '\0';
  char* number = std::strstr(text, " = ");
  char* unit = number != nullptr ? std::strrchr(number + 3, ' ') : nullptr;
  if (number != nullptr) *number = '\0', number += 3;
  if (unit != nullptr) *unit++ = '\0';

  std::FILE* out = r.values.file;
  if (r.value_count++ > 0) std::fputc(',', out);
  std::fputs("{\"name\":", out);
  write_json_string(out, name);
  std::fputs(",\"label\":", out);
  write_json_string(out, text);
  std::fputs(",\"text\":", out);
  write_json_string(out, number != nullptr ? number : "");
  std::fputs(",\"unit\":", out);
  write_json_string(out, unit != nullptr ? unit : "");
  std::fputs(",\"figure\":", out);
  write_json_string(out, figure);
  std::fputc('}', out);
  std::free(line.text);
}

void settings_view(results& r, const entries& e) {
  long sides = 0;
  double slope = 0;
  if (!read_whole_entry(entry(e, "sides"), fewest_sides, most_sides, sides))
    refuse(r, "sides", "The number of sides is a whole number from 3 to 32767.");
  if (!read_real_entry(entry(e, "slope"), slope))
    refuse(r, "slope", "The slope is a number of degrees from the horizontal, such as 80.");
  if (r.error_count > 0) return;

  const saw_settings s = saw_angles(static_cast<std::int16_t>(sides), slope);
  // Butted corners are laid inside face up, but where the mitered tilt passes 45 (three
  // sides) their outside face comes out the longer, as a mitered one does.
  const char* butted_face = std::fabs(s.mitered_tilt) > 45 ? "outside face up" : "inside face up";
  text_stream gauge = open_text(), mitered = open_text(), butted = open_text();
  write_gauge_picture(gauge.file, s.miter_gauge);
  write_tilt_picture(mitered.file, s.mitered_tilt, "outside face up");
  write_tilt_picture(butted.file, s.butted_tilt, butted_face);
  // In the order and with the labels of print_settings.
  add_setting(r, "miter_gauge", "Miter gauge angle", s.miter_gauge, close_text(gauge));
  add_setting(r, "mitered_tilt", "Blade tilt (mitered)", s.mitered_tilt, close_text(mitered));
  add_setting(r, "butted_tilt", "Blade tilt (butted)", s.butted_tilt, close_text(butted));
  for (text_stream* t : {&gauge, &mitered, &butted}) std::free(t->text);
}

void chart_view(results& r, const entries& e) {
  // Each field is read alone by sawchart's own reading of its option, so that every refused
  // field has its message, which is sawchart's; then all together, as sawchart takes them.
  constexpr const char* fields[] = {"sides", "slopes", "decimals"};
  constexpr int field_count = sizeof fields / sizeof fields[0];
  text_stream arguments[field_count];
  const char* argv[field_count + 3] = {"sawchart"};
  int argc = 1;
  chart_options options;
  char error[256];
  for (int i = 0; i < field_count; ++i) {
    arguments[i] = open_text();
    std::fprintf(arguments[i].file, "--%s=%s", fields[i], entry(e, fields[i]));
    argv[argc++] = close_text(arguments[i]);
    const char* alone[] = {"sawchart", argv[argc - 1]};
    if (parse_options(2, alone, options, error) != parse_result::chart) refuse(r, fields[i], error);
  }
  if (*entry(e, "from-square") != '\0') argv[argc++] = "--from-square";
  argv[argc++] = "--format=svg";
  // Fields each right may still make a page that sawchart refuses, its text too small to
  // read: the message goes beside both fields that fill the page.
  if (r.error_count == 0) {
    if (parse_options(argc, argv, options, error) == parse_result::chart) {
      write_svg_chart(r.figure.file, options);
    } else {
      refuse(r, "sides", error);
      refuse(r, "slopes", error);
    }
  }
  for (text_stream& t : arguments) std::free(t.text);
}

void cuts_view(results& r, const entries& e) {
  // Each answer judged by sawcuts' own judges, with their lines; a field left empty is an
  // answer of no value here, never the default that an empty answer takes in the dialogue.
  const auto answer = [&](const char* field) { return answer_line{entry(e, field), false}; };
  char fault[fault_size];
  const length_unit* unit = nullptr;
  form f{};
  if (const char* why = judge_units(answer("units"), unit, fault)) refuse(r, "units", why);
  if (const char* why = judge_sides(answer("sides"), default_sides, f.sides, fault))
    refuse(r, "sides", why);
  if (const char* why = judge_slope(answer("slope"), default_slope, f.slope, fault))
    refuse(r, "slope", why);
  // The lengths' fields, in the order of sawcuts' questions.
  constexpr const char* length_fields[] = {"height", "width", "thickness", "kerf"};
  static_assert(sizeof length_fields / sizeof length_fields[0] ==
                sizeof length_questions / sizeof length_questions[0]);
  if (unit == nullptr) return;
  for (std::size_t i = 0; i < sizeof length_fields / sizeof length_fields[0]; ++i)
    if (const char* why = judge_length(answer(length_fields[i]), length_questions[i], *unit,
                                       f.lengths.*length_questions[i].field, fault))
      refuse(r, length_fields[i], why);
  if (r.error_count > 0) return;
  // A form that no cut list makes: the answers together, beside none of them.
  if (const char* why = form_fault(f, *unit, fault)) return refuse(r, "form", why);
  const cut_list c = cut_list_for(f);
  if (const char* why = size_fault(c, *unit, fault)) return refuse(r, "form", why);
  // Written as sawcuts writes it, to standard output, which the page reads.
  print_cut_list(f, c, *unit);
  std::fflush(stdout);
}

void add_note(results& r, const char* text) {
  if (r.note_count++ > 0) std::fputc(',', r.notes.file);
  write_json_string(r.notes.file, text);
}

/// A row of a table of results: its label and unit as sawcorner's text has them, and the CSV
/// columns whose fields stand in each of its cells, the unit after the first.
struct table_row {
  const char* label;
  const char* unit;
  const char* columns[2];
};

/// The tables of one kind of corner as sawcorner's text lays them out: one for each joint or
/// method (`key` in the CSV), a column for each board or piece (`column_key`), the same rows.
struct table_layout {
  const char* key;
  struct {
    const char* name;
    const char* caption;
  } tables[2];
  const char* column_key;
  struct {
    const char* name;
    const char* label;
  } columns[2];
  const table_row* rows;
  int row_count;
};

// In the order and with the labels of write_corner's and write_crown's text. The nested method
// gives its bevel, 0, and its fence edge too, which the text says in its heading.
constexpr table_row joint_rows[] = {
    {"Miter gauge angle", "deg", {"miter_gauge"}},
    {"Miter gauge angle from square", "deg", {"miter_gauge_from_square"}},
    {"Blade tilt", "deg", {"tilt"}},
    {"Edge against the gauge", "", {"edge_on_gauge"}},
    {"Face that comes out the longer", "", {"longer_face"}},
};
constexpr table_layout corner_layout{
    "joint",    {{"mitered", "Mitered corner"}, {"butted", "Butted corner, whichever runs past"}},
    "board",    {{"A", "Board A"}, {"B", "Board B"}},
    joint_rows, sizeof joint_rows / sizeof joint_rows[0]};
constexpr table_row crown_rows[] = {
    {"Miter from square", "", {"miter", "miter_side"}},
    {"Bevel from vertical", "", {"bevel", "bevel_side"}},
    {"Against the fence", "edge", {"fence_edge"}},
    {"Keep", "side", {"kept_side"}},
};
constexpr table_layout crown_layout{
    "method",
    {{"flat", "Flat, back on the table"},
     {"nested",
      "Nested, upside down and backwards: the wall edge against the fence, the ceiling edge on "
      "the table, the blade upright"}},
    "piece",
    {{"left", "Left piece"}, {"right", "Right piece"}},
    crown_rows,
    sizeof crown_rows / sizeof crown_rows[0]};

/// The row of `c` whose fields at `key` and `column_key` are `name` and `column`, or -1.
int row_of(const csv_rows& c, const char* key, const char* name, const char* column_key,
           const char* column) {
  for (int row = 0; row < c.rows; ++row)
    if (std::strcmp(csv_field(c, row, key), name) == 0 &&
        std::strcmp(csv_field(c, row, column_key), column) == 0)
      return row;
  return -1;
}

/// How many CSV columns stand in each cell of `row`: one, or two.
int columns_of(const table_row& row) { return row.columns[1] != nullptr ? 2 : 1; }

/// Writes the member `"name":"text"` of a JSON object, after a comma but for the first.
void write_member(std::FILE* out, const char* name, const char* text, bool first = false) {
  if (!first) std::fputc(',', out);
  write_json_string(out, name);
  std::fputc(':', out);
  write_json_string(out, text);
}

/// The tables of `layout` filled from the CSV's rows; a joint with no rows has no table.
void add_tables(results& r, const table_layout& layout, const csv_rows& c) {
  std::FILE* out = r.tables.file;
  for (const auto& table : layout.tables) {
    int rows[2];
    for (int i = 0; i < 2; ++i)
      rows[i] = row_of(c, layout.key, table.name, layout.column_key, layout.columns[i].name);
    if (rows[0] < 0 || rows[1] < 0) continue;
    std::fputs(r.table_count++ > 0 ? ",{" : "{", out);
    write_member(out, "key", layout.key, true);
    write_member(out, "name", table.name);
    write_member(out, "caption", table.caption);
    write_member(out, "column_key", layout.column_key);
    std::fputs(",\"columns\":[", out);
    for (int i = 0; i < 2; ++i) {
      const char* const column[] = {layout.columns[i].name, layout.columns[i].label};
      if (i > 0) std::fputc(',', out);
      write_json_array(out, column, 2);
    }
    std::fputs("],\"rows\":[", out);
    for (int k = 0; k < layout.row_count; ++k) {
      const table_row& row = layout.rows[k];
      const int count = columns_of(row);
      std::fputs(k > 0 ? ",{" : "{", out);
      write_member(out, "label", row.label, true);
      write_member(out, "unit", row.unit);
      std::fputs(",\"names\":", out);
      write_json_array(out, row.columns, count);
      std::fputs(",\"cells\":[", out);
      for (int i = 0; i < 2; ++i) {
        const char* texts[2] = {};
        for (int n = 0; n < count; ++n) texts[n] = csv_field(c, rows[i], row.columns[n]);
        if (i > 0) std::fputc(',', out);
        write_json_array(out, texts, count);
      }
      std::fputs("]}", out);
    }
    std::fputs("]}", out);
  }
}

/// Beside the CSV's numbers, the text's words for each board: the edge against the gauge and
/// the face that comes out the longer.
void add_board_words(csv_rows& c, const corner_cuts& cuts, int decimals) {
  const int edge = c.columns++, face = c.columns++;
  c.names[edge] = "edge_on_gauge";
  c.names[face] = "longer_face";
  for (int row = 0; row < c.rows; ++row) {
    const bool mitered = std::strcmp(csv_field(c, row, "joint"), "mitered") == 0;
    const bool b = std::strcmp(csv_field(c, row, "board"), "B") == 0;
    const board_cut& cut = (mitered ? cuts.mitered : cuts.butted).board[b ? 1 : 0];
    c.fields[row][edge] = edge_on_gauge(cut, decimals);
    c.fields[row][face] = longer_face(cut, decimals, mitered);
  }
}

/// The view's fields as sawcorner's options, or false with the messages given. The page sends
/// the fields that its choices leave (--angle or --sides, --crown or --projection with --drop),
/// each named as its option. Each is read alone by sawcorner's own judge of that option, so
/// that every refused field has sawcorner's message; then all together, as sawcorner takes
/// them, and what only they together refuse is said beside the corner.
bool read_corner_fields(results& r, const entries& e, corner_options& options) {
  char names[entries::most][32];
  const char* argv[2 * entries::most + 2] = {"sawcorner"};
  int argc = 1;
  char error[256];
  for (int i = 0; i < e.count; ++i) {
    if (std::strcmp(e.names[i], "view") == 0) continue;
    std::snprintf(names[i], sizeof names[i], "--%s", e.names[i]);
    if (!judge_corner_option(names[i], e.values[i], error)) refuse(r, e.names[i], error);
    argv[argc++] = names[i];
    argv[argc++] = e.values[i];
  }
  if (r.error_count > 0) return false;
  if (parse_corner_options(argc, argv, options, error) == corner_parse_result::cuts) return true;
  refuse(r, "corner", error);
  return false;
}

/// The line that says why a corner with `fault` has no joint, beside the corner.
void refuse_corner(results& r, corner_fault fault) {
  text_stream line = open_text();
  write_corner_fault(line.file, fault);
  char* text = const_cast<char*>(close_text(line));
  text[std::strcspn(text, "\n")] = '\0';
  refuse(r, "corner", text);
  std::free(line.text);
}

/// The measures as sawcorner's text `text` echoes them, so that the page shows what it took
/// (two slopes where a decimal comma was meant, a spring angle from the molding's measures):
/// the lines between its title and its first table, each set apart by a blank line.
void add_measures(results& r, const char* text) {
  const char* start = std::strstr(text, "\n\n");
  if (start == nullptr) return;
  start += 2;
  const char* end = std::strstr(start, "\n\n");
  std::fwrite(start, 1, end != nullptr ? end - start : std::strlen(start), r.measures.file);
}

/// The settings of a corner of two boards or of crown molding, whichever the fields give, as
/// sawcorner's CSV prints them, laid out in the tables of its text, and its text's measures.
void corner_view(results& r, const entries& e) {
  corner_options options;
  if (!read_corner_fields(r, e, options)) return;
  const crown_cuts crown = options.is_crown ? crown_angles(options.molding) : crown_cuts{};
  const corner_cuts boards = options.is_crown ? corner_cuts{} : corner_angles(options.boards);
  const corner_fault fault = options.is_crown ? crown.fault : boards.fault;
  if (fault != corner_fault::none) return refuse_corner(r, fault);
  text_stream csv = open_text(), text = open_text();
  const auto write = [&](std::FILE* out, corner_format format) {
    if (options.is_crown)
      write_crown(out, options.molding, crown, options.decimals, format);
    else
      write_corner(out, options.boards, boards, options.decimals, format);
  };
  write(csv.file, corner_format::csv);
  write(text.file, corner_format::text);
  add_measures(r, close_text(text));
  std::free(text.text);
  csv_rows rows = cut_csv(const_cast<char*>(close_text(csv)));
  if (options.is_crown) {
    add_tables(r, crown_layout, rows);
  } else {
    add_board_words(rows, boards, options.decimals);
    add_tables(r, corner_layout, rows);
    if (!boards.butted.made) add_note(r, no_butted_joint);
  }
  std::free(csv.text);
}

struct view {
  const char* name;
  void (*work)(results&, const entries&);
};

constexpr view views[] = {{"settings", settings_view},
                          {"chart", chart_view},
                          {"cuts", cuts_view},
                          {"corner", corner_view},
                          {"crown", corner_view}};

char* input = nullptr;
char* output = nullptr;

}  // namespace

extern "C" {

/// Room for the entries of one view, `size` bytes with the end mark: "name=value" lines, the
/// first "view=NAME". The room lasts until the next call.
EMSCRIPTEN_KEEPALIVE char* saw_entries(std::size_t size) {
  std::free(input);
  input = static_cast<char*>(std::calloc(size, 1));
  return input;
}

/// The results of the view that the entries name, as a JSON text that lasts until the next
/// call: {"errors": {field: message}} when an entry is refused, else {"values": [{"name",
/// "label", "text", "unit", "figure"}], "tables": [{"key", "name", "caption", "column_key",
/// "columns": [[name, label]], "rows": [{"label", "unit", "names", "cells": [[text]]}]}],
/// "notes": [text], "figure": svg, "measures": text} as the view has them.
EMSCRIPTEN_KEEPALIVE const char* saw_results() {
  const entries e = cut_entries(input != nullptr ? input : const_cast<char*>(""));
  results r{open_text(), open_text(), open_text(), open_text(), open_text(),
            open_text(), 0,           0,           0,           0};
  const char* name = entry(e, "view");
  for (const view& v : views)
    if (std::strcmp(v.name, name) == 0) v.work(r, e);
  std::free(output);
  text_stream json = open_text();
  std::fprintf(
      json.file, "{\"errors\":{%s},\"values\":[%s],\"tables\":[%s],\"notes\":[%s],\"figure\":",
      close_text(r.errors), close_text(r.values), close_text(r.tables), close_text(r.notes));
  write_json_string(json.file, close_text(r.figure));
  std::fputs(",\"measures\":", json.file);
  write_json_string(json.file, close_text(r.measures));
  std::fputc('}', json.file);
  output = const_cast<char*>(close_text(json));
  for (text_stream* t : {&r.errors, &r.values, &r.tables, &r.notes, &r.figure, &r.measures})
    std::free(t->text);
  return output;
}

}  // extern "C"
