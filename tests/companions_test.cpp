// sawchart and sawcuts run as a person or a script runs them: their output, their errors and
// exit statuses, and their settings against sawangles' own for the same input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "program_run.h"

namespace {

program_result chart(std::vector<std::string> args) {
  program_run how;
  how.args = std::move(args);
  return run_program(SAWCHART_PATH, how);
}

program_result cuts(const std::string& answers) {
  program_run how;
  how.input = answers;
  return run_program(SAWCUTS_PATH, how);
}

/// The three settings that sawangles prints for the answers, to four decimals.
std::vector<double> sawangles_settings(int sides, const std::string& slope) {
  program_run how;
  how.input = std::to_string(sides) + "\n" + slope + "\n";
  const program_result r = run_program(SAWANGLES_PATH, how);
  std::vector<double> settings;
  for (const char* label :
       {"Miter gauge angle = ", "Blade tilt (mitered) = ", "Blade tilt (butted) = "})
    settings.push_back(
        std::strtod(r.out.c_str() + r.out.find(label) + std::strlen(label), nullptr));
  return settings;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

TEST(Sawchart, DefaultTextFitsEightyColumns) {
  const program_result r = chart({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const std::string& line : split(r.out, '\n')) EXPECT_LE(line.size(), 80u) << line;
  for (const char* heading : {"Miter gauge angle from the blade (90 is a square cut)\nSlope      4 "
                              "     5      6      7      8      9     10\n",
                              "Blade tilt, mitered corners (from vertical)\n",
                              "Blade tilt, butted corners (from vertical)\n"})
    EXPECT_NE(r.out.find(heading), std::string::npos) << heading;
  EXPECT_NE(r.out.find("\n   30  49.11  57.82  63.43  67.36  70.27  72.50  74.28\n"),
            std::string::npos);
  EXPECT_NE(
      chart({"--from-square"}).out.find("Miter gauge angle from square (0 is a square cut)\n"),
      std::string::npos);
}

// Every value of the chart is sawangles' own for the same sides and slope: the same to four
// decimals, and that rounded to the chart's default two.
TEST(Sawchart, ValuesAreThoseSawanglesPrints) {
  for (const char* decimals : {"4", "2"}) {
    const program_result r = chart(
        {"--format", "csv", "--decimals", decimals, "--sides", "3-6,8,12", "--slopes", "0:90:7.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = split(r.out, '\n');
    ASSERT_EQ(rows.size(), 1 + 6 * 13u);
    EXPECT_EQ(rows[0],
              "sides,slope,miter_gauge,miter_gauge_from_square,mitered_tilt,butted_tilt\r");
    for (std::size_t i = 1; i < rows.size(); ++i) {
      ASSERT_EQ(rows[i].back(), '\r');  // RFC 4180 ends each line with CR LF
      const std::vector<std::string> fields = split(rows[i].substr(0, rows[i].size() - 1), ',');
      ASSERT_EQ(fields.size(), 6u) << rows[i];
      const std::vector<double> printed = sawangles_settings(std::stoi(fields[0]), fields[1]);
      const double unit = decimals[0] == '4' ? 0 : 0.005 + 0.00005;  // rounding, four to two
      EXPECT_NEAR(std::stod(fields[2]), printed[0], unit + 1e-12) << rows[i];
      EXPECT_NEAR(std::stod(fields[3]), 90 - printed[0], unit + 1e-12) << rows[i];
      EXPECT_NEAR(std::stod(fields[4]), printed[1], unit + 1e-12) << rows[i];
      EXPECT_NEAR(std::stod(fields[5]), printed[2], unit + 1e-12) << rows[i];
    }
  }
}

// A crown chart's values are sawcorner's own for the same spring and wall corner, laid flat;
// either piece, as their miters and bevels are alike.
TEST(Sawchart, CrownValuesAreThoseSawcornerPrints) {
  const program_result r = chart(
      {"--crown", "38,45,52.5", "--corners", "10:350:20", "--format", "csv", "--decimals", "4"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = split(r.out, '\n');
  ASSERT_EQ(rows.size(), 1 + 3 * 18u);
  EXPECT_EQ(rows[0], "spring,wall_corner,miter,bevel\r");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string> fields = split(rows[i].substr(0, rows[i].size() - 1), ',');
    ASSERT_EQ(fields.size(), 4u) << rows[i];
    program_run how;
    how.args = {"--crown", fields[0], "--angle", fields[1], "--format", "csv"};
    const std::vector<std::string> cuts = split(run_program(SAWCORNER_PATH, how).out, '\n');
    ASSERT_GE(cuts.size(), 3u) << rows[i];
    for (const std::size_t piece : {1u, 2u}) {  // flat, left and right
      const std::vector<std::string> cut = split(cuts[piece], ',');
      EXPECT_EQ(cut[4], fields[2]) << rows[i];
      EXPECT_EQ(cut[6], fields[3]) << rows[i];
    }
  }
  const program_result text = chart({"--crown", "38"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const std::string& line : split(text.out, '\n')) EXPECT_LE(line.size(), 80u) << line;
  for (const char* part :
       {"CROWN MOLDING ON A COMPOUND MITER SAW\n",
        "\nMiter from square (0 is a square cut)\nCorner     38\n", "\n    90  31.62\n",
        "\nBevel from vertical (0 is an upright blade)\n", "\n    90  33.86\n"})
    EXPECT_NE(text.out.find(part), std::string::npos) << part;
}

TEST(Sawchart, UsageErrorsSayOneLineAndExitTwo) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"--sides", "2"},
      {"--sides", "4-"},
      {"--sides", "x"},
      {"--sides", "10-4"},
      {"--sides", "1-100"},
      {"--slopes", "0:90"},
      {"--slopes", "0:90:0"},
      {"--slopes", "90:0:5"},
      {"--slopes", "0:400:5"},
      {"--slopes", "0:90:0.01"},
      {"--slopes", "a:b:c"},
      {"--decimals", "7"},
      {"--decimals", "-1"},
      {"--decimals", "2.5"},
      {"--format", "pdf"},
      {"--format"},
      {"--colour"},
      {"extra"},
      {"--sides=3,,4"},
      {"--slopes", "nan:90:5"},
      {"--crown", "0"},
      {"--crown", "38,90"},
      {"--crown", "38,"},
      {"--crown", "38", "--corners", "0:90:5"},
      {"--crown", "38", "--corners", "90:360:5"},
      {"--crown", "38", "--sides", "4"},
      {"--crown", "38", "--slopes", "0:90:5"},
      {"--crown", "38", "--from-square"},
      {"--corners", "60:120:5"}};
  for (const auto& args : mistakes) {
    const program_result r = chart(args);
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_EQ(r.err.rfind("sawchart: ", 0), 0u) << line << ": " << r.err;
    EXPECT_EQ(split(r.err, '\n').size(), 1u) << line << ": " << r.err;
  }
  // The real cause, and the limits that the options hold.
  const std::pair<std::vector<std::string>, const char*> causes[] = {
      {{"--sides", "10-4"}, "--sides: Sides: the span 10-4 is reversed; write 4-10"},
      {{"--slopes", "90:0:5"}, "--slopes: Slopes: FROM is above TO in 90:0:5; write 0:90:5"},
      {{"--slopes", "0:90:-5"}, "--slopes: Slopes: the step must be above 0, not 0:90:-5"},
      {{"--sides", "2"}, "--sides: Sides: from 3 to 32767, not 2"},
      {{"--sides", "4,1-100"}, "--sides: Sides: from 3 to 32767, not 1-100"},
      {{"--sides", "4-"},
       "--sides: Sides: '4-' is not a list of side counts; write side counts such as 4,6,8 or "
       "4-10"},
      {{"--sides", "3-70"}, "--sides: Sides: at most 64 side counts, not 3-70"},
      {{"--slopes", "0:90:0.01"}, "--slopes: Slopes: more than 1000 slopes in 0:90:0.01"},
      {{"--slopes", "0:400:5"}, "--slopes: Slopes: from -360 to 360, not 0:400:5"},
      {{"--slopes", "0:1,200:5"}, "--slopes: Slopes: '1,200' reads two ways; write 1200 or 1.2"},
      {{"--decimals", "7"}, "--decimals: Decimals: from 0 to 6, not 7"},
      {{"--format", "pdf"}, "--format: Format: 'pdf' is not a format; write text, csv or svg"},
      {{"--from-square=yes"},
       "unknown option '--from-square=yes' (sawchart --help lists the options)"},
      {{"--crown", "38", "--corners", "90:400:5"},
       "--corners: Wall corners: above 0 and below 360, not 90:400:5"},
      {{"--crown", "38", "--corners", "60:120:0.01"},
       "--corners: Wall corners: more than 1000 wall corners in 60:120:0.01"},
      {{"--crown", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
       "--crown: Spring angles: at most 16 spring angles, not "
       "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1..."},
      {{"--corners", "60:120:5"}, "--corners is for a crown chart, with --crown"},
      {{"--crown", "38", "--sides", "4"},
       "--sides, --slopes and --from-square are for a chart of forms, not of crown"},
  };
  for (const auto& [args, error] : causes)
    EXPECT_EQ(chart(args).err, "sawchart: " + std::string(error) + "\n") << args[0];
}

TEST(Sawchart, HelpAndVersion) {
  const program_result help = chart({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sawchart [OPTION]...\n", 0), 0u);
  const program_result version = chart({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sawchart " SAWANGLES_VERSION "\n");
}

TEST(Sawchart, SvgIsOnePageForA4AndLetter) {
  const program_result r = chart({"--format=svg"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"279mm\"", 0),
      0u);
  EXPECT_NE(r.out.find("</svg>\n"), std::string::npos);
  EXPECT_EQ(r.out.find("-0<"), std::string::npos);  // no negative zero anywhere on the page
}

/// The numbers of a text, in order: the coordinates of a path's points.
std::vector<double> numbers_in(const std::string& text) {
  std::vector<double> numbers;
  const std::regex number(R"(-?\d+(\.\d+)?)");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), number); m != std::sregex_iterator();
       ++m)
    numbers.push_back(std::stod(m->str()));
  return numbers;
}

double attribute(const std::string& element, const std::string& name) {
  std::smatch m;
  const std::regex value(" " + name + R"re(="(-?[\d.]+)")re");
  return std::regex_search(element, m, value) ? std::stod(m[1]) : std::nan("");
}

/// The page as a reader meets it: every plot (3 of a chart of forms, 2 of crown) holds one curve
/// for each column (side count, spring angle), drawn within it; the columns' names beside the
/// curves' ends lie on the page, apart, in the order the curves end (those that end together in
/// the order they come in); no text is smaller than 2 mm.
void expect_readable_page(const std::vector<std::string>& args, const std::vector<double>& sides,
                          std::size_t plot_count = 3) {
  std::vector<std::string> with_svg = args;
  with_svg.insert(with_svg.end(), {"--format", "svg"});
  const program_result r = chart(with_svg);
  std::string where;
  for (const std::string& arg : args) where += arg + " ";
  ASSERT_EQ(r.status, 0) << where << r.err;
  const std::regex font_size(R"re(font-size(:|=")\s*([\d.]+))re");
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), font_size);
       it != std::sregex_iterator(); ++it)
    EXPECT_GE(std::stod((*it)[2]), 2.0) << where << it->str();

  struct plot {
    double left, top, right, bottom;
    std::vector<std::vector<double>> curves;        // x, y, x, y, ...
    std::vector<std::pair<double, double>> labels;  // side count or spring, y
  };
  std::vector<plot> plots;
  for (const std::string& line : split(r.out, '\n')) {
    if (line.rfind("<rect class=\"plot\"", 0) == 0) {
      const double x = attribute(line, "x"), y = attribute(line, "y");
      plots.push_back({x, y, x + attribute(line, "width"), y + attribute(line, "height"), {}, {}});
    } else if (line.rfind("<path class=\"curve\"", 0) == 0) {
      ASSERT_FALSE(plots.empty());
      plots.back().curves.push_back(numbers_in(line.substr(line.find(" d=\""))));
    } else if (line.rfind("<text class=\"count\"", 0) == 0) {
      ASSERT_FALSE(plots.empty());
      const double x = attribute(line, "x"), y = attribute(line, "y");
      EXPECT_TRUE(x > 0 && x + 6 < 210 && y > 2 && y < 279) << where << line;
      const std::string count = line.substr(line.find('>') + 1);
      plots.back().labels.push_back({std::stod(count), y});
    }
  }
  ASSERT_EQ(plots.size(), plot_count) << where;
  for (const plot& p : plots) {
    ASSERT_EQ(p.curves.size(), sides.size()) << where;
    for (const std::vector<double>& points : p.curves) {
      ASSERT_GE(points.size(), 4u) << where;
      for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        EXPECT_TRUE(points[k] >= p.left - 0.01 && points[k] <= p.right + 0.01) << where;
        EXPECT_TRUE(points[k + 1] >= p.top - 0.01 && points[k + 1] <= p.bottom + 0.01) << where;
      }
    }
    ASSERT_EQ(p.labels.size(), sides.size()) << where;
    const auto curve_of = [&](double count) {
      for (std::size_t i = 0; i < sides.size(); ++i)
        if (sides[i] == count) return p.curves[i];
      ADD_FAILURE() << where << "no curve for the label " << count;
      return std::vector<double>{};
    };
    for (std::size_t k = 1; k < p.labels.size(); ++k) {
      EXPECT_GE(p.labels[k].second - p.labels[k - 1].second, 2.3 - 0.01) << where;
      // The upper label's curve ends higher (a smaller y), or with the lower one and came in
      // above it: the last point where the two differ.
      const std::vector<double> upper = curve_of(p.labels[k - 1].first),
                                lower = curve_of(p.labels[k].first);
      ASSERT_EQ(upper.size(), lower.size()) << where;
      for (std::size_t i = upper.size() - 1; i > 0; i -= 2) {
        if (upper[i] == lower[i]) continue;
        EXPECT_LT(upper[i], lower[i])
            << where << "labels " << p.labels[k - 1].first << " and " << p.labels[k].first;
        break;
      }
    }
  }
}

TEST(Sawchart, SvgPageReadsAsItPromises) {
  expect_readable_page({}, {4, 5, 6, 7, 8, 9, 10});
  expect_readable_page({"--from-square"}, {4, 5, 6, 7, 8, 9, 10});
  expect_readable_page({"--sides", "12,8,6,4", "--slopes", "30:90:2.5"}, {12, 8, 6, 4});
  expect_readable_page({"--sides", "3-9", "--decimals", "1", "--slopes", "45:90:5"},
                       {3, 4, 5, 6, 7, 8, 9});
  // Crown: the curves of every spring end together, at 0, at a straight wall.
  expect_readable_page({"--crown", "38,45,52"}, {38, 45, 52}, 2);
  expect_readable_page({"--crown", "30,37.5,45", "--corners", "200:330:5", "--decimals", "1"},
                       {30, 37.5, 45}, 2);
}

// A page whose tables would need smaller text is refused, saying what fits.
TEST(Sawchart, SvgRefusesWhatItCannotPrintLegibly) {
  const std::pair<std::vector<std::string>, const char*> charts[] = {
      {{"--slopes", "0:90:1"},
       "sawchart: An SVG page holds at most 27 slopes and 7 side counts of 2 decimals in text of "
       "2 mm, not 91 slopes and 7 side counts; text and CSV hold any\n"},
      {{"--sides", "3-12"},
       "sawchart: An SVG page holds at most 27 slopes and 6 side counts of 2 decimals in text of "
       "2 mm, not 19 slopes and 10 side counts; text and CSV hold any\n"},
  };
  for (const auto& [args, error] : charts) {
    std::vector<std::string> with_svg = args;
    with_svg.insert(with_svg.end(), {"--format", "svg"});
    const program_result r = chart(with_svg);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, error);
    EXPECT_EQ(chart(args).status, 0);  // the text chart takes it
  }
  // What the message names as the most fits.
  EXPECT_EQ(chart({"--format", "svg", "--slopes", "0:78:3"}).status, 0);  // 27 slopes
  EXPECT_EQ(chart({"--format", "svg", "--sides", "3-8"}).status, 0);
}

