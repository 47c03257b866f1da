#include "web/csv_rows.h"

#include <cstring>

namespace {

/// Cuts `line` at its commas into `fields`: how many it holds, at most csv_rows::most_columns.
int cut_fields(char* line, const char* (&fields)[csv_rows::most_columns]) {
  int count = 0;
  for (char* field = line; count < csv_rows::most_columns;) {
    fields[count++] = field;
    char* comma = std::strchr(field, ',');
    if (comma == nullptr) break;
    *comma = '\0';
    field = comma + 1;
  }
  return count;
}

}  // namespace

csv_rows cut_csv(char* text) {
  csv_rows c{};
  bool header = true;
  for (char* line = text; *line != '\0' && c.rows < csv_rows::most_rows;) {
    char* end = line + std::strcspn(line, "\r\n");
    char* next = end + std::strspn(end, "\r\n");
    *end = '\0';
    if (header)
      c.columns = cut_fields(line, c.names);
    else
      cut_fields(line, c.fields[c.rows++]);
    header = false;
    line = next;
  }
  return c;
}

const char* csv_field(const csv_rows& c, int row, const char* name) {
  for (int column = 0; column < c.columns; ++column)
    if (std::strcmp(c.names[column], name) == 0)
      return c.fields[row][column] != nullptr ? c.fields[row][column] : "";
  return "";
}
