// vio prints and reads the same in every locale: a program that takes its locale from the
// environment gets, under a decimal comma, exactly the output and stored values of "C".
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

program_result probe_in(const std::string& locale) {
  program_run how;
  how.environment = {"LC_ALL=" + locale};
  how.input = "12.5\n0.1\n";
  return run_program(LOCALE_PROBE_PATH, how);
}

TEST(Locale, SameNumbersUnderADecimalComma) {
  const program_result c = probe_in("C");
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(c.err, "decimal point .\n");
  // 1,234.5 with its separator, the answer 12.5 stored as 12.5 (0x4029000000000000).
  EXPECT_NE(c.out.find("lf = 1,234.5\n"), std::string::npos) << c.out;
  EXPECT_NE(c.out.find("stored 4029000000000000 3dcccccd\n"), std::string::npos) << c.out;
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    const program_result there = probe_in(locale);
    ASSERT_EQ(there.status, 0) << locale << ": " << there.err;
    EXPECT_EQ(there.err, "decimal point ,\n") << locale;  // the locale really was in effect
    EXPECT_EQ(there.out, c.out) << locale;
  }
}

}  // namespace
