// The cut list on the one front: sawcuts' fields (its questions and the page's), the entries
// read into a form, and the list as rows, with its text written from them.
#ifndef FRONT_CUTS_H
#define FRONT_CUTS_H

#include <cstdio>
#include <string_view>

#include "front/field.h"
#include "front/rows.h"
#include "front/saw.h"
#include "saw/cut_list.h"
#include "saw/lengths.h"

/// The cut list's fields, in the order sawcuts asks them.
namespace cuts_field {
enum name { units, sides, slope, height, width, thickness, kerf };
constexpr int count = kerf + 1;
}  // namespace cuts_field

extern const field cuts_fields[cuts_field::count];

/// Stores the value of field `name` in the form, or for the units in `unit`.
void store_cuts_field(cuts_field::name name, const entry_value& value, form& f,
                      const length_unit*& unit);

/// The form's cut list as rows: the measures taken, the settings (with those that cut the same
/// plane on edge where a tilt is past the saw's reach), each board's sizes, and the boards for
/// mitered and for butted corners. With the user's saw, each corner's cuts as it makes them,
/// and what its dials' rounding leaves round the ring, in place of the settings on edge.
void cut_list_results(const form& f, const cut_list& c, const length_unit& unit,
                      const named_machine* saw, results& out);

/// Writes the cut list as sawcuts prints it, after its last answer.
void write_cut_list(std::FILE* out, const results& r);

// Any plan: a rectangle, or boards given one by one round a closed plan or along an open run,
// each with its own slope and thickness. The regular form above is the plan of N sides, the
// default; its text stays as it is, and its CSV is a plan's.

/// The plans sawcuts takes.
enum class plan_kind { regular, rectangle, sides };

/// A plan's fields beside the regular form's, by their place in plan_fields. A rectangle's
/// width, and a plan's slopes and thicknesses (lists, one for every board or one each), share
/// their names with the regular form's width, slope and thickness: the plan says which is read.
namespace plan_field {
enum name { plan, length, width, sides_lengths, corners, slope, thickness, open, format };
constexpr int count = format + 1;
}  // namespace plan_field

extern const field plan_fields[plan_field::count];

enum class cuts_format { text, csv };

/// What sawcuts' entries ask for: a regular form or a plan, in one unit, and the output.
struct cuts_entries {
  plan_kind kind;
  form regular;  ///< the regular form's measures
  plan shape;    ///< a rectangle's or a plan's of sides: its boards, height and kerf
  const length_unit* unit;
  cuts_format format;
};

/// The most fields one plan takes.
constexpr int most_plan_fields = 8;

/// The fields of plan `kind` in the order sawcuts asks them: units, the regular form's sides,
/// slope, height, width, thickness and kerf; a rectangle's units, length, width, slopes, height,
/// thicknesses and kerf; a plan of sides' units, lengths, corners, slopes, height, thicknesses
/// and kerf. The output's format is no measure: it is none of them. Returns their count.
int fields_of_plan(plan_kind kind, const field* (&fields)[most_plan_fields]);

/// Whether a plan takes field `f` only from the entries, never from a question or a default:
/// its own outline (a rectangle's length and width, the lengths and corners of a plan of sides).
bool given_only(plan_kind kind, const field& f);

/// The plan that the entries name (--plan: a number of sides, rectangle or sides; the regular
/// form by default) and, for the regular form, the number of sides it gives; false with the
/// refusal where --plan refuses, or where the entries mix the plans' options or leave out a
/// plan's outline (beside "form", together).
bool plan_named(const entries& given, cuts_entries& out, refusals& refused);

/// Takes `text` for field `f` of the plan named in `out` and stores it there; false with why,
/// in the field's words, where the field refuses it or a list does not fit the plan's boards.
bool take_plan_field(const field& f, std::string_view text, cuts_entries& out, message& why);

/// The text that field `f` is read from where the entries do not give it: its default.
default_text plan_default(const field& f, const cuts_entries& out);

/// Reads all the entries at once, as the page gives them (a field not given takes its default;
/// an empty entry is refused, never taken for the default; a list's items may come one by one,
/// take_given), then the plan as a whole (plan_list_fault, beside "form"): true, or false with
/// what was refused.
bool read_plan_cuts(const entries& given, cuts_entries& out, refusals& refused);

/// Why the entries' plan has no cut list, in one line, or nullptr: the regular form's
/// form_fault and size_fault, a plan's plan_fault and plan_size_fault.
const char* plan_list_fault(const cuts_entries& e, char (&text)[fault_size]);

/// The cut list of the entries' plan: plan_cut_list_for, or for the regular form
/// plan_of_regular.
plan_cut_list plan_list_of(const cuts_entries& e);

/// A plan's cut list as rows: `head` holds the measures, the notes and the saw's line; each
/// kind of board has three tables, "board" (its sizes, a column for each joint: mitered,
/// butted), then "mitered" and "butted" (a column for each end: the corner there and its
/// settings, with the user's saw its cuts on that saw); then a table for each plank.
struct plan_rows {
  results head;
  static constexpr int most_tables = 4 * most_plan_boards;
  row_table tables[most_tables];
  int table_count;
};

/// The list of plan `c` of the entries `e` as rows, the saw's rows where `saw` is given.
void plan_results(const cuts_entries& e, const plan_cut_list& c, const named_machine* saw,
                  plan_rows& out);

/// Writes a plan's list as sawcuts prints it: text after the title and the questions, or CSV,
/// a header and a line for each board and joint (board, joint, count, slope, thickness, bottom
/// and top edge, width along the slope, blank width, edge bevels, plank length, then each end's
/// corner and settings, left_ and right_).
void write_plan_cut_list(std::FILE* out, const plan_rows& r, cuts_format format);

#endif  // FRONT_CUTS_H
