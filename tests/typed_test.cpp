// The calls by reference, through a program of one's own: every kind prompted for and printed
// with formats written in the calls, and formats made at run time, which must name the
// variable's kind or write the routine's error line and touch nothing.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

TEST(TypedCalls, EveryKindByReference) {
  program_run how;
  how.input = "\n\n\n\n\n\n\n\n\n\n";  // every default
  const program_result r = run_program(TYPED_PROBE_PATH, how);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Letter [B] ? Wood [oak] ? Tiny [-3] ? Small [44] ? Sides [6] ? Count [65,535] ? "
            "Staves [12] ? Total [4,000,000,000] ? Thickness [0.75 in] ? Slope [80 deg] ? \n"
            "stored B oak -3 44 6 65535 12 4000000000 0.75 80\n"
            "Letter = B\nWood = oak\nTiny = -3\nSmall = 44\nSides = 6\nCount = 65,535\n"
            "Staves = 12\nTotal = 4,000,000,000\nThickness = 0.75 in\nSlope = 80.00\n"
            "Title = TABLE SAW ANGLES\n");
}

TEST(TypedCalls, RunTimeFormatsMustNameTheVariablesKind) {
  program_run how;
  how.args = {"lf", "lf cm", "s", "x"};
  how.input = std::string(10, '\n') + "7\nwalnut\n";  // every default first, then two answers
  const program_result r = run_program(TYPED_PROBE_PATH, how);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t start = r.out.find("lf: ");
  ASSERT_NE(start, std::string::npos) << r.out;
  EXPECT_EQ(r.out.substr(start),
            // Fits the real and not the text: the text is left alone and nothing is read for it.
            "lf: Length = 2.5Length [9 mm] ?  then 7\n"
            "vpr ERROR\nVIN ERROR\n then oak\n"
            // "lf cm" names a character: refused for the real, refused for the text.
            "lf cm: vpr ERROR\nVIN ERROR\n then 7\n"
            "vpr ERROR\nVIN ERROR\n then oak\n"
            // "s" fits the text only; the answers left are read by the text's prompt.
            "s: vpr ERROR\nVIN ERROR\n then 7\n"
            "Wood = oakWood [oak] ?  then walnut\n"
            // A format that names no kind is reported by cf as well, as the pointer calls do.
            "x: cf ERROR\nvpr ERROR\nLength [cf ERROR\nVIN ERROR\n then 7\n"
            "cf ERROR\nvpr ERROR\nWood [cf ERROR\nVIN ERROR\n then walnut\n");
}

}  // namespace
