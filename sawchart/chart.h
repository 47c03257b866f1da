// The chart's settings and its three forms: text tables, CSV rows and an SVG page.
#ifndef SAWCHART_CHART_H
#define SAWCHART_CHART_H

#include <cstdint>
#include <cstdio>

#include "saw/corner.h"
#include "saw/saw_angles.h"
#include "sawchart/options.h"

/// One setting the chart shows, and every name it goes by.
struct chart_setting {
  double saw_settings::*value;      ///< of a chart of forms: which of sawangles' settings it is
  double crown_cut::*crown_value;   ///< of a crown chart: which of the flat cut's it is
  const char* heading;              ///< the text table's heading, with its convention
  const char* heading_from_square;  ///< for a gauge read from square as the options ask;
                                    ///< nullptr for a tilt, which has no square to read from
  const char* title;                ///< the SVG page's short title of its plot and table
  const char* column;               ///< its CSV column
  const char* column_from_square;   ///< the CSV column of the gauge from square, beside it
};

/// A chart of forms' settings in the order it shows them: the gauge, then both tilts.
extern const chart_setting chart_settings[3];

/// A crown chart's settings: the miter from square, then the bevel from vertical.
extern const chart_setting crown_chart_settings[2];

/// The settings of one kind of chart, in order.
struct setting_list {
  const chart_setting* first;
  const chart_setting* last;
  const chart_setting* begin() const { return first; }
  const chart_setting* end() const { return last; }
};

setting_list settings_of(const chart_options& options);

/// The names a kind of chart gives its rows and columns.
struct chart_words {
  const char* row_head;    ///< the text tables' first column: "Slope", "Corner"
  const char* row_axis;    ///< the SVG plots' axis: "slope", "wall corner"
  const char* row_short;   ///< the SVG tables' head: "slope", "corner"
  const char* rows;        ///< in the messages: "slopes", "wall corners"
  const char* columns;     ///< "side counts", "spring angles"
  const char* row_csv;     ///< the CSV columns: "slope", "wall_corner"
  const char* column_csv;  ///< "sides", "spring"
};

const chart_words& words_of(const chart_options& options);

/// A setting unrounded, as the curves draw it, in column `column` (a side count or a spring
/// angle) at `row` (a slope or a wall corner): sawangles' own, the gauge from square if asked;
/// or the flat cut's miter and bevel that sawcorner prints.
double setting_degrees(const chart_options& options, const chart_setting& setting,
                       std::size_t column, double row);

/// A setting as the chart shows it: as its program prints it (no "-0", a NaN without a sign),
/// to the chart's decimals.
double chart_value(const chart_options& options, const chart_setting& setting, std::size_t column,
                   double row);

/// A column's label: its side count, or its spring angle with the fewest decimals, at most 4.
struct column_text {
  char text[32];  // a spring below 90, four decimals
};

column_text column_label(const chart_options& options, std::size_t column);

/// The heading of a setting's table, with its convention.
const char* chart_heading(const chart_options& options, const chart_setting& setting);

/// Decimals enough for every row of the chart, at most 4.
int row_decimals(const chart_options& options);

/// The widest value of a setting's table, in characters.
int value_width(const chart_options& options, const chart_setting& setting);

/// The smallest text the SVG page prints, in mm: its tables shrink to fit, down to this.
constexpr double smallest_svg_text = 2;

/// Whether the SVG page holds the chart's tables in text no smaller than smallest_svg_text;
/// when not, `error` says the most rows and columns it holds.
bool svg_page_fits(const chart_options& options, command::message& error);

void write_text_chart(std::FILE* out, const chart_options& options);
void write_csv_chart(std::FILE* out, const chart_options& options);
void write_svg_chart(std::FILE* out, const chart_options& options);

#endif  // SAWCHART_CHART_H
