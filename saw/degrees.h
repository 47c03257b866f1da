// Trigonometry on angles in degrees, reduced exactly before they are turned into radians.
#ifndef SAW_DEGREES_H
#define SAW_DEGREES_H

/// The turns that every angle of the system is measured against, in degrees: a side or a blade
/// standing upright, and a square cut, are a quarter turn.
constexpr double full_turn = 360;
constexpr double half_turn = 180;
constexpr double upright = 90;

/// The direction of an angle: its cosine, its sine and the sign of its tangent.
struct direction {
  double cos;
  double sin;
  int tan_sign;  ///< -1, +1, or 0 on an axis (a multiple of 90), where it is 0 or infinite
};

/// The direction of `degrees`, any finite real (a non-finite one gives NaNs). The angle is
/// reduced exactly to a remainder within 45 of a multiple of 90 and only that remainder is
/// turned into radians, so that 90, 180 and all their multiples give exact zeros and ones, and
/// the signs beside them are right even where the remainder's sine underflows (-5e-324).
direction direction_of(double degrees);

/// Radians to degrees, with the program's factor 180 / 3.1415926535898.
double to_degrees(double radians);

#endif  // SAW_DEGREES_H