// With a saw, each value past its reach lying flat is marked: a mark and a legend in the text, a
// column in CSV, a dashed curve and a grey value on the SVG page; the values stay as they were.
TEST(Sawchart, OnASawMarksWhatIsPastItsReach) {
  const std::vector<std::string> asked = {"--sides", "6",     "--slopes",
                                          "40:50:5", "--saw", "table-saw"};
  const auto with = [&asked](std::vector<std::string> more) {
    more.insert(more.begin(), asked.begin(), asked.end());
    return chart(more);
  };
  EXPECT_EQ(with({"--format", "csv"}).out,
            "sides,slope,miter_gauge,miter_gauge_from_square,mitered_tilt,butted_tilt,"
            "within_reach\r\n"
            "6,40,66.14,23.86,18.75,52.51,no\r\n"
            "6,45,67.79,22.21,20.70,48.59,no\r\n"
            "6,50,69.64,20.36,22.52,44.96,yes\r\n");
  const std::string text = with({}).out;
  EXPECT_EQ(text.rfind("For table-saw, a table saw: blade 45 left, gauge 60 each way\n\n", 0), 0u);
  for (const char* line :
       {"\n* past this saw's reach lying flat: sawcorner --saw gives the way round.\n",
        "\n   40  52.51*\n   45  48.59*\n   50  44.96 \n", "\n   40  18.75 \n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  const std::string svg = with({"--format", "svg"}).out;
  EXPECT_NE(svg.find("<path class=\"curve past\""), std::string::npos);
  EXPECT_TRUE(std::regex_search(svg, std::regex("<text class=\"past\" [^>]*>52.51</text>")));
  std::size_t past_values = 0;
  for (std::size_t at = svg.find("<text class=\"past\""); at != std::string::npos;
       at = svg.find("<text class=\"past\"", at + 1))
    ++past_values;
  EXPECT_EQ(past_values, 2u);
  EXPECT_EQ(chart({"--sides", "6", "--format", "svg"}).out.find("past"), std::string::npos);
}

const std::string cut_prompts =
    "SAW CUTS FOR POLYGONAL FORMS\n\n"
    "Units [mm] ? Number of sides [6] ? Slope from the horizontal [80 deg] ? Height [300 mm] ? "
    "Width across the flats at the bottom [250 mm] ? Board thickness [19 mm] ? "
    "Saw kerf [3 mm] ? \n";

TEST(Sawcuts, TheWorkedPlanterByDefault) {
  const program_result r = cuts("\n\n\n\n\n\n\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, cut_prompts +
                       "Units = mm\n"
                       "Number of sides = 6\n"
                       "Slope = 80.0000 deg\n"
                       "Height = 300 mm\n"
                       "Width across the flats at the bottom = 250 mm\n"
                       "Board thickness = 19 mm\n"
                       "Saw kerf = 3 mm\n\n"
                       "Miter gauge angle = 84.2749 deg\n"
                       "Blade tilt (mitered) = 29.4987 deg\n"
                       "Blade tilt (butted) = 31.0026 deg\n\n"
                       "Boards = 6, each:\n"
                       "Width along the slope = 304.628 mm\n"
                       "Blank width = 307.978 mm\n"
                       "Edge bevel (top and bottom) = 10.0000 deg\n"
                       "Width across the flats at the top = 355.796 mm\n\n"
                       "Mitered corners, the outside faces meeting:\n"
                       "Bottom edge (outside face) = 144.338 mm\n"
                       "Top edge (outside face) = 205.419 mm\n"
                       "Plank length = 1,041.437 mm\n\n"
                       "Butted corners, each board running past the next one, flush with its "
                       "outside\nface, and butting against the inside face of the one before:\n"
                       "Bottom edge (outside face) = 122.06 mm\n"
                       "Top edge (outside face) = 183.141 mm\n"
                       "Plank length = 1,041.704 mm\n\n"
                       "Cut the boards head to tail from one plank as wide as the blank: trim its "
                       "end,\nthen cut one board after another at the same settings, turning the "
                       "plank over\nafter each cut, so that one cut makes the ends of two boards. "
                       "The plank length\nholds the boards and a kerf between each two, and "
                       "nothing for the trim.\n");
  for (const std::string& line : split(r.out, '\n'))
    if (line.find(" ? ") == std::string::npos) {  // not the prompts, which the answers end
      EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(Sawcuts, InchesAlsoInSixtyFourths) {
  // Fractions as a shop writes them: a 3/4 board and a 1/8 kerf.
  const program_result planter = cuts("in\n6\n80\n12\n10\n3/4\n1/8\n");
  ASSERT_EQ(planter.status, 0) << planter.err;
  for (const char* line : {"Board thickness = 0.75 in (3/4)\n", "Saw kerf = 0.125 in (1/8)\n",
                           "Blank width = 12.317 in (12-5/16)\n"})
    EXPECT_NE(planter.out.find(line), std::string::npos) << line << planter.out;
  // Published: six upright sides 24 in across the flats have sides of 13-55/64.
  const program_result hexagon = cuts("in\n6\n90\n10\n24\n0.75\n0.125\n");
  ASSERT_EQ(hexagon.status, 0) << hexagon.err;
  EXPECT_NE(hexagon.out.find("Bottom edge (outside face) = 13.856 in (13-55/64)\n"),
            std::string::npos)
      << hexagon.out;
  // Published: twelve sides 36 in across the corners, 29 in along a slope of 75 degrees:
  // bottom edges of 9.317 in, top edges of 13.34 in.
  char answers[200];
  std::snprintf(answers, sizeof answers, "in\n12\n75\n%.17g\n%.17g\n1\n0.125\n",
                29 * std::sin(75 * std::acos(-1.0) / 180),
                36 * std::cos(15 * std::acos(-1.0) / 180));
  const program_result dodecagon = cuts(answers);
  EXPECT_NE(dodecagon.out.find("Bottom edge (outside face) = 9.317 in (9-5/16)\n"),
            std::string::npos)
      << dodecagon.out;
  EXPECT_NE(dodecagon.out.find("Top edge (outside face) = 13.34 in (13-11/32)\n"),
            std::string::npos)
      << dodecagon.out;
  EXPECT_NE(dodecagon.out.find("Width along the slope = 29 in (29)\n"), std::string::npos);
  // Thousands keep their separator in the fraction as in the decimal.
  EXPECT_NE(
      cuts("in\n6\n80\n300\n250\n19\n3\n").out.find("Plank length = 1,041.437 in (1,041-7/16)\n"),
      std::string::npos);
}

// Every answer that sawcuts takes: the line it echoes for it.
TEST(Sawcuts, AnswersTakenWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"IN\n", "Units = in\n"},
      {"in.\n", "Units = in\n"},
      {"Inches\n", "Units = in\n"},
      {"\"\n", "Units = in\n"},
      {" CM \n", "Units = cm\n"},
      {"m\n", "Units = m\n"},
      {"in\n6\n80\n3/4\n", "Height = 0.75 in (3/4)\n"},
      {"in\n6\n80\n1-1/2\n", "Height = 1.5 in (1-1/2)\n"},
      {"in\n6\n80\n1 1/2\n", "Height = 1.5 in (1-1/2)\n"},
      {"in\n6\n80\n10-1/2\n", "Height = 10.5 in (10-1/2)\n"},
      {"in\n6\n80\n13-55/64\n", "Height = 13.859 in (13-55/64)\n"},
      {"in\n6\n80\n10-1/2\"\n", "Height = 10.5 in (10-1/2)\n"},
      {"in\n6\n80\n12 in\n", "Height = 12 in (12)\n"},
      {"\n6\n80\n300 mm\n", "Height = 300 mm\n"},
      {"\n6\n80\n  250.5  \n", "Height = 250.5 mm\n"},
      {"\n6\n80\n\n\n\n0\n", "Saw kerf = 0 mm\n"},  // a kerf of 0 is taken
      {"\n 12 \n", "Number of sides = 12\n"},
      {"\n6.0\n", "Number of sides = 6\n"},
      {"\n\n90\n", "Slope = 90.0000 deg\n"},
      {"\n\n1e1\n", "Slope = 10.0000 deg\n"},
      {"\n\n22,5\n", "Slope = 22.5000 deg\n"},  // a decimal comma, as phones type it
      {"\n6\n80\n1,5\n", "Height = 1.5 mm\n"},
      {"\n6\n80\n300\r\n", "Height = 300 mm\n"},   // a line ended by CR LF
      {"in\n6\n", "Saw kerf = 0.125 in (1/8)\n"},  // the end of the input: the defaults
  };
  for (const auto& [answers, line] : cases) {
    const program_result r = cuts(answers);
    EXPECT_EQ(r.status, 0) << answers << r.err;
    EXPECT_NE(r.out.find(line), std::string::npos) << answers << r.out;
  }
  // Each unit offers its own planter.
  const std::pair<const char*, const char*> prompts[] = {
      {"cm\n",
       "Height [30 cm] ? Width across the flats at the bottom [25 cm] ? "
       "Board thickness [1.9 cm] ? Saw kerf [0.3 cm] ? "},
      {"m\n",
       "Height [0.3 m] ? Width across the flats at the bottom [0.25 m] ? "
       "Board thickness [0.019 m] ? Saw kerf [0.003 m] ? "},
      {"in\n",
       "Height [12 in] ? Width across the flats at the bottom [10 in] ? "
       "Board thickness [0.75 in] ? Saw kerf [0.125 in] ? "},
  };
  for (const auto& [answers, shown] : prompts)
    EXPECT_NE(cuts(answers).out.find(shown), std::string::npos) << answers;
}

// Every answer that leaves no form to cut, or holds no value: one line that names it and says
// what to write, status 1, and no list.
TEST(Sawcuts, AnswersRefusedWhole) {
  const std::string long_answer(300, '7'), nul(1, '\0');
  const std::pair<std::string, const char*> cases[] = {
      {"yes\n", "Units: 'yes' is not a unit; write mm, cm, m or in"},
      {"6\n6\n6\n6\n6\n6\n6\n", "Units: '6' is not a unit; write mm, cm, m or in"},  // yes 6 |
      {"\x1b[31mred\n", "Units: '\\x1b[31mred' is not a unit; write mm, cm, m or in"},
      {"m" + nul + "m\n", "Units: 'm\\x00...' is not a unit; write mm, cm, m or in"},
      {"in\n6\n80\n1,200\n", "Height: '1,200' reads two ways; write 1200 or 1.2"},
      {"in\n6\n80\n1,234,567\n", "Height: '1,234,567' has its digits grouped; write 1234567"},
      {"\n6\n80\nabc\n",
       "Height: 'abc' is not a length; write a length in millimetres, such as 300"},
      {"in\n6\n80\n\n\n3/0\n",
       "Board thickness: '3/0' is not a length; write a length in inches, such as 0.75 or 3/4"},
      {"\n6\n80\n12 in\n", "Height: '12 in' is not a length in mm; write 304.8"},
      {"\n6\n80\n1/2\n", "Height: '1/2' is not a length in mm; write 0.5"},
      // A NUL ends no answer short: the line 3, NUL, 000 is no length of 3 mm.
      {"\n6\n80\n3" + nul + "000\n",
       "Height: '3\\x00...' is not a length; write a length in millimetres, such as 300"},
      {"\n6\n80\n" + long_answer + "\n",
       "Height: '7777777777777777777777777777777777777777...' is not a length; write a length in "
       "millimetres, such as 300"},
      {"\n6\n80\n-300\n", "Height: above 0 and at most 100,000 mm, not -300"},
      {"\n6\n80\n1e308\n", "Height: above 0 and at most 100,000 mm, not 1e308"},
      {"in\n6\n80\n4000.1\n", "Height: above 0 and at most 4,000 in, not 4000.1"},
      {"\n6\n80\n\n\n\n-1\n", "Saw kerf: from 0 to 100,000 mm, not -1"},
      {"\n2\n", "Number of sides: from 3 to 32767, not 2"},
      {"\n40000\n", "Number of sides: from 3 to 32767, not 40000"},
      {"\n6.5\n", "Number of sides: '6.5' is not a whole number; write 6 or 7"},
      {"\nsix\n",
       "Number of sides: 'six' is not a number of sides; write a whole number such as 6"},
      {"\n6\n90.0000001\n", "Slope: above 0 and at most 90, not 90.0000001"},
      {"\n6\n0\n", "Slope: above 0 and at most 90, not 0"},
      {"\n6\nsteep\n",
       "Slope: 'steep' is not a slope; write degrees from the horizontal, such as 80"},
      {"\n6\n8\n\n\n\n\n",
       "A slope of 8 is too shallow for boards 19 mm thick in a form 250 mm across the flats: "
       "the slope must be above 8.743"},
      {"in\n6\n80\n10\n1\n0.75\n\n",
       "Boards 0.75 in thick leave no inside in a form 1 in across the flats"},
      {"\n6\n80\n30000\n30000\n\n\n",
       "The plank would be 125,264 mm long, more than the 100,000 mm a cut list goes to"},
      {"\n6\n1e-300\n\n\n1e-300\n",
       "The width along the slope would be a billion millimetres long or more, more than the "
       "100,000 mm a cut list goes to"},
  };
  for (const auto& [answers, error] : cases) {
    const program_result r = cuts(answers);
    EXPECT_EQ(r.status, 1) << answers;
    EXPECT_EQ(r.err, "sawcuts: " + std::string(error) + "\n") << answers;
    EXPECT_EQ(r.out.find("Miter gauge angle"), std::string::npos) << answers;
  }
  program_run unreadable;
  unreadable.input_path = "/";
  const program_result r = run_program(SAWCUTS_PATH, unreadable);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawcuts: cannot read standard input: Is a directory\n");
}

TEST(Sawcuts, TiltsPastFortyFiveComeWithTheSettingsOnEdge) {
  const program_result r = cuts("mm\n12\n22.5\n40\n600\n12\n2.5\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Blade tilt (butted) is past 45 deg: stand the board on its edge, its "
                       "inside\nface against a tall fence on the miter gauge:\n"
                       "Blade tilt (butted, on edge) = 2.7150 deg\n"
                       "Miter gauge angle (butted, on edge) = 11.0436 deg\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Edge bevel is past 45 deg: stand the board on the edge to cut, against a "
                       "tall\nrip fence with the inside face to it for the bottom edge, the "
                       "outside face for\nthe top, and the blade leaning away from the fence:\n"
                       "Edge bevel (on edge) = 22.5000 deg\n"),
            std::string::npos)
      << r.out;
  // Mitered, the outside face goes to the fence.
  EXPECT_NE(cuts("mm\n3\n60\n\n\n\n\n")
                .out.find("Blade tilt (mitered) is past 45 deg: stand the "
                          "board on its edge, its outside\n"),
            std::string::npos);
}

// Boards too thick for butted corners of many sides: the mitered list alone.
TEST(Sawcuts, ButtedCornersThatDoNotFit) {
  const program_result r = cuts("mm\n32\n80\n\n\n\n\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("butting against the inside face of the one before:\n"
                       "none: boards this thick leave these corners no length; take mitered "
                       "corners\n"),
            std::string::npos)
      << r.out;
}

