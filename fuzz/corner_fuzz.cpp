// sawcorner on any command line: the input is its arguments, each ended by a NUL. Whatever
// reads is worked out and printed in both forms; an accepted corner must have its cuts finite
// and print no NaN, no infinity and no negative zero, and a refusal must say why.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "command/command.h"
#include "front/corner.h"
#include "front/rows.h"
#include "fuzz_input.h"
#include "saw/corner.h"

namespace {

bool finite_cut(double degrees) { return std::isfinite(degrees) && std::fabs(degrees) <= 180; }

void expect_printed_well(const corner_entries& options) {
  static results shown;
  if (options.is_crown)
    crown_results(options.molding, crown_angles(options.molding), options.decimals, nullptr, shown);
  else
    corner_results(options.boards, corner_angles(options.boards), options.decimals, nullptr, 0,
                   shown);
  for (const corner_format format : {corner_format::text, corner_format::csv}) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (options.is_crown)
      write_crown(out, shown, format);
    else
      write_corner(out, shown, format);
    std::fclose(out);
    if (misprinted(text)) std::abort();
    std::free(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_command_line line("sawcorner", {data, size});

  static const command::program sawcorner{"sawcorner", ""};
  entries given{};
  message error{};
  if (command::read_command_line(sawcorner, corner_fields, line.argc(), line.argv.data(), given,
                                 error) != command::found::entries)
    return 0;
  corner_entries options{};
  refusals why{};
  if (!read_corner(given, options, why)) {
    if (why.count == 0 || why.list[0].why.text[0] == '\0') std::abort();
    return 0;
  }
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
