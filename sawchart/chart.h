// The chart's settings and its three forms: text tables, CSV rows and an SVG page.
#ifndef SAWCHART_CHART_H
#define SAWCHART_CHART_H

#include <cstdint>
#include <cstdio>

#include "saw/saw_angles.h"
#include "sawchart/options.h"

/// One setting the chart shows, and every name it goes by.
struct chart_setting {
  double saw_settings::*value;      ///< which of sawangles' settings it is
  const char* heading;              ///< the text table's heading, with its convention
  const char* heading_from_square;  ///< for a gauge read from square as the options ask;
                                    ///< nullptr for a tilt, which has no square to read from
  const char* title;                ///< the SVG page's short title of its plot and table
  const char* column;               ///< its CSV column
  const char* column_from_square;   ///< the CSV column of the gauge from square, beside it
};

/// The settings in the order the chart shows them: the gauge, then both tilts.
extern const chart_setting chart_settings[3];

/// A setting unrounded, as the curves draw it: sawangles' own, the gauge from square if asked.
double setting_degrees(const chart_options& options, const chart_setting& setting,
                       std::int16_t sides, double slope);

/// A setting as the chart shows it: sawangles' own, as it prints it (no "-0", a NaN without a
/// sign), to the chart's decimals.
double chart_value(const chart_options& options, const chart_setting& setting, std::int16_t sides,
                   double slope);

/// The heading of a setting's table, with its convention.
const char* chart_heading(const chart_options& options, const chart_setting& setting);

/// Decimals enough for every slope of the chart, at most 4.
int slope_decimals(const chart_options& options);

/// The widest value of a setting's table, in characters.
int value_width(const chart_options& options, const chart_setting& setting);

/// The smallest text the SVG page prints, in mm: its tables shrink to fit, down to this.
constexpr double smallest_svg_text = 2;

/// Whether the SVG page holds the chart's tables in text no smaller than smallest_svg_text;
/// when not, `error` says the most slopes and side counts it holds.
bool svg_page_fits(const chart_options& options, char (&error)[256]);

void write_text_chart(std::FILE* out, const chart_options& options);
void write_csv_chart(std::FILE* out, const chart_options& options);
void write_svg_chart(std::FILE* out, const chart_options& options);

#endif  // SAWCHART_CHART_H
