#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <span>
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

void expect_all(std::span<const prompting> table) {
  for (const prompting& p : table) {
    variable target{};
    const std::string shown = on_console(p.answer, [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "V", target.bytes, p.format, p.def, p.units);
    });
    EXPECT_EQ(shown, p.shown) << "format \"" << p.format << "\", answer \"" << p.answer << '"';
    EXPECT_EQ(std::memcmp(target.bytes, p.stored.bytes, sizeof target.bytes), 0)
        << "format \"" << p.format << "\", answer \"" << p.answer << '"';
  }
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
      {"c", 0.0, "", "\n", "V [] ? ", of('\0')},  // the printer's text ends at a character 0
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

/// Waits until the thread is asleep (blocked in its read); false when it is not within ten
/// seconds, so that a prompt that stopped reading fails the test instead of hanging the suite.
bool wait_until_asleep(pid_t thread) {
  const std::string stat = "/proc/self/task/" + std::to_string(thread) + "/stat";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    std::ifstream in(stat);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'S')
      return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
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
    EXPECT_TRUE(wait_until_asleep(reader)) << "the prompt never waited for its answer";
    pthread_kill(reader_thread, SIGUSR1);
    // Asleep again: the read was tried again. The answer goes in either way, to end the read.
    EXPECT_TRUE(wait_until_asleep(reader)) << "the prompt stopped reading when interrupted";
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

struct outcome {
  const char* format;
  std::string input;
  vio::answer given;
  variable stored;  // the variable starts as the text "old", or the value 77
};

TEST(Vin, SaysWhatTheAnswerGave) {
  using vio::answer;
  const outcome table[] = {
      {"d", "12\n", answer::value, of<std::int16_t>(12)},
      {"d", "12", answer::value, of<std::int16_t>(12)},  // a last line without its line end
      {"d", "\n", answer::empty, of<std::int16_t>(4)},
      {"d", " \t\r\n", answer::empty, of<std::int16_t>(4)},
      {"d", "abc\n", answer::no_value, of<std::int16_t>(4)},
      {"d", "", answer::end_of_input, of<std::int16_t>(4)},
      {"lf", "-\n", answer::no_value, of(4.0)},
      {"c", " \n", answer::value, of(' ')},  // a blank is a character
      {"c", "\n", answer::empty, of('\4')},
      {"s", "xyz\n", answer::value, text("xyz")},
      {"s", "   \n", answer::value, text("   ")},  // a text of blanks is a text
      {"s", "\n", answer::empty, text("old")},
      // A NUL ends the text, and the answer held more than it: told, not passed for all of it.
      {"s", std::string("mm\0x\n", 5), answer::no_value, text("mm")},
      {"s", std::string("\0x\n", 3), answer::no_value, text("old")},
      {"s", "", answer::end_of_input, text("old")},
      {"%*d", "12\n", answer::no_value, of<std::int16_t>(77)},  // refused: nothing read
      {"x", "12\n", answer::no_value, of<std::int16_t>(77)},
  };
  for (const auto& o : table) {
    const bool is_text = vio::internal::classify(o.format, nowhere()) == vio::conv_text;
    variable target = is_text ? text("old") : of<std::int16_t>(77);
    vio::answer given{};
    on_console(o.input, [&](std::FILE* in, std::FILE* out) {
      given = vio::internal::prompt_value(in, out, "V", target.bytes, o.format, 4.0, "");
    });
    EXPECT_EQ(given, o.given) << "format \"" << o.format << "\", answer \"" << o.input << '"';
    EXPECT_EQ(std::memcmp(target.bytes, o.stored.bytes, sizeof target.bytes), 0)
        << "format \"" << o.format << "\", answer \"" << o.input << '"';
  }
}

