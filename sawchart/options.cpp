#include "sawchart/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    "  --format FORMAT        text, csv or svg (default text)\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n";

namespace {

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
    if (!read_whole(item, 3, 32767, first) ||
        !read_whole(dash != nullptr ? dash + 1 : item, 3, 32767, last) || last < first)
      return fail(error,
                  "--sides needs side counts from 3 to 32767, such as 4,6,8 or 4-10, not '%s'",
                  list);
    if (options.side_count + static_cast<std::size_t>(last - first + 1) > chart_options::most_sides)
      return fail(error, "--sides takes at most 64 side counts, not '%s'", list);
    for (long n = first; n <= last; ++n)
      options.sides[options.side_count++] = static_cast<std::int16_t>(n);
    if (comma == nullptr) return true;
    start = comma;
  }
}

bool parse_slopes(const char* text, chart_options& options, char (&error)[256]) {
  const char* first_colon = std::strchr(text, ':');
  const char* second_colon = first_colon ? std::strchr(first_colon + 1, ':') : nullptr;
  const char* end = text + std::strlen(text);
  if (second_colon == nullptr || !read_real(text, first_colon, options.slope_from) ||
      !read_real(first_colon + 1, second_colon, options.slope_to) ||
      !read_real(second_colon + 1, end, options.slope_step))
    return fail(error, "--slopes needs FROM:TO:STEP in degrees, such as 0:90:5, not '%s'", text);
  if (!(options.slope_step > 0) || options.slope_to < options.slope_from)
    return fail(error, "--slopes needs a STEP above 0 and TO at least FROM, not '%s'", text);
  if (std::fabs(options.slope_from) > 360 || std::fabs(options.slope_to) > 360)
    return fail(error, "--slopes takes slopes from -360 to 360 degrees, not '%s'", text);
  // A row where FROM + k STEP reaches TO, give or take a billionth of a step.
  const double rows =
      std::floor((options.slope_to - options.slope_from) / options.slope_step + 1e-9);
  if (!(rows < static_cast<double>(chart_options::most_slopes)))
    return fail(error, "--slopes gives more than 1000 slopes: '%s'", text);
  options.slope_count = static_cast<std::size_t>(rows) + 1;
  return true;
}

}  // namespace

double slope_at(const chart_options& options, std::size_t row) {
  return options.slope_from + static_cast<double>(row) * options.slope_step;
}

parse_result parse_options(int argc, const char* const* argv, chart_options& options,
                           char (&error)[256]) {
  options = chart_options{};
  options.decimals = 2;
  options.format = chart_format::text;
  bool sides_given = false, slopes_given = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) return parse_result::help;
    if (std::strcmp(arg, "--version") == 0) return parse_result::version;
    if (std::strcmp(arg, "--from-square") == 0) {
      options.from_square = true;
      continue;
    }
    // The options with a value take it as the next argument or after '='.
    const char* names[] = {"--sides", "--slopes", "--decimals", "--format"};
    const char* value = nullptr;
    int which = -1;
    for (int n = 0; n < 4 && which < 0; ++n) {
      const std::size_t size = std::strlen(names[n]);
      if (std::strncmp(arg, names[n], size) != 0) continue;
      if (arg[size] == '=') {
        which = n;
        value = arg + size + 1;
      } else if (arg[size] == '\0') {
        which = n;
        if (i + 1 >= argc) {
          fail(error, "%s needs a value (sawchart --help tells which)", names[n]);
          return parse_result::usage_error;
        }
        value = argv[++i];
      }
    }
    bool ok = true;
    long decimals = 0;
    switch (which) {
      case 0:
        ok = parse_sides(value, options, error);
        sides_given = true;
        break;
      case 1:
        ok = parse_slopes(value, options, error);
        slopes_given = true;
        break;
      case 2:
        ok = read_whole(value, 0, 6, decimals) ||
             fail(error, "--decimals needs a whole number from 0 to 6, not '%s'", value);
        options.decimals = static_cast<int>(decimals);
        break;
      case 3:
        if (std::strcmp(value, "text") == 0)
          options.format = chart_format::text;
        else if (std::strcmp(value, "csv") == 0)
          options.format = chart_format::csv;
        else if (std::strcmp(value, "svg") == 0)
          options.format = chart_format::svg;
        else
          ok = fail(error, "--format needs text, csv or svg, not '%s'", value);
        break;
      default:
        ok = fail(error,
                  arg[0] == '-' ? "unknown option '%s' (sawchart --help lists them)"
                                : "unexpected argument '%s' (sawchart --help lists the options)",
                  arg);
        break;
    }
    if (!ok) return parse_result::usage_error;
  }
  if (!sides_given) parse_sides("4-10", options, error);
  if (!slopes_given) parse_slopes("0:90:5", options, error);
  return parse_result::chart;
}
