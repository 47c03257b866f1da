#include "saw/corner_text.h"

#include <cstdlib>

#include "saw/saw_angles.h"
#include "saw/settings_text.h"

namespace {

/// A measure as given: the fewest decimals, at most the most a cut takes, that show it.
measure_text measure(double value) { return ::measure(value, most_corner_decimals); }

/// A cut as printed: to `decimals` decimals, never "-0".
struct cut_text {
  char text[16];  // "-180.000000" at most: cuts lie within 180 of 0
};

cut_text cut(double degrees, int decimals) {
  cut_text shown;
  std::snprintf(shown.text, sizeof shown.text, "%.*f", decimals, shown_setting(degrees, decimals));
  return shown;
}

/// Whether a cut prints as `value`, give or take its sign: a square gauge, an upright blade.
bool prints_as(double degrees, int decimals, double value) {
  const double shown = std::strtod(cut(degrees, decimals).text, nullptr);
  return shown == value || shown == -value;
}

constexpr double square_gauge = upright;

const char* const board_names[2] = {"A", "B"};

void write_joint_table(std::FILE* out, const char* heading, const joint_cuts& joint, int decimals,
                       bool mitered) {
  constexpr int label = 36, column = 11;
  std::fprintf(out, "\n%-*s%*s%*s\n", label, heading, column, "Board A", column, "Board B");
  const board_cut &a = joint.board[0], &b = joint.board[1];
  std::fprintf(out, "%-*s%*s%*s deg\n", label, "Miter gauge angle", column,
               cut(a.miter_gauge, decimals).text, column, cut(b.miter_gauge, decimals).text);
  std::fprintf(out, "%-*s%*s%*s deg\n", label, "Miter gauge angle from square", column,
               cut(from_square(a.miter_gauge), decimals).text, column,
               cut(from_square(b.miter_gauge), decimals).text);
  std::fprintf(out, "%-*s%*s%*s deg\n", label, "Blade tilt", column, cut(a.tilt, decimals).text,
               column, cut(b.tilt, decimals).text);
  std::fprintf(out, "%-*s%*s%*s\n", label, "Edge against the gauge", column,
               edge_on_gauge(a, decimals), column, edge_on_gauge(b, decimals));
  std::fprintf(out, "%-*s%*s%*s\n", label, "Face that comes out the longer", column,
               longer_face(a, decimals, mitered), column, longer_face(b, decimals, mitered));
}

void write_corner_text(std::FILE* out, const corner& c, const corner_cuts& cuts, int decimals) {
  std::fputs("TABLE SAW SETTINGS FOR ONE CORNER OF TWO BOARDS\n\n", out);
  std::fprintf(out, "Plan angle = %s deg\n", measure(c.plan_angle).text);
  for (int board = 0; board < 2; ++board)
    std::fprintf(out, "Board %s: slope %s deg, thickness %s\n", board_names[board],
                 measure(c.slope[board]).text, measure(c.thickness[board]).text);
  write_joint_table(out, "Mitered corner", cuts.mitered, decimals, true);
  if (cuts.butted.made)
    write_joint_table(out, "Butted corner, whichever runs past", cuts.butted, decimals, false);
  else
    std::fprintf(out, "\n%s\n", no_butted_joint);
}

// RFC 4180: a header row, then the rows, lines ended by CR LF. No field holds a comma, a quote
// or a line end, so none is quoted.
void write_corner_csv(std::FILE* out, const corner& c, const corner_cuts& cuts, int decimals) {
  std::fputs("joint,board,slope,plan_angle,miter_gauge,miter_gauge_from_square,tilt\r\n", out);
  const struct {
    const char* name;
    const joint_cuts& joint;
  } joints[] = {{"mitered", cuts.mitered}, {"butted", cuts.butted}};
  for (const auto& j : joints) {
    if (!j.joint.made) continue;
    for (int board = 0; board < 2; ++board) {
      const board_cut& b = j.joint.board[board];
      std::fprintf(out, "%s,%s,%s,%s,%s,%s,%s\r\n", j.name, board_names[board],
                   measure(c.slope[board]).text, measure(c.plan_angle).text,
                   cut(b.miter_gauge, decimals).text,
                   cut(from_square(b.miter_gauge), decimals).text, cut(b.tilt, decimals).text);
    }
  }
}

const char* side_name(saw_side side) {
  switch (side) {
    case saw_side::left: return "left";
    case saw_side::right: return "right";
    case saw_side::none: break;
  }
  return "";
}

/// A side beside a cut that prints as 0 is no side: a square cut, an upright blade.
const char* shown_side(double degrees, saw_side side, int decimals) {
  return prints_as(degrees, decimals, 0) ? "" : side_name(side);
}

const char* edge_name(crown_edge edge) { return edge == crown_edge::ceiling ? "ceiling" : "wall"; }

constexpr double straight_wall = 180.0;

const char* corner_name(double wall_angle) {
  return wall_angle < straight_wall   ? "inside"
         : wall_angle > straight_wall ? "outside"
                                      : "straight";
}

/// "31.6190 right", or the cut alone where it has no side.
struct sided_text {
  char text[32];
};

sided_text sided(double degrees, saw_side side, int decimals) {
  sided_text shown;
  const char* name = shown_side(degrees, side, decimals);
  std::snprintf(shown.text, sizeof shown.text, "%s%s%s", cut(degrees, decimals).text,
                *name ? " " : "", name);
  return shown;
}

/// "ceiling edge", "left side".
struct worded_text {
  char text[16];
};

worded_text worded(const char* word, const char* noun) {
  worded_text shown;
  std::snprintf(shown.text, sizeof shown.text, "%s %s", word, noun);
  return shown;
}

void write_crown_text(std::FILE* out, const crown& c, const crown_cuts& cuts, int decimals) {
  std::fputs("CROWN MOLDING ON A COMPOUND MITER SAW\n\n", out);
  std::fprintf(out, "Spring angle = %s deg from the wall\n", measure(c.spring).text);
  std::fprintf(out, "Wall corner = %s deg, %s\n", measure(c.wall_angle).text,
               corner_name(c.wall_angle));
  std::fprintf(out, "The blade tilts %s\n", c.bevel_right ? "right" : "left");
  constexpr int label = 30, column = 18;
  const auto row = [out](const char* name, const char* left, const char* right) {
    std::fprintf(out, "%-*s%-*s%s\n", label, name, column, left, right);
  };
  const crown_cut &fl = cuts.flat[left_piece], &fr = cuts.flat[right_piece];
  std::fputc('\n', out);
  row("Flat, back on the table", "Left piece", "Right piece");
  row("Miter from square", sided(fl.miter, fl.miter_side, decimals).text,
      sided(fr.miter, fr.miter_side, decimals).text);
  row("Bevel from vertical", sided(fl.bevel, fl.bevel_side, decimals).text,
      sided(fr.bevel, fr.bevel_side, decimals).text);
  row("Against the fence", worded(edge_name(fl.fence_edge), "edge").text,
      worded(edge_name(fr.fence_edge), "edge").text);
  row("Keep", worded(side_name(fl.kept_side), "side").text,
      worded(side_name(fr.kept_side), "side").text);
  const crown_cut &nl = cuts.nested[left_piece], &nr = cuts.nested[right_piece];
  std::fputs(
      "\nNested, upside down and backwards: the wall edge against the fence, the\n"
      "ceiling edge on the table, the blade upright\n",
      out);
  row("Miter from square", sided(nl.miter, nl.miter_side, decimals).text,
      sided(nr.miter, nr.miter_side, decimals).text);
  row("Keep", worded(side_name(nl.kept_side), "side").text,
      worded(side_name(nr.kept_side), "side").text);
}

void write_crown_csv(std::FILE* out, const crown& c, const crown_cuts& cuts, int decimals) {
  std::fputs(
      "method,piece,corner,spring,miter,miter_side,bevel,bevel_side,fence_edge,kept_side\r\n", out);
  const struct {
    const char* name;
    const crown_cut* pieces;
  } methods[] = {{"flat", cuts.flat}, {"nested", cuts.nested}};
  for (const auto& method : methods) {
    for (int piece = left_piece; piece <= right_piece; ++piece) {
      const crown_cut& k = method.pieces[piece];
      std::fprintf(out, "%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\r\n", method.name,
                   piece == left_piece ? "left" : "right", corner_name(c.wall_angle),
                   measure(c.spring).text, cut(k.miter, decimals).text,
                   shown_side(k.miter, k.miter_side, decimals), cut(k.bevel, decimals).text,
                   shown_side(k.bevel, k.bevel_side, decimals), edge_name(k.fence_edge),
                   side_name(k.kept_side));
    }
  }
}

}  // namespace