program_result cuts_with(std::vector<std::string> args, const std::string& answers = "") {
  program_run how;
  how.args = std::move(args);
  how.input = answers;
  return run_program(SAWCUTS_PATH, how);
}

/// The list after the title and the questions: from the first measure on.
std::string list_of(const std::string& out) { return out.substr(out.find("\nUnits = ")); }

// Every question has its option: given all, nothing is asked and the list is the dialogue's;
// given some, the rest are asked, as before; CSV asks nothing.
TEST(Sawcuts, OptionsAnswerTheQuestions) {
  const program_result asked = cuts("in\n8\n75\n12\n20\n3/4\n1/8\n");
  const std::vector<std::string> all = {"--units",     "in",       "--sides", "8",       "--slope",
                                        "75",          "--height", "12",      "--width", "20",
                                        "--thickness", "3/4",      "--kerf",  "1/8"};
  const program_result given = cuts_with(all);
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(given.out.rfind("SAW CUTS FOR POLYGONAL FORMS\n\nUnits = in\n", 0), 0u) << given.out;
  EXPECT_EQ(list_of(given.out), list_of(asked.out));
  // --plan 8 is --sides 8.
  std::vector<std::string> planned = all;
  planned[2] = "--plan";
  EXPECT_EQ(cuts_with(planned).out, given.out);
  // Some given: the others asked, in their order, with their defaults in the unit.
  const program_result some = cuts_with({"--units", "in", "--height", "12"}, "\n\n\n\n\n");
  ASSERT_EQ(some.status, 0) << some.err;
  EXPECT_NE(some.out.find("\n\nNumber of sides [6] ? Slope from the horizontal [80 deg] ? "
                          "Width across the flats at the bottom [10 in] ? "
                          "Board thickness [0.75 in] ? Saw kerf [0.125 in] ? \n"),
            std::string::npos)
      << some.out;
  const program_result plan_asked =
      cuts_with({"--plan", "rectangle", "--length", "400", "--width", "250"}, "\n60,75\n");
  EXPECT_NE(plan_asked.out.find("\n\nUnits [mm] ? Slope from the horizontal [80 deg] ? "
                                "Height [300 mm] ? Board thickness [19 mm] ? Saw kerf [3 mm] ? \n"),
            std::string::npos)
      << plan_asked.out;
  EXPECT_NE(plan_asked.out.find("Board B, 2 boards (the ends, along the width):\nSlope = 75.0000"),
            std::string::npos);
  const program_result csv = cuts_with({"--format", "csv"});
  EXPECT_EQ(csv.out.find('?'), std::string::npos) << csv.out;
  EXPECT_EQ(csv.out.rfind("board,joint,count,slope,thickness,bottom_edge,top_edge,"
                          "width_along_slope,blank_width,edge_bevel_bottom,edge_bevel_top,",
                          0),
            0u)
      << csv.out;
}