/// A stream that gives `text` and then fails, as a terminal that has gone does.
std::FILE* failing_after(const char* text) {
  cookie_io_functions_t functions{};
  functions.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
    const char*& rest = *static_cast<const char**>(cookie);
    if (*rest == '\0') {
      errno = EIO;
      return -1;
    }
    const std::size_t n = std::min(size, std::strlen(rest));
    std::memcpy(buffer, rest, n);
    rest += n;
    return static_cast<ssize_t>(n);
  };
  static const char* rest;  // one such stream at a time
  rest = text;
  return fopencookie(&rest, "r", functions);
}

TEST(Vin, ReadErrorGivesTheDefaultAndLeavesTheErrorToTheCaller) {
  for (const char* before_failure : {"", "12.5", "  "}) {
    std::FILE* in = failing_after(before_failure);
    ASSERT_NE(in, nullptr);
    double slope = 0;
    const vio::answer given =
        vio::internal::prompt_value(in, nowhere(), "Slope", &slope, "lf", 30.0, "deg");
    EXPECT_EQ(given, vio::answer::read_error) << '"' << before_failure << '"';
    EXPECT_EQ(slope, 30.0) << "a line cut short is not the answer";
    EXPECT_TRUE(std::ferror(in));
    std::fclose(in);
  }
  std::FILE* in = failing_after("new");
  variable target = text("old");
  EXPECT_EQ(vio::internal::prompt_value(in, nowhere(), "Name", target.bytes, "s", 0, ""),
            vio::answer::read_error);
  EXPECT_STREQ(reinterpret_cast<const char*>(target.bytes), "old");
  std::fclose(in);
}

struct refusal {
  variable value;
  const char* format;
};

// Formats that the printer refuses for the variable that they name, and the prompter alike:
// its prompt stops at "VIN ERROR", it reads nothing and leaves the variable alone.
TEST(Refusal, TheSameFormatsForThePrinterAndThePrompter) {
  const refusal table[] = {
      {of('x'), "lf sec"},  // a character by its 'c', converted as a real
      {text("abc"), "d s"},
      {of<std::int16_t>(5), "%d %d"},  // a second conversion
      {of<std::int16_t>(5), "%d%s"},
      {of<std::int16_t>(5), "%*d"},  // width from an argument not passed
      {of<std::int16_t>(5), "%.*d"},
      {of<std::int16_t>(5), "%nd"},
      {of<std::int16_t>(5), "d%n"},
      {of<std::int16_t>(5), "%hld"},  // no such length modifier
      {of<std::int16_t>(5), "%zd"},
      {of<std::int16_t>(5), "%xd"},
      {of(2.5), "%ld deg"},  // a real by its "eg", converted as an integer
      {of(2.5), "%la f"},
      {of<std::int16_t>(5), "%99999999999d"},  // a width beyond any text
      {of<std::int16_t>(5), "No. d"},          // letters alone have no literal text before them
      {of<std::int16_t>(5), "x"},              // and formats that name no kind at all
      {of<std::int16_t>(5), "%n"},
  };
  for (const auto& r : table) {
    const std::string cf_error =
        vio::internal::classify(r.format, nowhere()) < 0 ? "cf ERROR\n" : "";
    const std::string printed_value = printed(
        [&](std::FILE* out) { vio::internal::print_value(out, "Name", r.value.bytes, r.format); });
    EXPECT_EQ(printed_value, cf_error + "vpr ERROR\n") << '"' << r.format << '"';

    variable target = r.value;
    std::int16_t next = 0;
    const std::string shown = on_console("7\n", [&](std::FILE* in, std::FILE* out) {
      vio::internal::prompt_value(in, out, "Name", target.bytes, r.format, 4.0, "");
      vio::internal::prompt_value(in, out, "Next", &next, "d", 4.0, "");
    });
    EXPECT_EQ(shown, "Name [" + cf_error + "VIN ERROR\nNext [4] ? ") << '"' << r.format << '"';
    EXPECT_EQ(std::memcmp(target.bytes, r.value.bytes, sizeof target.bytes), 0) << r.format;
    EXPECT_EQ(next, 7) << r.format;
  }
}

