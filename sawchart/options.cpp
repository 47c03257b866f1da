#include "sawchart/options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "command/command.h"
#include "sawchart/chart.h"

namespace {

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

}  // namespace

const command::program sawchart{"sawchart", usage_text};

namespace {

// What each option sets, as its table entry names it.
namespace option {
enum name { sides, slopes, decimals, from_square, crown, corners, format };
}

constexpr command::option options_table[] = {
    {"--sides", option::sides, true},       {"--slopes", option::slopes, true},
    {"--decimals", option::decimals, true}, {"--from-square", option::from_square, false},
    {"--crown", option::crown, true},       {"--corners", option::corners, true},
    {"--format", option::format, true},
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
constexpr int default_decimals = 2;

bool parse_sides(const char* list, chart_options& options, command::message& error) {
  options.side_count = 0;
  char item[32];
  for (const char* start = list;; ++start) {
    const char* comma = std::strchr(start, ',');
    const std::size_t size = comma ? static_cast<std::size_t>(comma - start) : std::strlen(start);
    if (size == 0 || size >= sizeof item)
      return command::say(error, "--sides needs side counts such as 4,6,8 or 4-10, not '%s'", list);
    std::memcpy(item, start, size);
    item[size] = '\0';
    long first = 0, last = 0;
    char* dash = std::strchr(item + 1, '-');  // a range, never a sign
    if (dash != nullptr) *dash = '\0';
    if (!command::read_whole(item, first) ||
        !command::read_whole(dash != nullptr ? dash + 1 : item, last) || first < fewest_sides ||
        last < fewest_sides || first > most_sides || last > most_sides)
      return command::say(
          error, "--sides needs side counts from %ld to %ld, such as 4,6,8 or 4-10, not '%s'",
          fewest_sides, most_sides, list);
    if (last < first)
      return command::say(error, "--sides has the range %ld-%ld reversed: write %ld-%ld", first,
                          last, last, first);
    if (options.side_count + static_cast<std::size_t>(last - first + 1) >
        chart_options::most_side_counts)
      return command::say(error, "--sides takes at most %zu side counts, not '%s'",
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
                command::message& error) {
  const char* first_colon = std::strchr(text, ':');
  const char* second_colon = first_colon ? std::strchr(first_colon + 1, ':') : nullptr;
  const char* end = text + std::strlen(text);
  double& from = options.row_from;
  double& to = options.row_to;
  double& step = options.row_step;
  if (second_colon == nullptr || !command::read_real(text, first_colon, from) ||
      !command::read_real(first_colon + 1, second_colon, to) ||
      !command::read_real(second_colon + 1, end, step))
    return command::say(error, "%s needs FROM:TO:STEP in degrees, such as %s, not '%s'", range.name,
                        range.example, text);
  if (!(step > 0))
    return command::say(error, "%s needs a STEP above 0, not '%s'", range.name, text);
  if (to < from)
    return command::say(error, "%s has FROM above TO in '%s': write %.*s:%.*s%s", range.name, text,
                        static_cast<int>(second_colon - first_colon - 1), first_colon + 1,
                        static_cast<int>(first_colon - text), text, second_colon);
  const bool outside = range.open ? !(from > range.low && to < range.high)
                                  : !(from >= range.low && to <= range.high);
  if (outside)
    return command::say(error, "%s takes %s %s %g %s %g degrees, not '%s'", range.name, range.what,
                        range.open ? "above" : "from", range.low, range.open ? "and below" : "to",
                        range.high, text);
  // A row where FROM + k STEP reaches TO, give or take a billionth of a step.
  const double rows = std::floor((to - from) / step + 1e-9);
  if (!(rows < static_cast<double>(chart_options::most_rows)))
    return command::say(error, "%s gives more than %zu %s: '%s'", range.name,
                        chart_options::most_rows, range.what, text);
  options.row_count = static_cast<std::size_t>(rows) + 1;
  return true;
}

bool parse_springs(const char* list, chart_options& options, command::message& error) {
  options.spring_count = 0;
  for (const char* start = list;; ++start) {
    const char* comma = std::strchr(start, ',');
    const char* end = comma ? comma : start + std::strlen(start);
    double spring = 0;
    if (!command::read_real(start, end, spring) || !(spring > 0 && spring < upright))
      return command::say(
          error, "--crown needs spring angles above 0 and below %g, such as 38,45, not '%s'",
          upright, list);
    if (options.spring_count == chart_options::most_springs)
      return command::say(error, "--crown takes at most %zu spring angles, not '%s'",
                          chart_options::most_springs, list);
    options.springs[options.spring_count++] = spring;
    if (comma == nullptr) return true;
    start = comma;
  }
}

bool parse_decimals(const char* text, chart_options& options, command::message& error) {
  long decimals = 0;
  if (!command::read_whole(text, decimals) || decimals < 0 ||
      decimals > chart_options::most_decimals)
    return command::say(error, "--decimals needs a whole number from 0 to %d, not '%s'",
                        chart_options::most_decimals, text);
  options.decimals = static_cast<int>(decimals);
  return true;
}

bool parse_format(const char* text, chart_options& options, command::message& error) {
  for (const format_name& f : formats) {
    if (std::strcmp(text, f.name) == 0) {
      options.format = f.format;
      return true;
    }
  }
  return command::say(error, "--format needs %s, %s or %s, not '%s'", formats[0].name,
                      formats[1].name, formats[2].name, text);
}

}  // namespace

double row_at(const chart_options& options, std::size_t row) {
  return options.row_from + static_cast<double>(row) * options.row_step;
}

std::size_t column_count(const chart_options& options) {
  return options.kind == chart_kind::crown ? options.spring_count : options.side_count;
}

parse_result parse_options(int argc, const char* const* argv, chart_options& options,
                           command::message& error) {
  options = chart_options{};
  options.decimals = default_decimals;
  options.format = chart_format::text;
  bool sides_given = false, slopes_given = false, corners_given = false;
  command::arguments line{argc, argv, 1};
  const command::option* o = nullptr;
  const char* value = nullptr;
  for (command::found f;
       (f = command::next_option(sawchart, options_table, std::size(options_table), line, o, value,
                                 error)) != command::found::end;) {
    if (f == command::found::help) return parse_result::help;
    if (f == command::found::version) return parse_result::version;
    if (f == command::found::mistake) return parse_result::usage_error;
    bool ok = true;
    switch (static_cast<option::name>(o->id)) {
      case option::from_square: options.from_square = true; break;
      case option::sides:
        ok = parse_sides(value, options, error);
        sides_given = true;
        break;
      case option::slopes:
        ok = parse_rows(value, slope_range, options, error);
        slopes_given = true;
        break;
      case option::crown:
        ok = parse_springs(value, options, error);
        options.kind = chart_kind::crown;
        break;
      case option::corners:
        ok = parse_rows(value, corner_range, options, error);
        corners_given = true;
        break;
      case option::decimals: ok = parse_decimals(value, options, error); break;
      case option::format: ok = parse_format(value, options, error); break;
    }
    if (!ok) return parse_result::usage_error;
  }
  // A chart of forms or of crown, each with the options of its kind.
  const bool crown = options.kind == chart_kind::crown;
  if (crown && (sides_given || slopes_given || options.from_square)) {
    command::say(error,
                 "--sides, --slopes and --from-square are for a chart of forms, not of crown");
    return parse_result::usage_error;
  }
  if (!crown && corners_given) {
    command::say(error, "--corners is for a crown chart, with --crown");
    return parse_result::usage_error;
  }
  if (crown && !corners_given) parse_rows(default_corners, corner_range, options, error);
  if (!crown && !sides_given) parse_sides(default_sides, options, error);
  if (!crown && !slopes_given) parse_rows(default_slopes, slope_range, options, error);
  if (options.format == chart_format::svg && !svg_page_fits(options, error))
    return parse_result::usage_error;
  return parse_result::chart;
}
