#include "sawchart/options.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "sawchart/chart.h"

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
    "  --format FORMAT        text, csv or svg (default text)\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n";

namespace {

enum class option_name {
  sides,
  slopes,
  decimals,
  from_square,
  crown,
  corners,
  format,
  help,
  version
};

/// An option as typed, and whether it takes a value (as the next argument or after '=').
struct option {
  const char* name;
  option_name option;
  bool takes_value;
};

constexpr option options_table[] = {
    {"--sides", option_name::sides, true},       {"--slopes", option_name::slopes, true},
    {"--decimals", option_name::decimals, true}, {"--from-square", option_name::from_square, false},
    {"--crown", option_name::crown, true},       {"--corners", option_name::corners, true},
    {"--format", option_name::format, true},     {"--help", option_name::help, false},
    {"--version", option_name::version, false},
};

struct format_name {
  const char* name;
  chart_format format;
};

constexpr format_name formats[] = {
    {"text", chart_format::text}, {"csv", chart_format::csv}, {"svg", chart_format::svg}};

constexpr const char* default_sides = "4-10";
constexpr const char* default_slopes = "0:90:5";
constexpr const char* default_corners = "60:180:5";
constexpr double full_turn = 360, upright = 90;
constexpr int default_decimals = 2;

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

/// A finite real, the whole text.
bool read_real(const char* text, const char* end_at, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && end == end_at && std::isfinite(value) && !(*text == ' ' || *text == '\t');
}

bool parse_sides(const char* list, chart_options& options, char (&error)[256]) {
  options.side_count = 0;
  char item[32];
  for (const char* start = list;; ++start) {
    const char* comma = std::strchr(start, ',');
    const std::size_t size = comma ? static_cast<std::size_t>(comma - start) : std::strlen(start);
    if (size == 0 || size >= sizeof item)
      return fail(error, "--sides needs side counts such as 4,6,8 or 4-10, not '%s'", list);
    std::memcpy(item, start, size);
    item[size] = '\0';
    long first = 0, last = 0;
    char* dash = std::strchr(item + 1, '-');  // a range, never a sign
    if (dash != nullptr) *dash = '\0';
    if (!read_whole(item, first) || !read_whole(dash != nullptr ? dash + 1 : item, last) ||
        first < fewest_sides || last < fewest_sides || first > most_sides || last > most_sides)
      return fail(error,
                  "--sides needs side counts from %ld to %ld, such as 4,6,8 or 4-10, not '%s'",
                  fewest_sides, most_sides, list);
    if (last < first)
      return fail(error, "--sides has the range %ld-%ld reversed: write %ld-%ld", first, last, last,
                  first);
    if (options.side_count + static_cast<std::size_t>(last - first + 1) >
        chart_options::most_side_counts)
      return fail(error, "--sides takes at most %zu side counts, not '%s'",
                  chart_options::most_side_counts, list);
    for (long n = first; n <= last; ++n)
      options.sides[options.side_count++] = static_cast<std::int16_t>(n);
    if (comma == nullptr) return true;
    start = comma;
  }
}

/// FROM:TO:STEP after `name` (--slopes, --corners) into the options' rows, each row within
/// `low` to `high`, or above `low` and below `high` where `open` says so; `what` names the
/// rows in the messages.
struct row_range {
  const char* name;
  const char* example;
  const char* what;
  double low, high;
  bool open;
};

constexpr row_range slope_range{
    "--slopes", default_slopes, "slopes", -chart_options::widest_slope, chart_options::widest_slope,
    false};
constexpr row_range corner_range{"--corners", default_corners, "wall corners", 0, full_turn, true};

bool parse_rows(const char* text, const row_range& range, chart_options& options,
                char (&error)[256]) {
  const char* first_colon = std::strchr(text, ':');
  const char* second_colon = first_colon ? std::strchr(first_colon + 1, ':') : nullptr;
  const char* end = text + std::strlen(text);
  double& from = options.row_from;
  double& to = options.row_to;
  double& step = options.row_step;
  if (second_colon == nullptr || !read_real(text, first_colon, from) ||
      !read_real(first_colon + 1, second_colon, to) || !read_real(second_colon + 1, end, step))
    return fail(error, "%s needs FROM:TO:STEP in degrees, such as %s, not '%s'", range.name,
                range.example, text);
  if (!(step > 0)) return fail(error, "%s needs a STEP above 0, not '%s'", range.name, text);
  if (to < from)
    return fail(error, "%s has FROM above TO in '%s': write %.*s:%.*s%s", range.name, text,
                static_cast<int>(second_colon - first_colon - 1), first_colon + 1,
                static_cast<int>(first_colon - text), text, second_colon);
  const bool outside = range.open ? !(from > range.low && to < range.high)
                                  : !(from >= range.low && to <= range.high);
  if (outside)
    return fail(error, "%s takes %s %s %g %s %g degrees, not '%s'", range.name, range.what,
                range.open ? "above" : "from", range.low, range.open ? "and below" : "to",
                range.high, text);
  // A row where FROM + k STEP reaches TO, give or take a billionth of a step.
  const double rows = std::floor((to - from) / step + 1e-9);
  if (!(rows < static_cast<double>(chart_options::most_rows)))
    return fail(error, "%s gives more than %zu %s: '%s'", range.name, chart_options::most_rows,
                range.what, text);
  options.row_count = static_cast<std::size_t>(rows) + 1;
  return true;
}

bool parse_springs(const char* list, chart_options& options, char (&error)[256]) {
  options.spring_count = 0;
  for (const char* start = list;; ++start) {
    const char* comma = std::strchr(start, ',');
    const char* end = comma ? comma : start + std::strlen(start);
    double spring = 0;
    if (!read_real(start, end, spring) || !(spring > 0 && spring < upright))
      return fail(error,
                  "--crown needs spring angles above 0 and below %g, such as 38,45, not '%s'",
                  upright, list);
    if (options.spring_count == chart_options::most_springs)
      return fail(error, "--crown takes at most %zu spring angles, not '%s'",
                  chart_options::most_springs, list);
    options.springs[options.spring_count++] = spring;
    if (comma == nullptr) return true;
    start = comma;
  }
}

bool parse_decimals(const char* text, chart_options& options, char (&error)[256]) {
  long decimals = 0;
  if (!read_whole(text, decimals) || decimals < 0 || decimals > chart_options::most_decimals)
    return fail(error, "--decimals needs a whole number from 0 to %d, not '%s'",
                chart_options::most_decimals, text);
  options.decimals = static_cast<int>(decimals);
  return true;
}

bool parse_format(const char* text, chart_options& options, char (&error)[256]) {
  for (const format_name& f : formats) {
    if (std::strcmp(text, f.name) == 0) {
      options.format = f.format;
      return true;
    }
  }
  return fail(error, "--format needs %s, %s or %s, not '%s'", formats[0].name, formats[1].name,
              formats[2].name, text);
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

}  // namespace

double row_at(const chart_options& options, std::size_t row) {
  return options.row_from + static_cast<double>(row) * options.row_step;
}

std::size_t column_count(const chart_options& options) {
  return options.kind == chart_kind::crown ? options.spring_count : options.side_count;
}

parse_result parse_options(int argc, const char* const* argv, chart_options& options,
                           char (&error)[256]) {
  options = chart_options{};
  options.decimals = default_decimals;
  options.format = chart_format::text;
  bool sides_given = false, slopes_given = false, corners_given = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = nullptr;
    const option* o = option_of(arg, value);
    if (o == nullptr) {
      fail(error,
           arg[0] == '-' ? "unknown option '%s' (sawchart --help lists them)"
                         : "unexpected argument '%s' (sawchart --help lists the options)",
           arg);
      return parse_result::usage_error;
    }
    if (o->takes_value && value == nullptr) {
      if (i + 1 >= argc) {
        fail(error, "%s needs a value (sawchart --help tells which)", o->name);
        return parse_result::usage_error;
      }
      value = argv[++i];
    }
    bool ok = true;
    switch (o->option) {
      case option_name::help: return parse_result::help;
      case option_name::version: return parse_result::version;
      case option_name::from_square: options.from_square = true; break;
      case option_name::sides:
        ok = parse_sides(value, options, error);
        sides_given = true;
        break;
      case option_name::slopes:
        ok = parse_rows(value, slope_range, options, error);
        slopes_given = true;
        break;
      case option_name::crown:
        ok = parse_springs(value, options, error);
        options.kind = chart_kind::crown;
        break;
      case option_name::corners:
        ok = parse_rows(value, corner_range, options, error);
        corners_given = true;
        break;
      case option_name::decimals: ok = parse_decimals(value, options, error); break;
      case option_name::format: ok = parse_format(value, options, error); break;
    }
    if (!ok) return parse_result::usage_error;
  }
  // A chart of forms or of crown, each with the options of its kind.
  const bool crown = options.kind == chart_kind::crown;
  if (crown && (sides_given || slopes_given || options.from_square)) {
    fail(error, "--sides, --slopes and --from-square are for a chart of forms, not of crown");
    return parse_result::usage_error;
  }
  if (!crown && corners_given) {
    fail(error, "--corners is for a crown chart, with --crown");
    return parse_result::usage_error;
  }
  if (crown && !corners_given) parse_rows(default_corners, corner_range, options, error);
  if (!crown && !sides_given) parse_sides(default_sides, options, error);
  if (!crown && !slopes_given) parse_rows(default_slopes, slope_range, options, error);
  if (options.format == chart_format::svg && !svg_page_fits(options, error))
    return parse_result::usage_error;
  return parse_result::chart;
}
