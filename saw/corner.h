// Table-saw settings for any corner of two boards: any plan angle, a slope and a thickness for
// each board; and crown molding on a compound miter saw, which is the same corner laid flat.
// Plain structs in and out, no input or output: saw/corner_text.h prints them.
#ifndef SAW_CORNER_H
#define SAW_CORNER_H

/// Two boards, A and B, meeting at one corner of a form. Seen from above, their bottom edges
/// meet at the plan angle, measured inside the form: 90 for a box, 180 - 360 / N for N sides,
/// 270 for an outside corner.
struct corner {
  double plan_angle;
  double slope[2];      ///< of A's and B's outside face from the horizontal: 90 upright
  double thickness[2];  ///< of A and B, above 0; only their ratio counts
};

/// The most that one board's thickness may be of the other's.
constexpr double most_thickness_ratio = 1000;

/// Why a corner has no joint at all, decided before any number is worked out.
enum class corner_fault {
  none,           ///< the corner has a joint
  measures,       ///< a slope that is not finite, a thickness not above 0 or past the ratio
  plan_angle,     ///< a plan angle that is not above 0 and below 360
  faces_apart,    ///< the outside faces lie in one plane, facing apart
  along_an_edge,  ///< the outside faces meet along a bottom edge: every cut would run along it
};

/// One board's cut, signed as sawangles' settings are: the miter gauge angle from the blade (90:
/// square) is positive when the board's top edge goes against the gauge, negative for its
/// bottom edge, and +90 for a square cut; the blade tilt from vertical has the gauge's sign
/// when the joint's own face (the outside face for a mitered corner, the inside face for a
/// butted one) comes out the longer, the other sign when it comes out the shorter.
struct board_cut {
  double miter_gauge;
  double tilt;
};

/// A joint's cuts, for board A and board B; none where its cuts would run along a board.
struct joint_cuts {
  bool made;
  board_cut board[2];
};

/// The corner's two joints. Mitered: the joint plane holds the corner lines of both the
/// outside and the inside faces. Butted: one board's end lies against the other's inside face
/// and the other runs past, its end flush with the first one's outside face; each cut is
/// parallel to the other board's faces, whichever board runs past.
struct corner_cuts {
  corner_fault fault;
  /// The outside faces lie in one plane facing alike (a flat frame, a straight run): the
  /// mitered joint is then the limit, a plane square to the faces that halves the plan angle,
  /// and there is no butted joint.
  bool faces_in_one_plane;
  joint_cuts mitered;
  joint_cuts butted;
};

/// The cuts of corner `c`. Slopes repeat every 360 degrees and are reduced exactly; equal slopes
/// with a plan angle of 180 - 360 / N give sawangles' settings for N sides.
corner_cuts corner_angles(const corner& c);

/// A side as seen from the front of the saw; none for a square cut.
enum class saw_side { none, left, right };

/// The side across the blade from `side`; none stays none.
constexpr saw_side other_side(saw_side side) {
  return side == saw_side::left ? saw_side::right : side == saw_side::right ? saw_side::left : side;
}

/// The edge of a crown molding that touches the ceiling or the wall when it is up.
enum class crown_edge { ceiling, wall };

/// The spring angles a crown molding can have, both left out: a molding lies between the wall
/// and the ceiling, flat on neither.
constexpr double least_spring = 0;
constexpr double most_spring = 90;

/// Whether `spring` lies above least_spring and below most_spring.
constexpr bool spring_taken(double spring) { return spring > least_spring && spring < most_spring; }

/// Crown molding at a wall corner, cut on a compound miter saw.
struct crown {
  double spring;      ///< of the molding's back from the wall, above 0 and below 90: 38 for 52/38
  double wall_angle;  ///< of the corner, inside the room: 90 a square inside corner, 270 outside
  bool bevel_right;   ///< the blade tilts right; most compound miter saws tilt left
};

/// One piece's cut as the saw's scales read it: the miter from square and the way the front of
/// the blade swings, the bevel from vertical and the way the blade's top tilts, the edge that
/// lies against the fence and the side of the blade that the piece kept lies on.
struct crown_cut {
  double miter;
  saw_side miter_side;
  double bevel;
  saw_side bevel_side;
  crown_edge fence_edge;
  saw_side kept_side;
};

/// The pieces of a crown corner, left and right as one faces the corner.
enum crown_piece { left_piece, right_piece };

/// A crown corner's cuts. Flat: the molding's back on the table, the blade tilted. Nested: the
/// molding upside down and backwards, its wall edge against the fence and its ceiling edge on
/// the table, the blade upright.
struct crown_cuts {
  corner_fault fault;
  crown_cut flat[2];
  crown_cut nested[2];
};

/// The cuts of crown corner `c`: the corner of two boards at slope 90 - spring with the wall
/// angle as plan angle. A spring not above 0 and below 90 is a fault of measures.
crown_cuts crown_angles(const crown& c);

/// The spring angle of a molding that reaches `projection` out on the ceiling and `drop` down
/// the wall (both above 0): atan(projection / drop), in degrees.
double spring_angle(double projection, double drop);

#endif  // SAW_CORNER_H
