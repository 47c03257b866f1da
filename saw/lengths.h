// Lengths as woodworkers write them: a decimal in any unit, in inches also a fraction such as
// 3/4, 1-1/2 or 13-55/64; the units a form is measured in, with the measures a cut list offers
// in each and the longest length it takes; a length in inches to the nearest 1/64. Texts in,
// texts out: nothing here reads or writes a stream.
#ifndef SAW_LENGTHS_H
#define SAW_LENGTHS_H

#include <cstddef>

/// The four lengths of a form that a cut list asks for, all in one unit.
struct form_lengths {
  double height;        ///< vertical, outside
  double bottom_flats;  ///< width across the flats at the bottom, outside
  double thickness;     ///< of the boards
  double kerf;          ///< of the saw blade
};

/// A unit that lengths are measured in.
struct length_unit {
  const char* name;          ///< as printed after a length, and its first spelling: "mm", "in"
  const char* words;         ///< in a sentence: "millimetres", "inches"
  const char* spellings[3];  ///< the other answers that name it; unused ones nullptr
  double millimetres;        ///< the length of one unit
  bool fractions;            ///< inches: lengths read and shown in fractions as well
  form_lengths defaults;     ///< the measures a cut list offers: a planter of 300 mm
  double longest;            ///< the longest length taken or printed: about 100 m
};

/// The units, in the order a message names them; the first is the default.
extern const length_unit length_units[4];

/// The unit an answer names: any spelling of it in any case, blanks around it and one dot after
/// it ignored ("IN", "in.", " mm "); nullptr for any other answer, an empty one included.
const length_unit* unit_named(const char* answer);

/// How an answer reads as a length of `unit`. Each kind but `length` and `none` is an answer
/// that plainly means a length but is refused, since it could mean another: `value` holds the
/// one it most likely means, for the message that says what to write.
enum class length_reading {
  length,         ///< a length: a decimal, in inches also a fraction or a whole and a fraction,
                  ///< with or without the unit's mark ("3/4", "1-1/2", "1 1/2", "10-1/2\"")
  none,           ///< no length: no number, text after it, a fraction with a zero below
  separators,     ///< digits grouped by commas ("1,200"): `value` is the number without them
  decimal_comma,  ///< a comma for a decimal point ("1,5"): `value` has the point
  fraction,       ///< a fraction in a unit written in decimals ("1/2" in mm): `value` is it
  other_unit,     ///< marked with another unit ("12 in" in mm): `value` in this unit
};

/// Reads a whole answer (blanks around it ignored) as a length of `unit`; `value` is set for
/// every reading but `none`. Numbers read alike in every locale. A sign is read, so that a
/// negative length can be refused as such; any length is finite.
length_reading read_length(const char* answer, const length_unit& unit, double& value);

/// Reads a whole answer as a decimal number, blanks around it ignored, and an exponent after it
/// ("80", "-2.5", "1e1"); false for anything else, or a number too large to be finite.
bool read_decimal(const char* answer, double& value);

/// Room for a length in sixty-fourths with its separators: "-999,999,999-63/64".
constexpr std::size_t sixty_fourths_size = 24;

/// A length in inches to the nearest 1/64, the fraction reduced and the whole inches grouped by
/// commas: "13-55/64", "1,041-7/16", "1/2", "14"; nullptr for a length of a billion inches or
/// more, or one that is not finite. `text` holds the result.
const char* sixty_fourths_text(double inches, char (&text)[sixty_fourths_size]);

/// Room for a plain decimal: a sign, nine digits of whole units, the point and six decimals.
constexpr std::size_t decimal_size = 24;

/// A length as an answer would give it: a plain decimal to at most six decimals, no separators
/// ("1200", "0.75", "304.8"); nullptr for a length of a billion or more, or not finite.
const char* decimal_text(double length, char (&text)[decimal_size]);

/// A length rounded up to whole units and grouped by commas, so that it never reads as a limit
/// it passes: "100,001"; nullptr for a length of a billion or more, or not finite.
const char* whole_units_text(double length, char (&text)[decimal_size]);

#endif  // SAW_LENGTHS_H
