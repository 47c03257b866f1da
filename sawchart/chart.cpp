#include "sawchart/chart.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "saw/settings_text.h"

const chart_setting chart_settings[3] = {
    {&saw_settings::miter_gauge, nullptr, "Miter gauge angle from the blade (90 is a square cut)",
     "Miter gauge angle from square (0 is a square cut)", "Miter gauge angle", "miter_gauge",
     "miter_gauge_from_square"},
    {&saw_settings::mitered_tilt, nullptr, "Blade tilt, mitered corners (from vertical)", nullptr,
     "Blade tilt, mitered", "mitered_tilt", nullptr},
    {&saw_settings::butted_tilt, nullptr, "Blade tilt, butted corners (from vertical)", nullptr,
     "Blade tilt, butted", "butted_tilt", nullptr},
};

const chart_setting crown_chart_settings[2] = {
    {nullptr, &crown_cut::miter, "Miter from square (0 is a square cut)", nullptr,
     "Miter from square", "miter", nullptr},
    {nullptr, &crown_cut::bevel, "Bevel from vertical (0 is an upright blade)", nullptr,
     "Bevel from vertical", "bevel", nullptr},
};

setting_list settings_of(const chart_options& options) {
  if (options.kind == chart_kind::crown)
    return {std::begin(crown_chart_settings), std::end(crown_chart_settings)};
  return {std::begin(chart_settings), std::end(chart_settings)};
}

const chart_words& words_of(const chart_options& options) {
  static constexpr chart_words forms{"Slope",       "slope", "slope", "slopes",
                                     "side counts", "slope", "sides"};
  static constexpr chart_words crown{"Corner",        "wall corner", "corner", "wall corners",
                                     "spring angles", "wall_corner", "spring"};
  return options.kind == chart_kind::crown ? crown : forms;
}

namespace {

/// A setting as from the blade or from square, whatever the options ask. A crown chart's cuts
/// are the same for the left and the right piece, only their sides differ: the left piece's.
double degrees_read(const chart_options& options, const chart_setting& setting, bool from_square,
                    std::size_t column, double row) {
  if (setting.value == nullptr)
    return crown_angles({options.springs[column], row, false}).flat[left_piece].*
           setting.crown_value;
  const double degrees = saw_angles(options.sides[column], row).*setting.value;
  return from_square && setting.heading_from_square != nullptr ? ::from_square(degrees) : degrees;
}

double value_read(const chart_options& options, const chart_setting& setting, bool from_square,
                  std::size_t column, double row) {
  return shown_setting(degrees_read(options, setting, from_square, column, row), options.decimals);
}

int label_decimals(double value) { return fewest_decimals(value, 4); }

}  // namespace

double setting_degrees(const chart_options& options, const chart_setting& setting,
                       std::size_t column, double row) {
  return degrees_read(options, setting, options.from_square, column, row);
}

double chart_value(const chart_options& options, const chart_setting& setting, std::size_t column,
                   double row) {
  return value_read(options, setting, options.from_square, column, row);
}

column_text column_label(const chart_options& options, std::size_t column) {
  column_text label;
  if (options.kind == chart_kind::crown) {
    const double spring = options.springs[column];
    std::snprintf(label.text, sizeof label.text, "%.*f", label_decimals(spring), spring);
  } else {
    std::snprintf(label.text, sizeof label.text, "%d", options.sides[column]);
  }
  return label;
}

const char* chart_heading(const chart_options& options, const chart_setting& setting) {
  return options.from_square && setting.heading_from_square != nullptr ? setting.heading_from_square
                                                                       : setting.heading;
}

int row_decimals(const chart_options& options) {
  int decimals = 0;
  for (std::size_t row = 0; row < options.row_count; ++row)
    decimals = std::max(decimals, label_decimals(row_at(options, row)));
  return decimals;
}

