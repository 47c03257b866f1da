#include "sawchart/chart.h"

#include <algorithm>

#include "saw/saw_angles.h"
#include "saw/settings_text.h"
#include "vio/vio.h"

double setting_degrees(const chart_options& options, chart_setting setting, std::int16_t sides,
                       double slope) {
  const saw_settings s = saw_angles(sides, slope);
  if (setting == chart_setting::miter_gauge)
    return options.from_square ? 90 - s.miter_gauge : s.miter_gauge;
  return setting == chart_setting::mitered_tilt ? s.mitered_tilt : s.butted_tilt;
}

double chart_value(const chart_options& options, chart_setting setting, std::int16_t sides,
                   double slope) {
  return shown_setting(setting_degrees(options, setting, sides, slope), options.decimals);
}

const char* chart_heading(const chart_options& options, chart_setting setting) {
  switch (setting) {
    case chart_setting::miter_gauge:
      return options.from_square ? "Miter gauge angle from square (0 is a square cut)"
                                 : "Miter gauge angle from the blade (90 is a square cut)";
    case chart_setting::mitered_tilt: return "Blade tilt, mitered corners (from vertical)";
    default: return "Blade tilt, butted corners (from vertical)";
  }
}

int slope_decimals(const chart_options& options) {
  int decimals = 0;
  for (std::size_t row = 0; row < options.slope_count; ++row) {
    const double slope = slope_at(options, row);
    decimals = std::max(decimals, std::min(vio::vdec(slope, "lf"), 4));
  }
  return decimals;
}

namespace {

constexpr chart_setting settings[] = {chart_setting::miter_gauge, chart_setting::mitered_tilt,
                                      chart_setting::butted_tilt};

/// The width of the widest value in any table, and of the slopes.
int value_width(const chart_options& options) {
  int width = 0;
  char text[64];
  for (const chart_setting setting : settings)
    for (std::size_t i = 0; i < options.side_count; ++i)
      for (std::size_t row = 0; row < options.slope_count; ++row)
        width = std::max(width, std::snprintf(text, sizeof text, "%.*f", options.decimals,
                                              chart_value(options, setting, options.sides[i],
                                                          slope_at(options, row))));
  return width;
}

}  // namespace

void write_text_chart(std::FILE* out, const chart_options& options) {
  const int decimals = slope_decimals(options);
  char text[64];
  int slope_width = 5;  // "Slope"
  for (std::size_t row = 0; row < options.slope_count; ++row)
    slope_width = std::max(
        slope_width, std::snprintf(text, sizeof text, "%.*f", decimals, slope_at(options, row)));
  const int column = std::max(value_width(options), 5) + 2;

  std::fputs("TABLE SAW SETTINGS FOR POLYGONAL FORMS\n", out);
  std::fputs(
      "Slopes in degrees from the horizontal (90: upright sides); settings in degrees,\n"
      "by number of sides across.\n",
      out);
  for (const chart_setting setting : settings) {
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
// field holds a comma, a quote or a line end, so none is quoted.
void write_csv_chart(std::FILE* out, const chart_options& options) {
  const int decimals = slope_decimals(options);
  chart_options from_blade = options;
  from_blade.from_square = false;
  chart_options from_square = options;
  from_square.from_square = true;
  std::fputs("sides,slope,miter_gauge,miter_gauge_from_square,mitered_tilt,butted_tilt\r\n", out);
  for (std::size_t i = 0; i < options.side_count; ++i) {
    for (std::size_t row = 0; row < options.slope_count; ++row) {
      const std::int16_t sides = options.sides[i];
      const double slope = slope_at(options, row);
      std::fprintf(
          out, "%d,%.*f,%.*f,%.*f,%.*f,%.*f\r\n", sides, decimals, slope, options.decimals,
          chart_value(from_blade, chart_setting::miter_gauge, sides, slope), options.decimals,
          chart_value(from_square, chart_setting::miter_gauge, sides, slope), options.decimals,
          chart_value(options, chart_setting::mitered_tilt, sides, slope), options.decimals,
          chart_value(options, chart_setting::butted_tilt, sides, slope));
    }
  }
}
