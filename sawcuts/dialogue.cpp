#include "sawcuts/dialogue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "command/command.h"
#include "saw/settings_text.h"
#include "sawcuts/cut_list.h"
#include "vio/vio.h"

namespace {

/// A length to the thousandth of its unit, with vio's fewest decimals and separators, then
/// the unit (which is never part of the format: its letters would name another kind), and in
/// inches the nearest 1/64 as well.
void print_length(const char* label, double length, const char* units) {
  const double rounded = std::round(length * 1000) / 1000;
  vio::vpr(label, rounded, "lf");
  std::printf(" %s", units);
  char fraction[64];
  if (is_inches(units) && to_sixty_fourths(length, fraction) != nullptr)
    std::printf(" (%s)", fraction);
  std::putchar('\n');
}

/// For a tilt past 45 degrees, which most saws do not reach: the settings that cut the same
/// plane with the board standing on its edge against a tall fence. A rip along the board's
/// edge takes no miter gauge.
void print_on_edge(const char* what, double miter_gauge, double tilt, bool rip) {
  if (!(tilt > 45)) return;
  const gauge_and_tilt edge = on_edge(miter_gauge, tilt);
  std::printf("%s is past 45 deg: stand the board on its edge, face against\n", what);
  std::printf("a tall %s: blade tilt %.*lf deg", rip ? "rip fence" : "fence on the miter gauge",
              setting_decimals, shown_setting(edge.tilt, setting_decimals));
  if (rip)
    std::putchar('\n');
  else
    std::printf(", miter gauge %.*lf deg\n", setting_decimals,
                shown_setting(edge.miter_gauge, setting_decimals));
}

/// Says why there is no cut list, when `fault` is a reason.
bool refused(std::FILE* errors, const char* fault) {
  if (fault == nullptr) return false;
  std::fprintf(errors, "sawcuts: %s\n", fault);
  return true;
}

}  // namespace

int cut_list_dialogue(std::FILE* errors) {
  constexpr command::program sawcuts{"sawcuts", nullptr};
  std::puts("SAW CUTS FOR POLYGONAL FORMS\n");

  // Each answer is checked as soon as it is in, so that nobody is asked about a form that has
  // no cut list.
  char units[40] = "mm";
  form f{};
  char fault[200];
  vio::vin("Units", units, "s", 0, "");
  vio::vin("Number of sides", f.sides, "d", 6.0, "");
  if (command::input_failed(sawcuts, errors) || refused(errors, sides_fault(f.sides, fault)))
    return 1;
  vio::vin("Slope", f.slope, "lf", 80.0, "deg");
  if (command::input_failed(sawcuts, errors) || refused(errors, slope_fault(f.slope, fault)))
    return 1;
  vio::vin("Height", f.height, "lf", 300.0, units);
  vio::vin("Width across the flats at the bottom", f.bottom_flats, "lf", 250.0, units);
  vio::vin("Board thickness", f.thickness, "lf", 19.0, units);
  vio::vin("Saw kerf", f.kerf, "lf", 3.0, units);
  if (command::input_failed(sawcuts, errors) || refused(errors, measures_fault(f, units, fault)))
    return 1;

  const cut_list c = cut_list_for(f);
  std::putchar('\n');
  print_settings(c.settings);
  print_on_edge("Blade tilt (mitered)", c.settings.miter_gauge, c.settings.mitered_tilt, false);
  print_on_edge("Blade tilt (butted)", c.settings.miter_gauge, c.settings.butted_tilt, false);

  std::puts("\nEach board, for mitered corners:");
  print_length("Bottom edge (outside face)", c.bottom_edge, units);
  print_length("Top edge (outside face)", c.top_edge, units);
  print_length("Width along the slope", c.slope_width, units);
  print_length("Blank width", c.blank_width, units);
  print_setting("Edge bevel (top and bottom)", c.edge_bevel);
  // A rip along the board's edge: on edge its bevel is the slope itself.
  print_on_edge("Edge bevel", 0, c.edge_bevel, true);
  print_length("Width across the flats at the top", c.top_flats, units);

  std::printf("\nBoards = %d\n", f.sides);
  print_length("Plank length", c.plank_length, units);
  std::puts("(one plank as wide as the blank: the boards head to tail, each turned over from the");
  std::puts("one before, so that one cut makes the ends of two, and a kerf between each two)");

  return command::finish_output(sawcuts, "the cut list", errors);
}
