/*
 * Turns the typed entries for one corner, of two boards or of crown molding, into checked numbers,
 * and the cuts worked out from them into printed tables. read_corner fills the corner's entries;
 * once the cuts are known, corner_results or crown_results lays them out as rows in a results,
 * which write_corner or write_crown then prints as text or CSV. With a saw given, saw_makes_corner
 * and saw_makes_crown tell whether it can hold and make the cuts, and the tables gain the saw's
 * own rows and notes. Words such as the edge, the face or the side follow each cut as rounded for
 * print, so text and digits agree.
 */
#include "front/corner.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "front/on_saw.h"
#include "saw/degrees.h"
#include "saw/placing.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"

namespace {
// The order matters: store reads the number 1 for the bevel as right and any other as left.
constexpr choice_word sides[] = {{"left", {}}, {"right", {}}};

}  // namespace

// With no entries: a box whose sides lean out to a slope of 30, sawangles' first answers.
const field corner_fields[corner_field::count] = {
    {.name = "slope",
     .label = "Slope",
     .noun = "a slope",
     .hint = "of the outside faces, degrees from the horizontal, 90 upright; B left empty: as A",
     .kind = quantity::angle,
     .form = shape::list,
     .most_items = 2,
     .items = "slopes",
     .limits = {-widest_slope, widest_slope, false, false},
     .fallback = "30",
     .example = "degrees from the horizontal such as 30, or two such as 60,75",
     .group = field_group::forms},
    {.name = "angle",
     .label = "Plan angle",
     .noun = "an angle",
     .hint = "degrees between the bottom edges, inside the form: 90 for a box, 270 for an "
             "outside corner",
     .kind = quantity::angle,
     .fallback = "90",
     .example = "degrees such as 90",
     .group = field_group::forms},
    {.name = "sides",
     .label = "Number of sides",
     .noun = "a number of sides",
     .hint = "of a regular form, whose plan angle is 180 \u2212 360 / sides",
     .kind = quantity::count,
     .limits = {fewest_sides, most_sides, false, false},
     .example = "a whole number such as 6",
     .group = field_group::forms},
    {.name = "thickness",
     .label = "Thickness",
     .noun = "a thickness",
     .hint = "only their ratio counts; B left empty: as A",
     .kind = quantity::length,
     .form = shape::list,
     .most_items = 2,
     .items = "thicknesses",
     .limits = {0, HUGE_VAL, true, false},
     .fallback = "1",
     .example = "a thickness such as 19 or 3/4, or two such as 19,25",
     .group = field_group::forms},
    {.name = "crown",
     .label = "Spring angle",
     .noun = "a spring angle",
     .hint = "degrees of its back from the wall: 38 for 52/38 crown, 45 for 45/45",
     .kind = quantity::angle,
     .limits = {least_spring, most_spring, true, true},
     .fallback = "38",
     .example = "degrees from the wall such as 38",
     .group = field_group::crown},
    {.name = "projection",
     .label = "Projection",
     .noun = "a length",
     .hint = "how far it reaches out on the ceiling",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "a length such as 2.75",
     .group = field_group::crown},
    {.name = "drop",
     .label = "Drop",
     .noun = "a length",
     .hint = "how far it reaches down the wall, in the same unit",
     .kind = quantity::length,
     .limits = {0, HUGE_VAL, true, false},
     .example = "a length such as 3.5",
     .group = field_group::crown},
    {.name = "angle",
     .label = "Wall corner",
     .noun = "an angle",
     .hint = "degrees inside the room: 90 for a square inside corner, 270 for a square outside "
             "one",
     .kind = quantity::angle,
     .fallback = "90",
     .example = "degrees such as 90",
     .group = field_group::crown},
    {.name = "bevel",
     .label = "Bevel",
     .noun = "a side",
     .hint = "the way the blade tilts, seen from the front of the saw",
     .kind = quantity::choice,
     .fallback = "left",
     .choices = sides,
     .example = "left or right",
     .group = field_group::crown},
    decimals_field("4"),
    format_field(text_or_csv, "text or csv"),
};

