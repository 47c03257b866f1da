// A test ring: the boards of a regular form cut alike, put together joint by joint with their
// bottom edges on a flat bench as sawangles' manual tells, and its last joint as it opens. The
// forward model that sawfix solves (saw/fix.h) and that the placing reads a ring's opening from
// (saw/placing.h). Plain numbers in and out, as saw/corner.h's.
#ifndef SAW_TEST_RING_H
#define SAW_TEST_RING_H

#include "saw/corner.h"

/// The most boards a test ring is taken with.
constexpr int most_ring_sides = 100;

/// A ring of boards all cut alike: `sides` of them (3 or more), their outside faces at `slope`
/// from the horizontal, each end cut as its board_cut says (the signs of saw_angles' settings
/// for the form; the sizes as the saw cut them, read on past square and past upright). Each
/// board's first end meets the next board: its second end, mitered; its inside face, butted, the
/// second end then flush with the outside face of the board before and touching nothing (for a
/// form turned upside down, the faces change places).
struct ring_boards {
  int sides;
  double slope;
  bool mitered;
  board_cut first_end;
  board_cut second_end;
};

/// The ring's last joint: the small turn between the last board's first end and the face of the
/// first board that it meets, read in the joint's frame: u along the joint from the bottom edge
/// to the top edge, v across it from the inside face to the outside face. A turn about the
/// joint's normal slides the faces and opens nothing.
struct last_joint {
  bool together;  ///< false where a board cannot stand on the bench against the one before
  double wedge;   ///< the turn about u, degrees: the faces' wedge, above 0 open at the outside
  double twist;   ///< the turn about v, degrees: above 0 the gap wider at the top edge
  double across;  ///< the end's width from face to face, in thicknesses: 1 / cos(tilt)
  double along;   ///< the end's length from edge to edge, in widths along the slope: 1 / sin(gauge)
};

/// Puts ring `r` together: board 1 where the form holds it, each next one with its face against
/// the end of the one before, turned about that face's normal until its bottom edge lies level
/// on the bench. Only turns count: where the ring is pushed closed, the last board's shift is
/// taken up, and the last joint is how its faces lie.
last_joint ring_last_joint(const ring_boards& r);

/// A joint's gaps at its open face (the outside where the wedge is above 0), at its top and its
/// bottom corner, with its faces turned as `j` says and brought together until they first touch:
/// for boards `thickness` thick and `width` wide along the slope, in their unit. The smaller is
/// the wedge (in radians) times the width across; top less bottom is the twist times the length
/// along.
struct face_gaps {
  bool outside;
  double top, bottom;
};

face_gaps open_face_gaps(const last_joint& j, double thickness, double width);

#endif  // SAW_TEST_RING_H
