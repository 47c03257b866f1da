// The calls by reference, through a program of one's own built in each standard from C++11 to
// C++20: every kind prompted for and printed with formats written in the calls, and formats
// made at run time, which must name the variable's kind or write the routine's error line and
// touch nothing. Every standard prints the same.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

const char* const probes[] = {TYPED_PROBE_11_PATH, TYPED_PROBE_14_PATH, TYPED_PROBE_17_PATH,
                              TYPED_PROBE_20_PATH};

TEST(TypedCalls, EveryKindByReference) {
  program_run how;
  how.input = std::string(10, '\n') + "too long a note\n";  // every default, then a note
  for (const char* probe : probes) {
    const program_result r = run_program(probe, how);
    ASSERT_EQ(r.status, 0) << probe << ": " << r.err;
    EXPECT_EQ(r.out,
              "Letter [B] ? Wood [oak] ? Tiny [-3] ? Small [44] ? Sides [6] ? Count [65,535] ? "
              "Staves [12] ? Total [4,000,000,000] ? Thickness [0.75 in] ? Slope [80 deg] ? "
              "Note [2.5 mm] ? \n"
              "stored B oak -3 44 6 65535 12 4000000000 0.75 80\n"
              "gave empty empty empty empty empty empty empty empty empty empty\n"
              "note too lon, too_long\n"
              "decimals 2 0\n"
              "Letter = B\nWood = oak\nTiny = -3\nSmall = 44\nSides = 6\nCount = 65,535\n"
              "Staves = 12\nTotal = 4,000,000,000\nThickness = 0.75 in\nSlope = 80.00\n"
              "Title = TABLE SAW ANGLES\n")
        << probe;
  }
}

TEST(TypedCalls, RunTimeFormatsMustNameTheVariablesKind) {
  program_run how;
  how.args = {"lf", "lf cm", "s", "x"};
  how.input = std::string(11, '\n') + "7\nwalnut\n";  // every default first, then two answers
  for (const char* probe : probes) {
    const program_result r = run_program(probe, how);
    ASSERT_EQ(r.status, 0) << probe << ": " << r.err;
    const std::size_t start = r.out.find("lf: ");
    ASSERT_NE(start, std::string::npos) << probe << ": " << r.out;
    EXPECT_EQ(r.out.substr(start),
              // Fits the real and not the text: the text is left alone and nothing is read for
              // it.
              "lf: Length = 2.5Length [9 mm] ?  value, then 7, decimals 0\n"
              "vpr ERROR\nVIN ERROR\n no_value, then oak\n"
              // "lf cm" names a character: refused for the real, refused for the text.
              "lf cm: vpr ERROR\nVIN ERROR\n no_value, then 7, decimals 10\n"
              "vpr ERROR\nVIN ERROR\n no_value, then oak\n"
              // "s" fits the text only; the answer left is read by the text's prompt.
              "s: vpr ERROR\nVIN ERROR\n no_value, then 7, decimals 10\n"
              "Wood = oakWood [oak] ?  value, then walnut\n"
              // A format that names no kind is reported by cf as well, as the pointer calls do.
              "x: cf ERROR\nvpr ERROR\nLength [cf ERROR\nVIN ERROR\ncf ERROR\n no_value, then 7, "
              "decimals 10\n"
              "cf ERROR\nvpr ERROR\nWood [cf ERROR\nVIN ERROR\n no_value, then walnut\n")
        << probe;
  }
}

}  // namespace
