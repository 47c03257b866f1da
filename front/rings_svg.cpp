// A vessel's SVG pages, each 210 by 279 mm so that it prints on A4 and on Letter: the page of
// its rings, side on over the turned outline and each one's plan; and the templates, each ring's
// segment at true size, a millimetre of the page a millimetre of wood, with a ruler to check
// that the printer kept the scale.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "front/rings.h"
#include "front/svg_page.h"
#include "saw/degrees.h"
#include "saw/settings_text.h"

namespace {

constexpr double margin = 10;  // mm, round the page
constexpr double usable_width = svg_page_width - 2 * margin;
constexpr double digit_width = 0.6;  // a character of the sans-serif, in its text's size
constexpr double label_text = 2.4;   // mm: the labels of a drawing

/// The colours of the woods turners name most, as their faces look planed: a wood of another
/// name takes the next of the others by its place in the vessel, and a ring of no wood named is
/// pale.
constexpr struct {
  const char* name;
  const char* colour;
} known_woods[] = {
    {"walnut", "#5e4030"},   {"maple", "#ecd9b0"},       {"cherry", "#b0653f"},
    {"oak", "#c9a46c"},      {"ash", "#e3d2ad"},         {"birch", "#eadbb8"},
    {"padauk", "#b8442c"},   {"bloodwood", "#8e2a22"},   {"purpleheart", "#6e3b5c"},
    {"wenge", "#3d2e25"},    {"ebony", "#262220"},       {"holly", "#f4efe3"},
    {"mahogany", "#8c4a32"}, {"yellowheart", "#e3bf4a"}, {"bubinga", "#9b4a3a"},
};
constexpr const char* other_woods[] = {"#c8a165", "#7d5a3c", "#d9b98a", "#a0522d",
                                       "#8f9a5b", "#6b4f3a", "#e6c28a", "#9c6644"};
constexpr const char* no_wood_colour = "#e3cda4";

/// The colour of the vessel's wood `place`: its own where its name is known, any case.
const char* wood_colour(const vessel& v, int place) {
  const char* name = v.woods[place];
  for (const auto& known : known_woods)
    if (strcasecmp(name, known.name) == 0) return known.colour;
  return other_woods[place % std::size(other_woods)];
}

/// The width of `text` at `size` mm, as near as a sans-serif's characters come.
double text_width(const char* text, double size) {
  return static_cast<double>(std::strlen(text)) * digit_width * size;
}

/// A length with its unit as the pages label it: "41.803 mm", "1.722 in (1-23/32)".
struct length_label {
  char text[length_text_size + sixty_fourths_size + 16];
};

length_label label_of(double length, const length_unit& unit) {
  length_label l{};
  char shown[length_text_size], fraction[sixty_fourths_size];
  std::snprintf(l.text, sizeof l.text, "%s %s", length_text(length, shown) ? shown : "?",
                unit.name);
  if (unit.fractions && sixty_fourths_text(length, fraction) != nullptr)
    append_text(l.text, sizeof l.text, " (%s)", fraction);
  return l;
}

void text_at(std::FILE* out, const char* css, double x, double y, const char* anchor,
             const char* text) {
  std::fprintf(out, "<text class=\"%s\" x=\"%.3f\" y=\"%.3f\" text-anchor=\"%s\">", css, x, y,
               anchor);
  write_svg_text(out, text);
  std::fputs("</text>\n", out);
}

const char* colour_of(const vessel& v, const vessel_ring& r, int segment) {
  if (r.pattern_count == 0) return no_wood_colour;
  return wood_colour(v, r.pattern[segment % r.pattern_count]);
}

// ---- The vessel's page -------------------------------------------------------------------

constexpr double side_top = 38, side_bottom = 150;  // the side view's room
constexpr double plans_top = 162, plans_bottom = 268;
constexpr double plan_label = 2.2;  // mm: a plan's label
constexpr double least_plan = 8;    // mm: the smallest plan drawn, across

/// The plans' grid: columns and rows of cells over the plans' room.
struct plan_grid {
  int columns, rows;
  double width, height;
};

plan_grid grid_for(int rings) {
  const double room = plans_bottom - plans_top;
  const int columns =
      std::max(1, static_cast<int>(std::ceil(std::sqrt(rings * usable_width / room))));
  const int rows = (rings + columns - 1) / columns;
  return {columns, rows, usable_width / columns, room / rows};
}

/// The room a plan has in its cell, across, below its label's line.
double plan_room(const plan_grid& g) {
  return std::min(g.width - 2, g.height - plan_label * 1.6 - 1.5);
}

/// The ring's faces at its bottom and its top, from the centre, level through a segment's
/// middle: outside and inside.
struct ring_section {
  double outside_bottom, outside_top, inside_bottom, inside_top;
};

ring_section section_of(const vessel_ring& r) {
  const ring_cut& c = r.cut;
  const direction lean = direction_of(std::fabs(r.measures.tilt));
  const double run = r.measures.thickness * lean.sin / lean.cos;
  const double wide = c.outer_flats / 2, narrow = c.inner_flats / 2;
  // Both faces move `run` out over the ring's thickness, leaning out; in, leaning in.
  if (r.measures.tilt >= 0) return {wide - run, wide, narrow, narrow + run};
  return {wide, wide - run, narrow + run, narrow};
}

void write_side_view(std::FILE* out, const vessel& v) {
  double widest = 0, top = 0;
  const double bottom = v.rings[0].bottom;
  for (int i = 0; i < v.ring_count; ++i) {
    widest = std::max(widest, v.rings[i].cut.outer_flats);
    top = std::max(top, v.rings[i].top);
  }
  const double height = top - bottom;
  const double scale = std::min((usable_width - 24) / widest, (side_bottom - side_top) / height);
  const double centre = svg_page_width / 2;
  const auto x = [&](double across) { return centre + across * scale; };
  // Drawn from just under its heading down, however tall it comes out.
  const auto y = [&](double up) { return side_top + 2 + (top - up) * scale; };
  text_at(out, "panel", margin, side_top - 4, "start",
          "Side on, cut through the middle of a segment");
  // The rings, each wall's section on both sides of the axis.
  for (int i = 0; i < v.ring_count; ++i) {
    const vessel_ring& r = v.rings[i];
    const ring_section s = section_of(r);
    for (const double side : {-1.0, 1.0})
      std::fprintf(out,
                   "<polygon class=\"ring\" fill=\"%s\" points=\"%.3f,%.3f %.3f,%.3f %.3f,%.3f "
                   "%.3f,%.3f\"/>\n",
                   colour_of(v, r, 0), x(side * s.inside_bottom), y(r.bottom),
                   x(side * s.outside_bottom), y(r.bottom), x(side * s.outside_top), y(r.top),
                   x(side * s.inside_top), y(r.top));
  }
  // The turned outline over them: a profile's own, or each ring's diameters.
  std::fputs("<path class=\"turned\" d=\"", out);
  if (v.profile) {
    for (const outline* o : {&v.outside, &v.inside})
      for (const double side : {-1.0, 1.0})
        for (int k = 0; k < o->count; ++k)
          std::fprintf(out, "%c%.3f %.3f", k == 0 ? 'M' : 'L', x(side * o->diameter[k] / 2),
                       y(o->height[k]));
  } else {
    for (int i = 0; i < v.ring_count; ++i) {
      const vessel_ring& r = v.rings[i];
      // The outside at its largest where the ring is widest, the inside at its smallest where
      // it is narrowest: the top and the bottom leaning out, the other way round leaning in.
      const direction lean = direction_of(std::fabs(r.measures.tilt));
      const double run = r.measures.thickness * lean.sin / lean.cos;
      const bool out_leaning = r.measures.tilt >= 0;
      const double outside[2] = {r.measures.outer / 2 - (out_leaning ? run : 0),
                                 r.measures.outer / 2 - (out_leaning ? 0 : run)};
      const double inside[2] = {r.measures.inner / 2 + (out_leaning ? 0 : run),
                                r.measures.inner / 2 + (out_leaning ? run : 0)};
      for (const double side : {-1.0, 1.0})
        for (const double* wall : {outside, inside})
          if (wall == outside || r.measures.inner > 0)  // a disc of wedges is turned solid
            std::fprintf(out, "M%.3f %.3fL%.3f %.3f", x(side * wall[0]), y(r.bottom),
                         x(side * wall[1]), y(r.top));
    }
  }
  std::fputs("\"/>\n", out);
  std::fprintf(out, "<path class=\"axis\" d=\"M%.3f %.3fV%.3f\"/>\n", centre, y(bottom) + 3,
               y(top) - 3);
  // The rings' numbers beside them, as many as leave a label's height each.
  const double ring_height = height / v.ring_count * scale;
  const double apart = std::ceil(label_text * 1.05 / ring_height);  // rings, for each label
  const int every = apart < v.ring_count ? std::max(1, static_cast<int>(apart)) : v.ring_count;
  for (int i = 0; i < v.ring_count; i += every) {
    const vessel_ring& r = v.rings[i];
    char number[16];
    std::snprintf(number, sizeof number, "%d", i + 1);
    text_at(out, "label", x(widest / 2) + 3, y((r.bottom + r.top) / 2) + label_text * 0.35, "start",
            number);
  }
}

void write_plan(std::FILE* out, const vessel& v, int index, double left, double top, double size,
                double scale, const plan_grid& g) {
  const vessel_ring& r = v.rings[index];
  const ring_cut& c = r.cut;
  const int n = r.measures.segments;
  const double cx = left + g.width / 2, cy = top + plan_label * 1.6 + 0.5 + size / 2;
  const double outer = c.outer_corners / 2 * scale, inner = c.inner_corners / 2 * scale;
  // Segment k spans the turn from k to k + 1 segments, its corners on the rays between.
  for (int k = 0; k < n; ++k) {
    double xs[4], ys[4];
    const double radii[4] = {outer, outer, inner, inner};
    const int ends[4] = {k, k + 1, k + 1, k};
    for (int p = 0; p < 4; ++p) {
      const direction d = direction_of(full_turn * ends[p] / n + upright);
      xs[p] = cx + radii[p] * d.cos;
      ys[p] = cy - radii[p] * d.sin;
    }
    std::fprintf(out,
                 "<polygon class=\"plan\" fill=\"%s\" points=\"%.3f,%.3f %.3f,%.3f %.3f,%.3f "
                 "%.3f,%.3f\"/>\n",
                 colour_of(v, r, k), xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
  }
  char label[64];
  std::snprintf(label, sizeof label, "Ring %d, %d segments", index + 1, n);
  if (text_width(label, plan_label) > g.width - 1)
    std::snprintf(label, sizeof label, "Ring %d: %d", index + 1, n);
  if (text_width(label, plan_label) > g.width - 1)
    std::snprintf(label, sizeof label, "%d", index + 1);
  text_at(out, "plan-label", cx, top + plan_label * 1.2, "middle", label);
}

double widest_plan(const vessel& v) {
  double widest = 0;
  for (int i = 0; i < v.ring_count; ++i) widest = std::max(widest, v.rings[i].cut.outer_corners);
  return widest;
}

}  // namespace

bool svg_vessel_fits(const vessel& v, message& why) {
  if (plan_room(grid_for(v.ring_count)) >= least_plan) return true;
  int most = v.ring_count;
  while (most > 1 && plan_room(grid_for(most)) < least_plan) --most;
  why = said(nullptr,
             "An SVG page holds the plans of at most %d rings, not %d; text and CSV hold any", most,
             v.ring_count);
  return false;
}

void write_svg_vessel(std::FILE* out, const vessel& v) {
  open_svg_page(out, "Segmented rings");
  std::fputs(
      "<style>\n"
      ".page { fill: #ffffff; }\n"
      ".title { font-size: 5px; font-weight: bold; fill: #222; }\n"
      ".note { font-size: 2.6px; fill: #333; }\n"
      ".panel { font-size: 3.2px; font-weight: bold; fill: #222; }\n"
      ".label { font-size: 2.4px; fill: #333; }\n"
      ".plan-label { font-size: 2.2px; fill: #333; }\n"
      ".ring { stroke: #5a4630; stroke-width: 0.15; }\n"
      ".plan { stroke: #5a4630; stroke-width: 0.12; }\n"
      ".turned { fill: none; stroke: #1f5fbf; stroke-width: 0.35; stroke-linejoin: round; }\n"
      ".axis { fill: none; stroke: #888; stroke-width: 0.15; stroke-dasharray: 3 1 0.6 1; }\n"
      ".key { stroke: #5a4630; stroke-width: 0.12; }\n"
      "</style>\n",
      out);
  std::fprintf(out, "<rect class=\"page\" width=\"%g\" height=\"%g\"/>\n", svg_page_width,
               svg_page_height);
  char title[320];
  std::snprintf(title, sizeof title, "Segmented rings%s%s", *v.name ? ": " : "", v.name);
  text_at(out, "title", margin, 16, "start", title);
  char note[256];
  std::snprintf(note, sizeof note,
                "%d ring%s from the foot up, lengths in %s. The blue line is the turned piece; "
                "each ring's wall is cut",
                v.ring_count, v.ring_count == 1 ? "" : "s", v.unit->words);
  text_at(out, "note", margin, 22, "start", note);
  text_at(out, "note", margin, 26, "start",
          "through the middle of a segment. sawrings prints each ring's cuts and sizes; "
          "--template draws its segment.");
  write_side_view(out, v);

  text_at(out, "panel", margin, plans_top - 3, "start", "Each ring from above, to one scale");
  const plan_grid g = grid_for(v.ring_count);
  const double size = plan_room(g);
  const double scale = size / widest_plan(v);
  for (int i = 0; i < v.ring_count; ++i)
    write_plan(out, v, i, margin + (i % g.columns) * g.width,
               plans_top + (i / g.columns) * g.height, size, scale, g);
  // The woods' key, under the plans.
  double x = margin;
  for (int w = 0; w < v.wood_count; ++w) {
    std::fprintf(
        out, "<rect class=\"key\" fill=\"%s\" x=\"%.3f\" y=\"%.3f\" width=\"3\" height=\"2.4\"/>\n",
        wood_colour(v, w), x, plans_bottom + 2);
    text_at(out, "label", x + 4, plans_bottom + 4, "start", v.woods[w]);
    x += 6 + text_width(v.woods[w], label_text);
  }
  std::fputs("</svg>\n", out);
}

namespace {

// ---- The templates -------------------------------------------------------------------------

constexpr double templates_top = 44;  // below the title, its notes and the ruler
constexpr double templates_bottom = svg_page_height - margin - 4;  // above the page's number
constexpr double miter_run = 5;  // mm: how far each miter line runs on past the outline
constexpr double gap = 4;        // mm between two templates

/// A template's box: the face's trapezoid, its miter lines run on, and its labels above and
/// below.
struct template_box {
  double width, height;
  double face_left;  // from the box's left, to the long edge's left end
};

/// The labels of ring `index`'s template: its ring and its settings above, the lengths at the
/// long and the short edges.
struct template_words {
  char ring[96];
  char long_edge[sizeof(length_label) + 8], short_edge[sizeof(length_label) + 8],
      width[sizeof(length_label) + 8];
};

template_words words_of(const vessel& v, int index) {
  template_words w{};
  const vessel_ring& r = v.rings[index];
  const ring_cut& c = r.cut;
  if (c.flat)
    std::snprintf(w.ring, sizeof w.ring, "Ring %d: miter %.4f deg", index + 1,
                  shown_setting(c.miter, setting_decimals));
  else
    std::snprintf(w.ring, sizeof w.ring, "Ring %d, outside face: miter %.4f, tilt %.4f deg",
                  index + 1, shown_setting(c.miter, setting_decimals),
                  shown_setting(c.blade_tilt, setting_decimals));
  std::snprintf(w.long_edge, sizeof w.long_edge, "long %s", label_of(c.face_long, *v.unit).text);
  // A disc's wedges: their short edges meet at the centre.
  if (c.face_short > 0)
    std::snprintf(w.short_edge, sizeof w.short_edge, "short %s",
                  label_of(c.face_short, *v.unit).text);
  else
    std::snprintf(w.short_edge, sizeof w.short_edge, "to a point");
  std::snprintf(w.width, sizeof w.width, "wide %s", label_of(c.face_width, *v.unit).text);
  return w;
}

/// In mm of the page: lengths at true size.
double mm(double length, const vessel& v) { return length * v.unit->millimetres; }

template_box box_of(const vessel& v, int index) {
  const ring_cut& c = v.rings[index].cut;
  const template_words w = words_of(v, index);
  const double long_edge = mm(c.face_long, v), width = mm(c.face_width, v);
  const double slant = (mm(c.face_long, v) - mm(c.face_short, v)) / 2;  // each end's run
  const double end = std::hypot(slant, width);
  // Run on along each end past both edges: that much across and along.
  const double run_across = slant / end * miter_run, run_along = width / end * miter_run;
  const double drawn = long_edge + 2 * run_across;
  const double labels =
      std::max({text_width(w.ring, label_text), text_width(w.long_edge, label_text),
                text_width(w.short_edge, label_text), text_width(w.width, label_text)});
  const double box_width = std::max(drawn, labels);
  return {box_width, width + 2 * run_along + 4 * label_text * 1.4, (box_width - long_edge) / 2};
}

/// Where each template stands: page and corner, shelf by shelf, left to right.
struct template_place {
  int page;
  double left, top;
};

/// Lays the templates out, ring by ring; false where one is larger than a page holds.
bool lay_out(const vessel& v, template_place* places, int& pages, message& why) {
  pages = 1;
  double x = margin, y = templates_top, shelf = 0;
  for (int i = 0; i < v.ring_count; ++i) {
    const template_box b = box_of(v, i);
    if (b.width > usable_width || b.height > templates_bottom - templates_top) {
      const ring_cut& c = v.rings[i].cut;
      const double face = std::max(mm(c.face_long, v), mm(c.face_width, v));
      why = said(nullptr,
                 "Ring %d's segment, %s across, is larger than a template page holds at true "
                 "size (%g by %g mm); mark it from its lengths",
                 i + 1, label_of(face / v.unit->millimetres, *v.unit).text, usable_width,
                 templates_bottom - templates_top);
      return false;
    }
    if (x + b.width > margin + usable_width + 1e-9) {  // the next shelf
      x = margin;
      y += shelf + gap;
      shelf = 0;
    }
    if (y + b.height > templates_bottom + 1e-9) {  // the next page
      ++pages;
      x = margin;
      y = templates_top;
      shelf = 0;
    }
    places[i] = {pages, x, y};
    x += b.width + gap;
    shelf = std::max(shelf, b.height);
  }
  return true;
}

/// The ruler, 100 mm long in millimetres (4 in in inches): ticks every millimetre (sixteenth),
/// longer every 5 and 10 (quarter and inch), numbered every 10 mm (inch).
void write_ruler(std::FILE* out, const length_unit& unit) {
  const bool inches = unit.fractions;
  const double length = inches ? 4 * 25.4 : 100, step = inches ? 25.4 / 16 : 1;
  const int ticks = inches ? 64 : 100;
  const double left = margin, base = 38;
  std::fprintf(out, "<line class=\"ruler\" x1=\"%.3f\" y1=\"%.3f\" x2=\"%.3f\" y2=\"%.3f\"/>\n",
               left, base, left + length, base);
  std::fputs("<path class=\"tick\" d=\"", out);
  for (int k = 0; k <= ticks; ++k) {
    const bool major = inches ? k % 16 == 0 : k % 10 == 0;
    const bool medium = inches ? k % 4 == 0 : k % 5 == 0;
    std::fprintf(out, "M%.3f %.3fV%.3f", left + k * step, base,
                 base - (major    ? 4
                         : medium ? 2.6
                                  : 1.6));
  }
  std::fputs("\"/>\n", out);
  const int numbers = inches ? 4 : 10;
  for (int k = 0; k <= numbers; ++k) {
    char number[8];
    std::snprintf(number, sizeof number, "%d", inches ? k : k * 10);
    text_at(out, "tick-label", left + k * length / numbers, base - 4.6, "middle", number);
  }
  text_at(out, "label", left + length + 3, base, "start",
          inches ? "4 in: measure it; it must be 4 in long"
                 : "100 mm: measure it; it must be 100 mm long");
}

void write_template(std::FILE* out, const vessel& v, int index, const template_place& at) {
  const ring_cut& c = v.rings[index].cut;
  const template_box b = box_of(v, index);
  const template_words w = words_of(v, index);
  const double long_edge = mm(c.face_long, v), short_edge = mm(c.face_short, v);
  const double width = mm(c.face_width, v);
  const double slant = (long_edge - short_edge) / 2, end = std::hypot(slant, width);
  const double run_across = slant / end * miter_run, run_along = width / end * miter_run;
  const double centre = at.left + b.width / 2;
  double y = at.top + label_text * 1.1;
  text_at(out, "label", centre, y, "middle", w.ring);
  y += label_text * 1.4;
  text_at(out, "label", centre, y, "middle", w.long_edge);
  // The long edge, the outside, on top; the short edge below it.
  const double top = y + run_along + 0.6, bottom = top + width;
  const double left = centre - long_edge / 2, right = centre + long_edge / 2;
  std::fprintf(out,
               "<polygon class=\"segment\" data-ring=\"%d\" points=\"%.4f,%.4f %.4f,%.4f "
               "%.4f,%.4f %.4f,%.4f\"/>\n",
               index + 1, left, top, right, top, right - slant, bottom, left + slant, bottom);
  // The miter lines: each end run on past both edges, to lay a rule or the blade along.
  std::fprintf(out, "<path class=\"miter\" d=\"M%.4f %.4fL%.4f %.4fM%.4f %.4fL%.4f %.4f\"/>\n",
               left - run_across, top - run_along, left + slant + run_across, bottom + run_along,
               right + run_across, top - run_along, right - slant - run_across, bottom + run_along);
  y = bottom + run_along + label_text * 1.1;
  text_at(out, "label", centre, y, "middle", w.short_edge);
  text_at(out, "label", centre, y + label_text * 1.4, "middle", w.width);
}

}  // namespace

int template_pages(const vessel& v, message& why) {
  static template_place places[most_rings];
  int pages = 0;
  return lay_out(v, places, pages, why) ? pages : 0;
}

void write_svg_templates(std::FILE* out, const vessel& v, int page) {
  static template_place places[most_rings];
  int pages = 0;
  message unused{};
  if (!lay_out(v, places, pages, unused)) return;
  open_svg_page(out, "Segment templates at true size");
  std::fputs(
      "<style>\n"
      ".page { fill: #ffffff; }\n"
      ".title { font-size: 4.4px; font-weight: bold; fill: #222; }\n"
      ".note { font-size: 2.6px; fill: #333; }\n"
      ".label { font-size: 2.4px; fill: #222; }\n"
      ".tick-label { font-size: 2.2px; fill: #222; }\n"
      ".ruler { stroke: #000; stroke-width: 0.2; }\n"
      ".tick { fill: none; stroke: #000; stroke-width: 0.12; }\n"
      ".segment { fill: #f6ecd9; stroke: #000; stroke-width: 0.2; }\n"
      ".miter { fill: none; stroke: #c0392b; stroke-width: 0.15; stroke-dasharray: 1.2 0.6; }\n"
      "</style>\n",
      out);
  std::fprintf(out, "<rect class=\"page\" width=\"%g\" height=\"%g\"/>\n", svg_page_width,
               svg_page_height);
  text_at(out, "title", margin, 15, "start",
          "Segment templates at true size: print at 100 %, not fit to the page");
  text_at(out, "note", margin, 20, "start",
          "Each segment's face as it lies up on the saw, the long edge outside. The dashed miter "
          "lines run");
  text_at(out, "note", margin, 24, "start",
          "on past its ends: lay a rule or the blade along them. Check the ruler before you "
          "cut.");
  write_ruler(out, *v.unit);
  for (int i = 0; i < v.ring_count; ++i)
    if (places[i].page == page) write_template(out, v, i, places[i]);
  char footer[128];
  std::snprintf(footer, sizeof footer, "Page %d of %d%s", page, pages,
                page < pages ? "; the next with --page" : "");
  if (page < pages) append_text(footer, sizeof footer, " %d", page + 1);
  text_at(out, "note", margin, svg_page_height - margin, "start", footer);
  std::fputs("</svg>\n", out);
}
