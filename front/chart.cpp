#include "front/chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "front/on_saw.h"
#include "saw/degrees.h"
#include "saw/settings_text.h"

const field chart_fields[chart_field::count] = {
    {.name = "sides",
     .label = "Sides",
     .noun = "a list of side counts",
     .hint = "side counts, such as 4,6,8 or 4-10",
     .kind = quantity::count,
     .form = shape::list,
     .most_items = chart_options::most_side_counts,
     .items = "side counts",
     .limits = {fewest_sides, most_sides, false, false},
     .fallback = "4-10",
     .example = "side counts such as 4,6,8 or 4-10",
     .group = field_group::forms},
    {.name = "slopes",
     .label = "Slopes",
     .noun = "a range",
     .hint = "from:to:step in degrees, such as 0:90:5",
     .kind = quantity::angle,
     .form = shape::range,
     .most_items = chart_options::most_rows,
     .items = "slopes",
     .limits = {-widest_slope, widest_slope, false, false},
     .fallback = "0:90:5",
     .example = "FROM:TO:STEP in degrees, such as 0:90:5",
     .group = field_group::forms},
    decimals_field("2"),
    {.name = "from-square",
     .label = "Miter gauge angle from square",
     .noun = "",
     .hint = "",
     .kind = quantity::flag,
     .group = field_group::forms},
    {.name = "crown",
     .label = "Spring angles",
     .noun = "a list of spring angles",
     .hint = "degrees from the wall, such as 38,45",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = chart_options::most_springs,
     .items = "spring angles",
     .limits = {least_spring, most_spring, true, true},
     .example = "spring angles from the wall such as 38,45",
     .group = field_group::crown},
    {.name = "corners",
     .label = "Wall corners",
     .noun = "a range",
     .hint = "from:to:step in degrees inside the room",
     .kind = quantity::angle,
     .form = shape::range,
     .most_items = chart_options::most_rows,
     .items = "wall corners",
     .limits = {0, full_turn, true, true},
     .fallback = "60:180:5",
     .example = "FROM:TO:STEP in degrees, such as 60:180:5",
     .group = field_group::crown},
    format_field(text_csv_or_svg, "text, csv or svg"),
};

namespace {

void store(chart_field::name name, const entry_value& v, chart_options& options) {
  switch (name) {
    case chart_field::sides:
      options.side_count = static_cast<std::size_t>(v.count);
      for (int i = 0; i < v.count; ++i) options.sides[i] = static_cast<std::int16_t>(v.numbers[i]);
      return;
    case chart_field::crown:
      options.spring_count = static_cast<std::size_t>(v.count);
      for (int i = 0; i < v.count; ++i) options.springs[i] = v.numbers[i];
      return;
    case chart_field::slopes:
    case chart_field::corners: {
      options.row_from = v.numbers[0];
      options.row_to = v.numbers[1];
      options.row_step = v.numbers[2];
      // A row where FROM + k STEP reaches TO, give or take a billionth of a step.
      const double rows = std::floor((options.row_to - options.row_from) / options.row_step + 1e-9);
      options.row_count = static_cast<std::size_t>(rows) + 1;
      return;
    }
    case chart_field::decimals: options.decimals = static_cast<int>(v.numbers[0]); return;
    case chart_field::from_square: options.from_square = true; return;
    case chart_field::format: options.format = static_cast<chart_format>(v.numbers[0]); return;
  }
}

}  // namespace

bool read_chart(const entries& e, chart_options& options, refusals& refused) {
  options = chart_options{};
  options.kind = gives(e, "crown") ? chart_kind::crown : chart_kind::forms;
  // A chart of forms or of crown, each with the options of its kind.
  const bool crown = options.kind == chart_kind::crown;
  if (crown && (gives(e, "sides") || gives(e, "slopes") || gives(e, "from-square"))) {
    refuse_entry(refused, "chart", true,
                 said(nullptr,
                      "--sides, --slopes and --from-square are for a chart of forms, not "
                      "of crown"));
    return false;
  }
  if (!crown && gives(e, "corners")) {
    refuse_entry(refused, "chart", true,
                 said(nullptr, "--corners is for a crown chart, with --crown"));
    return false;
  }
  const field_group group = crown ? field_group::crown : field_group::forms;
  for (int i = 0; i < chart_field::count; ++i) {
    const auto name = static_cast<chart_field::name>(i);
    const field& f = chart_fields[i];
    if (f.group != group && f.group != field_group::both) continue;
    bool found = false;
    std::string_view text;
    for (int k = 0; k < e.count; ++k)
      if (e.list[k].name == f.name) text = e.list[k].text, found = true;
    if (!found && f.fallback == nullptr) continue;
    entry_value value{};
    message why{};
    if (take_entry(f, found ? text : f.fallback, nullptr, value, why))
      store(name, value, options);
    else
      refuse_entry(refused, f.name, false, why);
  }
  return refused.count == 0;
}

double row_at(const chart_options& options, std::size_t row) {
  return options.row_from + static_cast<double>(row) * options.row_step;
}

