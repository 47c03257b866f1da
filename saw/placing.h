// A cut on the user's own saw: how the board or the molding is held, and what the saw's scales
// are set to, each within its reach, or the way round it that the saw can make. Plain numbers in
// and out, as saw/corner.h's.
#ifndef SAW_PLACING_H
#define SAW_PLACING_H

#include "saw/corner.h"
#include "saw/machine.h"

/// How a piece is held on the saw.
enum class holding {
  none,          ///< the saw makes the cut no way
  flat,          ///< flat on the table, an edge against the gauge (a miter saw's fence)
  on_edge,       ///< a table saw: on the edge that lay on the gauge, a face on a tall fence on it
  sled,          ///< a table saw: flat on a sled, against its fence set at the angle
  sled_on_edge,  ///< a table saw: on edge against a sled's tall fence set at the angle
  standing,      ///< a miter saw: standing on its edge, a face against the fence
  nested,        ///< crown on a miter saw: upside down and backwards, the blade upright
};

/// One setting as a scale of the saw reads it.
struct dial_reading {
  double exact;   ///< the reading on the saw's scale, exact: 5.7251 from square, 60.5013
  saw_side side;  ///< as seen from the saw's front; none at square or upright
  double set;     ///< what is set: the reading to the scale's step, or the stop it is at
  bool at_stop;   ///< the setting is within half a step of a stop, which `set` is
  double off;     ///< how much more the saw cuts than asked, in the setting's own terms
  bool reached;   ///< the scale reaches it on its side
};

/// A cut of a board as the saw makes it.
struct placed_cut {
  holding how;
  saw_side kept_side;          ///< the side of the blade the piece kept lies on
  bool longer_face_up;         ///< flat on a table saw: the face that comes out the longer, up
  double fence;                ///< on a sled: its fence's angle from the blade
  dial_reading miter;          ///< the gauge (a miter saw's table) from square, for the first end
  dial_reading tilt;           ///< the blade's tilt (a miter saw's bevel) from vertical
  double gauge, tilt_asked;    ///< the way's own gauge from the blade and tilt from vertical
  double gauge_set, tilt_set;  ///< the same as the dials (or a sled's fence) set them
  double cut_off;              ///< the angle between the cut's plane as set and as asked, degrees
};

/// How board cut `c` (sawangles' and sawcorner's signs) is made on saw `m`: flat where the saw
/// reaches it, the gauge set to its size on one side of square for the first end and on the
/// other for the second; else, on a table saw, on edge or on a sled, on a miter saw standing;
/// `how` is none where no way fits, the first way's settings then said.
placed_cut place_board_cut(const board_cut& c, const machine& m);

/// The settings of crown cut `c` (crown_angles' for a saw whose bevel tilts the way its
/// bevel_side says) as miter saw `m` reads them, held flat or nested.
placed_cut place_crown_cut(const crown_cut& c, holding how, const machine& m);

/// A tilt of `tilt` degrees from vertical, such as an edge's bevel ripped along the board, as
/// saw `m` reads it: to the side it tilts to.
dial_reading read_tilt_on(const machine& m, double tilt);

/// A tilt of `size` degrees from vertical to `side`, as saw `m` reads it: to its step, or at a
/// stop within half a step.
dial_reading read_tilt_to(const machine& m, double size, saw_side side);

/// A gauge (a miter saw's table) set `size` degrees from square to `side` for the first end and
/// as far to the other side for the second, as saw `m` reads it; reached where both sides reach.
dial_reading read_gauge_to(const machine& m, double size, saw_side side);

/// The side the saw's blade tilts to for a cut of `tilt` degrees from vertical: the side that
/// reaches it, the one that reaches further where both do; none where neither does.
saw_side tilt_side(const machine& m, double tilt);

/// The last joint's opening, in degrees, round a test ring of `sides` boards that slope at
/// `slope` and are cut at both ends as `as_set` (board_cut's signs): the whole turn between its
/// faces, the wedge and the twist of saw/test_ring.h together; NaN where the ring does not go
/// together on the bench.
double ring_opening(const board_cut& as_set, int sides, double slope, bool mitered);

/// `c` as the saw's dials set it, with the error their rounding leaves, in `c`'s flat terms.
board_cut as_set(const board_cut& c, const placed_cut& placed);

#endif  // SAW_PLACING_H
