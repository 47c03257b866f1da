// sawchart's command line.
#ifndef SAWCHART_OPTIONS_H
#define SAWCHART_OPTIONS_H

#include <cstddef>
#include <cstdint>

enum class chart_format { text, csv, svg };

/// What the chart shows, as the command line asks.
struct chart_options {
  static constexpr std::size_t most_side_counts = 64;  ///< across a chart
  static constexpr std::size_t most_slopes = 1000;     ///< down a chart
  static constexpr double widest_slope = 360;          ///< either way: the settings repeat
  static constexpr int most_decimals = 6;

  std::int16_t sides[most_side_counts];
  std::size_t side_count;
  double slope_from, slope_to, slope_step;
  std::size_t slope_count;
  int decimals;
  bool from_square;
  chart_format format;
};

/// The slope of row `row`: from + row x step, each computed afresh so that errors do not add.
double slope_at(const chart_options& options, std::size_t row);

enum class parse_result { chart, help, version, usage_error };

/// Reads the arguments after the program's name; on a usage error `error` holds one line that
/// says what is wrong, among them an SVG page whose text would come out smaller than it holds.
parse_result parse_options(int argc, const char* const* argv, chart_options& options,
                           char (&error)[256]);

/// The --help text.
extern const char usage_text[];

#endif  // SAWCHART_OPTIONS_H
