#include "sawcorner/options.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "saw/saw_angles.h"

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

enum class option_name {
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
  help,
  version,
};
constexpr std::size_t option_count = static_cast<std::size_t>(option_name::version) + 1;

/// An option as typed, and whether it takes a value (as the next argument or after '=').
struct option {
  const char* name;
  option_name option;
  bool takes_value;
};

constexpr option options_table[] = {
    {"--slope", option_name::slope, true},       {"--angle", option_name::angle, true},
    {"--sides", option_name::sides, true},       {"--thickness", option_name::thickness, true},
    {"--crown", option_name::crown, true},       {"--projection", option_name::projection, true},
    {"--drop", option_name::drop, true},         {"--bevel", option_name::bevel, true},
    {"--decimals", option_name::decimals, true}, {"--format", option_name::format, true},
    {"--help", option_name::help, false},        {"--version", option_name::version, false},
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
constexpr double half_turn = 180, full_turn = 360, upright = 90;

bool fail(char (&error)[256], const char* format, ...) __attribute__((format(printf, 2, 3)));

bool fail(char (&error)[256], const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(error, sizeof error, format, arguments);
  va_end(arguments);
  return false;
}

/// A whole number, the whole text, in `value`; false for anything else.
bool read_whole(const char* text, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && !(*text == ' ' || *text == '\t');
}

/// A finite real, the text from `text` to `end`.
bool read_real(const char* text, const char* end, double& value) {
  char* stop = nullptr;
  value = std::strtod(text, &stop);
  return stop != text && stop == end && std::isfinite(value) && !(*text == ' ' || *text == '\t');
}

bool read_real(const char* text, double& value) {
  return read_real(text, text + std::strlen(text), value);
}

/// One real, or two separated by a comma: how many, or 0 where the text is neither.
int read_reals(const char* text, double (&values)[2]) {
  const char* comma = std::strchr(text, ',');
  if (comma == nullptr) return read_real(text, values[0]) ? 1 : 0;
  return read_real(text, comma, values[0]) && read_real(comma + 1, values[1]) ? 2 : 0;
}

/// The molding's measures, which give its spring angle: how far it reaches out on the
/// ceiling, and down the wall.
struct molding_measures {
  double projection, drop;
};

bool read_thickness(const char* value, corner& boards, char (&error)[256]) {
  double reals[2] = {1, 1};
  const int count = read_reals(value, reals);
  if (count == 1) reals[1] = reals[0];
  if (count == 0 || !(reals[0] > 0 && reals[1] > 0))
    return fail(error, "--thickness needs a thickness above 0, or two such as 19,25, not '%s'",
                value);
  if (reals[0] > most_thickness_ratio * reals[1] || reals[1] > most_thickness_ratio * reals[0])
    return fail(error, "--thickness needs thicknesses at most %g times apart, not '%s'",
                most_thickness_ratio, value);
  boards.thickness[0] = reals[0];
  boards.thickness[1] = reals[1];
  return true;
}

bool read_value(option_name option, const char* value, corner_options& options,
                molding_measures& molding, char (&error)[256]) {
  double reals[2] = {0, 0};
  long whole = 0;
  switch (option) {
    case option_name::slope: {
      const int count = read_reals(value, reals);
      if (count == 0)
        return fail(error, "--slope needs a slope in degrees, or two such as 60,75, not '%s'",
                    value);
      options.boards.slope[0] = reals[0];
      options.boards.slope[1] = count == 2 ? reals[1] : reals[0];
      return true;
    }
    case option_name::angle:
      if (!read_real(value, reals[0]))
        return fail(error, "--angle needs an angle in degrees, such as 90, not '%s'", value);
      options.boards.plan_angle = options.molding.wall_angle = reals[0];
      return true;
    case option_name::sides:
      if (!read_whole(value, whole) || whole < fewest_sides || whole > most_sides)
        return fail(error, "--sides needs a whole number from %ld to %ld, not '%s'", fewest_sides,
                    most_sides, value);
      options.boards.plan_angle = half_turn - full_turn / static_cast<double>(whole);
      return true;
    case option_name::thickness: return read_thickness(value, options.boards, error);
    case option_name::crown:
      if (!read_real(value, reals[0]) || !(reals[0] > 0 && reals[0] < upright))
        return fail(error, "--crown needs a spring angle above 0 and below %g, not '%s'", upright,
                    value);
      options.molding.spring = reals[0];
      return true;
    case option_name::projection:
    case option_name::drop: {
      const bool drop = option == option_name::drop;
      if (!read_real(value, reals[0]) || !(reals[0] > 0))
        return fail(error, "%s needs a length above 0, not '%s'", drop ? "--drop" : "--projection",
                    value);
      (drop ? molding.drop : molding.projection) = reals[0];
      return true;
    }
    case option_name::bevel:
      if (std::strcmp(value, "left") != 0 && std::strcmp(value, "right") != 0)
        return fail(error, "--bevel needs left or right, not '%s'", value);
      options.molding.bevel_right = value[0] == 'r';
      return true;
    case option_name::decimals:
      if (!read_whole(value, whole) || whole < 0 || whole > most_corner_decimals)
        return fail(error, "--decimals needs a whole number from 0 to %d, not '%s'",
                    most_corner_decimals, value);
      options.decimals = static_cast<int>(whole);
      return true;
    case option_name::format:
      for (const format_name& f : formats) {
        if (std::strcmp(value, f.name) == 0) {
          options.format = f.format;
          return true;
        }
      }
      return fail(error, "--format needs %s or %s, not '%s'", formats[0].name, formats[1].name,
                  value);
    case option_name::help:
    case option_name::version: break;
  }
  return true;
}

/// The option that `arg` names, alone or with '=' and its value after it.
const option* option_of(const char* arg, const char*& value) {
  for (const option& o : options_table) {
    const std::size_t size = std::strlen(o.name);
    if (std::strncmp(arg, o.name, size) != 0) continue;
    if (arg[size] == '\0') {
      value = nullptr;
      return &o;
    }
    if (arg[size] == '=' && o.takes_value) {
      value = arg + size + 1;
      return &o;
    }
  }
  return nullptr;
}

/// Options of one kind of corner, each measure given by one option: the mistake, or nullptr.
const char* mixed_options(const bool (&given)[option_count]) {
  const auto has = [&](option_name o) { return given[static_cast<std::size_t>(o)]; };
  const bool crown =
      has(option_name::crown) || has(option_name::projection) || has(option_name::drop);
  if (crown && (has(option_name::slope) || has(option_name::sides) || has(option_name::thickness)))
    return "--slope, --sides and --thickness are for boards, not for crown molding";
  if (has(option_name::bevel) && !crown)
    return "--bevel is for crown molding, with --crown or with --projection and --drop";
  if (has(option_name::angle) && has(option_name::sides))
    return "--angle and --sides both give the plan angle: give one";
  if (has(option_name::crown) && (has(option_name::projection) || has(option_name::drop)))
    return "--crown and --projection with --drop both give the spring angle: give one";
  if (has(option_name::projection) != has(option_name::drop))
    return "--projection and --drop go together: give both";
  return nullptr;
}

}  // namespace