std::size_t column_count(const chart_options& options) {
  return options.kind == chart_kind::crown ? options.spring_count : options.side_count;
}

namespace {

const chart_setting chart_settings[3] = {
    {0, true, "Miter gauge angle from the blade (90 is a square cut)",
     "Miter gauge angle from square (0 is a square cut)", "Miter gauge angle", "miter_gauge",
     "miter_gauge_from_square"},
    {1, false, "Blade tilt, mitered corners (from vertical)", nullptr, "Blade tilt, mitered",
     "mitered_tilt", nullptr},
    {2, false, "Blade tilt, butted corners (from vertical)", nullptr, "Blade tilt, butted",
     "butted_tilt", nullptr},
};

const chart_setting crown_chart_settings[2] = {
    {0, false, "Miter from square (0 is a square cut)", nullptr, "Miter from square", "miter",
     nullptr},
    {1, false, "Bevel from vertical (0 is an upright blade)", nullptr, "Bevel from vertical",
     "bevel", nullptr},
};

/// The most settings a point has: a chart of forms' three.
constexpr std::size_t point_settings = 3;

/// The settings at one point, from the blade: sawangles' three for a form, or the flat cut's
/// miter and bevel of crown. A crown chart's cuts are the same for the left and the right
/// piece, only their sides differ: the left piece's.
void point_at(const chart_options& options, std::size_t column, double row, double* settings) {
  if (options.kind == chart_kind::crown) {
    const crown_cut cut = crown_angles({options.springs[column], row, false}).flat[left_piece];
    settings[0] = cut.miter;
    settings[1] = cut.bevel;
    return;
  }
  const saw_settings s = saw_angles(options.sides[column], row);
  settings[0] = s.miter_gauge;
  settings[1] = s.mitered_tilt;
  settings[2] = s.butted_tilt;
}

/// A setting read from square where `from_square` says so and it is a gauge.
double read_as(const chart_setting& s, double degrees, bool from_square) {
  return from_square && s.is_gauge ? ::from_square(degrees) : degrees;
}

int label_decimals(double value) { return fewest_decimals(value, 4); }

}  // namespace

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

double sample_row(const chart_options& options, int k) {
  const double to = row_at(options, options.row_count - 1);
  return options.row_from + (to - options.row_from) * k / (curve_samples - 1);
}

chart_grid grid_of(const chart_options& options, bool curves) {
  chart_grid grid{&options, nullptr, nullptr};
  const std::size_t columns = column_count(options);
  const auto values = [](std::size_t count) {
    return static_cast<double*>(std::calloc(count, sizeof(double)));  // fails only out of memory
  };
  const std::size_t sampled = curves ? columns : 0;
  grid.table.reset(values(columns * options.row_count * point_settings + 1));
  grid.samples.reset(values(sampled * curve_samples * point_settings + 1));
  for (std::size_t i = 0; i < columns; ++i) {
    for (std::size_t row = 0; row < options.row_count; ++row)
      point_at(options, i, row_at(options, row),
               &grid.table[(i * options.row_count + row) * point_settings]);
    for (int k = 0; i < sampled && k < curve_samples; ++k)
      point_at(options, i, sample_row(options, k),
               &grid.samples[(i * curve_samples + static_cast<std::size_t>(k)) * point_settings]);
  }
  return grid;
}

double chart_grid::at_row(const chart_setting& s, std::size_t column, std::size_t row) const {
  const double degrees = table[(column * options->row_count + row) * point_settings +
                               static_cast<std::size_t>(s.index)];
  return read_as(s, degrees, options->from_square);
}

double chart_grid::at_sample(const chart_setting& s, std::size_t column, int sample) const {
  const double degrees =
      samples[(column * curve_samples + static_cast<std::size_t>(sample)) * point_settings +
              static_cast<std::size_t>(s.index)];
  return read_as(s, degrees, options->from_square);
}

namespace {

/// Whether saw `m` reaches setting `s` at `degrees` from the blade or from vertical, flat.
bool reached(const chart_setting& s, double degrees, const machine* m, bool crown) {
  if (m == nullptr) return true;
  const double size = std::fabs(s.is_gauge ? from_square(degrees) : degrees);
  // A crown chart's miter is from square already; both pieces turn it, one each way.
  const bool miter = s.is_gauge || (crown && s.index == 0);
  return miter ? size <= std::fmin(m->miter.left, m->miter.right)
               : size <= std::fmax(m->tilt.left, m->tilt.right);
}

}  // namespace

bool chart_grid::reached_at_row(const chart_setting& s, std::size_t column, std::size_t row) const {
  const double degrees = table[(column * options->row_count + row) * point_settings +
                               static_cast<std::size_t>(s.index)];
  return reached(s, degrees, options->saw != nullptr ? &options->saw->saw : nullptr,
                 options->kind == chart_kind::crown);
}

bool chart_grid::reached_at_sample(const chart_setting& s, std::size_t column, int sample) const {
  const double degrees =
      samples[(column * curve_samples + static_cast<std::size_t>(sample)) * point_settings +
              static_cast<std::size_t>(s.index)];
  return reached(s, degrees, options->saw != nullptr ? &options->saw->saw : nullptr,
                 options->kind == chart_kind::crown);
}

