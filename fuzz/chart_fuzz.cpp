// sawchart on any command line: the input is its arguments, each ended by a NUL. Whatever
// reads is charted in all three forms, written nowhere; a refusal says why.
#include <cstdlib>

#include "command/command.h"
#include "front/chart.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_command_line line("sawchart", {data, size});
  static const command::program sawchart{"sawchart", ""};
  entries given{};
  message error{};
  if (command::read_command_line(sawchart, chart_fields, line.argc(), line.argv.data(), given,
                                 error) != command::found::entries)
    return 0;
  static chart_options options;
  refusals why{};
  if (!read_chart(given, options, why)) {
    if (why.count == 0 || why.list[0].why.text[0] == '\0') std::abort();
    return 0;
  }
  // A chart of a thousand rows by 64 columns is right but slow to fuzz.
  if (column_count(options) * options.row_count > 2000) return -1;
  const chart_grid grid = grid_of(options, true);
  message full{};
  svg_page_fits(grid, full);
  write_text_chart(nowhere(), grid);
  write_csv_chart(nowhere(), grid);
  write_svg_chart(nowhere(), grid);
  return 0;
}
