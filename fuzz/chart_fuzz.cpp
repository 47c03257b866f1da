// sawchart on any command line: the input is its arguments, each ended by a NUL. Whatever
// parses is charted in all three forms, written nowhere.
#include <vector>

#include "fuzz_input.h"
#include "sawchart/chart.h"
#include "sawchart/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_input input{data, size};
  std::vector<std::vector<char>> words;
  while (input.size > 0 && words.size() < 16) {
    std::vector<char> word(input.size + 1);
    input.text(word.data(), word.size());
    words.push_back(word);
  }
  std::vector<const char*> argv{"sawchart"};
  for (const auto& word : words) argv.push_back(word.data());

  chart_options options;
  char error[256];
  if (parse_options(static_cast<int>(argv.size()), argv.data(), options, error) !=
      parse_result::chart)
    return 0;
  // A chart of a thousand rows by 64 columns is right but slow to fuzz.
  if (column_count(options) * options.row_count > 2000) return -1;
  write_text_chart(nowhere(), options);
  write_csv_chart(nowhere(), options);
  write_svg_chart(nowhere(), options);
  return 0;
}
