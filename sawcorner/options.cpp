#include "sawcorner/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

namespace {

/// The options that take a value, as the next argument or after '='.
enum class value_option {
  slope,
  angle,
  sides,
  thickness,
  crown,
  projection,
  drop,
  bevel,
  decimals,
  format,
  count
};

constexpr const char* option_names[] = {"--slope",    "--angle",      "--sides", "--thickness",
                                        "--crown",    "--projection", "--drop",  "--bevel",
                                        "--decimals", "--format"};
static_assert(sizeof option_names / sizeof *option_names ==
              static_cast<std::size_t>(value_option::count));

// With no options: a box whose sides lean out to a slope of 30, sawangles' first answers.
constexpr double default_slope = 30;
constexpr double default_angle = 90;
constexpr int default_decimals = 4;
constexpr long most_sides = 32767;
constexpr double half_turn = 180, full_turn = 360, upright = 90;

bool fail(char (&error)[256], const char* format, const char* what) {
  std::snprintf(error, sizeof error, format, what);
  return false;
}

/// A whole number from `low` to `high`, the whole text.
bool read_whole(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && value >= low && value <= high &&
         !(*text == ' ' || *text == '\t');
}

/// A finite real, the text from `text` to `end`.
bool read_real(const char* text, const char* end, double& value) {
  char* stop = nullptr;
  value = std::strtod(text, &stop);
  return stop != text && stop == end && std::isfinite(value) && !(*text == ' ' || *text == '\t');
}

/// One real, or two separated by a comma: how many, or 0 where the text is neither.
int read_reals(const char* text, double (&values)[2]) {
  const char* end = text + std::strlen(text);
  const char* comma = std::strchr(text, ',');
  if (comma == nullptr) return read_real(text, end, values[0]) ? 1 : 0;
  return read_real(text, comma, values[0]) && read_real(comma + 1, end, values[1]) ? 2 : 0;
}

/// Which options the command line gave.
struct given_options {
  bool of[static_cast<std::size_t>(value_option::count)];
  bool operator[](value_option option) const { return of[static_cast<std::size_t>(option)]; }
};

/// The molding's measures, which give its spring angle: how far it reaches out on the ceiling,
/// and down the wall.
struct molding_measures {
  double projection, drop;
};

bool read_value(value_option option, const char* value, corner_options& options,
                molding_measures& molding, char (&error)[256]) {
  double reals[2] = {0, 0};
  long whole = 0;
  switch (option) {
    case value_option::slope: {
      const int count = read_reals(value, reals);
      if (count == 0)
        return fail(error, "--slope needs a slope in degrees, or two such as 60,75, not '%s'",
                    value);
      options.boards.slope[0] = reals[0];
      options.boards.slope[1] = count == 2 ? reals[1] : reals[0];
      return true;
    }
    case value_option::angle:
      if (!read_real(value, value + std::strlen(value), reals[0]))
        return fail(error, "--angle needs an angle in degrees, such as 90, not '%s'", value);
      options.boards.plan_angle = options.molding.wall_angle = reals[0];
      return true;
    case value_option::sides:
      if (!read_whole(value, 3, most_sides, whole))
        return fail(error, "--sides needs a whole number from 3 to 32767, not '%s'", value);
      options.boards.plan_angle = half_turn - full_turn / static_cast<double>(whole);
      return true;
    case value_option::thickness: {
      const int count = read_reals(value, reals);
      if (count == 2 ? !(reals[0] > 0 && reals[1] > 0) : !(count == 1 && reals[0] > 0))
        return fail(error, "--thickness needs a thickness above 0, or two such as 19,25, not '%s'",
                    value);
      if (count == 2 && (reals[0] > most_thickness_ratio * reals[1] ||
                         reals[1] > most_thickness_ratio * reals[0])) {
        std::snprintf(error, sizeof error,
                      "--thickness needs thicknesses at most %g times apart, not '%s'",
                      most_thickness_ratio, value);
        return false;
      }
      options.boards.thickness[0] = count == 2 ? reals[0] : 1;
      options.boards.thickness[1] = count == 2 ? reals[1] : 1;
      return true;
    }
    case value_option::crown:
      if (!read_real(value, value + std::strlen(value), reals[0]) ||
          !(reals[0] > 0 && reals[0] < upright))
        return fail(error, "--crown needs a spring angle above 0 and below 90, not '%s'", value);
      options.molding.spring = reals[0];
      return true;
    case value_option::projection:
    case value_option::drop:
      if (!read_real(value, value + std::strlen(value), reals[0]) || !(reals[0] > 0))
        return fail(error,
                    option == value_option::drop ? "--drop needs a length above 0, not '%s'"
                                                 : "--projection needs a length above 0, not '%s'",
                    value);
      (option == value_option::drop ? molding.drop : molding.projection) = reals[0];
      return true;
    case value_option::bevel:
      if (std::strcmp(value, "left") != 0 && std::strcmp(value, "right") != 0)
        return fail(error, "--bevel needs left or right, not '%s'", value);
      options.molding.bevel_right = value[0] == 'r';
      return true;
    case value_option::decimals:
      if (!read_whole(value, 0, most_corner_decimals, whole))
        return fail(error, "--decimals needs a whole number from 0 to 6, not '%s'", value);
      options.decimals = static_cast<int>(whole);
      return true;
    case value_option::format:
      if (std::strcmp(value, "text") == 0)
        options.format = corner_format::text;
      else if (std::strcmp(value, "csv") == 0)
        options.format = corner_format::csv;
      else
        return fail(error, "--format needs text or csv, not '%s'", value);
      return true;
    case value_option::count: break;
  }
  return false;
}

}  // namespace