namespace {

// Indexes by the enumerator, so corner_fields must list its fields in the enum's order. Two fields
// are both named "angle", the plan angle and the wall corner; only their group tells them apart.
const field& field_of(corner_field::name name) { return corner_fields[name]; }

/// Options of one kind of corner, each measure given by one option: the mistake, or nullptr.
const char* mixed(const entries& e) {
  // The checks below run in order and the first mistake wins, so each may rely on the ones before
  // it having passed.
  const auto has = [&](const char* name) { return gives(e, name); };
  const bool crown = has("crown") || has("projection") || has("drop");
  // Any one of the three crown measures makes the corner a crown corner, even an incomplete pair,
  // so that the mix is named before the missing half.
  if (crown && (has("slope") || has("sides") || has("thickness")))
    return "--slope, --sides and --thickness are for boards, not for crown molding";
  if (has("bevel") && !crown)
    return "--bevel is for crown molding, with --crown or with --projection and --drop";
  // Only entries really given are compared; the plan angle's fallback of 90 does not clash with a
  // number of sides.
  if (has("angle") && has("sides")) return "--angle and --sides both give the plan angle: give one";
  if (has("crown") && (has("projection") || has("drop")))
    return "--crown and --projection with --drop both give the spring angle: give one";
  // True when exactly one of the two is given. read_corner relies on this and looks for the
  // projection alone.
  if (has("projection") != has("drop")) return "--projection and --drop go together: give both";
  return nullptr;
}

/// Stores the values of field `name` in the corner's entries.
void store(corner_field::name name, const entry_value& v, corner_entries& out) {
  // One item serves both boards: "30" gives slopes 30 and 30, "60,75" gives 60 to board A and 75
  // to board B.
  const double first = v.numbers[0], second = v.count == 2 ? v.numbers[1] : first;
  switch (name) {
    case corner_field::slope: out.boards.slope[0] = first, out.boards.slope[1] = second; return;
    case corner_field::angle: out.boards.plan_angle = first; return;
    case corner_field::wall: out.molding.wall_angle = first; return;
    case corner_field::sides:
      // Six sides give 180 - 360 / 6 = 120. This overwrites the 90 that the plan angle's fallback
      // has already stored, which works because sides comes after angle in the field order.
      out.boards.plan_angle = half_turn - full_turn / first;
      out.sides = static_cast<int>(first);
      return;
    case corner_field::thickness:
      out.boards.thickness[0] = first, out.boards.thickness[1] = second;
      return;
    case corner_field::crown: out.molding.spring = first; return;
    case corner_field::projection:
    // Nothing is kept here; read_corner takes both entries again after its loop and works out the
    // spring angle from the pair.
    case corner_field::drop: return;  // the two together give the spring angle
    case corner_field::bevel:
      // The flag is set for the fallback as well, so read_corner clears it again when no bevel was
      // entered.
      out.molding.bevel_right = first == 1;
      out.bevel_given = true;
      return;
    case corner_field::decimals: out.decimals = static_cast<int>(first); return;
    case corner_field::format: out.format = first == 1 ? corner_format::csv : corner_format::text;
  }
}

/// Takes an entry (or for a list the items given one by one) of field `name` into `value`.
bool take_field(const entries& e, corner_field::name name, entry_value& value, refusals& refused) {
  const field& f = field_of(name);
  message why{};
  // A false result means either not given or refused. The caller tells the two apart by whether
  // the count of refusals has grown.
  const taken t = take_given(f, e, nullptr, value, why);
  if (t == taken::refused) refuse_entry(refused, f.name, false, why);
  return t == taken::value;
}

}  // namespace

