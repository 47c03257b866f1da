// The real program, run as a script would run it: answers piped in, the whole output compared.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

/// Runs the program with `answers` on standard input.
program_result run(const std::string& answers, std::vector<std::string> args = {}) {
  program_run how;
  how.args = std::move(args);
  how.input = answers;
  return run_program(SAWANGLES_PATH, how);
}

/// The whole output of a run: the piped answers are not echoed, so the second prompt follows
/// the first on its line.
std::string dialogue(const char* sides, const char* slope, const char* miter_gauge,
                     const char* mitered, const char* butted) {
  return std::string("TABLE SAW ANGLES FOR POLYGONAL FORMS\n\n") +
         "Number of sides [4] ? Slope [30 deg] ? \n" + "Number of sides = " + sides + "\n" +
         "Slope = " + slope + " deg\n" + "Miter gauge angle = " + miter_gauge + " deg\n" +
         "Blade tilt (mitered) = " + mitered + " deg\n" + "Blade tilt (butted) = " + butted +
         " deg\n";
}

struct session {
  std::string answers;
  std::string expected;
};

TEST(Dialogue, WholeOutputForPipedAnswers) {
  const std::string defaults = dialogue("4", "30.0000", "49.1066", "20.7048", "48.5904");
  const std::string hexagon = dialogue("6", "22.5000", "61.9244", "11.0311", "67.9378");
  const std::string square = dialogue("4", "22.5000", "47.2658", "15.6999", "58.6003");
  const session sessions[] = {
      {"\n\n", defaults},
      {"", defaults},    // end of input at the first prompt
      {"\n", defaults},  // and at the second
      {"6\n22.5\n", hexagon},
      {"6\r\n22.5\r\n", hexagon},  // CR LF line ends
      {"6\n22.5", hexagon},        // no line end before the end of input
      {"abc\n\n", defaults},       // not a number: the default stays
      {"6.7\n22.5\n", hexagon},    // the integer stops at the point
      {"   6 sides\n22.5 deg\n", hexagon},
      {std::string(100000, 'x') + "\n22.5\n", square},
      {"6" + std::string(100000, ' ') + "x\n" + std::string(5000, ' ') + "22.5\n", hexagon},
      {std::string("\0"
                   "6\n22.5\n",
                   8),
       square},                                // a NUL ends the text of an answer
      {"\xff\xfe\x80\n\xc3\xa9\n", defaults},  // bytes above 127
      {"\n1e1\n", dialogue("4", "10.0000", "45.4385", "7.0530", "75.8940")},
      {"4\n-30\n", dialogue("4", "-30.0000", "49.1066", "-20.7048", "-48.5904")},
      {"4\n0\n", dialogue("4", "0.0000", "45.0000", "0.0000", "90.0000")},
      {"4\n-0\n", dialogue("4", "-0.0000", "45.0000", "0.0000", "90.0000")},
      {"3\n90\n", dialogue("3", "90.0000", "90.0000", "60.0000", "-30.0000")},
      {"70000\n\n", dialogue("4464", "30.0000", "89.9651", "0.0202", "89.9597")},  // 16 bits of it
  };
  for (const auto& s : sessions) {
    const program_result r = run(s.answers);
    EXPECT_EQ(r.out, s.expected) << "answers \"" << s.answers.substr(0, 40) << '"';
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(Dialogue, ArgumentsAreIgnored) {
  EXPECT_EQ(run("6\n22.5\n", {"--help", "-x", "7"}).out, run("6\n22.5\n").out);
}

TEST(Dialogue, NoSidesStillCompletesTheRun) {
  const program_result r = run("0\n\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, dialogue("0", "30.0000", "nan", "nan", "nan"));
}

TEST(Dialogue, InputThatCannotBeReadIsAFailure) {
  program_run how;
  how.input_path = "/";  // reading a directory fails with EISDIR
  const program_result r = run_program(SAWANGLES_PATH, how);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawangles: cannot read standard input: Is a directory\n");
  EXPECT_EQ(r.out,
            "TABLE SAW ANGLES FOR POLYGONAL FORMS\n\nNumber of sides [4] ? Slope [30 deg] ? ");
}

TEST(Dialogue, OutputThatCannotBeWrittenIsAFailure) {
  program_run how;
  how.output_path = "/dev/full";
  const program_result r = run_program(SAWANGLES_PATH, how);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sawangles: the settings could not be written to standard output\n");
}

}  // namespace
