#include "saw/saw_angles.h"

#include <cmath>
#include <limits>

#include "saw/degrees.h"

namespace {

/// Butting one board's end against the next board's face puts the cut in that face's plane, so
/// the blade leans 90 less the angle between the two boards, which is twice the miter's lean.
/// Where the slope's tangent is negative (slopes below 0 or above 90) the lean changes side.
double butted_from_mitered(double mitered_tilt, bool leans_back) {
  const double tilt = upright - 2.0 * std::fabs(mitered_tilt);
  return leans_back ? -tilt : tilt;
}

}  // namespace

saw_settings saw_angles(std::int16_t sides, double slope) {
  if (sides == 0) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    return {none, none, none};
  }
  // Each side turns through this angle at a corner of the form seen from above.
  const double turn = half_turn / sides;
  const direction side = direction_of(slope);

  // Upright sides (90, and -270 a turn below): the end is cut square across and the blade
  // splits the corner. Sides hanging straight down (-90, 270) are its mirror image.
  if (side.cos == 0) {
    const bool down = side.sin < 0;
    return {upright, down ? -turn : turn, butted_from_mitered(turn, down)};
  }

  // Laid flat, the board's end makes the plan angle with its edge: the gauge turns by
  // atan(1 / (cos slope tan turn)). The blade then leans by asin(sin slope sin turn), which
  // stays well conditioned where the gauge nears 90 (atan of a huge number times a tiny one
  // would not); it leans the other way when the board is upside down (cos slope < 0).
  const direction corner = direction_of(turn);
  const double miter_gauge = to_degrees(std::atan(corner.cos / (side.cos * corner.sin)));
  const double lean = to_degrees(std::asin(side.sin * std::fabs(corner.sin)));
  const double mitered_tilt = side.cos < 0 ? -lean : lean;
  return {miter_gauge, mitered_tilt, butted_from_mitered(mitered_tilt, side.tan_sign < 0)};
}

gauge_and_tilt on_edge(double miter_gauge, double tilt) {
  // Flat, the cut plane's normal in the board's frame (along its edge, across its face, out of
  // its face) is (cos T sin M, cos T cos M, sin T). On edge, the face and the width swap
  // places: (cos T' sin M', sin T', cos T' cos M') must be the same plane.
  const direction gauge = direction_of(miter_gauge);
  const direction lean = direction_of(tilt);
  return {to_degrees(std::atan(lean.cos * gauge.sin / lean.sin)),
          to_degrees(std::asin(lean.cos * gauge.cos))};
}

double from_square(double miter_gauge) {
  return miter_gauge < 0 ? -upright - miter_gauge : upright - miter_gauge;
}

bool butted_outside_longer(const saw_settings& s) { return std::fabs(s.mitered_tilt) > upright / 2; }
