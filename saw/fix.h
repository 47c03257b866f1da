// What a test cut shows: the errors of a saw's scales, found from what a test ring's last joint
// measures, or a wall's true corner from the joint of two crown pieces, by solving the forward
// models (saw/test_ring.h, saw/crown_fit.h) for the measurement; and what the measurement's own
// resolution leaves of each. Plain numbers in and out, as saw/corner.h's.
#ifndef SAW_FIX_H
#define SAW_FIX_H

#include "saw/corner.h"
#include "saw/test_ring.h"

/// The largest error of a saw's scale that a test is solved for, either way, in degrees: a
/// scale that reads off by a constant, its pointer or its stop set wrong. A scale further off
/// than that shows to the eye against a square.
constexpr double most_saw_error = 2;

/// The farthest that a test's readings may lie from the form's (or the corner's) own settings,
/// either way, in degrees: the saw's error each way. Farther, the test cut another form.
constexpr double most_reading_apart = 2 * most_saw_error;

/// The largest error of a wall corner as measured that a crown joint is solved for, either
/// way, in degrees: old walls lean and bow by that much.
constexpr double most_wall_error = 5;

/// The most that a measurement's resolution may leave of an error, either way, in degrees, for
/// the measurement to show that error at all.
constexpr double widest_shown = 1;

/// The widest wedge that a ring's last joint is taken to open: a quarter turn, where the boards
/// have gone past each other.
constexpr double widest_wedge = 45;

/// How finely a wedge given in degrees is taken to be read: a bevel gauge against a protractor.
constexpr double wedge_resolution = 0.1;

/// A test ring as it was cut: the form, the joint, and the saw's readings as sizes, the tilt
/// from vertical and the gauge (or a sled's fence) from the blade: the flat settings, or where
/// each board stood on its edge against a fence, the settings of that way.
struct ring_test {
  int sides;     ///< 3 to most_ring_sides
  double slope;  ///< above 0 and at most 90
  bool mitered;
  bool on_edge;
  double tilt, gauge;
};

/// A saw's error: how much more it cuts than its scales read, in degrees. The tilt's is the
/// same at both ends of a board. The gauge turns by its error the same way at every reading:
/// set for the first end (the long edge against it) it stands that much further from the
/// blade, and set as far the other side of square for the second end, that much nearer.
struct saw_error {
  double tilt, gauge;
};

/// Test ring `t` as a saw with error `e` cuts it, each board's first end the one that butts.
ring_boards ring_as_cut(const ring_test& t, const saw_error& e);

/// What a person measures of a ring's last joint, at the face it is open at.
enum class ring_measure {
  wedge,        ///< the faces' wedge in degrees
  wedge_width,  ///< the wedge as the gap's width across the open face, a length
  gaps,         ///< the gap's widths at the open face's top and bottom corners
};

struct ring_reading {
  ring_measure measure;
  bool outside;             ///< open at the outside face, else at the inside
  double wedge;             ///< 0 or more: the wedge, or its width
  double top, bottom;       ///< of gaps, 0 or more
  double thickness, width;  ///< of the boards, for the lengths: thick, and wide along the slope
  double resolution;        ///< of a wedge in degrees, or of a feeler gauge in the lengths' unit
};

/// What a measurement says of the saw or the wall.
enum class fix_status {
  found,
  past,           ///< no error within most_saw_error (most_wall_error) explains it
  tilt_hidden,    ///< it cannot tell the tilt to within widest_shown
  gauge_hidden,   ///< it cannot tell the gauge to within widest_shown
  corner_hidden,  ///< it cannot tell the wall's corner to within widest_shown
  two_ways,       ///< errors within them explain it two ways or more
  both_edges,     ///< a crown joint open at both edges, which a wall's corner does not do
};

/// A ring's error as its last joint shows it.
struct ring_fix {
  fix_status status;
  saw_error error;     ///< found: the gauge's 0 where the measure takes it as right; two ways: the
                       ///< tilt's error nearest none
  double also;         ///< two ways: the next tilt's error that explains it
  double tilt_left;    ///< what the resolution leaves of each error, either way, in degrees
  double gauge_left;   ///< (measures that take the gauge as right leave it 0)
  double wedge_left;   ///< the resolution as a wedge across the faces, degrees
  double across;       ///< the last joint's width across, in the lengths' unit (of widths)
  double along;        ///< its length along, likewise (of gaps)
  double most_opened;  ///< past, of a wedge: the most that errors within most_saw_error open at
                       ///< that face, in the wedge's terms
};

/// Solves the ring's error from reading `r`: a wedge for the tilt, the gauge taken as right, on
/// the model as it is (not its small-error law); the gaps for both by Newton's way from no error,
/// where the last joint shows both. The solution nearest no error on the way out from it.
ring_fix fix_ring(const ring_test& t, const ring_reading& r);

/// Crown pieces as they were cut: flat, as crown_angles(cut_for) says, at the readings `miter`
/// from square and `bevel` from vertical; the molding reaching `projection` out on the ceiling.
struct crown_test {
  crown cut_for;
  double miter, bevel;
  double projection;
};

/// The joint's gaps at its face as a feeler gauge finds them, in the projection's unit: at the
/// ceiling edge and at the wall edge, and the gauge's thinnest blade.
struct crown_reading {
  double ceiling, wall;
  double resolution;
};

/// A wall corner's true angle as a crown joint shows it, the saw right.
struct corner_fix {
  fix_status status;
  double wall_angle;   ///< found
  double left;         ///< what the resolution leaves of it, either way, in degrees
  double most_opened;  ///< past: the most a corner within most_wall_error opens at that edge
};

corner_fix fix_corner(const crown_test& t, const crown_reading& r);

#endif  // SAW_FIX_H
