// What every SVG page of the programs shares: the page, 210 by 279 mm (the width of A4 and the
// height of Letter, so that it prints on both), in millimetres, its smallest text and its text
// escaped.
#ifndef FRONT_SVG_PAGE_H
#define FRONT_SVG_PAGE_H

#include <cstdio>

/// The page, in mm: it prints on A4 and on Letter alike.
constexpr double svg_page_width = 210, svg_page_height = 279;

/// The smallest text a page prints, in mm.
constexpr double smallest_svg_text = 2;

/// Writes the page's opening: the <svg> element, sized in mm with user units of 1 mm, its fonts,
/// and its title.
void open_svg_page(std::FILE* out, const char* title);

/// Writes `text` as SVG text: its markup characters escaped.
void write_svg_text(std::FILE* out, const char* text);

#endif  // FRONT_SVG_PAGE_H