// The plans as the woodworker meets them: the worked box, a bay window, a plan of sides.
TEST(Sawcuts, PlansBoardByBoard) {
  const std::vector<std::string> box = {
      "--plan",  "rectangle", "--length", "400", "--width",     "250", "--height", "200",
      "--slope", "75,60",     "--units",  "mm",  "--thickness", "19",  "--kerf",   "3"};
  const program_result text = cuts_with(box);
  ASSERT_EQ(text.status, 0) << text.err;
  for (const std::string& line : split(text.out, '\n')) EXPECT_LE(line.size(), 80u) << line;
  for (const char* part :
       {"Board A, 2 boards (the sides, along the length):\nSlope = 75.0000 deg\n"
        "Board thickness = 19 mm\nWidth along the slope = 207.055 mm\n"
        "Blank width = 212.146 mm\nEdge bevel (top and bottom) = 15.0000 deg\n",
        "Board A, mitered corners, the outside faces meeting:\n"
        "Bottom edge (outside face) = 400 mm\nTop edge (outside face) = 630.94 mm\n"
        "                                       Left end  Right end\n"
        "Corner with board                             B          B\n"
        "Plan angle                                   90         90 deg\n"
        "Miter gauge angle                       60.8526    60.8526 deg\n",
        "Board B, butted corners, each board running past the next:\n"
        "Bottom edge (outside face) = 230.33 mm\nTop edge (outside face) = 337.509 mm\n",
        "\nPlank 2, 241.91 mm wide, for boards B, B:\nMitered corners = 645.198 mm\n"})
    EXPECT_NE(text.out.find(part), std::string::npos) << part << text.out;
  std::vector<std::string> as_csv = box;
  as_csv.insert(as_csv.end(), {"--format", "csv"});
  const std::vector<std::string> rows = split(cuts_with(as_csv).out, '\n');
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1],
            "A,mitered,2,75.0000,19,400,630.94,207.055,212.146,15.0000,15.0000,1,1129.042,B,90,"
            "60.8526,29.1474,41.2823,B,90,60.8526,29.1474,41.2823\r");
  EXPECT_EQ(
      rows[4].rfind("B,butted,2,60.0000,19,230.33,337.509,230.94,241.91,30.0000,30.0000,2,", 0),
      0u);

  // A bay window of three boards against the wall: square ends, and the flankers mirror images.
  const program_result bay = cuts_with(
      {"--plan", "sides", "--sides-lengths", "12,24,12", "--corners", "135,135", "--open",
       "--units", "in", "--slope", "80", "--height", "10", "--thickness", "3/4", "--kerf", "1/8"});
  ASSERT_EQ(bay.status, 0) << bay.err;
  for (const char* part :
       {"Board A, 1 board (board 1 of the plan):\n", "Board C, 1 board (board 3 of the plan):\n",
        "Corner with board                    none, square            B\n",
        "Plank 1, 10.287 in (10-9/32) wide, for boards A, B, C:\n"})
    EXPECT_NE(bay.out.find(part), std::string::npos) << part << bay.out;
  for (const std::string& line : split(bay.out, '\n')) EXPECT_LE(line.size(), 80u) << line;
}

