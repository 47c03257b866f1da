// sawfix run as a person or a script runs it: its text and CSV for each measurement and on a saw,
// the measurements it cannot explain, its usage errors and exit statuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

program_result sawfix(std::vector<std::string> args) {
  program_run how;
  how.args = std::move(args);
  return run_program(SAWFIX_PATH, how);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::vector<std::string> planter = {"--sides", "6", "--slope", "80", "--tilt", "29.5"};

std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The wedge at the outside face of the manual's planter: the tilt too small, by about a twelfth
// of the wedge; the text says so, the settings to set now and what the reading leaves.
TEST(Sawfix, TheRingsWedgeInText) {
  const program_result r = sawfix(with(planter, {"--ring-gap", "1.2", "--open", "outside"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const std::string& line : lines_of(r.out)) EXPECT_LE(line.size(), 80u) << line;
  for (const char* line :
       {"TEST RING: WHAT THE SAW CUTS AND THE SETTINGS TO CUT WITH\n",
        "Wedge at the outside face = 1.2 deg\n",
        "The blade tilts 0.11 less than its scale reads; the gauge is taken as right.\n",
        "Blade tilt                    29.50      29.60      -0.11 deg\n",
        "Miter gauge angle             84.27      84.27       0.00 deg\n",
        "A wedge read to 0.1 deg is 0.0087 deg of tilt round 6 mitered boards at 80.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

// One CSV row per setting, for each measurement: the gap's width at the face (inches, in
// fractions), the gaps at the top and the bottom (the gauge too), crown's gap, and on a saw.
TEST(Sawfix, CsvHasARowPerSetting) {
  const struct {
    std::vector<std::string> args;
    const char* csv;
  } cases[] = {
      {{"--sides", "8", "--slope", "90", "--tilt", "22.5", "--ring-gap-length", "0.05", "--open",
        "inside", "--thickness", "3/4", "--units", "in", "--decimals", "3"},
       "tilt,22.500,22.280,0.220\r\ngauge,90.000,90.000,0.000\r\n"},
      {{"--sides", "6", "--slope", "80", "--joint", "butted", "--tilt", "31", "--gap-top", "0.3",
        "--gap-bottom", "0.6", "--open", "outside", "--thickness", "19", "--width-along-slope",
        "100"},
       "tilt,31.00,30.84,0.17\r\ngauge,84.27,84.40,-0.13\r\n"},
      {{"--crown", "38", "--projection", "70", "--gap-ceiling", "1.5"},
       "corner,90.00,90.87,0.87\r\nmiter,31.62,31.23,0.00\r\nbevel,33.86,33.57,0.00\r\n"},
      // On the built-in table saw its readings, half degrees, and its gauge at 5.5 from square
      // rather than 5.73, which the ring's wedge then holds too.
      {with(planter, {"--ring-gap", "1.2", "--open", "outside", "--saw", "table-saw"}),
       "tilt,29.5 left,29.5 left,-0.07\r\ngauge,5.5 right,5.5 right,0.00\r\n"},
      {{"--crown", "38", "--projection", "70", "--gap-wall", "1", "--saw", "miter-saw"},
       "corner,90.00,89.46,-0.54\r\nmiter,31.6 right,32.0 right,0.00\r\n"
       "bevel,33.9 left,33.9 left,0.00\r\n"},
  };
  for (const auto& c : cases) {
    const program_result r = sawfix(with(c.args, {"--format", "csv"}));
    ASSERT_EQ(r.status, 0) << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.out, "setting,cut_at,set_now,saw_error\r\n" + std::string(c.csv)) << c.args[1];
  }
}

// The gauge errs one way at the first end and the other at the mirrored second: the text says
// how to set each, and what the feeler gauge leaves of both.
TEST(Sawfix, TheGaugeAtBothEnds) {
  const program_result r = sawfix({"--sides", "6", "--slope", "80", "--joint", "butted", "--tilt",
                                   "31", "--gap-top", "0.3", "--gap-bottom", "0.6", "--open",
                                   "outside", "--thickness", "19", "--width-along-slope", "100"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& line : lines_of(r.out)) EXPECT_LE(line.size(), 80u) << line;
  for (const char* line :
       {"The blade tilts 0.17 more than its scale reads; the gauge turns 0.13 less from\n"
        "the blade than its scale reads at the first end, and as much more at the second.\n",
        "For the second end, mirrored, set the gauge to 84.15 from the blade: it errs the\n",
        "A feeler gauge of 0.05 mm at a joint 22.2 mm across and 100.5 mm along leaves\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

// On a saw whose steps cannot set the answer, the text says how far they leave it: a ring's
// tilt on the table saw's half degrees, crown's miter at the miter saw's stop.
TEST(Sawfix, ASawsStepsThatMissTheAnswerAreSaid) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {with(planter, {"--ring-gap-length", "0.45", "--open", "outside", "--thickness", "19",
                      "--saw", "table-saw"}),
       "Set to this saw's steps, the tilt is 0.06 deg from the answer: set it between\n"},
      {{"--crown", "38", "--projection", "2.75", "--gap-wall", "1/32", "--units", "in", "--saw",
        "miter-saw"},
       "Set to this saw's steps, the miter is 0.21 deg from the answer: set it between\n"},
      // Both settings off the steps, and the gauge's second end: five notes.
      {with({"--sides", "6", "--slope", "80", "--joint", "butted", "--tilt", "31"},
            {"--gap-top", "0.3", "--gap-bottom", "0.6", "--open", "outside", "--thickness", "19",
             "--width-along-slope", "100", "--saw", "table-saw"}),
       "Set to this saw's steps, the gauge is 0.13 deg from the answer: set it between\n"},
  };
  for (const auto& [args, line] : cases) {
    const program_result r = sawfix(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    // What the resolution leaves is said after them all.
    EXPECT_NE(r.out.find("\nA feeler gauge of "), std::string::npos) << r.out;
  }
  // Without a saw there are no steps.
  EXPECT_EQ(sawfix(with(planter, {"--ring-gap", "1.2", "--open", "outside"})).out.find("steps"),
            std::string::npos);
}

// What no error of the kind explains, or what the measurement does not show: one line, status 1.
TEST(Sawfix, MeasurementsItCannotExplainSayWhyAndExitOne) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--sides", "6", "--slope", "80", "--tilt", "29.5", "--gap-top", "0.3", "--gap-bottom",
        "0.6", "--open", "outside", "--thickness", "19", "--width-along-slope", "100"},
       "A mitered ring does not show its gauge: its joints slide and close; give --ring-gap for "
       "the tilt, and check the gauge against a square"},
      {{"--sides", "6", "--slope", "10", "--tilt", "5", "--ring-gap", "1", "--open", "outside"},
       "A wedge of 1 deg at the outside face is more than a tilt off by up to 2 deg opens this "
       "ring: at most 0.17"},
      {{"--crown", "38", "--projection", "70", "--gap-ceiling", "1", "--gap-wall", "1"},
       "A wall corner off opens a crown joint at one edge only, not at the ceiling and the wall "
       "edge at once: hold the pieces tight to the wall and the ceiling"},
      {{"--crown", "38", "--projection", "70", "--gap-wall", "30"},
       "A gap of 30 mm at the wall edge is more than a corner off by up to 5 deg opens: at most "
       "8.63 mm"},
      {{"--crown", "38", "--projection", "70", "--gap-wall", "1", "--saw", "table-saw"},
       "Crown molding is cut on a compound miter saw; this saw is a table saw"},
      {with(planter, {"--ring-gap", "1", "--open", "outside", "--gauge", "0"}),
       "A gauge at 0 from the blade runs along the board: it cuts no end"},
      // Readings far from the form's: 24 boards at 82.5 turn round eleven times and close.
      {{"--sides", "24", "--slope", "90", "--tilt", "82.5", "--ring-gap", "3", "--open",
        "outside"},
       "The tilt 82.5 is more than 4 deg from the 7.5 that 24 mitered sides at 90 are cut at: "
       "give the readings that this form's test was cut at"},
      {with(planter, {"--ring-gap", "1.2", "--open", "outside", "--gauge", "60"}),
       "The gauge 60 is more than 4 deg from the 84.2749 that 6 mitered sides at 80 are cut at: "
       "give the readings that this form's test was cut at"},
      {{"--crown", "38", "--projection", "70", "--gap-ceiling", "1.5", "--bevel", "40", "--saw",
        "miter-saw"},
       "The bevel 40 is more than 4 deg from the 33.9 left that a corner of 90 is cut at: give "
       "the readings that these pieces were cut at"},
  };
  for (const auto& [args, error] : cases) {
    const program_result r = sawfix(args);
    EXPECT_EQ(r.status, 1) << error;
    EXPECT_EQ(r.out, "") << error;
    EXPECT_EQ(r.err, "sawfix: " + std::string(error) + "\n");
  }
  program_run full;
  full.args = with(planter, {"--ring-gap", "1", "--open", "outside"});
  full.output_path = "/dev/full";
  const program_result r = run_program(SAWFIX_PATH, full);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawfix: the settings could not be written to standard output\n");
}

// A usage error is one line that names the option, in its field's words, and status 2.
TEST(Sawfix, UsageErrorsNameTheOptionAndExitTwo) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{},
       "give a measurement: --ring-gap or --ring-gap-length with --open, --gap-top with "
       "--gap-bottom, or --crown with --gap-ceiling or --gap-wall (sawfix --help tells)"},
      {{"--sides", "6", "--slope", "80", "--ring-gap", "1", "--open", "outside"},
       "--tilt: Blade tilt: missing; write the reading the test was cut at, such as 29.5"},
      {with(planter, {"--ring-gap", "1"}), "--open: Open at: missing; write outside or inside"},
      {with(planter, {"--ring-gap", "1", "--open", "up"}),
       "--open: Open at: 'up' is not a face; write outside or inside"},
      {with(planter, {"--ring-gap", "1", "--open", "outside", "--gap-top", "1"}),
       "--ring-gap and --gap-top are two measurements: give one"},
      {with(planter, {"--ring-gap", "1", "--open", "outside", "--feeler", "0.1"}),
       "--feeler does not go with --ring-gap"},
      {with(planter, {"--ring-gap", "45", "--open", "outside"}),
       "--ring-gap: Ring gap: at least 0 and below 45, not 45"},
      {with(planter, {"--ring-gap-length", "1", "--open", "outside"}),
       "--thickness: Board thickness: missing; write a length in millimetres, such as 19 or 3/4"},
      {with(planter, {"--ring-gap-length", "1,200", "--open", "outside", "--thickness", "19"}),
       "--ring-gap-length: Ring gap width: '1,200' reads two ways; write 1200 or 1.2"},
      {{"--sides", "101", "--slope", "80", "--tilt", "5", "--ring-gap", "1", "--open", "inside"},
       "--sides: Number of sides: from 3 to 100, not 101"},
      {{"--sides", "6", "--slope", "95", "--tilt", "5", "--ring-gap", "1", "--open", "inside"},
       "--slope: Slope: above 0 and at most 90, not 95"},
      {{"--crown", "38", "--projection", "70"},
       "--crown needs the joint's gap: --gap-ceiling or --gap-wall"},
      {{"--gap-wall", "1", "--projection", "70"},
       "--crown: Spring angle: missing; write degrees from the wall such as 38"},
      {{"--crown", "38", "--projection", "70", "--gap-wall", "1", "--sides", "6"},
       "--sides does not go with --crown"},
      {{"--crown", "95", "--projection", "70", "--gap-wall", "1"},
       "--crown: Spring angle: above 0 and below 90, not 95"},
      {with(planter, {"--ring-gap", "1", "--open", "outside", "--decimals", "7"}),
       "--decimals: Decimals: from 0 to 6, not 7"},
      {{"--colour"}, "unknown option '--colour' (sawfix --help lists the options)"},
  };
  for (const auto& [args, error] : cases) {
    const program_result r = sawfix(args);
    EXPECT_EQ(r.status, 2) << error;
    EXPECT_EQ(r.out, "") << error;
    EXPECT_EQ(r.err, "sawfix: " + std::string(error) + "\n");
  }
}

TEST(Sawfix, HelpAndVersion) {
  const program_result help = sawfix({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: sawfix --sides N --slope S", 0), 0u);
  for (const std::string& line : lines_of(help.out)) EXPECT_LE(line.size(), 80u) << line;
  const program_result version = sawfix({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sawfix " SAWANGLES_VERSION "\n");
}

}  // namespace
