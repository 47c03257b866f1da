// Two pieces of crown molding cut flat on a compound miter saw and held in a wall corner that is
// not the one they were cut for: the gap their joint shows at its face. The forward model that
// sawfix solves for a wall's true corner (saw/fix.h). Plain numbers in and out, as saw/corner.h's.
#ifndef SAW_CROWN_FIT_H
#define SAW_CROWN_FIT_H

#include "saw/corner.h"

/// Both pieces cut flat as crown_angles(cut_for) says, the left and the right piece alike (its
/// sides say which way each setting goes), but at the miter `miter` from square and the bevel
/// `bevel` from vertical as the saw read them; then held, their backs flat on the wall and the
/// ceiling, in a corner of `wall_angle` degrees.
struct crown_fit {
  crown cut_for;
  double miter, bevel;
  double wall_angle;
};

/// The joint's gap at the ceiling edge less the gap at the wall edge, per unit of the molding's
/// projection (how far it reaches out on the ceiling), with the pieces pushed along their walls
/// until they first touch: the one gap that is not 0, above 0 at the ceiling edge. NaN where
/// the corner or the pieces have no joint.
double ceiling_gap(const crown_fit& f);

#endif  // SAW_CROWN_FIT_H
