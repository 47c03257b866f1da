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
/// horizontal (90: upright). Any slope is taken, the settings repeating every 360 degrees;
/// negative side counts give the gauge turned the other way and the tilts of the positive
/// count, and a side count of 0, which has no corner, gives three NaNs.
saw_settings saw_angles(std::int16_t sides, double slope);

/// A setting as it is to be printed with `decimals` decimals (0 to 17): +0 where it would
/// print as a negative zero ("-0.0000"), and a NaN without its sign, so that every platform
/// prints "nan".
double shown_setting(double degrees, int decimals);

#endif  // SAW_SAW_ANGLES_H