// Checks the mix of entries first, then reads each field of the corner's kind, then the rules that
// span two values. Refused fields are gathered over the whole loop, so the user sees them
// together; true is returned only when nothing was refused.
bool read_corner(const entries& e, corner_entries& out, refusals& refused) {
  out = corner_entries{};
  // A crown corner skips the thickness field, so its boards keep these equal thicknesses.
  out.boards.thickness[0] = out.boards.thickness[1] = 1;
  if (const char* mistake = mixed(e)) {
    refuse_entry(refused, "corner", true, said(nullptr, "%s", mistake));
    return false;
  }
  // The drop need not be asked for: mixed has already refused a drop without a projection.
  out.is_crown = gives(e, "crown") || gives(e, "projection");
  const field_group group = out.is_crown ? field_group::crown : field_group::forms;
  // The caller's list may already hold refusals, so this call judges itself by growth from here,
  // not by the count being zero.
  const int before = refused.count;
  for (int i = 0; i < corner_field::count; ++i) {
    const auto name = static_cast<corner_field::name>(i);
    const field& f = field_of(name);
    // Skips the fields of the other kind of corner, so that their fallbacks are not stored and, of
    // the two fields named "angle", only the right one reads the entry.
    if (f.group != group && f.group != field_group::both) continue;
    entry_value value{};
    message why{};
    if (take_field(e, name, value, refused)) {
      // The fallback goes through the same parser as typed text, and only while nothing has been
      // refused: take_field also returns false for a refused entry, which must not be quietly
      // replaced by the default.
      store(name, value, out);
    } else if (refused.count == before && f.fallback != nullptr &&
               take_entry(f, f.fallback, nullptr, value, why)) {
      store(name, value, out);
      // Undoes the flag that store has just set, which leaves saw_makes_crown free to choose the
      // side the saw tilts to.
      if (name == corner_field::bevel) out.bevel_given = false;
    }
  }
  if (refused.count > before) return false;
  const double a = out.boards.thickness[0], b = out.boards.thickness[1];
  // Tested both ways round, since either board may be the thicker; multiplying avoids a division.
  if (!out.is_crown && (a > most_thickness_ratio * b || b > most_thickness_ratio * a)) {
    refuse_entry(refused, "thickness", false,
                 said(field_of(corner_field::thickness).label, "at most %g times apart, not %s,%s",
                      most_thickness_ratio, measure(a, 6).text, measure(b, 6).text));
    return false;
  }
  // The loop has already accepted both lengths, but store kept neither, so they are taken again
  // here. The result replaces the spring angle's fallback of 38, stored in the loop because no
  // spring angle was entered.
  if (gives(e, "projection")) {
    entry_value projection{}, drop{};
    take_field(e, corner_field::projection, projection, refused);
    take_field(e, corner_field::drop, drop, refused);
    out.molding.spring = spring_angle(projection.numbers[0], drop.numbers[0]);
    // Two lengths that are each above 0 can still give an angle too near the wall or the ceiling,
    // which the fields' own limits cannot catch. The message quotes the entries as they were
    // typed.
    if (!spring_taken(out.molding.spring)) {
      refuse_entry(
          refused, "corner", true,
          said("Projection and drop", "%s and %s give no spring angle above %g and below %g",
               quoted_entry(last_text_of(e, "projection")).text,
               quoted_entry(last_text_of(e, "drop")).text, least_spring, most_spring));
      return false;
    }
  }
  return true;
}

message corner_fault_text(corner_fault fault) {
  switch (fault) {
    case corner_fault::measures:
      return said(nullptr,
                  "The slopes must be finite, the thicknesses above 0 and at most %g times apart, "
                  "a spring angle above %g and below %g degrees",
                  most_thickness_ratio, least_spring, most_spring);
    case corner_fault::plan_angle:
      return said(nullptr,
                  "The plan angle must be above 0 and below %g degrees: there is no corner",
                  full_turn);
    case corner_fault::faces_apart:
      return said(nullptr, "The outside faces lie in one plane and face apart: there is no joint");
    case corner_fault::along_an_edge:
      return said(nullptr,
                  "The outside faces meet along a board's bottom edge, and every cut would run "
                  "along that board: there is no joint");
    // Not a fault, so it leaves the switch for the line at the end. With no default case, a
    // compiler can warn when a new fault lacks its text.
    case corner_fault::none: break;
  }
  return said(nullptr, "The corner has a joint");
}

namespace {

/// A cut as printed: to `decimals` decimals, never "-0"; "-180.000000" at most.
struct cut_text {
  // The longest text named above takes 11 characters and its end mark; more decimals or wider
  // angles must still fit in 16.
  char text[16];
};

cut_text cut(double degrees, int decimals) {
  cut_text shown;
  std::snprintf(shown.text, sizeof shown.text, "%.*f", decimals, shown_setting(degrees, decimals));
  return shown;
}

/// Whether a cut prints as `value`, give or take its sign: a square gauge, an upright blade.
bool prints_as(double degrees, int decimals, double value) {
  // Reads the printed text back rather than testing the angle itself, so that the words beside a
  // number match its digits. A tilt of 0.00003 counts as 0 at 4 decimals ("0.0000") but not at 5.
  const double shown = std::strtod(cut(degrees, decimals).text, nullptr);
  return shown == value || shown == -value;
}

}  // namespace