// A regular plan through --plan sides, and a square through --plan rectangle, are --plan N.
TEST(Sawcuts, RegularPlansAreTheRegularForm) {
  const auto csv = [](std::vector<std::string> args) {
    args.insert(args.end(), {"--format", "csv", "--slope", "70", "--height", "200"});
    return cuts_with(args);
  };
  const std::string square = csv({"--plan", "4", "--width", "250"}).out;
  EXPECT_EQ(csv({"--plan", "rectangle", "--length", "250", "--width", "250"}).out, square);
  EXPECT_EQ(
      csv({"--plan", "sides", "--sides-lengths", "250,250,250,250", "--corners", "90,90,90,90"})
          .out,
      square);
  // A hexagon 250 across the flats has sides of 250 tan 30.
  char side[32];
  std::snprintf(side, sizeof side, "%.9f", 250 * std::tan(std::acos(-1.0) / 6));
  std::string sides;
  for (int k = 0; k < 6; ++k) sides += std::string(k ? "," : "") + side;
  EXPECT_EQ(
      csv({"--plan", "sides", "--sides-lengths", sides, "--corners", "120,120,120,120,120,120"})
          .out,
      csv({"--plan", "6"}).out);
  // And in text, every number of a square is the four-sided form's.
  const std::string four = cuts_with({"--plan", "4", "--width", "250"}, "\n\n\n\n\n").out;
  const std::string rect =
      cuts_with({"--plan", "rectangle", "--length", "250", "--width", "250"}, "\n\n\n\n\n").out;
  for (const char* label :
       {"Bottom edge (outside face) = ", "Top edge (outside face) = ", "Width along the slope = ",
        "Blank width = ", "Edge bevel (top and bottom) = "}) {
    for (std::size_t at = four.find(label), from = 0; at != std::string::npos;
         at = four.find(label, at + 1)) {
      const std::string line = four.substr(at, four.find('\n', at) - at);
      from = rect.find(line, from);
      EXPECT_NE(from, std::string::npos) << line;
    }
  }
}

