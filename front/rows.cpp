#include "front/rows.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

row make_row(const char* key, const char* label, const char* unit, double value, unsigned use,
             const char* format, ...) {
  row r{key, label, unit, value, "", nullptr, "", use};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(r.text, sizeof r.text, format, arguments);
  va_end(arguments);
  return r;
}

row length_row_in(const char* key, const char* label, double length, const length_unit& unit,
                  unsigned use) {
  char shown[length_text_size];
  row r = make_row(key, label, unit.name, length, use, "%s",
                   length_text(length, shown) != nullptr ? shown : "");
  char fraction[sixty_fourths_size];
  if (unit.fractions && sixty_fourths_text(length, fraction) != nullptr) {
    r.aside_key = "sixty_fourths";
    std::snprintf(r.aside, sizeof r.aside, "%s", fraction);
  }
  return r;
}

void add_note(results& r, const char* format, ...) {
  if (r.note_count == results::most_notes) return;
  char* room = r.note_room[r.note_count];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(room, sizeof r.note_room[0], format, arguments);
  va_end(arguments);
  r.notes[r.note_count++] = room;
}

row_table& add_table(results& r, const char* key, const char* name, const char* caption) {
  row_table& t = r.tables[r.table_count++];
  t = row_table{};
  t.key = key;
  t.name = name;
  std::snprintf(t.caption, sizeof t.caption, "%s", caption);
  t.column_key = "";
  t.column_names[0] = t.column_labels[0] = "";
  t.columns = 1;
  return t;
}

void add_columns(row_table& t, const char* column_key, const char* const (&names)[2],
                 const char* const (&labels)[2]) {
  t.column_key = column_key;
  for (int i = 0; i < 2; ++i) {
    t.column_names[i] = names[i];
    t.column_labels[i] = labels[i];
  }
  t.columns = 2;
}

void add_row(row_table& t, const row& first, const row& second) {
  t.cells[t.rows][0] = first;
  t.cells[t.rows][1] = second;
  ++t.rows;
}

namespace {

/// The first table of `r` with key `key`, whose rows name the CSV's columns; nullptr for none.
const row_table* first_table(const results& r, const char* key) {
  for (int i = 0; i < r.table_count; ++i)
    if (std::strcmp(r.tables[i].key, key) == 0) return &r.tables[i];
  return nullptr;
}

}  // namespace

void write_csv(std::FILE* out, const results& r, const char* key) {
  const row_table* first = first_table(r, key);
  if (first == nullptr) return;
  std::fputs(first->key, out);
  if (*first->column_key != '\0') std::fprintf(out, ",%s", first->column_key);
  for (int k = 0; k < first->rows; ++k) {
    const row& cell = first->cells[k][0];
    if ((cell.use & in_csv) == 0) continue;
    std::fprintf(out, ",%s", cell.key);
    if (cell.aside_key != nullptr) std::fprintf(out, ",%s", cell.aside_key);
  }
  std::fputs("\r\n", out);
  for (int i = 0; i < r.table_count; ++i) {
    const row_table& t = r.tables[i];
    if (std::strcmp(t.key, key) != 0 || t.rows == 0) continue;
    for (int column = 0; column < t.columns; ++column) {
      std::fputs(t.name, out);
      if (*t.column_key != '\0') std::fprintf(out, ",%s", t.column_names[column]);
      for (int k = 0; k < t.rows; ++k) {
        const row& cell = t.cells[k][column];
        if ((cell.use & in_csv) == 0) continue;
        std::fprintf(out, ",%s", cell.text);
        if (cell.aside_key != nullptr) std::fprintf(out, ",%s", cell.aside);
      }
      std::fputs("\r\n", out);
    }
  }
}

void write_json_string(std::FILE* out, const char* text) {
  std::fputc('"', out);
  for (const char* c = text; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte == '"' || byte == '\\')
      std::fprintf(out, "\\%c", byte);
    else if (byte == '\n')
      std::fputs("\\n", out);
    else if (byte < 0x20)
      std::fprintf(out, "\\u%04x", byte);
    else
      std::fputc(byte, out);
  }
  std::fputc('"', out);
}

namespace {

void member(std::FILE* out, const char* name, const char* text, bool first = false) {
  if (!first) std::fputc(',', out);
  write_json_string(out, name);
  std::fputc(':', out);
  write_json_string(out, text);
}

}  // namespace

void write_json_table(std::FILE* out, const row_table& t) {
  std::fputc('{', out);
  member(out, "key", t.key, true);
  member(out, "name", t.name);
  member(out, "caption", t.caption);
  member(out, "column_key", t.column_key);
  std::fputs(",\"columns\":[", out);
  for (int column = 0; column < t.columns; ++column) {
    std::fputs(column > 0 ? ",[" : "[", out);
    write_json_string(out, t.column_names[column]);
    std::fputc(',', out);
    write_json_string(out, t.column_labels[column]);
    std::fputc(']', out);
  }
  std::fputs("],\"rows\":[", out);
  bool first_row = true;
  for (int k = 0; k < t.rows; ++k) {
    const row& head = t.cells[k][0];
    if ((head.use & in_page) == 0) continue;
    std::fputs(first_row ? "{" : ",{", out);
    first_row = false;
    member(out, "label", head.label, true);
    if ((head.use & as_prose) != 0) std::fputs(",\"prose\":true", out);
    member(out, "unit", head.unit);
    std::fputs(",\"names\":[", out);
    write_json_string(out, head.key);
    if (head.aside_key != nullptr) {
      std::fputc(',', out);
      write_json_string(out, head.aside_key);
    }
    std::fputs("],\"cells\":[", out);
    for (int column = 0; column < t.columns; ++column) {
      const row& cell = t.cells[k][column];
      std::fputs(column > 0 ? ",[" : "[", out);
      write_json_string(out, cell.text);
      if (head.aside_key != nullptr) {
        std::fputc(',', out);
        write_json_string(out, cell.aside);
      }
      std::fputc(']', out);
    }
    std::fputs("]}", out);
  }
  std::fputc(']', out);
  if (t.note != nullptr) member(out, "note", t.note);
  std::fputc('}', out);
}
