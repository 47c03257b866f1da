// sawcorner on any command line: the input is its arguments, each ended by a NUL. Whatever
// parses is worked out and printed in both forms; an accepted corner must have its cuts finite
// and print no NaN, no infinity and no negative zero. The first two arguments are also judged
// as one option and its value.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_input.h"
#include "saw/corner.h"
#include "saw/corner_text.h"
#include "sawcorner/options.h"

namespace {

bool finite_cut(double degrees) { return std::isfinite(degrees) && std::fabs(degrees) <= 180; }

/// A printed number that is "-0" with only zeros after it, or a word no number prints as.
bool misprinted(const char* text) {
  if (std::strstr(text, "nan") != nullptr || std::strstr(text, "inf") != nullptr) return true;
  for (const char* minus = std::strstr(text, "-0"); minus != nullptr;
       minus = std::strstr(minus + 1, "-0")) {
    const char* p = minus + 1;
    while (*p == '0' || *p == '.') ++p;
    if (*p < '1' || *p > '9') return true;
  }
  return false;
}

void expect_printed_well(const corner_options& options) {
  for (const corner_format format : {corner_format::text, corner_format::csv}) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (options.is_crown)
      write_crown(out, options.molding, crown_angles(options.molding), options.decimals, format);
    else
      write_corner(out, options.boards, corner_angles(options.boards), options.decimals, format);
    std::fclose(out);
    if (misprinted(text)) std::abort();
    std::free(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_command_line line("sawcorner", {data, size});

  // The judge of one option, as the page calls it with a field's name and text: a refusal
  // says why.
  command::message judged = "";
  if (line.argc() >= 3 && !judge_corner_option(line.argv[1], line.argv[2], judged) &&
      judged[0] == '\0')
    std::abort();

  corner_options options;
  command::message error;
  if (parse_corner_options(line.argc(), line.argv.data(), options, error) !=
      corner_parse_result::cuts)
    return 0;
  if (options.is_crown) {
    const crown_cuts cuts = crown_angles(options.molding);
    if (cuts.fault != corner_fault::none) return 0;
    for (const crown_cut* method : {cuts.flat, cuts.nested})
      for (int piece = left_piece; piece <= right_piece; ++piece)
        if (!finite_cut(method[piece].miter) || !finite_cut(method[piece].bevel)) std::abort();
  } else {
    const corner_cuts cuts = corner_angles(options.boards);
    if (cuts.fault != corner_fault::none) return 0;
    for (const joint_cuts* joint : {&cuts.mitered, &cuts.butted})
      for (const board_cut& cut : joint->board)
        if (joint->made && (!finite_cut(cut.miter_gauge) || !finite_cut(cut.tilt))) std::abort();
  }
  expect_printed_well(options);
  return 0;
}
