// sawcorner run as a person or a script runs it: its text and CSV, the corners it refuses, its
// usage errors and exit statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_folder.h"

namespace {

program_result sawcorner(std::vector<std::string> args) {
  program_run how;
  how.args = std::move(args);
  return run_program(SAWCORNER_PATH, how);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// With no options, a box whose sides slope at 30: sawangles' first answers, board by board.
TEST(Sawcorner, DefaultIsSawanglesFirstBox) {
  const program_result r = sawcorner({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const std::string& line : lines_of(r.out)) EXPECT_LE(line.size(), 80u) << line;
  for (const char* line : {"Miter gauge angle                       49.1066    49.1066 deg\n",
                           "Blade tilt                              20.7048    20.7048 deg\n",
                           "Blade tilt                              48.5904    48.5904 deg\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(Sawcorner, CsvHasARowPerJointAndBoard) {
  const program_result r =
      sawcorner({"--slope", "60,75", "--thickness=19,25", "--format", "csv", "--decimals", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "joint,board,slope,plan_angle,miter_gauge,miter_gauge_from_square,tilt\r\n"
            "mitered,A,60,90,76.94,13.06,50.11\r\n"
            "mitered,B,75,90,60.85,29.15,32.45\r\n"
            "butted,A,60,90,76.94,13.06,7.44\r\n"
            "butted,B,75,90,60.85,29.15,7.44\r\n");
  // Boards in one plane have no butted joint: its rows are left out, and the text says why.
  EXPECT_EQ(sawcorner({"--slope", "0", "--format", "csv", "--sides", "6"}).out,
            "joint,board,slope,plan_angle,miter_gauge,miter_gauge_from_square,tilt\r\n"
            "mitered,A,0,120,60.0000,30.0000,0.0000\r\n"
            "mitered,B,0,120,60.0000,30.0000,0.0000\r\n");
  EXPECT_NE(sawcorner({"--slope", "0"})
                .out.find("\nButted corner: none, for the outside faces lie in one plane and "
                          "its cuts would\nrun along the boards\n"),
            std::string::npos);
}

TEST(Sawcorner, CrownForTheLeftAndTheRightPiece) {
  const program_result r =
      sawcorner({"--crown", "38", "--angle", "270", "--format", "csv", "--decimals", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "method,piece,corner,spring,miter,miter_side,bevel,bevel_side,fence_edge,kept_side\r\n"
            "flat,left,outside,38,31.62,left,33.86,left,wall,right\r\n"
            "flat,right,outside,38,31.62,right,33.86,left,ceiling,right\r\n"
            "nested,left,outside,38,45.00,left,0.00,,wall,right\r\n"
            "nested,right,outside,38,45.00,right,0.00,,wall,left\r\n");
  const program_result text = sawcorner({"--projection", "1", "--drop", "1", "--bevel", "right"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* line : {"Spring angle = 45 deg from the wall\n",
                           "Wall corner = 90 deg, inside\n", "The blade tilts right\n",
                           "Bevel from vertical           30.0000 right     30.0000 right\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
}

TEST(Sawcorner, CornersWithoutAJointSayWhyAndExitOne) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--angle", "360"},
       "sawcorner: The plan angle must be above 0 and below 360 degrees: there is no corner\n"},
      {{"--crown", "38", "--angle", "0"},
       "sawcorner: The plan angle must be above 0 and below 360 degrees: there is no corner\n"},
      {{"--slope", "0,180"},
       "sawcorner: The outside faces lie in one plane and face apart: there is no joint\n"},
      {{"--slope", "0,45"},
       "sawcorner: The outside faces meet along a board's bottom edge, and every cut would run "
       "along that board: there is no joint\n"},
      {{"--slope", "30,40", "--angle", "180"},
       "sawcorner: The outside faces meet along a board's bottom edge, and every cut would run "
       "along that board: there is no joint\n"},
  };
  for (const auto& [args, error] : cases) {
    const program_result r = sawcorner(args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_EQ(r.err, error);
    EXPECT_EQ(r.out, "");
  }
  program_run full;
  full.output_path = "/dev/full";
  const program_result r = run_program(SAWCORNER_PATH, full);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawcorner: the settings could not be written to standard output\n");
}

TEST(Sawcorner, UsageErrorsSayOneLineAndExitTwo) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"--slope", "x"},
      {"--slope", "30,"},
      {"--slope", "1,2,3"},
      {"--slope", "nan"},
      {"--slope", "400"},
      {"--angle", "inf"},
      {"--sides", "2"},
      {"--sides", "4.5"},
      {"--thickness", "0"},
      {"--thickness", "19,-1"},
      {"--thickness", "1,1001"},
      {"--crown", "0"},
      {"--crown", "90"},
      {"--projection", "0", "--drop", "1"},
      {"--projection", "1"},
      {"--drop", "1"},
      {"--crown", "38", "--projection", "1", "--drop", "1"},
      {"--crown", "38", "--slope", "30"},
      {"--crown", "38", "--sides", "4"},
      {"--crown", "38", "--thickness", "2"},
      {"--bevel", "left"},
      {"--crown", "38", "--bevel", "up"},
      {"--angle", "90", "--sides", "4"},
      {"--decimals", "7"},
      {"--decimals", "-1"},
      {"--format", "svg"},
      {"--format"},
      {"--colour"},
      {"extra"},
      {"--projection", "1e-300", "--drop", "1e300"},  // a spring angle of 0
      {"--slope", "1,200,3"},
  };
  for (const auto& args : mistakes) {
    const program_result r = sawcorner(args);
    std::string line;
    for (const std::string& arg : args) line += arg + " ";
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_EQ(r.err.rfind("sawcorner: ", 0), 0u) << line << ": " << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << line << ": " << r.err;
  }
}

// The line names the option and says, in the field's words, what to write.
TEST(Sawcorner, RefusalsNameTheOptionAndWhatToWrite) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--crown", "95"}, "--crown: Spring angle: above 0 and below 90, not 95"},
      {{"--slope", "abc"},
       "--slope: Slope: 'abc' is not a slope; write degrees from the horizontal such as 30, or "
       "two such as 60,75"},
      {{"--slope", "1,2,3"}, "--slope: Slope: at most 2 slopes, not 1,2,3"},
      {{"--sides", "4.5"}, "--sides: Number of sides: '4.5' is not a whole number; write 4 or 5"},
      {{"--thickness", "1,1001"}, "--thickness: Thickness: at most 1000 times apart, not 1,1001"},
      {{"--projection", "1e-300", "--drop", "1e300"},
       "Projection and drop: 1e-300 and 1e300 give no spring angle above 0 and below 90"},
      {{"--angle", "90", "--sides", "4"}, "--angle and --sides both give the plan angle: give one"},
  };
  for (const auto& [args, error] : cases)
    EXPECT_EQ(sawcorner(args).err, "sawcorner: " + std::string(error) + "\n") << args[0];
  // What one field takes alike everywhere: blanks around, fractions for thicknesses.
  const program_result spaced = sawcorner({"--slope", " 30 ", "--thickness", "3/4,1-1/2"});
  ASSERT_EQ(spaced.status, 0) << spaced.err;
  EXPECT_NE(spaced.out.find("Board B: slope 30 deg, thickness 1.5\n"), std::string::npos);
}

/// The saw's columns of each CSV row, method to within_reach: "flat,28.0 right,11.0 left,yes".
std::vector<std::string> saw_columns(const std::string& csv) {
  std::vector<std::string> tails;
  for (const std::string& line : lines_of(csv)) {
    std::size_t at = line.size();
    for (int comma = 0; comma < 4 && at != std::string::npos; ++comma)
      at = line.rfind(',', at == 0 ? 0 : at - 1);
    tails.push_back(line.substr(at + 1, line.find('\r') - at - 1));
  }
  return tails;
}

// Each saw makes each cut its own way: flat where it reaches, then on edge or on a sled (a table
// saw) or standing (a miter saw), every reading to its scale's step on the side it names.
TEST(Sawcorner, OnASawEachCutItsWayRound) {
  const scratch_folder folder;
  // Tilting right only, its gauge reaching 80 and read from the blade, to a tenth.
  const std::string right = folder.path + "right.toml", small = folder.path + "small.toml";
  std::ofstream(right) << "kind = \"table saw\"\n[tilt]\nleft = 0\nright = 45\n"
                          "[miter]\nleft = 80\nright = 80\nstep = 0.1\nscale = \"blade\"\n";
  // Tilting to 30, its gauge turning 30.
  std::ofstream(small) << "kind = \"table saw\"\n[tilt]\nleft = 30\n[miter]\nleft = 30\n"
                          "right = 30\n";
  const struct {
    std::string saw;
    std::vector<std::string> corner;
    const char* mitered;
    const char* butted;
  } cases[] = {
      {"table-saw",
       {"--sides", "6", "--slope", "22.5"},
       "flat,28.0 right,11.0 left,yes",
       "sled on edge,fence at 19.6770,10.0 left,yes"},
      {right,
       {"--sides", "8", "--slope", "60"},
       "flat,78.3 left,19.5 right,yes",
       "on edge,38.1 right,7.5 right,yes"},
      {small,
       {"--sides", "3", "--slope", "10"},
       "sled,fence at 30.3813,8.5 left,yes",
       "sled on edge,fence at 8.9510,15.0 left,yes"},
      // The baseboard corner: the board standing, the blade upright.
      {"miter-saw",
       {"--angle", "92", "--slope", "90"},
       "standing,44.0 left,,yes",
       "standing,2.0 left,,yes"},
      // Butted, past the bevel flat and past the table standing: that joint only is refused.
      {"miter-saw",
       {"--sides", "6", "--slope", "10"},
       "flat,29.5 right,5.0 left,yes",
       "none,29.5 right,80.0 left,no"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.corner;
    args.insert(args.end(), {"--saw", c.saw, "--format", "csv"});
    const program_result r = sawcorner(args);
    ASSERT_EQ(r.status, 0) << c.saw << ": " << r.err;
    const std::vector<std::string> rows = saw_columns(r.out);
    ASSERT_EQ(rows.size(), 5u) << r.out;
    EXPECT_EQ(rows[0], "method,dial_miter,dial_tilt,within_reach");
    EXPECT_EQ(rows[1], c.mitered) << c.saw << " " << c.corner[1];
    EXPECT_EQ(rows[2], c.mitered) << c.saw << " " << c.corner[1];
    EXPECT_EQ(rows[3], c.butted) << c.saw << " " << c.corner[1];
    EXPECT_EQ(rows[4], c.butted) << c.saw << " " << c.corner[1];
  }
  // The text names the saw first, and says why a joint has no way.
  const program_result text = sawcorner({"--sides", "6", "--slope", "10", "--saw", "miter-saw"});
  EXPECT_EQ(text.out.rfind("For miter-saw, a miter saw: bevel 45 left, table 50 left and 60 "
                           "right\n\nTABLE SAW SETTINGS",
                           0),
            0u);
  EXPECT_NE(text.out.find("\nButted corner: none on this saw\nBoard A: needs a bevel of 80.04 to "
                          "the left; this saw bevels to 45 left\n"),
            std::string::npos)
      << text.out;
}

// Crown on a miter saw: flat and nested where both reach, only the way that reaches otherwise;
// where no way fits, one line says what the cut needs and what the saw reaches, and status 1.
TEST(Sawcorner, OnASawNoWayIsOneLineAndStatusOne) {
  const program_result both =
      sawcorner({"--crown", "38", "--saw", "miter-saw", "--format", "csv", "--decimals", "2"});
  EXPECT_EQ(both.out,
            "method,piece,corner,spring,miter,miter_side,bevel,bevel_side,fence_edge,kept_side,"
            "dial_miter,dial_tilt,within_reach\r\n"
            "flat,left,inside,38,31.62,right,33.86,left,ceiling,left,31.6 right,33.9 left,yes\r\n"
            "flat,right,inside,38,31.62,left,33.86,left,wall,left,31.6 left,33.9 left,yes\r\n"
            "nested,left,inside,38,45.00,right,0.00,,wall,right,45.0 right,,yes\r\n"
            "nested,right,inside,38,45.00,left,0.00,,wall,left,45.0 left,,yes\r\n");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--crown", "38", "--angle", "45", "--saw", "miter-saw"},
       "The left piece, flat: needs a bevel of 46.72 to the left; this saw bevels to 45 left"},
      {{"--crown", "38", "--saw", "table-saw"},
       "Crown molding is cut on a compound miter saw; this saw is a table saw"},
      {{"--sides", "3", "--slope", "10", "--saw", "miter-saw"},
       "Board A, mitered: needs the miter 59.62 from square to each side; this saw's table "
       "turns to 50 left and 60 right"},
  };
  for (const auto& [args, error] : cases) {
    const program_result r = sawcorner(args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_EQ(r.out, "") << args[1];
    EXPECT_EQ(r.err, "sawcorner: " + std::string(error) + "\n") << args[1];
  }
}

// The saw is --saw's, else SAWANGLES_SAW's; a saw that does not read is a usage error, its line
// naming the file's line.
TEST(Sawcorner, TheSawOfTheOptionOrTheEnvironment) {
  const scratch_folder folder;
  const std::string bad = folder.path + "bad.toml";
  std::ofstream(bad) << "kind = \"table saw\"\n[tilt]\nleft = 95\n";
  const auto first_line = [](const std::vector<std::string>& args, const std::string& saw) {
    program_run how;
    how.args = args;
    how.environment = {"SAWANGLES_SAW=" + saw};
    const program_result r = run_program(SAWCORNER_PATH, how);
    return std::to_string(r.status) + " " + (r.status == 0 ? lines_of(r.out)[0] : r.err);
  };
  EXPECT_EQ(first_line({}, "miter-saw"),
            "0 For miter-saw, a miter saw: bevel 45 left, table 50 left and 60 right");
  EXPECT_EQ(first_line({"--saw", "table-saw"}, "miter-saw"),
            "0 For table-saw, a table saw: blade 45 left, gauge 60 each way");
  EXPECT_EQ(first_line({}, ""), "0 TABLE SAW SETTINGS FOR ONE CORNER OF TWO BOARDS");
  EXPECT_EQ(first_line({}, bad),
            "2 sawcorner: " + bad + ":3: Tilt to the left: from 0 to 90, not 95\n");
  EXPECT_EQ(first_line({"--saw", "band-saw"}, ""),
            "2 sawcorner: cannot read band-saw: No such file or directory; write table-saw, "
            "miter-saw or the path of a saw file\n");
  EXPECT_EQ(first_line({"--saw="}, ""),
            "2 sawcorner: --saw: Saw: empty; write table-saw, miter-saw or the path of a saw "
            "file\n");
}

TEST(Sawcorner, HelpAndVersion) {
  const program_result help = sawcorner({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sawcorner [OPTION]...\n", 0), 0u);
  for (const std::string& line : lines_of(help.out)) EXPECT_LE(line.size(), 80u) << line;
  const program_result version = sawcorner({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sawcorner " SAWANGLES_VERSION "\n");
}

}  // namespace
