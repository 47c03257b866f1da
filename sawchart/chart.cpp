#include "sawchart/chart.h"

#include <algorithm>

#include "saw/settings_text.h"
#include "vio/vio.h"

const chart_setting chart_settings[3] = {
    {&saw_settings::miter_gauge, "Miter gauge angle from the blade (90 is a square cut)",
     "Miter gauge angle from square (0 is a square cut)", "Miter gauge angle", "miter_gauge",
     "miter_gauge_from_square"},
    {&saw_settings::mitered_tilt, "Blade tilt, mitered corners (from vertical)", nullptr,
     "Blade tilt, mitered", "mitered_tilt", nullptr},
    {&saw_settings::butted_tilt, "Blade tilt, butted corners (from vertical)", nullptr,
     "Blade tilt, butted", "butted_tilt", nullptr},
};

namespace {

/// A setting as from the blade or from square, whatever the options ask.
double degrees_read(const chart_setting& setting, bool from_square, std::int16_t sides,
                    double slope) {
  const double degrees = saw_angles(sides, slope).*setting.value;
  return from_square && setting.heading_from_square != nullptr ? 90 - degrees : degrees;
}

double value_read(const chart_options& options, const chart_setting& setting, bool from_square,
                  std::int16_t sides, double slope) {
  return shown_setting(degrees_read(setting, from_square, sides, slope), options.decimals);
}

}  // namespace

double setting_degrees(const chart_options& options, const chart_setting& setting,
                       std::int16_t sides, double slope) {
  return degrees_read(setting, options.from_square, sides, slope);
}

double chart_value(const chart_options& options, const chart_setting& setting, std::int16_t sides,
                   double slope) {
  return value_read(options, setting, options.from_square, sides, slope);
}

const char* chart_heading(const chart_options& options, const chart_setting& setting) {
  return options.from_square && setting.heading_from_square != nullptr ? setting.heading_from_square
                                                                       : setting.heading;
}

int slope_decimals(const chart_options& options) {
  int decimals = 0;
  for (std::size_t row = 0; row < options.slope_count; ++row) {
    const double slope = slope_at(options, row);
    decimals = std::max(decimals, std::min(vio::vdec(slope, "lf"), 4));
  }
  return decimals;
}

int value_width(const chart_options& options, const chart_setting& setting) {
  int width = 0;
  char text[64];
  for (std::size_t i = 0; i < options.side_count; ++i)
    for (std::size_t row = 0; row < options.slope_count; ++row)
      width = std::max(width, std::snprintf(text, sizeof text, "%.*f", options.decimals,
                                            chart_value(options, setting, options.sides[i],
                                                        slope_at(options, row))));
  return width;
}

void write_text_chart(std::FILE* out, const chart_options& options) {
  const int decimals = slope_decimals(options);
  char text[64];
  int slope_width = 5;  // "Slope"
  for (std::size_t row = 0; row < options.slope_count; ++row)
    slope_width = std::max(
        slope_width, std::snprintf(text, sizeof text, "%.*f", decimals, slope_at(options, row)));
  int widest = 5;
  for (const chart_setting& setting : chart_settings)
    widest = std::max(widest, value_width(options, setting));
  const int column = widest + 2;

  std::fputs("TABLE SAW SETTINGS FOR POLYGONAL FORMS\n", out);
  std::fputs(
      "Slopes in degrees from the horizontal (90: upright sides); settings in degrees,\n"
      "by number of sides across.\n",
      out);
  for (const chart_setting& setting : chart_settings) {
    std::fprintf(out, "\n%s\n", chart_heading(options, setting));
    std::fprintf(out, "%*s", slope_width, "Slope");
    for (std::size_t i = 0; i < options.side_count; ++i)
      std::fprintf(out, "%*d", column, options.sides[i]);
    std::fputc('\n', out);
    for (std::size_t row = 0; row < options.slope_count; ++row) {
      const double slope = slope_at(options, row);
      std::fprintf(out, "%*.*f", slope_width, decimals, slope);
      for (std::size_t i = 0; i < options.side_count; ++i)
        std::fprintf(out, "%*.*f", column, options.decimals,
                     chart_value(options, setting, options.sides[i], slope));
      std::fputc('\n', out);
    }
  }
}

// RFC 4180: a header row, then one row per side count and slope, lines ended by CR LF. No
// field holds a comma, a quote or a line end, so none is quoted. The gauge has a column from
// the blade and one from square, whatever the options ask.
void write_csv_chart(std::FILE* out, const chart_options& options) {
  const int decimals = slope_decimals(options);
  std::fputs("sides,slope", out);
  for (const chart_setting& setting : chart_settings) {
    std::fprintf(out, ",%s", setting.column);
    if (setting.column_from_square != nullptr) std::fprintf(out, ",%s", setting.column_from_square);
  }
  std::fputs("\r\n", out);
  for (std::size_t i = 0; i < options.side_count; ++i) {
    for (std::size_t row = 0; row < options.slope_count; ++row) {
      const std::int16_t sides = options.sides[i];
      const double slope = slope_at(options, row);
      std::fprintf(out, "%d,%.*f", sides, decimals, slope);
      for (const chart_setting& setting : chart_settings) {
        std::fprintf(out, ",%.*f", options.decimals,
                     value_read(options, setting, false, sides, slope));
        if (setting.column_from_square != nullptr)
          std::fprintf(out, ",%.*f", options.decimals,
                       value_read(options, setting, true, sides, slope));
      }
      std::fputs("\r\n", out);
    }
  }
}
