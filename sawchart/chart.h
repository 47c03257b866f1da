// The chart's settings and its three forms: text tables, CSV rows and an SVG page.
#ifndef SAWCHART_CHART_H
#define SAWCHART_CHART_H

#include <cstdio>

#include "sawchart/options.h"

/// The three settings the chart shows; the gauge from the blade or, as the options ask, from
/// square.
enum class chart_setting { miter_gauge, mitered_tilt, butted_tilt };

/// A setting unrounded, as the curves draw it: sawangles' own, the gauge from square if asked.
double setting_degrees(const chart_options& options, chart_setting setting, std::int16_t sides,
                       double slope);

/// A setting as the chart shows it: sawangles' own, as it prints it (no "-0", a NaN without a
/// sign), to the chart's decimals.
double chart_value(const chart_options& options, chart_setting setting, std::int16_t sides,
                   double slope);

/// The heading of a setting's table, with its convention.
const char* chart_heading(const chart_options& options, chart_setting setting);

/// Decimals enough for every slope of the chart, at most 4.
int slope_decimals(const chart_options& options);

void write_text_chart(std::FILE* out, const chart_options& options);
void write_csv_chart(std::FILE* out, const chart_options& options);
void write_svg_chart(std::FILE* out, const chart_options& options);

#endif  // SAWCHART_CHART_H