parse_result parse_corner_options(int argc, const char* const* argv, corner_options& options,
                                  char (&error)[256]) {
  options = corner_options{};
  options.boards = {default_angle, {default_slope, default_slope}, {1, 1}};
  options.molding = {0, default_angle, false};
  options.decimals = default_decimals;
  options.format = corner_format::text;
  given_options given{};
  molding_measures molding{0, 0};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) return parse_result::help;
    if (std::strcmp(arg, "--version") == 0) return parse_result::version;
    const char* value = nullptr;
    std::size_t which = 0;
    for (; which < static_cast<std::size_t>(value_option::count); ++which) {
      const std::size_t size = std::strlen(option_names[which]);
      if (std::strncmp(arg, option_names[which], size) != 0) continue;
      if (arg[size] == '=') {
        value = arg + size + 1;
        break;
      }
      if (arg[size] == '\0') {
        if (i + 1 >= argc) {
          fail(error, "%s needs a value (sawcorner --help tells which)", option_names[which]);
          return parse_result::usage_error;
        }
        value = argv[++i];
        break;
      }
    }
    if (value == nullptr) {
      fail(error,
           arg[0] == '-' ? "unknown option '%s' (sawcorner --help lists them)"
                         : "unexpected argument '%s' (sawcorner --help lists the options)",
           arg);
      return parse_result::usage_error;
    }
    const value_option option = static_cast<value_option>(which);
    if (!read_value(option, value, options, molding, error)) return parse_result::usage_error;
    given.of[which] = true;
  }

  // The options of one kind of corner, each fact from one option.
  const bool crown =
      given[value_option::crown] || given[value_option::projection] || given[value_option::drop];
  const char* mistake = nullptr;
  if (crown &&
      (given[value_option::slope] || given[value_option::sides] || given[value_option::thickness]))
    mistake = "--slope, --sides and --thickness are for boards, not for crown molding";
  else if (given[value_option::bevel] && !crown)
    mistake = "--bevel is for crown molding, with --crown or with --projection and --drop";
  else if (given[value_option::angle] && given[value_option::sides])
    mistake = "--angle and --sides both give the plan angle: give one";
  else if (given[value_option::crown] &&
           (given[value_option::projection] || given[value_option::drop]))
    mistake = "--crown and --projection with --drop both give the spring angle: give one";
  else if (given[value_option::projection] != given[value_option::drop])
    mistake = "--projection and --drop go together: give both";
  if (mistake != nullptr) {
    std::snprintf(error, sizeof error, "%s", mistake);
    return parse_result::usage_error;
  }
  options.is_crown = crown;
  if (given[value_option::projection]) {
    options.molding.spring = spring_angle(molding.projection, molding.drop);
    if (!(options.molding.spring > 0 && options.molding.spring < upright)) {
      std::snprintf(error, sizeof error,
                    "--projection %g and --drop %g give no spring angle between 0 and 90",
                    molding.projection, molding.drop);
      return parse_result::usage_error;
    }
  }
  return parse_result::cuts;
}
