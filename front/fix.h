// A test cut on the one front: sawfix's fields (its options, and the page's Test cut view), its
// entries read into the test and what it measured, and what the test shows as rows: the saw's
// error (or the wall's true corner), the settings to cut with now and what the measurement's
// own resolution leaves, with the text and CSV written from them.
#ifndef FRONT_FIX_H
#define FRONT_FIX_H

#include <cstdio>

#include "front/field.h"
#include "front/rows.h"
#include "front/saw.h"
#include "saw/fix.h"
#include "saw/lengths.h"

/// The fields of a test cut, a ring's and crown's, by their place in fix_fields.
namespace fix_field {
enum name {
  sides,
  slope,
  joint,
  tilt,
  gauge,
  ring_gap,
  open,
  ring_gap_length,
  gap_top,
  gap_bottom,
  thickness,
  width_along_slope,
  crown,
  angle,
  miter,
  bevel,
  projection,
  gap_ceiling,
  gap_wall,
  units,
  feeler,
  decimals,
  format
};
constexpr int count = format + 1;
}  // namespace fix_field

extern const field fix_fields[fix_field::count];

enum class fix_format { text, csv };

/// The most decimals of a printed setting.
constexpr int most_fix_decimals = most_setting_decimals;

/// What the entries ask: a test ring and what its last joint measured, or crown and its joint.
/// The readings are as given, on the saw's scales where there is one; those not given are the
/// form's own settings (or crown's), as that saw would set them.
struct fix_entries {
  bool is_crown;
  ring_test ring;
  ring_reading reading;  ///< its resolution the wedge's or the feeler gauge's
  crown_test molding;
  crown_reading joint;
  bool gauge_given, miter_given, bevel_given;
  const length_unit* unit;
  int decimals;
  fix_format format;
};

/// Whether field `f` of fix_fields may be left out with nothing in its place: a reading that
/// the form's own settings give (or the crown table's), a crown joint's gap at an edge that
/// is closed. The page leaves such a field out where it is left empty.
bool fix_field_optional(const field& f);

/// Reads the entries: the measurement that they give, each of its fields' defaults where it is
/// not given; true, or false with what was refused (no measurement, two, a field it does not
/// take or one it needs left out, an entry that does not read).
bool read_fix(const entries& given, fix_entries& out, refusals& refused);

/// What test `e` shows, with saw `saw` (nullptr: the settings as sawangles and sawcorner print
/// them), as rows: a table for each setting with what it was cut at, what to set now and the
/// error; the echo of the measures; notes, the finding first, then how to set the second end
/// of a ring where the gauge errs, and what the resolution leaves. False, with the line that
/// says why, where the job cannot be done: a measurement that no error explains or that does not
/// show the error, a cut that the saw does not make.
bool fix_results(const fix_entries& e, const named_machine* saw, results& out, message& why);

/// Writes the results as sawfix prints them: text, the measures, the finding, a line for each
/// setting and the notes; or CSV, a header and a row for each setting.
void write_fix(std::FILE* out, const results& r, fix_format format);

#endif  // FRONT_FIX_H
