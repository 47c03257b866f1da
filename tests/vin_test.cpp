#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "console.h"
#include "routines.h"
#include "test_variable.h"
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
    const std::string shown = on_console(p->answer, [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "V", target.bytes, p->format, p->def, p->units);
    });
    EXPECT_EQ(shown, p->shown) << "format \"" << p->format << "\", answer \"" << p->answer << '"';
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

/// Whether vin stores exactly what sscanf with the scan format stores (the default where it
/// converts nothing), compared as bits, so that NaNs and the signs of zeros count too.
void expect_as_scanf(const std::string& answer) {
  double wide = 0;
  float narrow = 0;
  on_console(answer + "\n", [&](std::FILE* in, std::FILE* out) {
    vio::internal::prompt_value(in, out, "V", &wide, "lf", -1.0, "");
  });
  on_console(answer + "\n", [&](std::FILE* in, std::FILE* out) {
    vio::internal::prompt_value(in, out, "V", &narrow, "f", -1.0, "");
  });
  double scanned_wide = -1.0;
  float scanned_narrow = -1.0f;
  std::sscanf(answer.c_str(), "%lf", &scanned_wide);
  std::sscanf(answer.c_str(), "%f", &scanned_narrow);
  EXPECT_EQ(std::memcmp(&wide, &scanned_wide, sizeof wide), 0) << '"' << answer << '"';
  EXPECT_EQ(std::memcmp(&narrow, &scanned_narrow, sizeof narrow), 0) << '"' << answer << '"';
}

TEST(Vin, RealAnswersReadAsScanfReadsThem) {
  const char* answers[] = {
      "12.5", "  -3e-2 m", "1e", "12e+", "0x1p-3", ".5", "5.", "+.e1", "inf", "-infinity", "nan",
      "1e5000", "-1e-5000", "4.9e-324", "\t7", "-", "1,5",
      // Where strtod takes a prefix that the formatted input refuses, or more than it takes.
      "0x", "-0x", "0xg", "0xp1", "infin", "infine", "infinit", "nan(123)", "-nan(1)",
      // And where both take the same.
      "0x.", "0x.p1", "0x1p", "0X1P-2", "00x1", "infx", "INFINITY", "nanq", "+-1", ".", "0e"};
  for (const char* answer : answers) expect_as_scanf(answer);
}

// Answers built at random from the pieces of numbers, against sscanf.
TEST(Vin, RandomRealAnswersReadAsScanfReadsThem) {
  const char* pieces[] = {"+", "-", "0",  "1",   "7",   "9", ".",   "e",   "E",        "p",
                          "x", "X", "a",  "f",   "F",   "g", "inf", "in",  "infinity", "nan",
                          "(", ")", "0x", "1e5", "e-9", " ", "\t",  "000", "n",        "i"};
  std::mt19937 random(12345);
  for (int n = 0; n < 20000; ++n) {
    std::string answer;
    for (int count = 1 + static_cast<int>(random() % 5); count > 0; --count)
      answer += pieces[random() % (sizeof pieces / sizeof *pieces)];
    expect_as_scanf(answer);
  }
}

TEST(Vin, IntegerAnswersReadAsScanfReadsThem) {
  const char* answers[] = {"42",  "-42", "+7",  "  12 sides", "0x10", "-", "+",
                           "- 5", "1e3", "007", "\v9",        "9.9",  "-0"};
  for (const char* answer : answers) {
    std::int16_t stored = 0;
    on_console(std::string(answer) + "\n", [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "V", &stored, "d", -1.0, "");
    });
    int scanned = -1;
    std::sscanf(answer, "%d", &scanned);
    EXPECT_EQ(stored, static_cast<std::int16_t>(scanned)) << '"' << answer << '"';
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
    const std::string shown = on_console(c.answer, [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "Name", target.bytes, "s", 99.0, "units");
    });
    EXPECT_EQ(shown, "Name [abc] ? ");  // no default, no units
    EXPECT_STREQ(reinterpret_cast<const char*>(target.bytes), c.kept);
  }
}

