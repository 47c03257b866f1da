// sawchart and sawcuts run as a person or a script runs them: their output, their errors and
// exit statuses, and their settings against sawangles' own for the same input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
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

TEST(Sawchart, UsageErrorsSayOneLineAndExitTwo) {
  const std::vector<std::vector<std::string>> mistakes = {{"--sides", "2"},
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
                                                          {"--slopes", "nan:90:5"}};
  for (const auto& args : mistakes) {
    const program_result r = chart(args);
    std::string line = args[0] + (args.size() > 1 ? " " + args[1] : "");
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_EQ(r.err.rfind("sawchart: ", 0), 0u) << line << ": " << r.err;
    EXPECT_EQ(split(r.err, '\n').size(), 1u) << line << ": " << r.err;
  }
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

const std::string cut_prompts =
    "SAW CUTS FOR POLYGONAL FORMS\n\n"
    "Units [mm] ? Number of sides [6] ? Slope [80 deg] ? Height [300 mm] ? "
    "Width across the flats at the bottom [250 mm] ? Board thickness [19 mm] ? "
    "Saw kerf [3 mm] ? \n";

TEST(Sawcuts, TheWorkedPlanterByDefault) {
  const program_result r = cuts("\n\n\n\n\n\n\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, cut_prompts +
                       "Miter gauge angle = 84.2749 deg\n"
                       "Blade tilt (mitered) = 29.4987 deg\n"
                       "Blade tilt (butted) = 31.0026 deg\n\n"
                       "Each board, for mitered corners:\n"
                       "Bottom edge (outside face) = 144.338 mm\n"
                       "Top edge (outside face) = 205.419 mm\n"
                       "Width along the slope = 304.628 mm\n"
                       "Blank width = 307.978 mm\n"
                       "Edge bevel (top and bottom) = 10.0000 deg\n"
                       "Width across the flats at the top = 355.796 mm\n\n"
                       "Boards = 6\n"
                       "Plank length = 1,041.437 mm\n"
                       "(one plank as wide as the blank: the boards head to tail, each turned "
                       "over from the\n"
                       "one before, so that one cut makes the ends of two, and a kerf between "
                       "each two)\n");
}

TEST(Sawcuts, InchesAlsoInSixtyFourths) {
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
}

TEST(Sawcuts, TiltsPastFortyFiveComeWithTheSettingsOnEdge) {
  const program_result r = cuts("mm\n12\n22.5\n40\n600\n12\n2.5\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Blade tilt (butted) is past 45 deg: stand the board on its edge, face "
                       "against\na tall fence on the miter gauge: blade tilt 2.7150 deg, miter "
                       "gauge 11.0436 deg\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Edge bevel is past 45 deg: stand the board on its edge, face against\n"
                       "a tall rip fence: blade tilt 22.5000 deg\n"),
            std::string::npos);
}

TEST(Sawcuts, FormsWithoutACutListSayWhyAndExitOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n2\n", "sawcuts: a form needs 3 sides or more, not 2\n"},
      {"\n6\n0\n",
       "sawcuts: the slope must be above 0 and at most 90 degrees (90: upright sides), not 0\n"},
      {"\n6\n95\n",
       "sawcuts: the slope must be above 0 and at most 90 degrees (90: upright sides), not 95\n"},
      {"in\n6\n80\n10\n1\n0.75\n\n",
       "sawcuts: boards 0.75 in thick leave no inside in a form 1 in across the flats\n"},
      {"\n6\n80\n-300\n\n\n\n", "sawcuts: the height must be above 0 mm, not -300\n"},
  };
  for (const auto& [answers, error] : cases) {
    const program_result r = cuts(answers);
    EXPECT_EQ(r.status, 1) << answers;
    EXPECT_EQ(r.err, error);
    EXPECT_EQ(r.out.find("Miter gauge angle"), std::string::npos);
  }
  program_run unreadable;
  unreadable.input_path = "/";
  const program_result r = run_program(SAWCUTS_PATH, unreadable);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawcuts: cannot read standard input: Is a directory\n");
}

TEST(Sawcuts, TakesOnlyHelpAndVersion) {
  program_run how;
  how.args = {"--help"};
  const program_result help = run_program(SAWCUTS_PATH, how);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sawcuts [OPTION]\n", 0), 0u) << help.out;
  how.args = {"--version"};
  const program_result version = run_program(SAWCUTS_PATH, how);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sawcuts " SAWANGLES_VERSION "\n");
  const std::pair<std::vector<std::string>, const char*> usage_errors[] = {
      {{"--sides"}, "sawcuts: unknown option '--sides' (sawcuts --help tells the usage)\n"},
      {{"6"}, "sawcuts: unexpected argument '6' (sawcuts --help tells the usage)\n"},
      {{"--help", "6"}, "sawcuts: unexpected argument '6' (sawcuts --help tells the usage)\n"},
  };
  for (const auto& [args, error] : usage_errors) {
    how.args = args;
    how.input = "\n\n\n\n\n\n\n";
    const program_result r = run_program(SAWCUTS_PATH, how);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.err, error);
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
