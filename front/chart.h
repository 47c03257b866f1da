// The chart on the one front: sawchart's fields, its entries read into what the chart shows, its
// grid of settings worked out once, and the grid laid out as text tables, CSV rows or an SVG
// page that prints on A4 and Letter.
#ifndef FRONT_CHART_H
#define FRONT_CHART_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "front/field.h"
#include "front/saw.h"
#include "front/svg_page.h"
#include "saw/corner.h"
#include "saw/saw_angles.h"

/// The chart's fields, by their place in chart_fields.
namespace chart_field {
enum name { sides, slopes, decimals, from_square, crown, corners, format };
constexpr int count = format + 1;
}  // namespace chart_field

extern const field chart_fields[chart_field::count];

enum class chart_format { text, csv, svg };

/// What a chart is of: forms, sawangles' settings by slope down and side count across; or crown
/// molding, the flat cut's miter and bevel by wall corner down and spring angle across.
enum class chart_kind { forms, crown };

/// What the chart shows, as the entries ask.
struct chart_options {
  static constexpr std::size_t most_side_counts = 64;  ///< across a chart of forms
  static constexpr std::size_t most_springs = 16;      ///< across a crown chart
  static constexpr std::size_t most_rows = 1000;       ///< down a chart
  static constexpr int most_decimals = most_setting_decimals;

  chart_kind kind;
  std::int16_t sides[most_side_counts];
  std::size_t side_count;
  double springs[most_springs];
  std::size_t spring_count;
  double row_from, row_to, row_step;  ///< the slopes, or the wall corners
  std::size_t row_count;
  int decimals;
  bool from_square;
  chart_format format;
  const named_machine* saw;  ///< the user's saw, whose reach the chart marks; or nullptr
};

/// Reads the entries, each field's default where it is not given: true, or false with what was
/// refused, among them an SVG page whose text would come out smaller than it holds (beside the
/// side counts and the slopes that fill it).
bool read_chart(const entries& given, chart_options& options, refusals& refused);

/// The slope or wall corner of row `row`: from + row x step, each computed afresh so that
/// errors do not add.
double row_at(const chart_options& options, std::size_t row);

/// How many columns the chart has across: side counts or spring angles.
std::size_t column_count(const chart_options& options);

/// One setting the chart shows, and every name it goes by.
struct chart_setting {
  int index;                        ///< its place among a point's settings
  bool is_gauge;                    ///< read from square where the chart asks
  const char* heading;              ///< the text table's heading, with its convention
  const char* heading_from_square;  ///< for a gauge read from square; nullptr for the others
  const char* title;                ///< the SVG page's short title of its plot and table
  const char* column;               ///< its CSV column
  const char* column_from_square;   ///< the CSV column of the gauge from square, beside it
};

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

/// Points along each curve of the SVG page.
constexpr int curve_samples = 241;

/// The chart's settings, worked out once for every point it shows: each row of its tables and
/// each sample of its curves, for every column. Unrounded, from the blade.
struct chart_grid {
  /// Frees what malloc gave: the grid takes no C++ runtime, which would slow every start.
  struct freed {
    void operator()(double* values) const { std::free(values); }
  };
  const chart_options* options;
  std::unique_ptr<double[], freed> table;    ///< [column][row][setting]
  std::unique_ptr<double[], freed> samples;  ///< [column][sample][setting]

  /// Setting `s` as the chart reads it (the gauge from square where it asks), unrounded, at
  /// row `row` or curve sample `sample` of column `column`.
  double at_row(const chart_setting& s, std::size_t column, std::size_t row) const;
  double at_sample(const chart_setting& s, std::size_t column, int sample) const;
  /// The same as the text and CSV print it (no "-0", a NaN without a sign), with the gauge
  /// from square or from the blade as `from_square` says.
  double shown(const chart_setting& s, std::size_t column, std::size_t row, bool from_square) const;
  /// Whether the chart's saw reaches setting `s` as it stands at a row or a sample, flat: a
  /// tilt within the blade's reach, a gauge from square within the gauge's both ways. True
  /// with no saw.
  bool reached_at_row(const chart_setting& s, std::size_t column, std::size_t row) const;
  bool reached_at_sample(const chart_setting& s, std::size_t column, int sample) const;
};

/// The grid of a chart's options: its tables' rows, and with `curves` its curves' samples too,
/// which only the SVG page draws.
chart_grid grid_of(const chart_options& options, bool curves);

/// The slope or wall corner of curve sample `k`, from the first row's to the last's.
double sample_row(const chart_options& options, int k);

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
int value_width(const chart_grid& grid, const chart_setting& setting);

/// Whether the SVG page holds the chart's tables in text no smaller than smallest_svg_text;
/// when not, `why` says the most rows and columns it holds.
bool svg_page_fits(const chart_grid& grid, message& why);

void write_text_chart(std::FILE* out, const chart_grid& grid);
void write_csv_chart(std::FILE* out, const chart_grid& grid);
/// The SVG page, of a grid with its curves.
void write_svg_chart(std::FILE* out, const chart_grid& grid);

#endif  // FRONT_CHART_H
