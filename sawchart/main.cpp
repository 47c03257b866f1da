// sawchart: a printable chart of table-saw settings for polygonal forms, or of crown molding.
#include <cstdio>

#include "command/command.h"
#include "front/chart.h"
#include "front/on_saw.h"

namespace {

const char usage_text[] =
    "Usage: sawchart [OPTION]...\n"
    "Print a chart of table-saw settings for polygonal forms: the miter gauge angle and the\n"
    "blade tilts for mitered and for butted corners, by number of sides and slope.\n"
    "\n"
    "  --sides LIST           side counts, 3 or more: 4,6,8 or 4-10 or both (default 4-10)\n"
    "  --slopes FROM:TO:STEP  slopes in degrees from the horizontal (default 0:90:5)\n"
    "  --decimals N           decimals of each setting, 0 to 6 (default 2)\n"
    "  --from-square          the miter gauge angle from square (90 minus it), not from the\n"
    "                         blade\n"
    "  --crown LIST           a crown chart instead, for molding of these spring angles\n"
    "                         from the wall, above 0 and below 90: 38,45; the miter from\n"
    "                         square and the bevel from vertical, laid flat on a compound\n"
    "                         miter saw\n"
    "  --corners FROM:TO:STEP the crown chart's wall corners in degrees inside the room,\n"
    "                         above 0 and below 360 (default 60:180:5)\n"
    "  --saw SAW              mark each setting past this saw's reach: table-saw,\n"
    "                         miter-saw, or a saw file (default: SAWANGLES_SAW)\n"
    "  --format FORMAT        text, csv or svg (default text)\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n";

const command::program sawchart{"sawchart", usage_text};

}  // namespace

int main(int argc, char** argv) {
  entries given{};
  message error{};
  switch (command::read_command_line(sawchart, chart_fields, {&saw_option, 1}, argc, argv, given,
                                     error)) {
    case command::found::mistake: return command::usage_error(sawchart, "%s", error.text);
    case command::found::help: return command::show(sawchart, command::standard_option::help);
    case command::found::version: return command::show(sawchart, command::standard_option::version);
    case command::found::entries: break;
  }
  static chart_options options;  // its rows' and columns' values: not on the stack
  refusals why{};
  if (!read_chart(given, options, why)) return command::refused(sawchart, why.list[0]);
  static named_machine saw;
  bool on_a_saw = false;
  if (!command::read_saw_option(sawchart, given, saw, on_a_saw)) return command::usage;
  options.saw = on_a_saw ? &saw : nullptr;
  const chart_grid grid = grid_of(options, options.format == chart_format::svg);
  message full{};
  if (options.format == chart_format::svg && !svg_page_fits(grid, full))
    return command::refused(sawchart, {"format", true, full});
  switch (options.format) {
    case chart_format::csv: write_csv_chart(stdout, grid); break;
    case chart_format::svg: write_svg_chart(stdout, grid); break;
    case chart_format::text: write_text_chart(stdout, grid); break;
  }
  return command::finish_output(sawchart, "the chart");
}