// At a square gauge setting neither edge is preferred. 89.99996 prints as 90.0000 at 4 decimals
// and gives "either"; at 5 decimals it stays below 90 and its positive sign gives "top".
const char* edge_on_gauge(const board_cut& c, int decimals) {
  if (prints_as(c.miter_gauge, decimals, upright)) return "either";
  return c.miter_gauge > 0 ? "top" : "bottom";
}

// Goes by whether tilt and gauge angle have the same sign, with the answer reversed for a butted
// joint. A tilt of 10 with a gauge angle of 60 gives "outside" mitered and "inside" butted;
// turning the sign of one of them swaps the two answers.
const char* longer_face(const board_cut& c, int decimals, bool mitered) {
  if (prints_as(c.tilt, decimals, 0)) return "either";
  const bool own = (c.tilt > 0) == (c.miter_gauge > 0);
  return own == mitered ? "outside" : "inside";
}

namespace {

// Index 0 is board A and 1 is board B, as in the slope, thickness and joint.board arrays.
constexpr const char* board_names[2] = {"A", "B"};
constexpr const char* board_labels[2] = {"Board A", "Board B"};

constexpr char no_butted_joint[] =
    "Butted corner: none, for the outside faces lie in one plane and its cuts would\n"
    "run along the boards";

// The unrounded angle goes into the row beside its rounded text.
row setting_row(const char* key, const char* label, double degrees, int decimals) {
  return make_row(key, label, "deg", degrees, everywhere, "%s", cut(degrees, decimals).text);
}

// Printed with most_corner_decimals rather than the decimals asked for, as it repeats an input.
// The label is empty because the text writers pass over rows not marked for text.
row measure_row(const char* key, double value) {
  return make_row(key, "", "", value, in_csv, "%s", measure(value, most_corner_decimals).text);
}

// NAN stands for the number, as a word has none.
row word_row(const char* key, const char* label, const char* unit, unsigned use, const char* word) {
  return make_row(key, label, unit, NAN, use, "%s", word);
}

/// A corner's measures as its rows show them, each worked out once.
struct corner_measures {
  row slope[2];
  row plan_angle;
};

// Fills one joint's table in two steps: seven rows that hold for any saw, then the rows of the
// given saw from index 7 on. Cells are gathered by board first and added by row last, because
// add_row wants A and B side by side. sides is 0 where there is no regular ring to speak of.
void add_joint(results& r, const char* name, const char* caption, const corner_measures& m,
               const joint_cuts& joint, int decimals, bool mitered, const named_machine* saw,
               int sides, double slope) {
  row_table& t = add_table(r, "joint", name, caption);
  add_columns(t, "board", board_names, board_labels);
  if (!joint.made) {
    // The table stays in the results with its note and no rows, and write_joint_text prints the
    // note in its place.
    t.note = no_butted_joint;
    return;
  }
  // Seven fixed rows and room for six from the saw; saw_cells has the same six, so the two sizes
  // must change together.
  row cells[7 + 6][2];
  int rows = 7;
  for (int board = 0; board < 2; ++board) {
    const board_cut& b = joint.board[board];
    cells[0][board] = m.slope[board];
    cells[1][board] = m.plan_angle;
    cells[2][board] = setting_row("miter_gauge", "Miter gauge angle", b.miter_gauge, decimals);
    cells[3][board] = setting_row("miter_gauge_from_square", "Miter gauge angle from square",
                                  from_square(b.miter_gauge), decimals);
    cells[4][board] = setting_row("tilt", "Blade tilt", b.tilt, decimals);
    cells[5][board] = word_row("edge_on_gauge", "Edge against the gauge", "", in_words,
                               edge_on_gauge(b, decimals));
    cells[6][board] = word_row("longer_face", "Face that comes out the longer", "", in_words,
                               longer_face(b, decimals, mitered));
  }
  if (saw != nullptr) {
    placed_cut placed[2];
    row saw_cells[2][6];
    for (int board = 0; board < 2; ++board) {
      placed[board] = place_board_cut(joint.board[board], saw->saw);
      // rows ends with board B's count, so the pairing below needs both boards to get the same saw
      // rows in the same order.
      rows = 7 + add_saw_rows(saw_cells[board], placed[board], saw->saw, true, decimals);
    }
    for (int k = 7; k < rows; ++k)
      for (int board = 0; board < 2; ++board) cells[k][board] = saw_cells[board][k - 7];
    // What the rounding leaves: a mitered joint takes both boards' errors, a butted one the
    // error of the board that butts; round a regular form's ring, the last joint N times over.
    const double joint_off = mitered ? placed[0].cut_off + placed[1].cut_off
                                     : std::fmax(placed[0].cut_off, placed[1].cut_off);
    // A joint needs both boards held; one that the saw cannot hold spoils it.
    const bool made = placed[0].how != holding::none && placed[1].how != holding::none;
    // A ring of boards too near flat to stand on a bench butted has no last joint to speak of.
    const double ring = made && sides > 0
                            ? ring_opening(as_set(joint.board[0], placed[0]), sides, slope, mitered)
                            : NAN;
    // One of three notes is added: the first board the saw cannot hold, or the joint's opening
    // with the ring's, or the joint's opening alone. A NAN ring means there is none to report.
    // With boards off by 0.03 and 0.05, a mitered joint is said to open 0.08 and a butted one
    // 0.05.
    if (!made) {
      const int board = placed[0].how == holding::none ? 0 : 1;
      add_note(r, "%s corner: none on this saw\n%s", mitered ? "Mitered" : "Butted",
               needs_line(board_labels[board], placed[board], saw->saw).text);
    } else if (!std::isnan(ring))
      add_note(r, "As set, a %s joint opens %.2f deg, the last of %d round the ring %.2f deg",
               mitered ? "mitered" : "butted", joint_off, sides, ring);
    else
      add_note(r, "As set, the %s joint opens up to %.2f deg", mitered ? "mitered" : "butted",
               joint_off);
  }
  // The rows are added even when the saw cannot make the joint, so the settings still show above
  // the note that says why.
  for (int k = 0; k < rows; ++k) add_row(t, cells[k][0], cells[k][1]);
}

}  // namespace

