// The settings of a regular form on the one front: the page's fields for them and the three
// settings as rows, as sawangles prints them.
#ifndef FRONT_SETTINGS_H
#define FRONT_SETTINGS_H

#include "front/field.h"
#include "front/rows.h"
#include "saw/saw_angles.h"

/// The fields of a form's settings, by their place in settings_fields.
namespace settings_field {
enum name { sides, slope };
constexpr int count = slope + 1;
}  // namespace settings_field

extern const field settings_fields[settings_field::count];

/// Reads the entries, each field's default where it is not given: true, or false with what was
/// refused.
bool read_settings(const entries& given, std::int16_t& sides, double& slope, refusals& refused);

/// A setting as sawangles prints it, to four decimals, never "-0.0000", as a row.
row setting_row(const char* key, const char* label, double degrees, unsigned use);

/// The three settings as rows, with the labels and decimals of sawangles' lines.
void settings_results(const saw_settings& s, results& out);

#endif  // FRONT_SETTINGS_H
