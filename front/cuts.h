// The cut list on the one front: sawcuts' fields (its questions and the page's), the entries
// read into a form, and the list as rows, with its text written from them.
#ifndef FRONT_CUTS_H
#define FRONT_CUTS_H

#include <cstdio>

#include "front/field.h"
#include "front/rows.h"
#include "front/saw.h"
#include "saw/cut_list.h"
#include "saw/lengths.h"

/// The cut list's fields, in the order sawcuts asks them.
namespace cuts_field {
enum name { units, sides, slope, height, width, thickness, kerf };
constexpr int count = kerf + 1;
}  // namespace cuts_field

extern const field cuts_fields[cuts_field::count];

/// Stores the value of field `name` in the form, or for the units in `unit`.
void store_cuts_field(cuts_field::name name, const entry_value& value, form& f,
                      const length_unit*& unit);

/// Reads all the entries at once, as the page gives them, each field's default where it is not
/// given (an empty entry is refused, never taken for the default); then the form as a whole
/// (boards too thick for it, a list too large for a shop), beside "form". True, or false with
/// what was refused.
bool read_cuts(const entries& given, form& f, const length_unit*& unit, refusals& refused);

/// The form's cut list as rows: the measures taken, the settings (with those that cut the same
/// plane on edge where a tilt is past the saw's reach), each board's sizes, and the boards for
/// mitered and for butted corners. With the user's saw, each corner's cuts as it makes them,
/// and what its dials' rounding leaves round the ring, in place of the settings on edge.
void cut_list_results(const form& f, const cut_list& c, const length_unit& unit,
                      const named_machine* saw, results& out);

/// Writes the cut list as sawcuts prints it, after its last answer.
void write_cut_list(std::FILE* out, const results& r);

#endif  // FRONT_CUTS_H
