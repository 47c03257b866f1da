// A calculation's results as typed rows, which every front end writes in its own form: the
// commands' text and CSV, the page's JSON. Nothing is read back from printed text.
#ifndef FRONT_ROWS_H
#define FRONT_ROWS_H

#include <cstddef>
#include <cstdio>

#include "saw/lengths.h"

/// Room for a result as shown: a setting, a length with its separators, a word.
constexpr std::size_t shown_size = 32;

/// Where a row is shown: the text, the CSV, the page's tables.
enum row_use : unsigned {
  in_text = 1,
  in_csv = 2,
  in_page = 4,
  everywhere = in_text | in_csv | in_page,
  in_words = in_text | in_page,  ///< the text's words, which no CSV column holds
  as_prose = 8,  ///< a sentence, its label, which the text prints alone on its lines
};

/// One result.
struct row {
  const char* key;         ///< its CSV column, the page's data-value and its JSON name: "tilt"
  const char* label;       ///< as the text labels it: "Blade tilt"
  const char* unit;        ///< after its text: "deg", a length's unit, "edge"; "" for none
  double value;            ///< the number, unrounded; NaN for words
  char text[shown_size];   ///< as shown: "29.4987", "top", "1,200"
  const char* aside_key;   ///< the CSV column of the aside, or nullptr: "miter_side"
  char aside[shown_size];  ///< shown after the text: a side "right", an inch length's 1/64ths
  unsigned use;
};

/// Fills a row: `format` and what follows make its text.
row make_row(const char* key, const char* label, const char* unit, double value, unsigned use,
             const char* format, ...) __attribute__((format(printf, 6, 7)));

/// A length's row: to the thousandth of its unit, its whole units grouped, and in inches the
/// nearest 1/64 beside it as its aside, "sixty_fourths".
row length_row_in(const char* key, const char* label, double length, const length_unit& unit,
                  unsigned use);

/// A table of results: a corner's joint with a column for each board, a crown method with one
/// for each piece, or a list of one column.
struct row_table {
  static constexpr int most_rows = 16;
  const char* key;         ///< what a calculation's tables are: "joint", "method", "part"
  const char* name;        ///< this one's: "mitered", "flat", "settings"
  char caption[192];       ///< the text's heading over it, or ""
  const char* column_key;  ///< what its columns are: "board", "piece"; "" for one column
  const char* column_names[2];
  const char* column_labels[2];
  int columns;
  row cells[most_rows][2];  ///< [row][column]
  int rows;
  const char* note;  ///< said in place of its rows, or nullptr
};

/// A calculation's results: its tables in the order the text shows them, and the measures it
/// took as its text echoes them.
struct results {
  static constexpr int most_tables = 12;
  static constexpr std::size_t measures_size = 1024;
  /// The most notes, a crown test's on a saw: its finding, what the corner found needs of a
  /// saw that cannot cut it, the steps of the miter and of the bevel, the other piece's miter
  /// and what the resolution leaves.
  static constexpr int most_notes = 6;
  row_table tables[most_tables];
  int table_count;
  char measures[measures_size];   ///< lines, each ended by a line end
  const char* notes[most_notes];  ///< said after the tables
  int note_count;
  char saw[1024];                   ///< the saw the settings are read on, in one line, or ""
  char note_room[most_notes][256];  ///< room for notes made for these results
};

/// Adds a note made of `format` and what follows, in the results' own room for it.
void add_note(results& r, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A new table at the end of `r`, with one column or the two named.
row_table& add_table(results& r, const char* key, const char* name, const char* caption);
void add_columns(row_table& t, const char* column_key, const char* const (&names)[2],
                 const char* const (&labels)[2]);

/// Adds a row, a cell for each of the table's columns.
void add_row(row_table& t, const row& first, const row& second = row{});

/// Writes the CSV of `r`: a header of the table and column keys, then the keys of the rows in
/// the CSV and their asides; one line for each column of each table, in order, lines ended by CR
/// LF (RFC 4180; no field holds a comma, a quote or a line end, so none is quoted). Tables
/// whose key is not `key` are left out.
void write_csv(std::FILE* out, const results& r, const char* key);

/// Writes `text` to `out` as a JSON string: quoted, with quotes, backslashes and control
/// characters escaped.
void write_json_string(std::FILE* out, const char* text);

/// Writes table `t` as a JSON object: {"key", "name", "caption", "column_key", "columns":
/// [[name, label]], "rows": [{"label", "prose", "unit", "names", "cells": [[text]]}], "note"},
/// the rows that the page shows, each cell's texts its text and its aside; "prose": true for a
/// sentence, which its label holds.
void write_json_table(std::FILE* out, const row_table& t);

#endif  // FRONT_ROWS_H
