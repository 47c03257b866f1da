#include "web/pictures.h"

#include <cmath>
#include <initializer_list>

#include "saw/degrees.h"

namespace {

struct point {
  double x, y;
};

point along(point from, point direction, double length) {
  return {from.x + direction.x * length, from.y + direction.y * length};
}

/// The board's two pieces on either side of the cut through `cut` along `direction`, each as a
/// half-plane drawn inside a viewport of the board's rectangle, which clips it.
void write_pieces(std::FILE* out, double left, double top, double width, double height, point cut,
                  point direction) {
  std::fprintf(out, "<svg x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" viewBox=\"%g %g %g %g\">",
               left, top, width, height, left, top, width, height);
  // Screen y runs down: the kept piece lies to the left of the cut as it runs away from it.
  const point kept_side{direction.y, -direction.x};
  const point far_end = along(cut, direction, 400), near_end = along(cut, direction, -400);
  for (const double side : {1.0, -1.0}) {
    const point a = along(far_end, kept_side, 400 * side),
                b = along(near_end, kept_side, 400 * side);
    std::fprintf(out, "<path class=\"%s\" d=\"M%.2f %.2fL%.2f %.2fL%.2f %.2fL%.2f %.2fZ\"/>",
                 side > 0 ? "pic-board" : "pic-offcut", far_end.x, far_end.y, near_end.x,
                 near_end.y, b.x, b.y, a.x, a.y);
  }
  std::fprintf(out,
               "</svg><rect class=\"pic-outline\" x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\"/>\n",
               left, top, width, height);
}

void write_blade(std::FILE* out, point from, point to) {
  std::fprintf(out, "<path class=\"pic-blade\" d=\"M%.2f %.2fL%.2f %.2f\"/>\n", from.x, from.y,
               to.x, to.y);
}

/// An arc of `radius` about `centre`, clockwise on the screen from `from` to `to`, the
/// directions of the angle's two sides.
void write_arc(std::FILE* out, point centre, point from, point to, double radius) {
  const point a = along(centre, from, radius), b = along(centre, to, radius);
  std::fprintf(out, "<path class=\"pic-arc\" d=\"M%.2f %.2fA%g %g 0 0 1 %.2f %.2f\"/>\n", a.x, a.y,
               radius, radius, b.x, b.y);
}

void write_text(std::FILE* out, double x, double y, const char* anchor, const char* text) {
  std::fprintf(out, "<text class=\"pic-text\" x=\"%g\" y=\"%g\" text-anchor=\"%s\">%s</text>\n", x,
               y, anchor, text);
}

void open_picture(std::FILE* out, const char* title) {
  std::fprintf(out,
               "<svg class=\"pic\" viewBox=\"0 0 200 130\" role=\"img\" "
               "xmlns=\"http://www.w3.org/2000/svg\"><title>%s</title>\n",
               title);
}

}  // namespace

void write_gauge_picture(std::FILE* out, double miter_gauge) {
  open_picture(out,
               "The board from above, its long edge against the miter gauge, the blade at the "
               "miter gauge angle from the gauge face, the kept piece on the acute side");
  // The gauge face runs along the board's lower edge; the blade leaves it at the angle,
  // running up and to the left, so that the acute side, the kept piece's, is on the left.
  const direction d = direction_of(std::fabs(miter_gauge));
  const point cut{122, 92}, blade{-d.cos, -d.sin};
  write_pieces(out, 8, 30, 184, 62, cut, blade);
  std::fputs("<rect class=\"pic-gauge\" x=\"24\" y=\"92\" width=\"150\" height=\"10\"/>\n", out);
  write_blade(out, along(cut, blade, -12), along(cut, blade, 78));
  write_arc(out, cut, point{-1, 0}, blade, 30);
  write_text(out, 12, 24, "start", "kept piece");
  write_text(out, 192, 24, "end", "offcut");
  write_text(out, 24, 118, "start", "miter gauge face");
}

void write_tilt_picture(std::FILE* out, double tilt, const char* face_up) {
  open_picture(out,
               "The board seen along the cut, lying on the table, the blade tilted from "
               "vertical and leaning away from the kept piece");
  // The blade's top leans to the right, over the offcut: the kept piece keeps the longer
  // upper face.
  const direction d = direction_of(std::fabs(tilt));
  const point cut{100, 74}, blade{d.sin, -d.cos};
  write_pieces(out, 8, 58, 184, 32, cut, blade);
  std::fputs("<path class=\"pic-table\" d=\"M4 90H196\"/>\n", out);
  std::fprintf(out, "<path class=\"pic-guide\" d=\"M%g %gV%g\"/>\n", cut.x, cut.y, cut.y - 50);
  write_blade(out, along(cut, blade, -26), along(cut, blade, 56));
  write_arc(out, cut, point{0, -1}, blade, 34);
  write_text(out, 12, 24, "start", "kept piece");
  write_text(out, 192, 24, "end", "offcut");
  write_text(out, 100, 112, "middle", face_up);
}
