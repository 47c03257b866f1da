// The settings as the programs print them: a line each, to four decimals, in degrees.
#ifndef SAW_SETTINGS_TEXT_H
#define SAW_SETTINGS_TEXT_H

#include <cstddef>
#include <cstdio>

#include "saw/saw_angles.h"

/// The decimals of a printed setting.
constexpr int setting_decimals = 4;

/// A setting as it is to be printed with `decimals` decimals (0 to 17): +0 where it would
/// print as a negative zero ("-0.0000"), and a NaN without its sign, so that every platform
/// prints "nan".
double shown_setting(double degrees, int decimals);

/// The fewest decimals, 0 to `most` (at most 17), with which `degrees` prints as the same
/// number as with `most`: 0 for 90, 1 for 22.5, all of `most` for 1/3.
int fewest_decimals(double degrees, int most);

/// Room for a measure as shown: the largest double's 309 digits, a sign, a point, 17 decimals.
constexpr std::size_t measure_size = 330;

/// A measure as given, with its fewest decimals up to `most`, never "-0": 90, 22.5, 89.51.
struct measure_text {
  char text[measure_size];
};

measure_text measure(double degrees, int most);

/// Writes "label = 12.3456 deg" and a line end to `out`, never "-0.0000".
void print_setting(std::FILE* out, const char* label, double degrees);

/// One of the three settings: its name in a CSV or on the page, its label as printed, and where
/// it is in saw_settings.
struct setting_name {
  const char* key;
  const char* label;
  double saw_settings::*value;
};

/// The three settings in the order printed: the miter gauge angle, then both blade tilts.
extern const setting_name setting_names[3];

/// Writes the three settings' lines to `out`: the miter gauge angle, then both blade tilts.
void print_settings(std::FILE* out, const saw_settings& settings);

#endif  // SAW_SETTINGS_TEXT_H