int value_width(const chart_options& options, const chart_setting& setting) {
  int width = 0;
  char text[64];
  for (std::size_t i = 0; i < column_count(options); ++i)
    for (std::size_t row = 0; row < options.row_count; ++row)
      width =
          std::max(width, std::snprintf(text, sizeof text, "%.*f", options.decimals,
                                        chart_value(options, setting, i, row_at(options, row))));
  return width;
}

void write_text_chart(std::FILE* out, const chart_options& options) {
  const chart_words& words = words_of(options);
  const int decimals = row_decimals(options);
  char text[64];
  int row_width = static_cast<int>(std::strlen(words.row_head));
  for (std::size_t row = 0; row < options.row_count; ++row)
    row_width = std::max(row_width,
                         std::snprintf(text, sizeof text, "%.*f", decimals, row_at(options, row)));
  int widest = 5;
  for (const chart_setting& setting : settings_of(options))
    widest = std::max(widest, value_width(options, setting));
  for (std::size_t i = 0; i < column_count(options); ++i)
    widest = std::max(widest, static_cast<int>(std::strlen(column_label(options, i).text)));
  const int column = widest + 2;

  if (options.kind == chart_kind::crown)
    std::fputs(
        "CROWN MOLDING ON A COMPOUND MITER SAW\n"
        "Laid flat, back on the table. Wall corners in degrees inside the room (90: a\n"
        "square inside corner, 270: outside); settings in degrees, by spring angle from\n"
        "the wall across. Both pieces take them: sawcorner --crown S --angle C gives\n"
        "their sides.\n",
        out);
  else
    std::fputs(
        "TABLE SAW SETTINGS FOR POLYGONAL FORMS\n"
        "Slopes in degrees from the horizontal (90: upright sides); settings in degrees,\n"
        "by number of sides across.\n",
        out);
  for (const chart_setting& setting : settings_of(options)) {
    std::fprintf(out, "\n%s\n", chart_heading(options, setting));
    std::fprintf(out, "%*s", row_width, words.row_head);
    for (std::size_t i = 0; i < column_count(options); ++i)
      std::fprintf(out, "%*s", column, column_label(options, i).text);
    std::fputc('\n', out);
    for (std::size_t row = 0; row < options.row_count; ++row) {
      const double at = row_at(options, row);
      std::fprintf(out, "%*.*f", row_width, decimals, at);
      for (std::size_t i = 0; i < column_count(options); ++i)
        std::fprintf(out, "%*.*f", column, options.decimals, chart_value(options, setting, i, at));
      std::fputc('\n', out);
    }
  }
}

// RFC 4180: a header row, then one row per column (side count or spring) and row, lines ended
// by CR LF. No field holds a comma, a quote or a line end, so none is quoted. The gauge has a
// column from the blade and one from square, whatever the options ask.
void write_csv_chart(std::FILE* out, const chart_options& options) {
  const chart_words& words = words_of(options);
  const int decimals = row_decimals(options);
  std::fprintf(out, "%s,%s", words.column_csv, words.row_csv);
  for (const chart_setting& setting : settings_of(options)) {
    std::fprintf(out, ",%s", setting.column);
    if (setting.column_from_square != nullptr) std::fprintf(out, ",%s", setting.column_from_square);
  }
  std::fputs("\r\n", out);
  for (std::size_t i = 0; i < column_count(options); ++i) {
    for (std::size_t row = 0; row < options.row_count; ++row) {
      const double at = row_at(options, row);
      std::fprintf(out, "%s,%.*f", column_label(options, i).text, decimals, at);
      for (const chart_setting& setting : settings_of(options)) {
        std::fprintf(out, ",%.*f", options.decimals, value_read(options, setting, false, i, at));
        if (setting.column_from_square != nullptr)
          std::fprintf(out, ",%.*f", options.decimals, value_read(options, setting, true, i, at));
      }
      std::fputs("\r\n", out);
    }
  }
}
