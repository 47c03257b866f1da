// Segmented turning: a ring of N segments glued end to end, from the diameters the turned piece
// must reach, and a vessel's rings from its turned outline. A flat ring is cut from a strip lying
// on its face; a ring whose wall leans is a tapered form of N sides, cut as the cut list cuts
// one. Plain numbers in and out, all lengths in one unit; nothing here reads or writes a stream.
#ifndef SAW_RINGS_H
#define SAW_RINGS_H

#include "saw/cut_list.h"
#include "saw/saw_angles.h"

/// A ring as the turner gives it.
struct ring_measures {
  int segments;
  double outer;      ///< the outside diameter the turned ring must reach, its largest
  double inner;      ///< the inside diameter it must reach, its smallest; 0: a disc of wedges
  double thickness;  ///< the ring's height
  double allowance;  ///< left beyond both diameters for turning, each side, radially
  double kerf;
  double tilt;  ///< degrees the wall leans from upright, out (above 0) or in; 0: a flat ring
};

/// The segments a ring takes: three close a ring; past a couple of hundred the miters are a
/// fraction of a degree, which no gauge sets.
constexpr int fewest_segments = 3;
constexpr int most_segments = 200;

/// Why a ring cannot be made.
enum class ring_fault {
  none,
  segments,       ///< fewer than fewest_segments or more than most_segments
  no_wall,        ///< the inside no smaller than the outside: inner corners past outer flats
  no_inner_edge,  ///< an inside above 0 but within twice the allowance
  tilted_disc,    ///< a disc of wedges with its wall leaning
  leans_too_far,  ///< leaning so far over its thickness that the narrow end has no inside
};

/// What a ring can be made of: the first fault, in the order above.
ring_fault ring_fault_of(const ring_measures& m);

/// The largest lean, in degrees, that leaves a ring of these measures (its tilt aside) an inside
/// at its narrow end.
double steepest_tilt(const ring_measures& m);

/// A ring's cuts and sizes. Its plan: the outside's flats lie at outer / 2 + allowance from the
/// centre, the inside's corners at inner / 2 - allowance; a leaning wall has both at its wide
/// and narrow ends, and its faces lean alike.
struct ring_cut {
  bool flat;            ///< cut from a strip on its face; else from a plank, as a cut list's
  double miter;         ///< the miter gauge from square (0: a square cut)
  double blade_tilt;    ///< from vertical
  double outer_length;  ///< the segment's outside edge, its longest
  double inner_length;  ///< its inside edge, its shortest
  double strip_width;   ///< of the strip (a flat ring) or the plank (a leaning one)
  double strip_thickness;
  double strip_length;   ///< all segments, cut alternately from one strip, a kerf between each two
  double pitch;          ///< of strip length for each segment after the first
  double outer_flats;    ///< the outside polygon's diameter across its flats, at its widest
  double outer_corners;  ///< and across its corners
  double inner_flats;    ///< the inside polygon's, at its narrowest
  double inner_corners;
  double stagger;  ///< degrees the ring turns from the one below: half a segment
  /// The face that lies up on the saw, at true size: the ring's top face for a flat ring, the
  /// outside face for a leaning one. A trapezoid, its long and short edges parallel.
  double face_long, face_short, face_width;
  cut_list boards;  ///< a leaning ring's, as the form of N sides at a slope of 90 - tilt
};

/// The cuts of a ring that ring_fault_of finds no fault with.
ring_cut ring_cut_for(const ring_measures& m);

/// The strip that `count` of the ring's segments take, one after another at its pitch.
double strip_for(const ring_cut& c, int count);

/// A turned outline, the outside or the inside: diameters at heights, from the bottom up, the
/// outline straight between its points; two points at one height make a step.
struct outline {
  static constexpr int most_points = 64;
  double height[most_points];
  double diameter[most_points];
  int count;
};

/// The largest (or, `largest` false, the smallest) diameter of `o` from height `low` to `high`,
/// both within its heights.
double diameter_over(const outline& o, double low, double high, bool largest);

/// The lowest height at which the inside reaches the outside, over the heights they share; NaN
/// where it stays within.
double inside_meets_outside(const outline& outside, const outline& inside);

/// The rings of `thickness` that stack from `bottom` to `top`: the last takes what is left.
int rings_between(double bottom, double top, double thickness);

#endif  // SAW_RINGS_H