double chart_grid::shown(const chart_setting& s, std::size_t column, std::size_t row,
                         bool from_square) const {
  const double degrees = table[(column * options->row_count + row) * point_settings +
                               static_cast<std::size_t>(s.index)];
  return shown_setting(read_as(s, degrees, from_square), options->decimals);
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
  return options.from_square && setting.is_gauge ? setting.heading_from_square : setting.heading;
}

int row_decimals(const chart_options& options) {
  int decimals = 0;
  for (std::size_t row = 0; row < options.row_count; ++row)
    decimals = std::max(decimals, label_decimals(row_at(options, row)));
  return decimals;
}

int value_width(const chart_grid& grid, const chart_setting& setting) {
  const chart_options& options = *grid.options;
  int width = 0;
  char text[64];
  for (std::size_t i = 0; i < column_count(options); ++i)
    for (std::size_t row = 0; row < options.row_count; ++row)
      width = std::max(width, std::snprintf(text, sizeof text, "%.*f", options.decimals,
                                            grid.shown(setting, i, row, options.from_square)));
  return width;
}

void write_text_chart(std::FILE* out, const chart_grid& grid) {
  const chart_options& options = *grid.options;
  const chart_words& words = words_of(options);
  const int decimals = row_decimals(options);
  char text[64];
  int row_width = static_cast<int>(std::strlen(words.row_head));
  for (std::size_t row = 0; row < options.row_count; ++row)
    row_width = std::max(row_width,
                         std::snprintf(text, sizeof text, "%.*f", decimals, row_at(options, row)));
  int widest = 5;
  for (const chart_setting& setting : settings_of(options))
    widest = std::max(widest, value_width(grid, setting));
  for (std::size_t i = 0; i < column_count(options); ++i)
    widest = std::max(widest, static_cast<int>(std::strlen(column_label(options, i).text)));
  // With a saw, each value has a mark after it: "*" where the saw reaches it not flat.
  const bool marked = options.saw != nullptr;
  const int column = widest + 2 + (marked ? 1 : 0);

  if (marked) std::fprintf(out, "%s\n\n", line_for(*options.saw).text);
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
  if (marked)
    std::fputs("* past this saw's reach lying flat: sawcorner --saw gives the way round.\n", out);
  const int value_column = column - (marked ? 1 : 0);
  for (const chart_setting& setting : settings_of(options)) {
    std::fprintf(out, "\n%s\n", chart_heading(options, setting));
    std::fprintf(out, "%*s", row_width, words.row_head);
    for (std::size_t i = 0; i < column_count(options); ++i)
      std::fprintf(out, "%*s%s", value_column, column_label(options, i).text, marked ? " " : "");
    std::fputc('\n', out);
    for (std::size_t row = 0; row < options.row_count; ++row) {
      std::fprintf(out, "%*.*f", row_width, decimals, row_at(options, row));
      for (std::size_t i = 0; i < column_count(options); ++i) {
        std::fprintf(out, "%*.*f", value_column, options.decimals,
                     grid.shown(setting, i, row, options.from_square));
        if (marked) std::fputc(grid.reached_at_row(setting, i, row) ? ' ' : '*', out);
      }
      std::fputc('\n', out);
    }
  }
}

// RFC 4180: a header row, then one row per column (side count or spring) and row, lines ended
// by CR LF. No field holds a comma, a quote or a line end, so none is quoted. The gauge has a
// column from the blade and one from square, whatever the options ask.
void write_csv_chart(std::FILE* out, const chart_grid& grid) {
  const chart_options& options = *grid.options;
  const chart_words& words = words_of(options);
  const int decimals = row_decimals(options);
  std::fprintf(out, "%s,%s", words.column_csv, words.row_csv);
  for (const chart_setting& setting : settings_of(options)) {
    std::fprintf(out, ",%s", setting.column);
    if (setting.column_from_square != nullptr) std::fprintf(out, ",%s", setting.column_from_square);
  }
  if (options.saw != nullptr) std::fputs(",within_reach", out);
  std::fputs("\r\n", out);
  for (std::size_t i = 0; i < column_count(options); ++i) {
    for (std::size_t row = 0; row < options.row_count; ++row) {
      std::fprintf(out, "%s,%.*f", column_label(options, i).text, decimals, row_at(options, row));
      for (const chart_setting& setting : settings_of(options)) {
        std::fprintf(out, ",%.*f", options.decimals, grid.shown(setting, i, row, false));
        if (setting.column_from_square != nullptr)
          std::fprintf(out, ",%.*f", options.decimals, grid.shown(setting, i, row, true));
      }
      if (options.saw != nullptr) {
        bool all = true;
        for (const chart_setting& setting : settings_of(options))
          all = all && grid.reached_at_row(setting, i, row);
        std::fputs(all ? ",yes" : ",no", out);
      }
      std::fputs("\r\n", out);
    }
  }
}
