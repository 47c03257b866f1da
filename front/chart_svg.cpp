// The chart as one SVG page that prints on A4 and on Letter: 210 by 279 mm, the width of A4
// and the height of Letter. Plots side by side draw each setting over the slope (over the wall
// corner for crown), one curve a side count (a spring angle), on a grid fine enough to read a
// quarter degree; the tables beneath hold the values as the text chart does.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "front/chart.h"
#include "front/on_saw.h"
#include "front/svg_page.h"

namespace {

constexpr double plot_top = 40, plot_height = 140;
constexpr double panel_width = 64, first_panel = 10;
constexpr double plot_inset = 8, plot_width = 46;
constexpr double table_top = plot_top + plot_height + 16, table_bottom = 270;
constexpr double table_width = panel_width - 3;
constexpr double largest_table_text = 2.5;  // mm, where the table has room
constexpr double line_height = 1.25;        // a table's rows, in its text's size
constexpr double digit_width = 0.6;         // a digit of the sans-serif, in its text's size
constexpr double label_gap = 2.3;           // mm between the side counts at the curves' ends

constexpr const char* palette[] = {"#1f5fbf", "#c0392b", "#2e8b3a", "#7b3fa0", "#d35400",
                                   "#7a5230", "#c2337a", "#138d90", "#5d6d7e", "#8a8a14"};

/// The degrees a plot spans: its values' range widened to multiples of 5, at least 10 wide.
struct span {
  double low, high;
};

span value_span(const chart_grid& grid, const chart_setting& setting) {
  double low = 1e300, high = -1e300;
  for (std::size_t i = 0; i < column_count(*grid.options); ++i)
    for (int k = 0; k < curve_samples; ++k) {
      const double v = grid.at_sample(setting, i, k);
      if (!std::isfinite(v)) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  if (low > high) return {0, 90};
  span s{std::floor(low / 5 + 1e-9) * 5, std::ceil(high / 5 - 1e-9) * 5};
  if (s.high - s.low < 10) s.high = s.low + 10;
  return s;
}

/// The least of the steps whose lines lie at least `gap` mm apart at `scale` mm per degree.
double step_at_least(double gap, double scale) {
  constexpr double steps[] = {0.25, 0.5, 1, 2, 5, 10, 15, 30, 45, 90, 180, 360};
  for (const double step : steps)
    if (step * scale >= gap) return step;
  return 720;
}

struct plot_frame {
  double left, right, top, bottom;
  double slope_from, slope_to;
  span degrees;
  double x(double slope) const {
    return slope_to > slope_from
               ? left + (slope - slope_from) / (slope_to - slope_from) * (right - left)
               : (left + right) / 2;
  }
  double y(double value) const {
    return bottom - (value - degrees.low) / (degrees.high - degrees.low) * (bottom - top);
  }
};

void grid_lines(std::FILE* out, const plot_frame& f, double step, bool across, const char* style) {
  std::fprintf(out, "<path class=\"%s\" d=\"", style);
  const double from = across ? f.degrees.low : f.slope_from;
  const double to = across ? f.degrees.high : f.slope_to;
  for (double v = std::ceil(from / step - 1e-9) * step; v <= to + 1e-9; v += step) {
    if (across)
      std::fprintf(out, "M%.2f %.2fH%.2f", f.left, f.y(v), f.right);
    else
      std::fprintf(out, "M%.2f %.2fV%.2f", f.x(v), f.top, f.bottom);
  }
  std::fputs("\"/>\n", out);
}

void write_plot(std::FILE* out, const chart_grid& grid, const chart_setting& setting,
                double panel_left) {
  const chart_options& options = *grid.options;
  plot_frame f{panel_left + plot_inset,
               panel_left + plot_inset + plot_width,
               plot_top,
               plot_top + plot_height,
               options.row_from,
               row_at(options, options.row_count - 1),
               value_span(grid, setting)};
  const double scale = (f.bottom - f.top) / (f.degrees.high - f.degrees.low);

  std::fprintf(out, "<text class=\"panel\" x=\"%.2f\" y=\"%.2f\">%s</text>\n", panel_left,
               plot_top - 5, setting.title);
  std::fprintf(out, "<rect class=\"plot\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"/>\n",
               f.left, f.top, f.right - f.left, f.bottom - f.top);
  // Degrees: the finest lines at least 0.45 mm apart, every fifth-ish darker, labels 6 mm
  // apart or more.
  const double fine = step_at_least(0.45, scale);
  const double medium = step_at_least(std::max(2.0, 4.5 * fine * scale), scale);
  const double labelled = step_at_least(6, scale);
  grid_lines(out, f, fine, true, "fine");
  grid_lines(out, f, medium, true, "medium");
  grid_lines(out, f, labelled, true, "major");
  for (double v = std::ceil(f.degrees.low / labelled - 1e-9) * labelled; v <= f.degrees.high + 1e-9;
       v += labelled)
    std::fprintf(out, "<text class=\"tick\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%g</text>\n",
                 f.left - 1, f.y(v) + 0.9, v + 0.0);  // + 0.0: never "-0"
  // Slopes: the table's rows, and labels 8 mm apart or more.
  const double slope_scale = (f.right - f.left) / std::max(f.slope_to - f.slope_from, 1e-9);
  if (options.row_step * slope_scale >= 0.8) {
    plot_frame rows = f;
    std::fprintf(out, "<path class=\"fine\" d=\"");
    for (std::size_t row = 0; row < options.row_count; ++row)
      std::fprintf(out, "M%.2f %.2fV%.2f", rows.x(row_at(options, row)), f.top, f.bottom);
    std::fputs("\"/>\n", out);
  }
  const double slope_labels = step_at_least(9, slope_scale);
  grid_lines(out, f, slope_labels, false, "major");
  for (double v = std::ceil(f.slope_from / slope_labels - 1e-9) * slope_labels;
       v <= f.slope_to + 1e-9; v += slope_labels)
    std::fprintf(out,
                 "<text class=\"tick\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"middle\">%g</text>\n",
                 f.x(v), f.bottom + 3.2, v + 0.0);
  std::fprintf(out, "<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"middle\">%s</text>\n",
               (f.left + f.right) / 2, f.bottom + 6.6, words_of(options).row_axis);

  // One curve a side count; a jump (the gauge passing 90 beyond upright) breaks it.
  static_assert(chart_options::most_side_counts >= chart_options::most_springs);
  std::size_t order[chart_options::most_side_counts];  // the labelled curves, top to bottom
  double label_y[chart_options::most_side_counts];
  std::size_t label_count = 0;
  // With a saw, a curve is drawn twice: whole where the saw reaches it, dashed where it does
  // not; a sample between the two belongs to both, so that the curve runs unbroken.
  const bool marked = options.saw != nullptr;
  for (std::size_t i = 0; i < column_count(options); ++i) {
    bool ends = false;
    for (const bool within : {true, false}) {
      if (!within && !marked) break;
      bool any = !marked;
      for (int k = 0; k < curve_samples && !any; ++k)
        any = grid.reached_at_sample(setting, i, k) == within;
      if (!any) continue;  // no part of the curve is drawn this way
      std::fprintf(out, "<path class=\"curve%s\" stroke=\"%s\" d=\"", within ? "" : " past",
                   palette[i % 10]);
      bool drawing = false;
      double last = 0;
      for (int k = 0; k < curve_samples; ++k) {
        const double slope = sample_row(options, k);
        const double v = grid.at_sample(setting, i, k);
        ends = std::isfinite(v);
        const auto in_part = [&](int at) {
          return at >= 0 && at < curve_samples && grid.reached_at_sample(setting, i, at) == within;
        };
        const bool belongs = !marked || in_part(k) || in_part(k - 1) || in_part(k + 1);
        if (!ends || !belongs || (drawing && std::fabs(v - last) > 30)) {
          drawing = false;
          if (!ends || !belongs) continue;
        }
        std::fprintf(out, "%c%.2f %.2f", drawing ? 'L' : 'M', f.x(slope), f.y(v));
        drawing = true;
        last = v;
      }
      std::fputs("\"/>\n", out);
    }
    if (ends) order[label_count++] = i;
  }
  // The side counts beside the curves' ends, top to bottom as the curves end; curves that end
  // together (the gauge at upright sides) in the order they come in, the last samples where they
  // differ.
  const auto above = [&](std::size_t a, std::size_t b) {
    for (int k = curve_samples - 1; k >= 0; --k) {
      const double va = grid.at_sample(setting, a, k);
      const double vb = grid.at_sample(setting, b, k);
      if (std::isfinite(va) && std::isfinite(vb) && std::fabs(va - vb) > 1e-9) return va > vb;
    }
    return a < b;
  };
  for (std::size_t k = 1; k < label_count; ++k)  // an insertion sort: a few dozen, no heap
    for (std::size_t j = k; j > 0 && above(order[j], order[j - 1]); --j)
      std::swap(order[j], order[j - 1]);
  for (std::size_t k = 0; k < label_count; ++k) {
    const double end = f.y(grid.at_sample(setting, order[k], curve_samples - 1));
    label_y[k] = k == 0 ? end : std::max(end, label_y[k - 1] + label_gap);
  }
  // Kept within the plot: pushed back up from its bottom where the last would fall below.
  for (std::size_t k = label_count; k-- > 0;)
    label_y[k] = std::min(label_y[k], k + 1 < label_count ? label_y[k + 1] - label_gap : f.bottom);
  for (std::size_t k = 0; k < label_count; ++k) {
    const std::size_t curve = order[k];
    std::fprintf(out, "<text class=\"count\" fill=\"%s\" x=\"%.2f\" y=\"%.2f\">%s</text>\n",
                 palette[curve % 10], f.right + 0.8, label_y[k] + 0.8,
                 column_label(options, curve).text);
  }
}

/// The width of the tables' first head, in characters: "slope", "corner".
int head_width(const chart_options& options) {
  return static_cast<int>(std::strlen(words_of(options).row_short));
}

/// A table's text: as large as its room allows, at most largest_table_text.
double table_text(const chart_grid& grid, const chart_setting& setting) {
  const chart_options& options = *grid.options;
  const double columns = static_cast<double>(column_count(options)) + 1;
  const double rows = static_cast<double>(options.row_count) + 2;
  const int widest = std::max(head_width(options), value_width(grid, setting));
  return std::min({largest_table_text, table_width / (columns * (widest + 1) * digit_width),
                   (table_bottom - table_top) / (rows * line_height)});
}

void write_table(std::FILE* out, const chart_grid& grid, const chart_setting& setting,
                 double left) {
  const chart_options& options = *grid.options;
  const int decimals = row_decimals(options);
  const double size = table_text(grid, setting);
  const double columns = static_cast<double>(column_count(options)) + 1;
  const double column = table_width / columns, line = size * line_height;
  std::fprintf(out, "<g class=\"table\" font-size=\"%.3f\">\n", size);
  std::fprintf(out, "<text class=\"panel\" x=\"%.2f\" y=\"%.2f\">%s</text>\n", left, table_top - 3,
               setting.title);
  double y = table_top + line;
  std::fprintf(out, "<text class=\"head\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%s</text>\n",
               left + column, y, words_of(options).row_short);
  for (std::size_t i = 0; i < column_count(options); ++i)
    std::fprintf(
        out,
        "<text class=\"head\" fill=\"%s\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%s</text>\n",
        palette[i % 10], left + column * static_cast<double>(i + 2), y,
        column_label(options, i).text);
  for (std::size_t row = 0; row < options.row_count; ++row) {
    y += line;
    const double slope = row_at(options, row);
    if (row % 2 == 1)
      std::fprintf(out,
                   "<rect class=\"band\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.3f\"/>\n",
                   left, y - line * 0.78, table_width, line);
    std::fprintf(out,
                 "<text class=\"head\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%.*f</text>\n",
                 left + column, y, decimals, slope);
    for (std::size_t i = 0; i < column_count(options); ++i)
      std::fprintf(out, "<text%s x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%.*f</text>\n",
                   grid.reached_at_row(setting, i, row) ? "" : " class=\"past\"",
                   left + column * static_cast<double>(i + 2), y, options.decimals,
                   grid.shown(setting, i, row, options.from_square));
  }
  std::fputs("</g>\n", out);
}

}  // namespace

bool svg_page_fits(const chart_grid& grid, message& why) {
  const chart_options& options = *grid.options;
  double smallest = largest_table_text;
  int widest = head_width(options);
  for (const chart_setting& setting : settings_of(options)) {
    smallest = std::min(smallest, table_text(grid, setting));
    widest = std::max(widest, value_width(grid, setting));
  }
  if (smallest >= smallest_svg_text) return true;
  // At the smallest text: the rows that the tables' height holds, less the title and the
  // heads, and the columns that their width holds at these values' width, less the rows'.
  const auto most_rows = static_cast<long>(
      std::floor((table_bottom - table_top) / (smallest_svg_text * line_height)) - 2);
  const auto most_columns = static_cast<long>(
      std::floor(table_width / ((widest + 1) * digit_width * smallest_svg_text)) - 1);
  const chart_words& words = words_of(options);
  why =
      said(nullptr,
           "An SVG page holds at most %ld %s and %ld %s of %d decimals in text of %g mm, not "
           "%zu %s and %zu %s; text and CSV hold any",
           most_rows, words.rows, most_columns, words.columns, options.decimals, smallest_svg_text,
           options.row_count, words.rows, column_count(options), words.columns);
  return false;
}

void write_svg_chart(std::FILE* out, const chart_grid& grid) {
  const chart_options& options = *grid.options;
  const bool crown = options.kind == chart_kind::crown;
  const char* title =
      crown ? "Crown molding on a compound miter saw" : "Table saw settings for polygonal forms";
  open_svg_page(out, title);
  std::fputs(
      "<style>\n"
      ".page { fill: #ffffff; }\n"
      ".title { font-size: 5px; font-weight: bold; fill: #222; }\n"
      ".note { font-size: 2.6px; fill: #333; }\n"
      ".panel { font-size: 3.2px; font-weight: bold; fill: #222; }\n"
      ".plot { fill: none; stroke: #555; stroke-width: 0.25; }\n"
      ".fine { fill: none; stroke: #e4e4e4; stroke-width: 0.06; }\n"
      ".medium { fill: none; stroke: #bdbdbd; stroke-width: 0.1; }\n"
      ".major { fill: none; stroke: #8a8a8a; stroke-width: 0.16; }\n"
      ".tick { font-size: 2.3px; fill: #333; }\n"
      ".axis { font-size: 2.5px; fill: #333; }\n"
      ".curve { fill: none; stroke-width: 0.35; stroke-linejoin: round; }\n"
      ".count { font-size: 2.4px; font-weight: bold; }\n"
      ".table text { fill: #222; }\n"
      ".table .head { font-weight: bold; }\n"
      ".band { fill: #f1f1f1; }\n",
      out);
  // Past the saw's reach: a curve dashed, a table's value grey and slanted, alike in print.
  if (options.saw != nullptr)
    std::fputs(
        ".past { stroke-dasharray: 1.2 0.8; }\n"
        ".table .past { fill: #8a8a8a; font-style: italic; }\n",
        out);
  std::fputs("</style>\n", out);
  std::fprintf(out, "<rect class=\"page\" width=\"%g\" height=\"%g\"/>\n", svg_page_width,
               svg_page_height);
  std::fprintf(out, "<text class=\"title\" x=\"10\" y=\"16\">%s</text>\n", title);
  if (crown) {
    std::fputs(
        "<text class=\"note\" x=\"10\" y=\"22\">Wall corner in degrees inside the room "
        "(90: a square inside corner, 270: a square outside corner).</text>\n"
        "<text class=\"note\" x=\"10\" y=\"26\">Laid flat, back on the table: miter from "
        "square, bevel from vertical. One curve for each spring angle, named at its end;</text>\n"
        "<text class=\"note\" x=\"10\" y=\"30\">the tables give the settings as sawcorner "
        "prints them, rounded; sawcorner --crown S --angle C gives each piece's sides.</text>\n",
        out);
  } else {
    std::fprintf(out,
                 "<text class=\"note\" x=\"10\" y=\"22\">Slope in degrees from the horizontal "
                 "(90: upright sides). Miter gauge angle %s.</text>\n",
                 options.from_square ? "from square (0: a square cut)"
                                     : "from the blade (90: a square cut)");
    std::fputs(
        "<text class=\"note\" x=\"10\" y=\"26\">Blade tilts from vertical (0: an upright "
        "blade). One curve for each number of sides, named at its end; the tables</text>\n"
        "<text class=\"note\" x=\"10\" y=\"30\">give the settings as sawangles prints them, "
        "rounded to the chart's decimals.</text>\n",
        out);
  }
  double left = first_panel;
  for (const chart_setting& setting : settings_of(options)) {
    write_plot(out, grid, setting, left);
    left += panel_width;
  }
  left = first_panel;
  for (const chart_setting& setting : settings_of(options)) {
    write_table(out, grid, setting, left);
    left += panel_width;
  }
  // With a saw, the saw and what its dashes and marks say under the tables, the last line
  // below them.
  const bool saw = options.saw != nullptr;
  if (saw) {
    std::fputs("<text class=\"note\" x=\"10\" y=\"272.6\">", out);
    write_svg_text(out, line_for(*options.saw).text);
    std::fputs(". Dashed, and grey in the tables: past its reach lying flat.</text>\n", out);
  }
  std::fprintf(out,
               "<text class=\"note\" x=\"10\" y=\"%s\">sawchart: settings to %d decimals; "
               "%s by colour, in the tables' heads as on the curves; no text smaller "
               "than %g mm.</text>\n",
               saw ? "276.2" : "275", options.decimals, words_of(options).columns,
               smallest_svg_text);
  std::fputs("</svg>\n", out);
}