const char* edge_on_gauge(const board_cut& c, int decimals) {
  if (prints_as(c.miter_gauge, decimals, square_gauge)) return "either";
  return c.miter_gauge > 0 ? "top" : "bottom";
}

// The face that comes out the longer: the joint's own where the tilt has the gauge's sign.
const char* longer_face(const board_cut& c, int decimals, bool mitered) {
  if (prints_as(c.tilt, decimals, 0)) return "either";
  const bool own = (c.tilt > 0) == (c.miter_gauge > 0);
  return own == mitered ? "outside" : "inside";
}

const char no_butted_joint[] =
    "Butted corner: none, for the outside faces lie in one plane and its cuts would\n"
    "run along the boards";

void write_corner(std::FILE* out, const corner& c, const corner_cuts& cuts, int decimals,
                  corner_format format) {
  if (format == corner_format::csv) return write_corner_csv(out, c, cuts, decimals);
  write_corner_text(out, c, cuts, decimals);
}

void write_crown(std::FILE* out, const crown& c, const crown_cuts& cuts, int decimals,
                 corner_format format) {
  if (format == corner_format::csv) return write_crown_csv(out, c, cuts, decimals);
  write_crown_text(out, c, cuts, decimals);
}

void write_corner_fault(std::FILE* out, corner_fault fault) {
  switch (fault) {
    case corner_fault::measures:
      std::fprintf(out,
                   "the slopes must be finite, the thicknesses above 0 and at most %g times "
                   "apart, a spring angle above 0 and below 90 degrees\n",
                   most_thickness_ratio);
      return;
    case corner_fault::plan_angle:
      std::fputs("the plan angle must be above 0 and below 360 degrees: there is no corner\n", out);
      return;
    case corner_fault::faces_apart:
      std::fputs("the outside faces lie in one plane and face apart: there is no joint\n", out);
      return;
    case corner_fault::along_an_edge:
      std::fputs(
          "the outside faces meet along a board's bottom edge, and every cut would run along "
          "that board: there is no joint\n",
          out);
      return;
    case corner_fault::none: break;
  }
  std::fputs("the corner has a joint\n", out);
}
