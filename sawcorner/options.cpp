#include "sawcorner/options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "command/command.h"
#include "saw/saw_angles.h"

namespace {

const char usage_text[] =
    "Usage: sawcorner [OPTION]...\n"
    "Print the table-saw settings for one corner of two boards, A and B, mitered and\n"
    "butted: the plan angle between their bottom edges, a slope and a thickness each.\n"
    "With --crown, print the compound miter saw settings for crown molding at a wall\n"
    "corner, laid flat and nested, for the left and the right piece.\n"
    "\n"
    "The boards:\n"
    "  --slope S or A,B        slopes of the outside faces in degrees from the\n"
    "                          horizontal, 90 upright (default 30)\n"
    "  --angle P               the plan angle inside the form in degrees: 90 for a\n"
    "                          box, 270 for an outside corner (default 90)\n"
    "  --sides N               the plan angle of a form of N sides, 180 - 360 / N\n"
    "  --thickness T or A,B    thicknesses; only their ratio counts (default equal)\n"
    "Crown molding:\n"
    "  --crown S               the spring angle from the wall, above 0 and below 90:\n"
    "                          38 for 52/38 crown, 45 for 45/45\n"
    "  --projection A --drop B the spring angle from how far the molding reaches out\n"
    "                          on the ceiling and down the wall\n"
    "  --angle C               the wall corner inside the room: 90 for a square\n"
    "                          inside corner, 270 for a square outside corner\n"
    "                          (default 90)\n"
    "  --bevel left|right      the way the saw's blade tilts (default left)\n"
    "Output:\n"
    "  --decimals D            decimals of each setting, 0 to 6 (default 4)\n"
    "  --format FORMAT         text or csv (default text)\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n";

}  // namespace

const command::program sawcorner{"sawcorner", usage_text};

namespace {

// What each option sets, as its table entry names it.
namespace option {
enum name { slope, angle, sides, thickness, crown, projection, drop, bevel, decimals, format };
constexpr std::size_t count = format + 1;
}  // namespace option

constexpr command::option options_table[] = {
    {"--slope", option::slope, true},       {"--angle", option::angle, true},
    {"--sides", option::sides, true},       {"--thickness", option::thickness, true},
    {"--crown", option::crown, true},       {"--projection", option::projection, true},
    {"--drop", option::drop, true},         {"--bevel", option::bevel, true},
    {"--decimals", option::decimals, true}, {"--format", option::format, true},
};

struct format_name {
  const char* name;
  corner_format format;
};

constexpr format_name formats[] = {{"text", corner_format::text}, {"csv", corner_format::csv}};

// With no options: a box whose sides lean out to a slope of 30, sawangles' first answers.
constexpr double default_slope = 30;
constexpr double default_angle = 90;
constexpr int default_decimals = 4;

/// One real, or two separated by a comma: how many, or 0 where the text is neither.
int read_reals(const char* text, double (&values)[2]) {
  const char* comma = std::strchr(text, ',');
  if (comma == nullptr) return command::read_real(text, values[0]) ? 1 : 0;
  return command::read_real(text, comma, values[0]) && command::read_real(comma + 1, values[1]) ? 2
                                                                                                : 0;
}

/// The molding's measures, which give its spring angle: how far it reaches out on the
/// ceiling, and down the wall.
struct molding_measures {
  double projection, drop;
};

bool read_thickness(const char* value, corner& boards, command::message& error) {
  double reals[2] = {1, 1};
  const int count = read_reals(value, reals);
  if (count == 1) reals[1] = reals[0];
  if (count == 0 || !(reals[0] > 0 && reals[1] > 0))
    return command::say(
        error, "--thickness needs a thickness above 0, or two such as 19,25, not '%s'", value);
  if (reals[0] > most_thickness_ratio * reals[1] || reals[1] > most_thickness_ratio * reals[0])
    return command::say(error, "--thickness needs thicknesses at most %g times apart, not '%s'",
                        most_thickness_ratio, value);
  boards.thickness[0] = reals[0];
  boards.thickness[1] = reals[1];
  return true;
}

bool read_value(option::name option, const char* value, corner_options& options,
                molding_measures& molding, command::message& error) {
  double reals[2] = {0, 0};
  long whole = 0;
  switch (option) {
    case option::slope: {
      const int count = read_reals(value, reals);
      if (count == 0)
        return command::say(
            error, "--slope needs a slope in degrees, or two such as 60,75, not '%s'", value);
      options.boards.slope[0] = reals[0];
      options.boards.slope[1] = count == 2 ? reals[1] : reals[0];
      return true;
    }
    case option::angle:
      if (!command::read_real(value, reals[0]))
        return command::say(error, "--angle needs an angle in degrees, such as 90, not '%s'",
                            value);
      options.boards.plan_angle = options.molding.wall_angle = reals[0];
      return true;
    case option::sides:
      if (!command::read_whole(value, whole) || whole < fewest_sides || whole > most_sides)
        return command::say(error, "--sides needs a whole number from %ld to %ld, not '%s'",
                            fewest_sides, most_sides, value);
      options.boards.plan_angle = half_turn - full_turn / static_cast<double>(whole);
      return true;
    case option::thickness: return read_thickness(value, options.boards, error);
    case option::crown:
      if (!command::read_real(value, reals[0]) || !(reals[0] > 0 && reals[0] < upright))
        return command::say(error, "--crown needs a spring angle above 0 and below %g, not '%s'",
                            upright, value);
      options.molding.spring = reals[0];
      return true;
    case option::projection:
    case option::drop: {
      const bool drop = option == option::drop;
      if (!command::read_real(value, reals[0]) || !(reals[0] > 0))
        return command::say(error, "%s needs a length above 0, not '%s'",
                            drop ? "--drop" : "--projection", value);
      (drop ? molding.drop : molding.projection) = reals[0];
      return true;
    }
    case option::bevel:
      if (std::strcmp(value, "left") != 0 && std::strcmp(value, "right") != 0)
        return command::say(error, "--bevel needs left or right, not '%s'", value);
      options.molding.bevel_right = value[0] == 'r';
      return true;
    case option::decimals:
      if (!command::read_whole(value, whole) || whole < 0 || whole > most_corner_decimals)
        return command::say(error, "--decimals needs a whole number from 0 to %d, not '%s'",
                            most_corner_decimals, value);
      options.decimals = static_cast<int>(whole);
      return true;
    case option::format:
      for (const format_name& f : formats) {
        if (std::strcmp(value, f.name) == 0) {
          options.format = f.format;
          return true;
        }
      }
      return command::say(error, "--format needs %s or %s, not '%s'", formats[0].name,
                          formats[1].name, value);
  }
  return true;
}

/// Options of one kind of corner, each measure given by one option: the mistake, or nullptr.
const char* mixed_options(const bool (&given)[option::count]) {
  const auto has = [&](option::name o) { return given[o]; };
  const bool crown = has(option::crown) || has(option::projection) || has(option::drop);
  if (crown && (has(option::slope) || has(option::sides) || has(option::thickness)))
    return "--slope, --sides and --thickness are for boards, not for crown molding";
  if (has(option::bevel) && !crown)
    return "--bevel is for crown molding, with --crown or with --projection and --drop";
  if (has(option::angle) && has(option::sides))
    return "--angle and --sides both give the plan angle: give one";
  if (has(option::crown) && (has(option::projection) || has(option::drop)))
    return "--crown and --projection with --drop both give the spring angle: give one";
  if (has(option::projection) != has(option::drop))
    return "--projection and --drop go together: give both";
  return nullptr;
}

}  // namespace

