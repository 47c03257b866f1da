#include "sawcuts/dialogue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "command/command.h"
#include "saw/settings_text.h"
#include "sawcuts/answers.h"
#include "saw/cut_list.h"
#include "vio/vio.h"

namespace {

constexpr command::program sawcuts{"sawcuts", nullptr};

// An answer line: any answer a question takes is a few dozen characters; a longer one is
// refused, quoted up to a point.
constexpr std::size_t line_size = 128;

/// Asks one question through vio and hands over its answer; false when standard input could
/// not be read, after the line that says so.
bool ask(const char* name, const char* format, double default_value, const char* units,
         char (&line)[line_size], answer_line& answer, std::FILE* errors) {
  switch (vio::vline(name, format, default_value, units, line, sizeof line)) {
    case vio::answer::value:
    case vio::answer::no_value: answer = {line, false}; return true;
    // The end of the input answers every question left with its default, as in sawangles.
    case vio::answer::empty:
    case vio::answer::end_of_input: answer = {nullptr, false}; return true;
    case vio::answer::too_long: answer = {line, true}; return true;
    case vio::answer::read_error: break;
  }
  command::input_failed(sawcuts, errors);
  return false;
}

/// Says why there is no cut list, when `fault` is a reason.
bool refused(std::FILE* errors, const char* fault) {
  if (fault == nullptr) return false;
  std::fprintf(errors, "sawcuts: %s\n", fault);
  return true;
}

/// A length to the thousandth of its unit, with vio's fewest decimals and separators, then
/// the unit (which is never part of the format: its letters would name another kind), and in
/// inches the nearest 1/64 as well.
void print_length(const char* label, double length, const length_unit& unit) {
  const double rounded = std::round(length * 1000) / 1000;
  vio::vpr(label, rounded, "lf");
  std::printf(" %s", unit.name);
  char fraction[sixty_fourths_size];
  if (unit.fractions && sixty_fourths_text(length, fraction) != nullptr)
    std::printf(" (%s)", fraction);
  std::putchar('\n');
}

/// For a tilt of the ends past 45 degrees, which most saws do not reach: the settings that cut
/// the same plane with the board standing on its edge, the face that comes out the longer
/// against a tall fence on the miter gauge.
void print_ends_on_edge(const char* corners, double miter_gauge, double tilt, bool outside_longer) {
  if (!(tilt > 45)) return;
  const gauge_and_tilt edge = on_edge(miter_gauge, tilt);
  std::printf("Blade tilt (%s) is past 45 deg: stand the board on its edge, its %s\n", corners,
              outside_longer ? "outside" : "inside");
  std::puts("face against a tall fence on the miter gauge:");
  char label[64];
  std::snprintf(label, sizeof label, "Blade tilt (%s, on edge)", corners);
  print_setting(stdout, label, edge.tilt);
  std::snprintf(label, sizeof label, "Miter gauge angle (%s, on edge)", corners);
  print_setting(stdout, label, edge.miter_gauge);
}

/// The same for the edges' bevel: a rip along the board, which takes no miter gauge. The
/// bottom edge leaves the inside face the longer, the top edge the outside face.
void print_edges_on_edge(double bevel) {
  if (!(bevel > 45)) return;
  std::puts("Edge bevel is past 45 deg: stand the board on the edge to cut, against a tall");
  std::puts("rip fence with the inside face to it for the bottom edge, the outside face for");
  std::puts("the top, and the blade leaning away from the fence:");
  print_setting(stdout, "Edge bevel (on edge)", on_edge(0, bevel).tilt);
}

void print_boards(const char* heading, const corner_boards& boards, const length_unit& unit) {
  std::printf("\n%s\n", heading);
  if (!boards.fits) {
    std::puts("none: boards this thick leave these corners no length; take mitered corners");
    return;
  }
  print_length("Bottom edge (outside face)", boards.bottom_edge, unit);
  print_length("Top edge (outside face)", boards.top_edge, unit);
  print_length("Plank length", boards.plank_length, unit);
}

}  // namespace

void print_cut_list(const form& f, const cut_list& c, const length_unit& unit) {
  std::printf("\nUnits = %s\nNumber of sides = %d\n", unit.name, f.sides);
  print_setting(stdout, "Slope", f.slope);
  for (const length_question& q : length_questions)
    print_length(q.prompt, f.lengths.*q.field, unit);

  std::putchar('\n');
  print_settings(stdout, c.settings);
  print_ends_on_edge("mitered", c.settings.miter_gauge, c.settings.mitered_tilt,
                     c.mitered.outside_face_longer);
  // A butted tilt below 0 (three sides) leaves the outside face the longer: set without it.
  print_ends_on_edge("butted", c.settings.miter_gauge, std::fabs(c.settings.butted_tilt),
                     c.butted.outside_face_longer);

  std::printf("\nBoards = %d, each:\n", f.sides);
  print_length("Width along the slope", c.slope_width, unit);
  print_length("Blank width", c.blank_width, unit);
  print_setting(stdout, "Edge bevel (top and bottom)", c.edge_bevel);
  print_edges_on_edge(c.edge_bevel);
  print_length("Width across the flats at the top", c.top_flats, unit);

  print_boards("Mitered corners, the outside faces meeting:", c.mitered, unit);
  print_boards(
      "Butted corners, each board running past the next one, flush with its outside\n"
      "face, and butting against the inside face of the one before:",
      c.butted, unit);
  std::puts("\nCut the boards head to tail from one plank as wide as the blank: trim its end,");
  std::puts("then cut one board after another at the same settings, turning the plank over");
  std::puts("after each cut, so that one cut makes the ends of two boards. The plank length");
  std::puts("holds the boards and a kerf between each two, and nothing for the trim.");
}

int cut_list_dialogue(std::FILE* errors) {
  std::puts("SAW CUTS FOR POLYGONAL FORMS\n");

  // Each answer is judged as soon as it is in, so that nobody is asked about a form that has
  // no cut list.
  char line[line_size];
  answer_line answer{};
  char fault[fault_size];
  const length_unit* unit = nullptr;
  form f{};
  // The units are a text, which vio's prompt shows as it stands: the first unit's name until
  // an answer replaces it. A text keeps 39 characters of its line, so one that fills them was
  // cut; no unit is that long.
  char units[40];
  std::strcpy(units, length_units[0].name);
  if (vio::vin("Units", units, "s", 0, "") == vio::answer::read_error) {
    command::input_failed(sawcuts, errors);
    return command::cannot;
  }
  if (refused(errors, judge_units({units, std::strlen(units) == sizeof units - 1}, unit, fault)))
    return command::cannot;
  if (!ask("Number of sides", "d", default_sides, "", line, answer, errors)) return command::cannot;
  if (refused(errors, judge_sides(answer, default_sides, f.sides, fault))) return command::cannot;
  if (!ask("Slope from the horizontal", "lf", default_slope, "deg", line, answer, errors))
    return command::cannot;
  if (refused(errors, judge_slope(answer, default_slope, f.slope, fault))) return command::cannot;
  for (const length_question& q : length_questions) {
    if (!ask(q.prompt, "lf", unit->defaults.*q.field, unit->name, line, answer, errors))
      return command::cannot;
    if (refused(errors, judge_length(answer, q, *unit, f.lengths.*q.field, fault)))
      return command::cannot;
  }
  if (refused(errors, form_fault(f, *unit, fault))) return command::cannot;
  const cut_list c = cut_list_for(f);
  if (refused(errors, size_fault(c, *unit, fault))) return command::cannot;

  print_cut_list(f, c, *unit);
  return command::finish_output(sawcuts, "the cut list", errors);
}
