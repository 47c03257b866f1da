// sawrings run as a person or a script runs it: one ring's text and CSV, ring files and profiles
// good and bad, a leaning ring held to sawcorner's settings and sawcuts' cut list, the pages, its
// usage errors and exit statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_folder.h"

namespace {

program_result sawrings(std::vector<std::string> args, std::string input = "") {
  program_run how;
  how.args = std::move(args);
  how.input = std::move(input);
  return run_program(SAWRINGS_PATH, how);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The value of CSV column `column` in each row after the header.
std::vector<std::string> csv_column(const std::string& csv, const std::string& column) {
  const std::vector<std::string> lines = lines_of(csv);
  std::vector<std::string> names, values;
  std::stringstream header(lines.at(0));
  for (std::string name; std::getline(header, name, ',');) names.push_back(name);
  std::size_t at = 0;
  while (at < names.size() && names[at] != column && names[at] != column + "\r") ++at;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::stringstream row(lines[i]);
    std::string cell;
    for (std::size_t k = 0; k <= at; ++k) std::getline(row, cell, ',');
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    values.push_back(cell);
  }
  return values;
}

std::string written(const scratch_folder& folder, const char* name, const char* text) {
  const std::string path = folder.path + name;
  std::ofstream(path) << text;
  return path;
}

// The published ring: 8 segments 1-23/32 long for a ring 4.5 in across its corners.
TEST(Sawrings, OneRingInInches) {
  const program_result r = sawrings({"--units", "in", "--segments", "8", "--outer", "4.1575",
                                     "--inner", "2.5", "--allowance", "0", "--kerf", "1/8"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const std::string& line : lines_of(r.out)) EXPECT_LE(line.size(), 80u) << line;
  for (const char* line : {"Miter from square = 22.5000 deg\n", "Blade tilt = 0.0000 deg\n",
                           "Outer length (long) = 1.722 in (1-23/32)\n",
                           "Outside across the corners = 4.5 in (4-1/2)\n",
                           "Stagger from the ring below = 22.5000 deg\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  // No entries: the default ring, as it would be asked for.
  EXPECT_EQ(sawrings({}).out, sawrings({"--segments", "12", "--outer", "150", "--inner", "100",
                                        "--thickness", "19", "--allowance", "3", "--kerf", "3"})
                                  .out);
}

TEST(Sawrings, CsvHasTheColumnsAndARowPerRing) {
  const program_result r =
      sawrings({"--units", "in", "--segments", "12", "--outer", "6", "--inner", "4", "--thickness",
                "3/4", "--allowance", "0", "--wood", "walnut / maple", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "ring,segments,outer,inner,thickness,tilt,miter,blade_tilt,outer_length,"
            "inner_length,width,strip_length,wood\r\n"
            "1,12,6,4,0.75,0,15.0000,0.0000,1.608,1.035,1.068,17.568,walnut/maple\r\n");
}

// A leaning ring is the tapered form of N sides at 90 - tilt: sawcorner's settings for it.
TEST(Sawrings, LeaningRingHasSawcornersSettings) {
  for (const auto& [sides, tilt] : {std::pair{"12", "20"}, {"8", "45"}, {"6", "10"}}) {
    const program_result r = sawrings({"--segments", sides, "--tilt", tilt, "--inner", "120",
                                       "--outer", "160", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    program_run corner;
    corner.args = {"--sides",  sides, "--slope", std::to_string(90 - std::stoi(tilt)),
                   "--format", "csv"};
    const program_result k = run_program(SAWCORNER_PATH, corner);
    ASSERT_EQ(k.status, 0) << k.err;
    EXPECT_EQ(csv_column(r.out, "miter")[0], csv_column(k.out, "miter_gauge_from_square")[0]);
    EXPECT_EQ(csv_column(r.out, "blade_tilt")[0], csv_column(k.out, "tilt")[0]);
  }
}

// sawcuts' cut list of the same form: the ring's plank is its plank, the edges its edges.
TEST(Sawrings, LeaningRingHasSawcutsBoards) {
  // 8 segments leaning 10 degrees, 1 in thick, outside 6 in, no allowance: the form of 8 sides
  // at 80 whose bottom flats stand at 6 - 2 tan(10) and whose boards' thickness is the ring's
  // wall, square to its faces. With an inside that makes that wall 3/4 in: inner corners at the
  // top at (3 - 0.75 / cos(10)) / cos(22.5), the inside's radius at the top.
  const double pi = 3.14159265358979323846, run = std::tan(10 * pi / 180);
  const double wall = 0.75 / std::cos(10 * pi / 180);
  const double inner = 2 * ((3 - wall) / std::cos(22.5 * pi / 180) - run);
  char inner_text[32], flats[32];
  std::snprintf(inner_text, sizeof inner_text, "%.12f", inner);
  std::snprintf(flats, sizeof flats, "%.12f", 6 - 2 * run);
  const program_result r =
      sawrings({"--units", "in", "--segments", "8", "--tilt", "10", "--outer", "6", "--inner",
                inner_text, "--thickness", "1", "--allowance", "0", "--kerf", "1/8"});
  ASSERT_EQ(r.status, 0) << r.err;
  program_run cuts;
  cuts.input = std::string("in\n8\n80\n1\n") + flats + "\n3/4\n1/8\n";
  const program_result k = run_program(SAWCUTS_PATH, cuts);
  ASSERT_EQ(k.status, 0) << k.err;
  const auto value = [](const std::string& text, const std::string& label) {
    const std::size_t at = text.find("\n" + label + " = ");
    EXPECT_NE(at, std::string::npos) << label << text;
    return text.substr(at + label.size() + 4, text.find('\n', at + 1) - at - label.size() - 4);
  };
  EXPECT_EQ(value(r.out, "Outer length (long)"), value(k.out, "Top edge (outside face)"));
  EXPECT_EQ(value(r.out, "Plank length"), value(k.out, "Plank length"));
  EXPECT_EQ(value(r.out, "Plank width"), value(k.out, "Blank width"));
  EXPECT_EQ(value(r.out, "Plank thickness"), value(k.out, "Board thickness"));
  EXPECT_EQ(value(r.out, "Blade tilt"), value(k.out, "Blade tilt (mitered)"));
  EXPECT_EQ(value(r.out, "Edge bevel (top and bottom)"),
            value(k.out, "Edge bevel (top and bottom)"));
}

TEST(Sawrings, RingFileAndProfile) {
  scratch_folder folder;
  const std::string rings = written(folder, "bowl.rings",
                                    "units in\n12, 4, 0, 3/4, walnut\n12, 5, 3-1/2, 3/4, maple\n"
                                    "16, 6, 4-3/4, 3/4, walnut/maple\n");
  const program_result r = sawrings({rings});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line : {"Ring 3, line 4:\n", "Wood = walnut/maple\n", "Strips of each wood:\n",
                           "walnut, 0.75 in thick:\n", "Board feet = 0.14\n",
                           "Allowance (each side) = 0.125 in (1/8)\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  // The same file on standard input; the kerf in its own units.
  program_run piped;
  piped.args = {"-", "--kerf", "3/32"};
  std::ifstream(rings) >> std::noskipws;
  std::stringstream text;
  text << std::ifstream(rings).rdbuf();
  piped.input = text.str();
  const program_result p = run_program(SAWRINGS_PATH, piped);
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_NE(p.out.find("Saw kerf = 0.094 in (3/32)\n"), std::string::npos);

  const std::string profile = written(folder, "bowl.profile",
                                      "segments 12\nthickness 19\noutside 0, 100\noutside 57, 150\n"
                                      "inside 0, 0\ninside 57, 140\n");
  const program_result c = sawrings({profile, "--format", "csv"});
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(csv_column(c.out, "outer"), (std::vector<std::string>{"116.667", "133.333", "150"}));
  EXPECT_EQ(csv_column(c.out, "inner"), (std::vector<std::string>{"0", "46.667", "93.333"}));
}

TEST(Sawrings, RefusalsSayOneLineWithTheirStatus) {
  scratch_folder folder;
  const std::string bad_line = written(folder, "bad.rings", "12, 150, 100, 19\n12, 150, x, 19\n");
  const std::string no_ring = written(folder, "two.rings", "12, 150, 100, 19\n2, 150, 100, 19\n");
  const std::string in_inches = written(folder, "in.rings", "units in\n12, 6, 4, 3/4\n");
  const std::string waist = written(folder, "waist.profile",
                                    "segments 12\nthickness 19\noutside 0, 100\noutside 50, 100\n"
                                    "inside 0, 80\ninside 25, 104\ninside 50, 80\n");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string line;
  } cases[] = {
      // A ring that cannot be made.
      {{"--segments", "2"}, 1, "sawrings: 2 segments make no ring; give it 3 to 200\n"},
      {{"--segments", "201"}, 1, "sawrings: 201 segments make no ring; give it 3 to 200\n"},
      {{"--inner", "160"},
       1,
       "sawrings: the inside, 160 mm, is not below the outside, 150 mm, so that its inner "
       "corners would lie past its outer flats; make the inside smaller\n"},
      {{no_ring},
       1,
       "sawrings: " + no_ring + ":2: Ring 2: 2 segments make no ring; give it 3 to 200\n"},
      {{waist},
       1,
       "sawrings: " + waist +
           ":6: at 25 mm high the inside, 104 mm, reaches the outside, 100 mm; draw the inside "
           "within the outside\n"},
      // A command line, or a file, that does not read.
      {{"--segments", "-1"},
       2,
       "sawrings: --segments: Number of segments: from 0 to 32767, not -1\n"},
      {{"--outer", "6 in"},
       2,
       "sawrings: --outer: Outside diameter: '6 in' is not a length in mm; write 152.4\n"},
      {{"--tilt", "90"}, 2, "sawrings: --tilt: Tilt: above -90 and below 90, not 90\n"},
      {{"--wood", "a//b"},
       2,
       "sawrings: --wood: Wood: a name between two '/' is empty; write names such as "
       "walnut/maple\n"},
      {{"--page", "2"}, 2, "sawrings: --page is a page of the templates; add --template\n"},
      {{"--template", "--page", "2"}, 2, "sawrings: --page: the templates take 1 page; give 1\n"},
      {{"--template", "--format", "svg"},
       2,
       "sawrings: --template writes SVG pages; leave --format out\n"},
      {{bad_line},
       2,
       "sawrings: " + bad_line +
           ":2: Inside diameter: 'x' is not a length; write a length in millimetres, such as "
           "100\n"},
      {{in_inches, "--units", "mm"},
       2,
       "sawrings: " + in_inches +
           ":1: its lengths are in inches, and millimetres were asked for; ask for in or for "
           "none\n"},
      {{bad_line, "--outer", "100"},
       2,
       "sawrings: --outer is one ring's; a ring file gives each of its rings its own\n"},
      {{bad_line, no_ring},
       2,
       "sawrings: Ring file given twice: '" + no_ring +
           "' (sawrings --help tells what it takes)\n"},
      {{folder.path + "none.rings"},
       2,
       "sawrings: cannot read " + folder.path + "none.rings: No such file or directory\n"},
      {{"--colour", "red"},
       2,
       "sawrings: unknown option '--colour' (sawrings --help lists the options)\n"},
  };
  for (const auto& c : cases) {
    const program_result r = sawrings(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0];
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "");
  }
  program_run full;
  full.output_path = "/dev/full";
  const program_result r = run_program(SAWRINGS_PATH, full);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawrings: the rings could not be written to standard output\n");
}

TEST(Sawrings, PagesAreSvgOfTheirSize) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--format", "svg"},
                                               {"--template"},
                                               {"--template", "--units", "in"}}) {
    const program_result r = sawrings(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" "
                          "height=\"279mm\" viewBox=\"0 0 210 279\"",
                          0),
              0u);
    EXPECT_EQ(r.out.substr(r.out.size() - 7), "</svg>\n");
  }
  EXPECT_NE(sawrings({"--template"}).out.find("print at 100 %"), std::string::npos);
  EXPECT_NE(sawrings({"--template", "--units", "in"}).out.find("4 in: measure it"),
            std::string::npos);
}

}  // namespace
