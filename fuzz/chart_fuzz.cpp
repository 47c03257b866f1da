// sawchart on any command line: the input is its arguments, each ended by a NUL. Whatever
// parses is charted in all three forms, written nowhere.
#include "fuzz_input.h"
#include "sawchart/chart.h"
#include "sawchart/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_command_line line("sawchart", {data, size});

  chart_options options;
  command::message error;
  if (parse_options(line.argc(), line.argv.data(), options, error) != parse_result::chart) return 0;
  // A chart of a thousand rows by 64 columns is right but slow to fuzz.
  if (column_count(options) * options.row_count > 2000) return -1;
  write_text_chart(nowhere(), options);
  write_csv_chart(nowhere(), options);
  write_svg_chart(nowhere(), options);
  return 0;
}