void corner_results(const corner& c, const corner_cuts& cuts, int decimals,
                    const named_machine* saw, int sides, results& r) {
  // Clears what an earlier call left, which the appends below would otherwise add to.
  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  // A ring only where the form is regular: its boards alike.
  if (c.slope[0] != c.slope[1] || c.thickness[0] != c.thickness[1]) sides = 0;
  append_text(r.measures, sizeof r.measures, "Plan angle = %s deg\n",
              measure(c.plan_angle, most_corner_decimals).text);
  for (int board = 0; board < 2; ++board)
    append_text(r.measures, sizeof r.measures, "Board %s: slope %s deg, thickness %s\n",
                board_names[board], measure(c.slope[board], most_corner_decimals).text,
                measure(c.thickness[board], most_corner_decimals).text);
  // Built once and shared by both tables, so that mitered and butted rows repeat the same
  // measures.
  const corner_measures m{{measure_row("slope", c.slope[0]), measure_row("slope", c.slope[1])},
                          measure_row("plan_angle", c.plan_angle)};
  // Board A's slope can stand for the whole ring, since sides was set to 0 above where the boards
  // differ.
  add_joint(r, "mitered", "Mitered corner", m, cuts.mitered, decimals, true, saw, sides,
            c.slope[0]);
  add_joint(r, "butted", "Butted corner, whichever runs past", m, cuts.butted, decimals, false, saw,
            sides, c.slope[0]);
}

namespace {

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
  // A miter of 0.00002 to the left prints as 0.0000 at 4 decimals, and then no "left" follows it.
  return prints_as(degrees, decimals, 0) ? "" : side_name(side);
}

const char* edge_name(crown_edge edge) { return edge == crown_edge::ceiling ? "ceiling" : "wall"; }

// Below 180 is an inside corner, above it an outside one: 90 gives "inside", 270 "outside", and
// exactly 180 "straight".
const char* corner_name(double wall_angle) {
  return wall_angle < half_turn ? "inside" : wall_angle > half_turn ? "outside" : "straight";
}

row sided_row(const char* key, const char* label, const char* side_key, unsigned use,
              double degrees, saw_side side, int decimals) {
  row r = make_row(key, label, "", degrees, use, "%s", cut(degrees, decimals).text);
  // The key marks the aside as a side: crown_text prints it bare after the number, while an aside
  // without a key goes in parentheses.
  r.aside_key = side_key;
  std::snprintf(r.aside, sizeof r.aside, "%s", shown_side(degrees, side, decimals));
  return r;
}

