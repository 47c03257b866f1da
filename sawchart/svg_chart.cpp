// The chart as one SVG page that prints on A4 and on Letter: 210 by 279 mm, the width of A4
// and the height of Letter. Three plots side by side draw each setting over the slope, one
// curve a side count, on a grid fine enough to read a quarter degree; the tables beneath hold
// the values as the text chart does.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "sawchart/chart.h"

namespace {

constexpr double page_width = 210, page_height = 279;  // mm
constexpr double plot_top = 40, plot_height = 140;
constexpr double panel_width = 64, first_panel = 10;
constexpr double plot_inset = 8, plot_width = 46;
constexpr double table_top = plot_top + plot_height + 16, table_bottom = 270;
constexpr int samples = 241;  // points along each curve

constexpr const char* palette[] = {"#1f5fbf", "#c0392b", "#2e8b3a", "#7b3fa0", "#d35400",
                                   "#7a5230", "#c2337a", "#138d90", "#5d6d7e", "#8a8a14"};
constexpr chart_setting panels[] = {chart_setting::miter_gauge, chart_setting::mitered_tilt,
                                    chart_setting::butted_tilt};
constexpr const char* panel_titles[] = {"Miter gauge angle", "Blade tilt, mitered",
                                        "Blade tilt, butted"};

double sample_slope(const chart_options& options, int k) {
  const double to = slope_at(options, options.slope_count - 1);
  return options.slope_from + (to - options.slope_from) * k / (samples - 1);
}

/// The degrees a plot spans: its values' range widened to multiples of 5, at least 10 wide.
struct span {
  double low, high;
};

span value_span(const chart_options& options, chart_setting setting) {
  double low = 1e300, high = -1e300;
  for (std::size_t i = 0; i < options.side_count; ++i)
    for (int k = 0; k < samples; ++k) {
      const double v =
          setting_degrees(options, setting, options.sides[i], sample_slope(options, k));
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

void write_plot(std::FILE* out, const chart_options& options, int panel) {
  const chart_setting setting = panels[panel];
  const double panel_left = first_panel + panel * panel_width;
  plot_frame f{panel_left + plot_inset,
               panel_left + plot_inset + plot_width,
               plot_top,
               plot_top + plot_height,
               options.slope_from,
               slope_at(options, options.slope_count - 1),
               value_span(options, setting)};
  const double scale = (f.bottom - f.top) / (f.degrees.high - f.degrees.low);

  std::fprintf(out, "<text class=\"panel\" x=\"%.2f\" y=\"%.2f\">%s</text>\n", panel_left,
               plot_top - 5, panel_titles[panel]);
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
  if (options.slope_step * slope_scale >= 0.8) {
    plot_frame rows = f;
    std::fprintf(out, "<path class=\"fine\" d=\"");
    for (std::size_t row = 0; row < options.slope_count; ++row)
      std::fprintf(out, "M%.2f %.2fV%.2f", rows.x(slope_at(options, row)), f.top, f.bottom);
    std::fputs("\"/>\n", out);
  }
  const double slope_labels = step_at_least(9, slope_scale);
  grid_lines(out, f, slope_labels, false, "major");
  for (double v = std::ceil(f.slope_from / slope_labels - 1e-9) * slope_labels;
       v <= f.slope_to + 1e-9; v += slope_labels)
    std::fprintf(out,
                 "<text class=\"tick\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"middle\">%g</text>\n",
                 f.x(v), f.bottom + 3.2, v + 0.0);
  std::fprintf(out,
               "<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"middle\">slope</text>\n",
               (f.left + f.right) / 2, f.bottom + 6.6);

  // One curve a side count; a jump (the gauge passing 90 beyond upright) breaks it.
  struct label {
    double y;
    std::size_t curve;
  };
  label labels[chart_options::most_sides];
  std::size_t label_count = 0;
  for (std::size_t i = 0; i < options.side_count; ++i) {
    std::fprintf(out, "<path class=\"curve\" stroke=\"%s\" d=\"", palette[i % 10]);
    bool drawing = false;
    double last = 0, end_y = -1;
    for (int k = 0; k < samples; ++k) {
      const double slope = sample_slope(options, k);
      const double v = setting_degrees(options, setting, options.sides[i], slope);
      if (!std::isfinite(v) || (drawing && std::fabs(v - last) > 30)) {
        drawing = false;
        if (!std::isfinite(v)) continue;
      }
      std::fprintf(out, "%c%.2f %.2f", drawing ? 'L' : 'M', f.x(slope), f.y(v));
      drawing = true;
      last = v;
      end_y = f.y(v);
    }
    std::fputs("\"/>\n", out);
    if (end_y >= 0) labels[label_count++] = {end_y, i};
  }
  // The side counts beside the curves' ends, pushed apart where they would touch.
  std::sort(labels, labels + label_count, [](const label& a, const label& b) { return a.y < b.y; });
  for (std::size_t k = 1; k < label_count; ++k)
    labels[k].y = std::max(labels[k].y, labels[k - 1].y + 2.3);
  // Kept within the plot: pushed back up from its bottom where the last would fall below.
  for (std::size_t k = label_count; k-- > 0;)
    labels[k].y = std::min(labels[k].y, k + 1 < label_count ? labels[k + 1].y - 2.3 : f.bottom);
  for (std::size_t k = 0; k < label_count; ++k) {
    const label& l = labels[k];
    std::fprintf(out, "<text class=\"count\" fill=\"%s\" x=\"%.2f\" y=\"%.2f\">%d</text>\n",
                 palette[l.curve % 10], f.right + 0.8, l.y + 0.8, options.sides[l.curve]);
  }
}

void write_table(std::FILE* out, const chart_options& options, int panel) {
  const chart_setting setting = panels[panel];
  const double left = first_panel + panel * panel_width;
  const int decimals = slope_decimals(options);
  // Sized so that every column fits the panel's width and every row its height.
  const double columns = static_cast<double>(options.side_count) + 1;
  const double rows = static_cast<double>(options.slope_count) + 2;
  int widest = 5;  // "slope"
  char text[64];
  for (std::size_t i = 0; i < options.side_count; ++i)
    for (std::size_t row = 0; row < options.slope_count; ++row)
      widest = std::max(widest, std::snprintf(text, sizeof text, "%.*f", options.decimals,
                                              chart_value(options, setting, options.sides[i],
                                                          slope_at(options, row))));
  const double size = std::min({2.5, (panel_width - 3) / (columns * (widest + 1) * 0.6),
                                (table_bottom - table_top) / (rows * 1.25)});
  const double column = (panel_width - 3) / columns, line = size * 1.25;
  std::fprintf(out, "<g class=\"table\" font-size=\"%.3f\">\n", size);
  std::fprintf(out, "<text class=\"panel\" x=\"%.2f\" y=\"%.2f\">%s</text>\n", left, table_top - 3,
               panel_titles[panel]);
  double y = table_top + line;
  std::fprintf(out, "<text class=\"head\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">slope</text>\n",
               left + column, y);
  for (std::size_t i = 0; i < options.side_count; ++i)
    std::fprintf(
        out,
        "<text class=\"head\" fill=\"%s\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%d</text>\n",
        palette[i % 10], left + column * static_cast<double>(i + 2), y, options.sides[i]);
  for (std::size_t row = 0; row < options.slope_count; ++row) {
    y += line;
    const double slope = slope_at(options, row);
    if (row % 2 == 1)
      std::fprintf(out,
                   "<rect class=\"band\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.3f\"/>\n",
                   left, y - line * 0.78, panel_width - 3, line);
    std::fprintf(out,
                 "<text class=\"head\" x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%.*f</text>\n",
                 left + column, y, decimals, slope);
    for (std::size_t i = 0; i < options.side_count; ++i)
      std::fprintf(out, "<text x=\"%.2f\" y=\"%.2f\" text-anchor=\"end\">%.*f</text>\n",
                   left + column * static_cast<double>(i + 2), y, options.decimals,
                   chart_value(options, setting, options.sides[i], slope));
  }
  std::fputs("</g>\n", out);
}

}  // namespace

void write_svg_chart(std::FILE* out, const chart_options& options) {
  std::fprintf(out,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" "
               "viewBox=\"0 0 %g %g\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n",
               page_width, page_height, page_width, page_height);
  std::fputs(
      "<title>Table saw settings for polygonal forms</title>\n"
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
      ".band { fill: #f1f1f1; }\n"
      "</style>\n",
      out);
  std::fprintf(out, "<rect class=\"page\" width=\"%g\" height=\"%g\"/>\n", page_width, page_height);
  std::fputs(
      "<text class=\"title\" x=\"10\" y=\"16\">Table saw settings for polygonal forms</text>\n",
      out);
  std::fprintf(
      out,
      "<text class=\"note\" x=\"10\" y=\"22\">Slope in degrees from the horizontal "
      "(90: upright sides). Miter gauge angle %s.</text>\n",
      options.from_square ? "from square (0: a square cut)" : "from the blade (90: a square cut)");
  std::fputs(
      "<text class=\"note\" x=\"10\" y=\"26\">Blade tilts from vertical (0: an upright blade). "
      "One curve for each number of sides, named at its end; the tables</text>\n"
      "<text class=\"note\" x=\"10\" y=\"30\">give the settings as sawangles prints them, "
      "rounded to the chart's decimals.</text>\n",
      out);
  for (int panel = 0; panel < 3; ++panel) write_plot(out, options, panel);
  for (int panel = 0; panel < 3; ++panel) write_table(out, options, panel);
  std::fprintf(out,
               "<text class=\"note\" x=\"10\" y=\"275\">sawchart: settings to %d decimals; "
               "side counts by colour, in the tables' heads as on the curves.</text>\n",
               options.decimals);
  std::fputs("</svg>\n", out);
}
