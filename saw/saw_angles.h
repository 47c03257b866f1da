// Table-saw settings for the corners of a polygonal form with sloped sides.
#ifndef SAW_SAW_ANGLES_H
#define SAW_SAW_ANGLES_H

#include <cstdint>

/// The three saw settings for one corner, in degrees.
struct saw_settings {
  double miter_gauge;   ///< between the gauge face and the blade: 90 is a square cut
  double mitered_tilt;  ///< blade tilt from vertical when the corner is mitered
  double butted_tilt;   ///< blade tilt from vertical when one board butts against the next
};

/// Settings for a form of `sides` sides whose sides slope at `slope` degrees from the
/// horizontal (90: upright). Nothing is validated: any input goes through the same formulas,
/// and a side count of 0 gives the infinities and NaNs of IEEE arithmetic.
saw_settings saw_angles(std::int16_t sides, double slope);

#endif  // SAW_SAW_ANGLES_H