parse_result parse_corner_options(int argc, const char* const* argv, corner_options& options,
                                  char (&error)[256]) {
  options = corner_options{};
  options.boards = {default_angle, {default_slope, default_slope}, {1, 1}};
  options.molding = {0, default_angle, false};
  options.decimals = default_decimals;
  options.format = corner_format::text;
  bool given[option_count] = {};
  molding_measures molding{0, 0};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = nullptr;
    const option* o = option_of(arg, value);
    if (o == nullptr) {
      fail(error,
           arg[0] == '-' ? "unknown option '%s' (sawcorner --help lists them)"
                         : "unexpected argument '%s' (sawcorner --help lists the options)",
           arg);
      return parse_result::usage_error;
    }
    if (o->option == option_name::help) return parse_result::help;
    if (o->option == option_name::version) return parse_result::version;
    if (value == nullptr) {
      if (i + 1 >= argc) {
        fail(error, "%s needs a value (sawcorner --help tells which)", o->name);
        return parse_result::usage_error;
      }
      value = argv[++i];
    }
    if (!read_value(o->option, value, options, molding, error)) return parse_result::usage_error;
    given[static_cast<std::size_t>(o->option)] = true;
  }
  if (const char* mistake = mixed_options(given)) {
    fail(error, "%s", mistake);
    return parse_result::usage_error;
  }
  options.is_crown = given[static_cast<std::size_t>(option_name::crown)] ||
                     given[static_cast<std::size_t>(option_name::projection)];
  if (given[static_cast<std::size_t>(option_name::projection)]) {
    options.molding.spring = spring_angle(molding.projection, molding.drop);
    if (!(options.molding.spring > 0 && options.molding.spring < upright)) {
      fail(error, "--projection %g and --drop %g give no spring angle above 0 and below %g",
           molding.projection, molding.drop, upright);
      return parse_result::usage_error;
    }
  }
  return parse_result::cuts;
}