struct line_reading {
  const char* format;
  double def;
  const char* units;
  std::size_t size;   // of the caller's line
  std::string input;  // what standard input holds
  std::string shown;  // the whole prompt
  const char* line;   // the line afterwards
  vio::answer given;
  const char* left;  // what is left of the input for the next prompt
};

TEST(Vline, PromptsAsVinAndGivesTheWholeLine) {
  using vio::answer;
  const line_reading table[] = {
      {"d", 4.0, "", 40, "12 sides\nnext\n", "V [4] ? ", "12 sides", answer::value, "next\n"},
      {"lf", 30.0, "deg", 40, "abc\r\n", "V [30 deg] ? ", "abc", answer::value, ""},
      {"lf", 1500.0, "mm", 40, "\n", "V [1,500 mm] ? ", "", answer::empty, ""},
      {"lf", 30.0, "", 40, " \t \n", "V [30] ? ", " \t ", answer::empty, ""},
      {"lf", 30.0, "", 40, "", "V [30] ? ", "", answer::end_of_input, ""},
      {"d", 4.0, "", 5, "1234\r\nnext\n", "V [4] ? ", "1234", answer::value,
       "next\n"},  // just fits
      {"d", 4.0, "", 5, "12345\nnext\n", "V [4] ? ", "1234", answer::too_long, "next\n"},
      {"d", 4.0, "", 5, "1234\r5\nnext\n", "V [4] ? ", "1234", answer::too_long, "next\n"},
      {"d", 4.0, "", 1, "\n", "V [4] ? ", "", answer::empty, ""},
      {"d", 4.0, "", 1, "1\n", "V [4] ? ", "", answer::too_long, ""},
      {"c", 0.0, "", 40, "x\n", "V [] ? ", "x", answer::value, ""},
      {"s", 3.0, "mm", 40, "oak\n", "V [] ? ", "oak", answer::value, ""},  // a text's empty text
      {"le", 0.000123, "F", 40, "1e-3\n", "V [123 E-6 F] ? ", "1e-3", answer::value, ""},
      // A NUL in the line: no NUL-ended text hands it over whole, and the caller is told.
      {"lf", 30.0, "", 40, std::string{'3', '\0', '0', '0', '0'}, "V [30] ? ", "3",
       answer::no_value, ""},
      {"%*d", 4.0, "", 40, "12\n", "V [VIN ERROR\n", "", answer::no_value, "12\n"},
      {"x", 4.0, "", 40, "12\n", "V [cf ERROR\nVIN ERROR\n", "", answer::no_value, "12\n"},
  };
  for (const auto& l : table) {
    char line[40];
    std::memset(line, '#', sizeof line);
    vio::answer given{};
    char next[40] = "";
    const std::string shown = on_console(l.input, [&](std::FILE* in, std::FILE* out) {
      given = vio::internal::prompt_line(in, out, "V", l.format, l.def, l.units, line, l.size);
      const std::size_t n = std::fread(next, 1, sizeof next - 1, in);
      next[n] = '\0';
    });
    const std::string label = std::string("format \"") + l.format + "\", input \"" + l.input + '"';
    EXPECT_EQ(shown, l.shown) << label;
    EXPECT_STREQ(line, l.line) << label;
    EXPECT_EQ(given, l.given) << label;
    EXPECT_STREQ(next, l.left) << label << ": the whole line is read, and no more";
  }
}

TEST(Vline, ReadErrorLeavesTheLineEmpty) {
  std::FILE* in = failing_after("12");
  char line[40] = "old";
  EXPECT_EQ(vio::internal::prompt_line(in, nowhere(), "V", "d", 4.0, "", line, sizeof line),
            vio::answer::read_error);
  EXPECT_STREQ(line, "");
  std::fclose(in);
}

}  // namespace