// Usage errors (status 2) and plans with no cut list (status 1): one line each.
TEST(Sawcuts, PlansRefused) {
  const std::vector<std::string> bay = {"--plan", "sides", "--sides-lengths", "300,600,300",
                                        "--open"};
  const auto with_bay = [&bay](std::vector<std::string> more) {
    more.insert(more.begin(), bay.begin(), bay.end());
    return more;
  };
  const std::tuple<std::vector<std::string>, int, const char*> cases[] = {
      {{"--plan", "2"}, 2, "--plan: Number of sides: from 3 to 32767, not 2"},
      {{"--plan", "oval"},
       2,
       "--plan: Plan: 'oval' is not a plan; write a number of sides such as 6, rectangle or sides"},
      {{"--plan", "rectangle", "--length", "400"},
       2,
       "--plan rectangle takes its outline from --length and --width: give both"},
      {{"--plan", "sides", "--corners", "90,90,90"},
       2,
       "--plan sides takes its outline from --sides-lengths and --corners: give both"},
      {{"--plan", "6", "--sides", "6"},
       2,
       "--plan N and --sides both give the number of sides: give one"},
      {{"--open"}, 2, "--sides-lengths, --corners and --open are for --plan sides"},
      {{"--length", "400"}, 2, "--length is for --plan rectangle"},
      {{"--plan", "rectangle", "--length", "400", "--width", "250", "--sides", "4"},
       2,
       "--sides is for a regular plan: a rectangle has four"},
      {{"--plan", "rectangle", "--length", "400", "--width", "250", "--slope", "60,70,80"},
       2,
       "--slope: Slope: a rectangle takes one, or two for A,B, not 3"},
      {with_bay({"--corners", "135"}), 2,
       "--corners: Corners: 1 for an open run of 3 boards, which has 2"},
      {with_bay({"--corners", "135,135", "--thickness", "19,19"}), 2,
       "--thickness: Board thickness: one for every board or one for each of the 3, not 2"},
      {with_bay({"--corners", "135,0"}), 1,
       "Corner 2, between board B and board C, is 0 deg: a corner must be above 0 and below 360 "
       "deg"},
      {with_bay({"--corners", "135,180"}), 1,
       "Corner 2, between board B and board C, is 180 deg: the boards run straight on; make them "
       "one board"},
      {{"--plan", "sides", "--sides-lengths", "400,250,400,260", "--corners", "90,90,90,90"},
       1,
       "The plan does not close: the last board, C, ends 10 mm from where the first begins; "
       "change a length or a corner"},
      {{"--plan", "sides", "--sides-lengths", "400,250,400,250", "--corners", "90,90,90,95"},
       1,
       "The plan does not close: its corners add up to 365 deg, and the 4 corners of a closed "
       "plan to 360; change a corner"},
      {{"--plan", "rectangle", "--length", "400", "--width", "30"},
       1,
       "Boards too thick for the plan: the boards beside board B leave it no length on its inside "
       "face; take thinner boards or a longer board B"},
      {{"--plan", "sides", "--sides-lengths", "300,200,200,300", "--corners", "90,90,90", "--open"},
       1,
       "The plan crosses itself: board A and board C cross at the bottom, outside; change a length "
       "or a corner"},
      {{"--plan", "sides", "--sides-lengths", "300,x", "--corners", "90"},
       2,
       "--sides-lengths: Lengths at the bottom: '300,x' is not a list of lengths; write lengths in "
       "millimetres, such as 300,600,300"},
  };
  for (const auto& [args, status, error] : cases) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--units", "mm", "--format", "csv"});
    const program_result r = cuts_with(all);
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    EXPECT_EQ(r.status, status) << line;
    EXPECT_EQ(r.err, "sawcuts: " + std::string(error) + "\n") << line;
    EXPECT_EQ(r.out, "") << line;
  }
  // An answer refused is status 1, as the dialogue's always are.
  const program_result answered =
      cuts_with({"--plan", "rectangle", "--length", "400", "--width", "250"}, "\n60,75,80\n");
  EXPECT_EQ(answered.status, 1);
  EXPECT_EQ(answered.err, "sawcuts: Slope: a rectangle takes one, or two for A,B, not 3\n");
}