// Indexed by left_piece and right_piece, with the left piece in column 0.
constexpr const char* piece_names[2] = {"left", "right"};
constexpr const char* piece_labels[2] = {"Left piece", "Right piece"};

/// Whether saw `m` reaches both pieces of a method.
bool reaches(const crown_cut (&pieces)[2], holding how, const machine& m) {
  // One piece alone makes no corner, so a method counts only if the saw holds both pieces that
  // way.
  return place_crown_cut(pieces[left_piece], how, m).how != holding::none &&
         place_crown_cut(pieces[right_piece], how, m).how != holding::none;
}

void add_method(results& r, const char* name, const char* caption, const crown& c,
                const crown_cut (&pieces)[2], int decimals, bool flat, const named_machine* saw) {
  const holding how = flat ? holding::flat : holding::nested;
  // The whole table is left out, not just its saw rows. The nested table can therefore come first,
  // which write_crown allows for.
  if (saw != nullptr && !reaches(pieces, how, saw->saw)) return;  // a method the saw cannot
  row_table& t = add_table(r, "method", name, caption);
  add_columns(t, "piece", piece_names, piece_labels);
  // The nested cut's bevel (0) and fence edge (the wall's) are in its heading, not its rows.
  const unsigned flat_only = flat ? everywhere : in_csv | in_page;
  row cells[6 + 6][2];
  int rows = 6;
  for (int piece = left_piece; piece <= right_piece; ++piece) {
    const crown_cut& k = pieces[piece];
    cells[0][piece] = word_row("corner", "", "", in_csv, corner_name(c.wall_angle));
    cells[1][piece] = measure_row("spring", c.spring);
    cells[2][piece] = sided_row("miter", "Miter from square", "miter_side", everywhere, k.miter,
                                k.miter_side, decimals);
    cells[3][piece] = sided_row("bevel", "Bevel from vertical", "bevel_side", flat_only, k.bevel,
                                k.bevel_side, decimals);
    cells[4][piece] =
        word_row("fence_edge", "Against the fence", "edge", flat_only, edge_name(k.fence_edge));
    cells[5][piece] = word_row("kept_side", "Keep", "side", everywhere, side_name(k.kept_side));
    if (saw != nullptr) {
      // The method stands in the table's own column: the saw's rows but for how it is held.
      row saw_cells[6];
      const int added =
          add_saw_rows(saw_cells, place_crown_cut(k, how, saw->saw), saw->saw, false, decimals);
      // Skips the first saw row, which says how the piece is held. Four rows added go from
      // saw_cells 1 to 3 into cells 6 to 8, and rows becomes 6 + 4 - 1 = 9.
      for (int i = 1; i < added; ++i) cells[6 + i - 1][piece] = saw_cells[i];
      rows = 6 + added - 1;
    }
  }
  for (int k = 0; k < rows; ++k) add_row(t, cells[k][0], cells[k][1]);
}

}  // namespace

void crown_results(const crown& c, const crown_cuts& cuts, int decimals, const named_machine* saw,
                   results& r) {
  r = results{};
  if (saw != nullptr) std::snprintf(r.saw, sizeof r.saw, "%s", line_for(*saw).text);
  append_text(r.measures, sizeof r.measures, "Spring angle = %s deg from the wall\n",
              measure(c.spring, most_corner_decimals).text);
  append_text(r.measures, sizeof r.measures, "Wall corner = %s deg, %s\n",
              measure(c.wall_angle, most_corner_decimals).text, corner_name(c.wall_angle));
  append_text(r.measures, sizeof r.measures, "The blade tilts %s\n",
              c.bevel_right ? "right" : "left");
  // Flat goes before nested; the text then names the pieces in the flat table's heading and need
  // not repeat them.
  add_method(r, "flat", "Flat, back on the table", c, cuts.flat, decimals, true, saw);
  add_method(r, "nested",
             "Nested, upside down and backwards: the wall edge against the fence, the\n"
             "ceiling edge on the table, the blade upright",
             c, cuts.nested, decimals, false, saw);
}

