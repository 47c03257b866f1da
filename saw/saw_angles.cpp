#include "saw_angles.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Both conversion factors come from pi taken as 3.1415926535898: they differ from the correctly
// rounded pi/180 and 180/pi in their last bits, and the printed settings keep to them.
constexpr double degrees_to_radians = std::bit_cast<double>(0x3F91DF46A2529D44ull);
constexpr double radians_to_degrees = std::bit_cast<double>(0x404CA5DC1A63C1E6ull);
constexpr double half_turn = 180.0;
constexpr double upright = 90.0;
constexpr double flat = 0.0;
constexpr double one = 1.0;

/// The angle each side turns through at a corner of the form seen from above, 180 / sides. The
/// language leaves a division by zero undefined; IEEE arithmetic says +inf for 180 / +0, and
/// that is what a side count of 0 gets.
double corner_turn(std::int16_t sides) {
  return sides != 0 ? half_turn / sides : std::numeric_limits<double>::infinity();
}

/// Butting one board's end against the next board's face puts the cut in that face's plane, so
/// the blade leans 90 less the angle between the two boards, which is twice the miter's lean.
/// Where the slope's tangent is negative (slopes below 0 or above 90) the lean changes side.
double butted_from_mitered(double mitered_tilt, bool leans_back) {
  const double tilt = upright - 2.0 * std::fabs(mitered_tilt);
  return leans_back ? -tilt : tilt;
}

}  // namespace

saw_settings saw_angles(std::int16_t sides, double slope) {
  const double turn = corner_turn(sides);

  // Upright sides: the board's end is cut square across and the blade splits the corner.
  if (slope == upright) return {upright, turn, butted_from_mitered(turn, false)};

  const double c = std::cos(slope * degrees_to_radians);
  const double t = std::tan(turn * degrees_to_radians);
  const double miter_gauge = std::atan(one / (c * t)) * radians_to_degrees;

  // Flat "sides" lie in one plane: the corner is a plain miter with the blade upright.
  if (slope == flat) return {miter_gauge, flat, upright};

  const double cm = std::cos(miter_gauge * degrees_to_radians);
  const double ts = std::tan(slope * degrees_to_radians);
  const double mitered_tilt = std::atan(ts * cm) * radians_to_degrees;
  return {miter_gauge, mitered_tilt, butted_from_mitered(mitered_tilt, ts < 0)};
}
