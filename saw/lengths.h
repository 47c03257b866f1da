// Lengths as woodworkers write them: the units a form is measured in, with the measures a cut
// list offers in each and the longest length it takes; a length shown with its fewest decimals,
// and in inches to the nearest 1/64. Nothing here reads or writes a stream; entries are read in
// front/read.h.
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

/// The lengths a unit offers as defaults: a form's four, and the thinnest blade of a shop's
/// feeler gauge, to which a gap is read.
struct shop_lengths : form_lengths {
  double feeler;
};

/// The three lengths of a segmented ring that a unit offers besides a form's board thickness and
/// kerf, all in one unit.
struct ring_lengths {
  double outer;      ///< the turned piece's outside diameter
  double inner;      ///< its inside diameter
  double allowance;  ///< left beyond both for turning, each side
};

/// A unit that lengths are measured in.
struct length_unit {
  const char* name;          ///< as printed after a length, and its first spelling: "mm", "in"
  const char* words;         ///< in a sentence: "millimetres", "inches"
  const char* spellings[3];  ///< the other answers that name it; unused ones nullptr
  double millimetres;        ///< the length of one unit
  bool fractions;            ///< inches: lengths read and shown in fractions as well
  shop_lengths defaults;     ///< the measures a cut list offers, a planter of 300 mm; a feeler
  double longest;            ///< the longest length taken or printed: about 100 m
  ring_lengths ring;         ///< the measures a ring offers: 150 by 100 mm, 3 mm to turn
};

/// The units, in the order a message names them; the first is the default.
extern const length_unit length_units[4];

/// Lengths in no unit, of which only their ratios count (a corner's thicknesses): written in
/// decimals or fractions, with no mark, any size.
extern const length_unit no_unit;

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

/// Room for a length as a cut list shows it: "99,999.999".
constexpr std::size_t length_text_size = 24;

/// A length to the thousandth of its unit with its fewest decimals and its whole units grouped
/// by commas: "1,234.5", "300"; nullptr for a length of a billion or more, or not finite.
const char* length_text(double length, char (&text)[length_text_size]);

/// A length rounded up to whole units and grouped by commas, so that it never reads as a limit
/// it passes: "100,001"; nullptr for a length of a billion or more, or not finite.
const char* whole_units_text(double length, char (&text)[decimal_size]);

#endif  // SAW_LENGTHS_H
