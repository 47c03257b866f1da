#include "sawcuts/cut_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "saw/degrees.h"

namespace {

bool positive(double length) { return std::isfinite(length) && length > 0; }

}  // namespace

const char* sides_fault(std::int16_t sides, char (&text)[200]) {
  if (sides >= 3) return nullptr;
  std::snprintf(text, sizeof text, "a form needs 3 sides or more, not %d", sides);
  return text;
}

const char* slope_fault(double slope, char (&text)[200]) {
  if (slope > 0 && slope <= 90) return nullptr;
  std::snprintf(text, sizeof text,
                "the slope must be above 0 and at most 90 degrees (90: upright sides), not %g",
                slope);
  return text;
}

const char* measures_fault(const form& f, const char* units, char (&text)[200]) {
  if (!positive(f.height)) {
    std::snprintf(text, sizeof text, "the height must be above 0 %s, not %g", units, f.height);
  } else if (!positive(f.bottom_flats)) {
    std::snprintf(text, sizeof text, "the width across the flats must be above 0 %s, not %g", units,
                  f.bottom_flats);
  } else if (!positive(f.thickness)) {
    std::snprintf(text, sizeof text, "the board thickness must be above 0 %s, not %g", units,
                  f.thickness);
  } else if (!(std::isfinite(f.kerf) && f.kerf >= 0)) {
    std::snprintf(text, sizeof text, "the saw kerf must be 0 %s or more, not %g", units, f.kerf);
  } else if (f.bottom_flats / 2 <= f.thickness / direction_of(f.slope).sin) {
    // Measured level, each board takes thickness / sin(slope) of the bottom's apothem: when
    // that is all of it, the inside faces meet and the form has no inside.
    std::snprintf(text, sizeof text,
                  "boards %g %s thick leave no inside in a form %g %s across the flats",
                  f.thickness, units, f.bottom_flats, units);
  } else {
    return nullptr;
  }
  return text;
}

cut_list cut_list_for(const form& f) {
  const direction side = direction_of(f.slope);
  const direction corner = direction_of(180.0 / f.sides);
  const double tan_turn = corner.sin / corner.cos;
  const double lean = f.height * side.cos / side.sin;  // how far the top stands out, per side

  // Each outside face is a trapezoid between the bottom and the top polygon: its edges are
  // twice the apothem times the tangent of the corner's turn, and the miters split the
  // corners, so the faces meet at the corners.
  const double bottom_apothem = f.bottom_flats / 2;
  const double top_apothem = bottom_apothem + lean;
  cut_list c{};
  c.settings = saw_angles(f.sides, f.slope);
  c.bottom_edge = 2 * bottom_apothem * tan_turn;
  c.top_edge = 2 * top_apothem * tan_turn;
  c.slope_width = f.height / side.sin;
  // The top and bottom edges are cut level, so the inside face sits thickness x cot(slope)
  // higher up the board than the outside: the blank is that much wider than the face.
  c.blank_width = c.slope_width + f.thickness * side.cos / side.sin;
  c.edge_bevel = 90 - f.slope;
  c.top_flats = 2 * top_apothem;
  // Boards head to tail, each turned over from the one before, share one cut between them:
  // their centres stand the mean of the outside edges less thickness x tan(turn) / sin(slope)
  // apart (the inside faces are that much shorter) plus the kerf, which the miter plane's
  // slant across the plank stretches by 1 / cos(turn). The first and last boards reach half
  // their long edge beyond their centres.
  const double pitch =
      (c.bottom_edge + c.top_edge) / 2 - f.thickness * tan_turn / side.sin + f.kerf / corner.cos;
  c.plank_length = (f.sides - 1) * pitch + c.top_edge;
  return c;
}

bool is_inches(const char* units) {
  constexpr const char* inches[] = {"in", "inch", "inches", "\""};
  for (const char* name : inches)
    if (std::strcmp(units, name) == 0) return true;
  return false;
}

const char* to_sixty_fourths(double inches, char (&text)[64]) {
  if (!(std::fabs(inches) < 1e9)) return nullptr;
  const long long sixty_fourths = std::llround(std::fabs(inches) * 64);
  const char* sign = inches < 0 && sixty_fourths != 0 ? "-" : "";
  const long long whole = sixty_fourths / 64;
  long long numerator = sixty_fourths % 64;
  long long denominator = 64;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (numerator == 0)
    std::snprintf(text, sizeof text, "%s%lld", sign, whole);
  else if (whole == 0)
    std::snprintf(text, sizeof text, "%s%lld/%lld", sign, numerator, denominator);
  else
    std::snprintf(text, sizeof text, "%s%lld-%lld/%lld", sign, whole, numerator, denominator);
  return text;
}
