// sawchart's command line.
#ifndef SAWCHART_OPTIONS_H
#define SAWCHART_OPTIONS_H

#include <cstddef>
#include <cstdint>

#include "command/command.h"

enum class chart_format { text, csv, svg };

/// What a chart is of: forms, sawangles' settings by slope down and side count across; or crown
/// molding, the flat cut's miter and bevel by wall corner down and spring angle across.
enum class chart_kind { forms, crown };

/// What the chart shows, as the command line asks.
struct chart_options {
  static constexpr std::size_t most_side_counts = 64;  ///< across a chart of forms
  static constexpr std::size_t most_springs = 16;      ///< across a crown chart
  static constexpr std::size_t most_rows = 1000;       ///< down a chart
  static constexpr double widest_slope = 360;          ///< either way: the settings repeat
  static constexpr int most_decimals = 6;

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
};

/// The slope or wall corner of row `row`: from + row x step, each computed afresh so that
/// errors do not add.
double row_at(const chart_options& options, std::size_t row);

/// How many columns the chart has across: side counts or spring angles.
std::size_t column_count(const chart_options& options);

enum class parse_result { chart, help, version, usage_error };

/// Reads the arguments after the program's name; on a usage error `error` holds one line that
/// says what is wrong, among them an SVG page whose text would come out smaller than it holds.
parse_result parse_options(int argc, const char* const* argv, chart_options& options,
                           command::message& error);

/// sawchart as a command: its name and --help text.
extern const command::program sawchart;

#endif  // SAWCHART_OPTIONS_H
