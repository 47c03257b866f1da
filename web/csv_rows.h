// A CSV text as the commands write it, read back into its fields for the page.
#ifndef WEB_CSV_ROWS_H
#define WEB_CSV_ROWS_H

/// A header row's names and the rows' fields, each a NUL-terminated text. No field of the
/// commands' CSV is quoted, so that every comma parts two fields and every line ends a row.
struct csv_rows {
  static constexpr int most_columns = 12;  // with room for columns added beside the CSV's
  static constexpr int most_rows = 4;      // a corner's or a crown corner's rows
  const char* names[most_columns];
  const char* fields[most_rows][most_columns];
  int columns, rows;
};

/// Cuts `text`, lines ended by CR LF or LF, in place into its header and its rows; a row past
/// csv_rows::most_rows or a field past csv_rows::most_columns is left out.
csv_rows cut_csv(char* text);

/// The field of row `row` in the column named `name`, or "" where there is none.
const char* csv_field(const csv_rows& c, int row, const char* name);

#endif  // WEB_CSV_ROWS_H