bool judge_corner_option(const char* name, const char* value, command::message& error) {
  for (const command::option& o : options_table) {
    if (std::strcmp(o.name, name) != 0) continue;
    corner_options options{};
    molding_measures molding{0, 0};
    return read_value(static_cast<option::name>(o.id), value, options, molding, error);
  }
  return command::say(error, "'%s' is no option of %s", name, sawcorner.name);
}

corner_parse_result parse_corner_options(int argc, const char* const* argv, corner_options& options,
                                         command::message& error) {
  options = corner_options{};
  options.boards = {default_angle, {default_slope, default_slope}, {1, 1}};
  options.molding = {0, default_angle, false};
  options.decimals = default_decimals;
  options.format = corner_format::text;
  bool given[option::count] = {};
  molding_measures molding{0, 0};
  command::arguments line{argc, argv, 1};
  const command::option* o = nullptr;
  const char* value = nullptr;
  for (command::found f;
       (f = command::next_option(sawcorner, options_table, std::size(options_table), line, o, value,
                                 error)) != command::found::end;) {
    if (f == command::found::help) return corner_parse_result::help;
    if (f == command::found::version) return corner_parse_result::version;
    if (f == command::found::mistake) return corner_parse_result::usage_error;
    const auto which = static_cast<option::name>(o->id);
    if (!read_value(which, value, options, molding, error)) return corner_parse_result::usage_error;
    given[which] = true;
  }
  if (const char* mistake = mixed_options(given)) {
    command::say(error, "%s", mistake);
    return corner_parse_result::usage_error;
  }
  options.is_crown = given[option::crown] || given[option::projection];
  if (given[option::projection]) {
    options.molding.spring = spring_angle(molding.projection, molding.drop);
    if (!(options.molding.spring > 0 && options.molding.spring < upright)) {
      command::say(error, "--projection %g and --drop %g give no spring angle above 0 and below %g",
                   molding.projection, molding.drop, upright);
      return corner_parse_result::usage_error;
    }
  }
  return corner_parse_result::cuts;
}
