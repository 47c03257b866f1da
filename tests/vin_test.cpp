#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "console.h"
#include "variable.h"
#include "vio/vio.h"

namespace {

struct prompting {
  const char* format;
  double def;
  const char* units;
  std::string answer;  // what standard input holds
  std::string shown;   // the whole prompt
  variable stored;     // the variable afterwards (it starts as zeros)
};

void expect_all(const prompting* begin, const prompting* end) {
  for (const prompting* p = begin; p != end; ++p) {
    variable target{};
    const std::string out =
        on_console(p->answer, [&] { vio::vin("V", target.bytes, p->format, p->def, p->units); });
    EXPECT_EQ(out, p->shown) << "format \"" << p->format << "\", answer \"" << p->answer << '"';
    EXPECT_EQ(std::memcmp(target.bytes, p->stored.bytes, sizeof target.bytes), 0)
        << "format \"" << p->format << "\", answer \"" << p->answer << '"';
  }
}

template <std::size_t N>
void expect_all(const prompting (&table)[N]) {
  expect_all(table, table + N);
}

const double inf = std::numeric_limits<double>::infinity();

TEST(Vin, ShowsTheDefaultAsTheVariableWouldHoldIt) {
  const std::string long_units(100, 'u');
  const prompting table[] = {
      {"d", 4.0, "", "\n", "V [4] ? ", of<std::int16_t>(4)},
      {"lf", 30.0, "deg", "\n", "V [30 deg] ? ", of(30.0)},
      {"d", 1500, "", "\n", "V [1,500] ? ", of<std::int16_t>(1500)},
      {"d", -3.7, "", "\n", "V [-3] ? ", of<std::int16_t>(-3)},  // truncated toward zero
      {"c", 65.0, "", "\n", "V [A] ? ", of('A')},
      {"hu", 300.0, "", "\n", "V [44] ? ", of<std::uint8_t>(44)},  // the lowest 8 bits
      {"le", 0.000123, "F", "\n", "V [123 E-6 F] ? ", of(0.000123)},
      {"f", 0.1, "", "\n", "V [0.1] ? ", of(0.1f)},  // rounded to 32 bits
      {"f", 1e300, "", "\n", "V [inf] ? ", of(std::numeric_limits<float>::infinity())},
      {"d", 123456789012.0, "", "\n", "V [6,676] ? ", of<std::int16_t>(6676)},
      {"d", 1e20, "", "\n", "V [0] ? ", of<std::int16_t>(0)},
      {"ld", -1e15, "", "\n", "V [1,530,494,976] ? ", of<std::int32_t>(1530494976)},
      {"d", inf, "", "\n", "V [0] ? ", of<std::int16_t>(0)},
      {"lu", std::nan(""), "", "\n", "V [0] ? ", of<std::uint32_t>(0)},
      {"d\n", 4.0, "", "\n", "V [4\n] ? ", of<std::int16_t>(4)},  // the printer's line end
      {"lf", 2.0, long_units.c_str(), "\n", "V [2 " + long_units + "] ? ", of(2.0)},
  };
  expect_all(table);
}

TEST(Vin, ConvertsTheAnswerAsFormattedInputWould) {
  const prompting table[] = {
      {"lf", 30.0, "deg", "12.5\n", "V [30 deg] ? ", of(12.5)},
      {"d", 1500, "", "1,500\n", "V [1,500] ? ", of<std::int16_t>(1)},  // stops at the comma
      {"d", 4.0, "", "6.7\n", "V [4] ? ", of<std::int16_t>(6)},         // and at the point
      {"d", 4.0, "", "  8 sides\n", "V [4] ? ", of<std::int16_t>(8)},
      {"d", 4.0, "", "+5\n", "V [4] ? ", of<std::int16_t>(5)},
      {"lf", 30.0, "", "1e1\n", "V [30] ? ", of(10.0)},
      {"lf", 30.0, "", std::string(90, ' ') + "12.5\n", "V [30] ? ", of(12.5)},
      {"f", 1.0, "", "0.1\n", "V [1] ? ", of(0.1f)},  // read in 32 bits, not rounded twice
      {"c", 65.0, "", " x\n", "V [A] ? ", of(' ')},   // a character is the first, blank or not
      {"lf", 30.0, "", "12.5\r\n", "V [30] ? ", of(12.5)},  // CR LF ends a line
      {"lf", 30.0, "", "12.5", "V [30] ? ", of(12.5)},      // so does the end of input
  };
  expect_all(table);
}

TEST(Vin, RealAnswersReadAsScanfReadsThem) {
  const char* answers[] = {"12.5",     "  -3e-2 m", "1e",  "12e+",      "0x1p-3", ".5",
                           "5.",       "+.e1",      "inf", "-infinity", "nan",    "1e5000",
                           "-1e-5000", "4.9e-324",  "\t7", "-",         "1,5"};
  for (const char* answer : answers) {
    double wide = 0;
    float narrow = 0;
    on_console(std::string(answer) + "\n", [&] { vio::vin("V", &wide, "lf", -1.0, ""); });
    on_console(std::string(answer) + "\n", [&] { vio::vin("V", &narrow, "f", -1.0, ""); });

    double scanned_wide = -1.0;
    float scanned_narrow = -1.0f;
    std::sscanf(answer, "%lf", &scanned_wide);
    std::sscanf(answer, "%f", &scanned_narrow);
    // Compared as bits, so that NaNs and the signs of zeros count too.
    EXPECT_EQ(std::memcmp(&wide, &scanned_wide, sizeof wide), 0) << '"' << answer << '"';
    EXPECT_EQ(std::memcmp(&narrow, &scanned_narrow, sizeof narrow), 0) << '"' << answer << '"';
  }
}

TEST(Vin, AnswerWithoutValueKeepsTheDefault) {
  const prompting table[] = {
      {"d", 4.0, "", "abc\n", "V [4] ? ", of<std::int16_t>(4)},
      {"d", 4.0, "", "-\n", "V [4] ? ", of<std::int16_t>(4)},
      {"lf", 0.1, "", "   \n", "V [0.1] ? ", of(0.1)},
      {"lf", 30.0, "", "", "V [30] ? ", of(30.0)},   // end of input
      {"c", 65.0, "", "\r\n", "V [A] ? ", of('A')},  // the CR belongs to the line end
      {"d", 4.0, "",
       std::string("\0"
                   "5\n",
                   3),
       "V [4] ? ", of<std::int16_t>(4)},  // text ends at NUL
  };
  expect_all(table);
}

TEST(Vin, IntegersOutsideTheWidthKeepTheirLowestBits) {
  const std::string nines(30, '9');
  const prompting table[] = {
      {"d", 0, "", "70000\n", "V [0] ? ", of<std::int16_t>(4464)},
      {"hu", 0, "", "70000\n", "V [0] ? ", of<std::uint8_t>(112)},
      {"hu", 0, "", "300\n", "V [0] ? ", of<std::uint8_t>(44)},
      {"hd", 0, "", "-129\n", "V [0] ? ", of<std::int8_t>(127)},
      {"u", 0, "", "-1\n", "V [0] ? ", of<std::uint16_t>(65535)},
      {"lu", 0, "", "-1\n", "V [0] ? ", of<std::uint32_t>(4294967295u)},
      {"ld", 0, "", "3000000000\n", "V [0] ? ", of<std::int32_t>(-1294967296)},
      {"d", 0, "", nines + "\n", "V [0] ? ", of<std::int16_t>(-1)},  // saturated
      {"d", 0, "", "-" + nines + "\n", "V [0] ? ", of<std::int16_t>(0)},
  };
  expect_all(table);
}

TEST(Vin, TextAnswerReplacesTheTextUnlessEmpty) {
  struct case_ {
    std::string answer;
    const char* kept;
  };
  const case_ cases[] = {
      {"\n", "abc"},
      {"", "abc"},
      {"xyz\n", "xyz"},
      {"xyz\r\n", "xyz"},
      {std::string(50, 'w') + "\n", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"},  // 39 of them
  };
  for (const auto& c : cases) {
    variable target = text("abc");
    const std::string out =
        on_console(c.answer, [&] { vio::vin("Name", target.bytes, "s", 99.0, "units"); });
    EXPECT_EQ(out, "Name [abc] ? ");  // no default, no units
    EXPECT_STREQ(reinterpret_cast<const char*>(target.bytes), c.kept);
  }
}

TEST(Vin, EachPromptConsumesExactlyOneWholeLine) {
  std::int16_t first = 0;
  std::int16_t second = 0;
  on_console(std::string(100000, '7') + "\n12\n", [&] {
    vio::vin("A", &first, "d", 4.0, "");
    vio::vin("B", &second, "d", 4.0, "");
  });
  EXPECT_EQ(first, -1);  // a hundred thousand sevens saturate, then keep their lowest bits
  EXPECT_EQ(second, 12);
}

TEST(Vin, UnknownFormatReadsNothing) {
  std::int16_t untouched = 77;
  std::int16_t next = 0;
  const std::string out = on_console("5\n", [&] {
    vio::vin("Name", &untouched, "x", 4.0, "");
    vio::vin("Next", &next, "d", 4.0, "");
  });
  EXPECT_EQ(out, "Name [cf ERROR\nVIN ERROR\nNext [4] ? ");
  EXPECT_EQ(untouched, 77);
  EXPECT_EQ(next, 5);
}

}  // namespace
