// The settings as the programs print them: a line each, to four decimals, in degrees.
#ifndef SAW_SETTINGS_TEXT_H
#define SAW_SETTINGS_TEXT_H

#include <cstdio>

#include "saw/saw_angles.h"

/// The decimals of a printed setting.
constexpr int setting_decimals = 4;

/// A setting as it is to be printed with `decimals` decimals (0 to 17): +0 where it would
/// print as a negative zero ("-0.0000"), and a NaN without its sign, so that every platform
/// prints "nan".
double shown_setting(double degrees, int decimals);

/// Writes "label = 12.3456 deg" and a line end to `out`, never "-0.0000".
void print_setting(std::FILE* out, const char* label, double degrees);

/// Writes the three settings' lines to `out`: the miter gauge angle, then both blade tilts.
void print_settings(std::FILE* out, const saw_settings& settings);

#endif  // SAW_SETTINGS_TEXT_H