TEST(Sawcuts, TakesTheSawHelpAndVersion) {
  program_run how;
  how.args = {"--help"};
  const program_result help = run_program(SAWCUTS_PATH, how);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sawcuts [OPTION]...\n", 0), 0u) << help.out;
  how.args = {"--help", "6"};  // as soon as it is read
  EXPECT_EQ(run_program(SAWCUTS_PATH, how).out, help.out);
  how.args = {"--version"};
  const program_result version = run_program(SAWCUTS_PATH, how);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sawcuts " SAWANGLES_VERSION "\n");
  const std::pair<std::vector<std::string>, const char*> usage_errors[] = {
      {{"--sides"}, "sawcuts: --sides needs a value (sawcuts --help tells which)\n"},
      {{"--colour", "red"},
       "sawcuts: unknown option '--colour' (sawcuts --help lists the options)\n"},
      {{"6"}, "sawcuts: unexpected argument '6' (sawcuts --help lists the options)\n"},
      // Each argument in its turn, as every command reads them: --help after it comes too late.
      {{"6", "--help"}, "sawcuts: unexpected argument '6' (sawcuts --help lists the options)\n"},
      {{"--saw", ""},
       "sawcuts: --saw: Saw: empty; write table-saw, miter-saw or the path of a saw "
       "file\n"},
  };
  for (const auto& [args, error] : usage_errors) {
    how.args = args;
    how.input = "\n\n\n\n\n\n\n";
    const program_result r = run_program(SAWCUTS_PATH, how);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.err, error);
    EXPECT_EQ(r.out, "");
  }
  // With a saw, it says which first, and how that saw makes each corner's cuts.
  how.args = {"--saw", "table-saw"};
  const program_result on_saw = run_program(SAWCUTS_PATH, how);
  EXPECT_EQ(on_saw.status, 0) << on_saw.err;
  EXPECT_EQ(on_saw.out.rfind("For table-saw, a table saw: blade 45 left, gauge 60 each way\n\n", 0),
            0u);
  EXPECT_NE(on_saw.out.find("\nGauge on this saw = 5.5 right\nBlade on this saw = 29.5 left\n"),
            std::string::npos);
}

}  // namespace
