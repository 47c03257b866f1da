// Segmented turning on the one front: sawrings' fields, one ring read from entries or a vessel
// from a ring file or a profile, each ring's cuts and the strips for each wood as rows, and the
// text, CSV and SVG pages written from them.
#ifndef FRONT_RINGS_H
#define FRONT_RINGS_H

#include <cstddef>
#include <cstdio>

#include "front/field.h"
#include "front/rows.h"
#include "saw/lengths.h"
#include "saw/rings.h"

/// The fields of the rings, by their place in rings_fields.
namespace rings_field {
enum name {
  units,
  segments,
  outer,
  inner,
  thickness,
  allowance,
  kerf,
  tilt,
  wood,
  format,
  templates,
  page,
};
constexpr int count = page + 1;
/// The fields of one ring's own, which a ring file gives each of its rings instead.
constexpr name ring_own[] = {segments, outer, inner, thickness, tilt, wood};
}  // namespace rings_field

extern const field rings_fields[rings_field::count];

/// The file of rings that a command names as its operand, beside its options.
extern const field ring_file_field;

enum class rings_format { text, csv, svg };

/// Room for the woods of a ring as given: "walnut/maple", a name for each segment at most.
constexpr std::size_t wood_text_size = 240;

/// What the entries ask for: one ring, the measures that every ring of a file takes, and what to
/// write.
struct rings_entries {
  const length_unit* unit;
  bool unit_given;            ///< named, not the default: a file's own units must agree with it
  bool ring_given;            ///< one of the ring's own fields named (rings_field::ring_own)
  ring_measures ring;         ///< with the allowance and kerf that every ring takes
  char wood[wood_text_size];  ///< the ring's woods as given, or ""
  rings_format format;
  bool templates;
  int page;  ///< of the templates, from 1
};

/// Reads the entries, each field's default where it is not given: true, or false with what was
/// refused.
bool read_rings(const entries& given, rings_entries& out, refusals& refused);

/// The rings a vessel takes, and the woods.
constexpr int most_rings = 100;
constexpr int most_woods = 12;
constexpr std::size_t wood_name_size = 32;  ///< a wood's name, 31 bytes at most, and its end

/// A ring of a vessel: its measures, where it came from, its woods and its cuts.
struct vessel_ring {
  ring_measures measures;
  unsigned line;       ///< its line in a ring file; 0 for one ring or a profile's
  double bottom, top;  ///< its heights, from the vessel's bottom
  /// The woods round the ring, segment by segment from the first, repeated: places in the
  /// vessel's woods. None: no wood named.
  unsigned char pattern[most_segments];
  int pattern_count;
  ring_cut cut;  ///< worked out by work_out_vessel
};

/// A vessel: its rings from the bottom up, all in one unit.
struct vessel {
  const length_unit* unit;
  char name[256];  ///< the file's as named, or "" for one ring of the entries
  bool profile;    ///< from a profile, whose outlines are drawn
  outline outside, inside;
  int ring_count;
  vessel_ring rings[most_rings];
  char woods[most_woods][wood_name_size];
  int wood_count;
};

/// Room for a refusal of a vessel: the file's name, its line, the ring and the words.
constexpr std::size_t vessel_message_size = message_size + 300;

/// Why a vessel is refused: the exit status (2: the entries or the file do not read; 1: a ring
/// that cannot be made), and the line that says so, "FILE:LINE: ..." for a file.
struct vessel_refusal {
  int status;
  char text[vessel_message_size];
};

/// The one ring of the entries as a vessel.
bool vessel_of_entries(const rings_entries& e, vessel& out, vessel_refusal& why);

/// The largest ring file read: a vessel of a hundred rings takes a few kilobytes.
constexpr std::size_t most_ring_file_bytes = 64 * 1024;

/// A ring file's text, one byte more than the largest file read, so that a larger one is seen as
/// such.
struct ring_file_text {
  char data[most_ring_file_bytes + 1];
  std::size_t size;
};

/// Reads the file at `path` ("-": standard input) into `out`: true, or false with why (status 2).
bool load_ring_file(const char* path, ring_file_text& out, vessel_refusal& why);

/// The unit that a ring file's or a profile's units line names, or nullptr where it has none:
/// true, or false with why its units line does not read. Its lengths are in that unit, and so
/// are the entries that every ring takes (the allowance, the kerf): a front end reads them in
/// it, giving it as the entries' units where they name none.
bool ring_text_unit(const char* text, std::size_t size, const char* name, const length_unit*& unit,
                    vessel_refusal& why);

/// Reads a ring file or a profile, named `name` in its refusals, in the entries' unit (which
/// must be its own, where it names one), with the entries' allowance and kerf.
bool read_ring_text(const char* text, std::size_t size, const char* name, const rings_entries& e,
                    vessel& out, vessel_refusal& why);

/// Works out each ring's cuts: true, or false with the first ring that cannot be made and what
/// to change (status 1), or a strip too long for its unit.
bool work_out_vessel(vessel& v, vessel_refusal& why);

/// The woods of ring `index` in turn, as a ring file gives them: "walnut/maple", or "" for none.
struct woods_text {
  char text[wood_text_size];
};

woods_text ring_woods(const vessel& v, int index);

/// The measures every ring takes, as rows: the units, the allowance and the kerf.
void vessel_results(const vessel& v, results& out);

/// Ring `index` of a vessel worked out, as rows: its measures, its cuts and sizes, and for
/// woods in turn the strip of each.
void ring_results(const vessel& v, int index, results& out);

/// The strips a vessel takes of each wood and thickness, added up over its rings: their length,
/// the widest, and the board they take (board feet in inches, square metres otherwise).
struct strip_total {
  int wood;  ///< a place in the vessel's woods, or -1 for none named
  double thickness;
  double length;
  double widest;
  double area;  ///< length by width, added up, in the unit squared
};

struct vessel_totals {
  static constexpr int most = most_rings * most_woods;
  strip_total list[most];
  int count;
};

/// Adds up the strips of a vessel worked out.
void totals_of(const vessel& v, vessel_totals& out);

/// The totals from `from` on as rows, a table for each, as many as one results holds; returns
/// how many it took.
int totals_results(const vessel& v, const vessel_totals& t, int from, results& out);

/// The text's sentence over a vessel's totals.
extern const char totals_heading[];

/// The text's last words: how a ring's segments come from its strip and go together, its lines
/// ended by line ends but the last.
extern const char cutting_note[];

/// Writes a vessel worked out as sawrings prints it: text, or CSV of a row for each ring.
void write_rings(std::FILE* out, const vessel& v, rings_format format);

/// Whether the vessel's SVG page holds its rings; false with the line that says what fits.
bool svg_vessel_fits(const vessel& v, message& why);

/// The SVG page of a vessel worked out: its rings over its outline, side on, and each one's plan.
void write_svg_vessel(std::FILE* out, const vessel& v);

/// The pages that the templates of a vessel's segments take at true size; 0 with `why` saying
/// which segment no page holds.
int template_pages(const vessel& v, message& why);

/// Template page `page` (from 1): each ring's segment at true size with its miter lines, its
/// ring and its lengths, and a ruler to check the printer's scale.
void write_svg_templates(std::FILE* out, const vessel& v, int page);

#endif  // FRONT_RINGS_H
