// sawcorner: table-saw settings for one corner of two boards, and crown molding on a compound
// miter saw.
#include <cstdio>

#include "command/command.h"
#include "saw/corner.h"
#include "saw/corner_text.h"
#include "sawcorner/options.h"

namespace {

/// A corner with no joint: one line on standard error, and the status of a job not done.
int refuse(corner_fault fault) {
  std::fprintf(stderr, "%s: ", sawcorner.name);
  write_corner_fault(stderr, fault);
  return command::cannot;
}

}  // namespace

int main(int argc, char** argv) {
  corner_options options;
  command::message error;
  switch (parse_corner_options(argc, argv, options, error)) {
    case corner_parse_result::usage_error: return command::usage_error(sawcorner, "%s", error);
    case corner_parse_result::help: return command::show(sawcorner, command::standard_option::help);
    case corner_parse_result::version:
      return command::show(sawcorner, command::standard_option::version);
    case corner_parse_result::cuts: break;
  }
  if (options.is_crown) {
    const crown_cuts cuts = crown_angles(options.molding);
    if (cuts.fault != corner_fault::none) return refuse(cuts.fault);
    write_crown(stdout, options.molding, cuts, options.decimals, options.format);
  } else {
    const corner_cuts cuts = corner_angles(options.boards);
    if (cuts.fault != corner_fault::none) return refuse(cuts.fault);
    write_corner(stdout, options.boards, cuts, options.decimals, options.format);
  }
  return command::finish_output(sawcorner, "the settings");
}