// True as soon as one joint, mitered or butted, has both boards held by the saw. why is written
// only when the answer is false.
bool saw_makes_corner(const corner_cuts& cuts, const machine& m, message& why) {
  for (const joint_cuts* joint : {&cuts.mitered, &cuts.butted}) {
    if (!joint->made) continue;
    bool both = true;
    for (const board_cut& b : joint->board)
      both = both && place_board_cut(b, m).how != holding::none;
    if (both) return true;
  }
  // No joint passed, so the message names the first mitered board that the saw cannot hold, with
  // what it needs.
  for (int board = 0; board < 2; ++board) {
    const placed_cut p = place_board_cut(cuts.mitered.board[board], m);
    if (p.how == holding::none) {
      why = needs_line(board == 0 ? "Board A, mitered" : "Board B, mitered", p, m);
      return false;
    }
  }
  why = needs_line("Board A, butted", place_board_cut(cuts.butted.board[0], m), m);
  return false;
}

// May change c: where no bevel was given it sets bevel_right, so callers should work out the cuts
// they show after this call.
bool saw_makes_crown(crown& c, bool bevel_given, const machine& m, message& why) {
  // The bevel the way the saw tilts it, where it reaches the flat cut's that way; the flat
  // cut's bevel is alike either way, only mirrored.
  if (!bevel_given) {
    // Either piece's bevel with the present bevel_right will do, as only its size matters in
    // asking which way the saw tilts that far.
    const double bevel = crown_angles(c).flat[left_piece].bevel;
    c.bevel_right = tilt_side(m, bevel) == saw_side::right;
  }
  // Worked out again, because the sides of the cuts depend on the bevel_right that may just have
  // changed.
  const crown_cuts cuts = crown_angles(c);
  // Either method is enough, flat or nested; add_method later drops the one that is out of reach.
  if (reaches(cuts.flat, holding::flat, m) || reaches(cuts.nested, holding::nested, m)) return true;
  if (m.kind != machine_kind::miter_saw) {
    why = said(nullptr, "Crown molding is cut on a compound miter saw; this saw is a table saw");
    return false;
  }
  // The refusal speaks of the flat cut alone, though the nested one has failed too.
  for (int piece = left_piece; piece <= right_piece; ++piece) {
    const placed_cut p = place_crown_cut(cuts.flat[piece], holding::flat, m);
    if (p.how == holding::none) {
      why =
          needs_line(piece == left_piece ? "The left piece, flat" : "The right piece, flat", p, m);
      return false;
    }
  }
  // The loop has returned by now: had both flat pieces been held, the test of the two methods
  // above would have answered true.
  return false;
}

