// Table-saw settings for the corners of a polygonal form with sloped sides.
#ifndef SAW_SAW_ANGLES_H
#define SAW_SAW_ANGLES_H

#include <cstdint>
#include <limits>

#include "saw/degrees.h"

/// The three saw settings for one corner, in degrees.
struct saw_settings {
  double miter_gauge;   ///< between the gauge face and the blade: 90 is a square cut
  double mitered_tilt;  ///< blade tilt from vertical when the corner is mitered
  double butted_tilt;   ///< blade tilt from vertical when one board butts against the next
};

/// The side counts of a form that the programs take: a closed form has 3 sides or more, and
/// the count is a 16-bit integer.
constexpr long fewest_sides = 3;
constexpr long most_sides = std::numeric_limits<std::int16_t>::max();

/// The slopes the programs take either way from flat: the settings repeat every full turn, and
/// a slope past one is a slip of the keyboard.
constexpr double widest_slope = full_turn;

/// The tilt that most table saws reach, from vertical; some reach 47 or 50.
constexpr double saw_reach = 45;

/// Settings for a form of `sides` sides whose sides slope at `slope` degrees from the
/// horizontal (90: upright). Any slope is taken, the settings repeating every 360 degrees;
/// negative side counts give the gauge turned the other way and the tilts of the positive
/// count, and a side count of 0, which has no corner, gives three NaNs.
saw_settings saw_angles(std::int16_t sides, double slope);

/// Miter gauge angle `miter_gauge` (from the blade, signed as saw_angles gives it) as a gauge
/// whose scale reads 0 at a square cut is set: 90 less its size, with its sign, so that a gauge
/// past square the other way (a side leaning in, a board's bottom edge on the gauge) reads as
/// far the other side of square. -80 from the blade is -10 from square, never 170.
double from_square(double miter_gauge);

/// Whether butted corners leave the outside face the longer, as mitered ones do: only where the
/// mitered tilt passes 45 (three sides, slopes from 54.7356 to 125.2644), and the butted tilt
/// takes the other sign. Elsewhere they leave the inside face the longer.
bool butted_outside_longer(const saw_settings& s);

/// A miter gauge angle (from the blade) and a blade tilt (from vertical), in degrees.
struct gauge_and_tilt {
  double miter_gauge;
  double tilt;
};

/// The settings that cut the same plane through the board when it stands on its edge, its face
/// against a tall fence on the miter gauge, as when it lies flat with the gauge at
/// `miter_gauge` and the blade at `tilt` (0 to 90): for a tilt past what the saw reaches. The
/// blade then tilts asin(cos tilt cos gauge) and the gauge stands atan(cos tilt sin gauge /
/// sin tilt) from the blade.
gauge_and_tilt on_edge(double miter_gauge, double tilt);

#endif  // SAW_SAW_ANGLES_H