TEST(Vin, EachPromptConsumesExactlyOneWholeLine) {
  struct case_ {
    std::string first_line;
    double first;
  };
  const case_ cases[] = {
      {std::string(100000, '7'), inf},               // far more digits than any real holds
      {std::string(1 << 20, ' ') + "2.5", 2.5},      // leading blanks are not counted
      {std::string(1, '1').append(5000, '0'), inf},  // its value from the first 4,096 characters
      {std::string(70000, 'x') + "\r", 30.0},
  };
  for (const auto& c : cases) {
    double first = 0;
    std::int16_t second = 0;
    on_console(c.first_line + "\n12\n", [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "A", &first, "lf", 30.0, "");
      vio::internal::prompt_value(in, out, "B", &second, "d", 4.0, "");
    });
    EXPECT_EQ(first, c.first) << c.first_line.substr(0, 20);
    EXPECT_EQ(second, 12) << c.first_line.substr(0, 20);
  }
}

// A handler installed without SA_RESTART makes a blocked read fail with EINTR; the prompt
// reads on instead of taking that for the end of the input.
int interruptions = 0;
void count_interruption(int) { ++interruptions; }

/// Waits until the thread is asleep (blocked in its read).
void wait_until_asleep(pid_t thread) {
  const std::string stat = "/proc/self/task/" + std::to_string(thread) + "/stat";
  for (;;) {
    std::ifstream in(stat);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'S') return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Vin, ReadInterruptedBySignalIsTriedAgain) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = count_interruption;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* in = fdopen(ends[0], "r");
  std::FILE* out = std::fopen("/dev/null", "w");

  interruptions = 0;
  const pid_t reader = static_cast<pid_t>(syscall(SYS_gettid));
  const pthread_t reader_thread = pthread_self();
  std::thread answerer([&] {
    wait_until_asleep(reader);
    pthread_kill(reader_thread, SIGUSR1);
    wait_until_asleep(reader);  // asleep again: the read was tried again
    EXPECT_EQ(write(ends[1], "12.5\n", 5), 5);
    close(ends[1]);
  });
  double slope = 0;
  vio::internal::prompt_value(in, out, "Slope", &slope, "lf", 30.0, "deg");
  answerer.join();

  EXPECT_EQ(interruptions, 1);
  EXPECT_EQ(slope, 12.5);
  EXPECT_FALSE(std::ferror(in));
  std::fclose(in);
  std::fclose(out);
  sigaction(SIGUSR1, &previous, nullptr);
}

TEST(Vin, ReadErrorGivesTheDefaultAndLeavesTheErrorToTheCaller) {
  std::FILE* in = std::fopen("/", "r");  // a directory opens, and every read fails
  std::FILE* out = std::fopen("/dev/null", "w");
  ASSERT_NE(in, nullptr);
  double slope = 0;
  vio::internal::prompt_value(in, out, "Slope", &slope, "lf", 30.0, "deg");
  EXPECT_EQ(slope, 30.0);
  EXPECT_TRUE(std::ferror(in));
  std::fclose(in);
  std::fclose(out);
}

TEST(Vin, UnknownFormatReadsNothing) {
  std::int16_t untouched = 77;
  std::int16_t next = 0;
  const std::string shown = on_console("5\n", [&](std::FILE* in, std::FILE* out) {
    vio::internal::prompt_value(in, out, "Name", &untouched, "x", 4.0, "");
    vio::internal::prompt_value(in, out, "Next", &next, "d", 4.0, "");
  });
  EXPECT_EQ(shown, "Name [cf ERROR\nVIN ERROR\nNext [4] ? ");
  EXPECT_EQ(untouched, 77);
  EXPECT_EQ(next, 5);
}

}  // namespace