namespace {

/// A cell as the text shows it: its text, and its aside in parentheses.
struct cell_text {
  char text[2 * shown_size + 8];
};

cell_text shown_cell(const row& r) {
  cell_text shown;
  // An aside with a key is left out here. Without one, "22.5 right" with the aside "stop" gives
  // "22.5 right (stop)", and an empty text gives "(stop)" with no leading blank.
  if (*r.aside == '\0' || r.aside_key != nullptr)
    std::snprintf(shown.text, sizeof shown.text, "%s", r.text);
  else
    std::snprintf(shown.text, sizeof shown.text, "%s%s(%s)", r.text, *r.text ? " " : "", r.aside);
  return shown;
}

/// The width of the joints' columns: a saw's cells ("fence at 38.1234", "22.5 right (stop)")
/// take wider ones, alike in every table and each at least a blank wider than its longest cell.
int joint_column(const results& r) {
  // Without a saw the cells are bare settings and short words, so a fixed width does.
  if (*r.saw == '\0') return 11;
  // The least width with a saw. A longest cell of "fence at 38.1234", 16 characters, widens every
  // joint column to 17.
  int column = 16;
  for (int i = 0; i < r.table_count; ++i)
    for (int k = 0; k < r.tables[i].rows; ++k)
      for (const row& cell : r.tables[i].cells[k])
        if ((cell.use & in_text) != 0)
          column = std::max(column, static_cast<int>(std::strlen(shown_cell(cell).text)) + 1);
  return column;
}

void write_joint_text(std::FILE* out, const row_table& t, int column) {
  constexpr int label = 36;
  if (t.note != nullptr) {
    std::fprintf(out, "\n%s\n", t.note);
    return;
  }
  std::fprintf(out, "\n%-*s%*s%*s\n", label, t.caption, column, t.column_labels[0], column,
               t.column_labels[1]);
  for (int k = 0; k < t.rows; ++k) {
    // Both cells of a row share its label, unit and use, so the left one decides for the pair and
    // the unit is printed once, after the right one.
    const row &a = t.cells[k][0], &b = t.cells[k][1];
    if ((a.use & in_text) == 0) continue;
    std::fprintf(out, "%-*s%*s%*s%s%s\n", label, a.label, column, shown_cell(a).text, column,
                 shown_cell(b).text, *a.unit ? " " : "", a.unit);
  }
}

/// A cell of a crown table as the text shows it: "31.6190 right", "ceiling edge", "0.0000".
struct crown_cell {
  char text[2 * shown_size + 8];
};

crown_cell crown_text(const row& r) {
  crown_cell shown;
  // A side stands after its cut; any other aside (a dial's stop) in parentheses.
  const bool side = r.aside_key != nullptr;
  // Builds text, aside and unit with blanks only between parts that are there: "31.6190" and the
  // side "right" give "31.6190 right", "ceiling" with the unit "edge" gives "ceiling edge", and a
  // keyless "stop" after "31.60 right" gives "31.60 right (stop)".
  std::snprintf(shown.text, sizeof shown.text, "%s%s%s%s%s%s%s", r.text,
                *r.aside && *r.text ? " " : "", side || !*r.aside ? "" : "(", r.aside,
                side || !*r.aside ? "" : ")", *r.unit ? " " : "", r.unit);
  return shown;
}

/// The saw's line before the title, and the notes after the tables.
void write_saw(std::FILE* out, const results& r) {
  if (*r.saw != '\0') std::fprintf(out, "%s\n\n", r.saw);
}

void write_notes(std::FILE* out, const results& r) {
  for (int i = 0; i < r.note_count; ++i) std::fprintf(out, "\n%s\n", r.notes[i]);
}

void write_method_text(std::FILE* out, const row_table& t, bool heading_row, bool first) {
  // The left piece's column at least a blank wider than its longest cell ("31.60 right (stop)").
  constexpr int label = 30;
  // Only the left piece is measured, since the right one ends the line and needs no padding. The
  // 18 characters of "31.60 right (stop)" widen the column to 19.
  int column = 18;
  for (int k = 0; k < t.rows; ++k)
    if ((t.cells[k][0].use & in_text) != 0)
      column = std::max(column, static_cast<int>(std::strlen(crown_text(t.cells[k][0]).text)) + 1);
  const auto line = [out, column](const char* name, const char* left, const char* right) {
    std::fprintf(out, "%-*s%-*s%s\n", label, name, column, left, right);
  };
  std::fputc('\n', out);
  // A one-line caption shares its line with the piece names. The nested caption runs over two
  // lines, so it stands alone, and the names follow on their own line only when no table came
  // before.
  if (heading_row) {
    line(t.caption, t.column_labels[0], t.column_labels[1]);
  } else {
    std::fprintf(out, "%s\n", t.caption);
    if (first) line("", t.column_labels[0], t.column_labels[1]);  // no flat table names them
  }
  for (int k = 0; k < t.rows; ++k) {
    const row &a = t.cells[k][0], &b = t.cells[k][1];
    if ((a.use & in_text) != 0) line(a.label, crown_text(a).text, crown_text(b).text);
  }
}

}  // namespace

void write_corner(std::FILE* out, const results& r, corner_format format) {
  // The CSV holds neither title, measures nor notes from here; write_csv gets the results whole,
  // with the name of the column that tells the tables apart.
  if (format == corner_format::csv) return write_csv(out, r, "joint");
  write_saw(out, r);
  std::fputs("TABLE SAW SETTINGS FOR ONE CORNER OF TWO BOARDS\n\n", out);
  std::fputs(r.measures, out);
  // Measured over all the tables before any is written, so that mitered and butted columns line
  // up.
  const int column = joint_column(r);
  for (int i = 0; i < r.table_count; ++i) write_joint_text(out, r.tables[i], column);
  write_notes(out, r);
}

void write_crown(std::FILE* out, const results& r, corner_format format) {
  if (format == corner_format::csv) return write_csv(out, r, "method");
  write_saw(out, r);
  std::fputs("CROWN MOLDING ON A COMPOUND MITER SAW\n\n", out);
  std::fputs(r.measures, out);
  // The flat table is known by its name, not its place, because add_method may have left it out; i
  // == 0 then lets the nested table name the pieces itself.
  for (int i = 0; i < r.table_count; ++i)
    write_method_text(out, r.tables[i], std::strcmp(r.tables[i].name, "flat") == 0, i == 0);
  write_notes(out, r);
}
