#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <string>

#include "console.h"
#include "routines.h"
#include "test_variable.h"
#include "vio/vio.h"

namespace {

struct printing {
  const char* name;
  variable value;
  const char* format;
  std::string expected;
};

std::string vpr_output(const printing& p) {
  return printed(
      [&](std::FILE* out) { vio::internal::print_value(out, p.name, p.value.bytes, p.format); });
}

void expect_all(std::span<const printing> table) {
  for (const printing& p : table)
    EXPECT_EQ(vpr_output(p), p.expected) << "format \"" << p.format << '"';
}

/// The C library's own text for one conversion.
template <class... Args>
std::string c_printf(const char* format, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

/// Reference grouping of a plain decimal text: commas in threes before the point.
std::string grouped(const std::string& digits) {
  const std::size_t point = digits.find('.');
  const std::size_t end = point == std::string::npos ? digits.size() : point;
  const std::size_t first = digits.find_first_of("0123456789");
  std::string out = digits.substr(0, first);
  for (std::size_t i = first; i < end; ++i) {
    if (i > first && (end - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + digits.substr(end);
}

const double inf = std::numeric_limits<double>::infinity();

TEST(Vpr, PrintsEachKind) {
  const printing table[] = {
      {"", of<std::int16_t>(4), "d", "4"},
      {"", of(30.0), "lf", "30"},
      {"", of<std::int32_t>(1234567), "ld", "1,234,567"},
      {"Area", of(1234.5), "lf\n", "Area = 1,234.5\n"},
      {"", of(-1234.25), "lf", "-1,234.25"},
      {"", of(1234.5f), "f", "1,234.5"},
      {"", of(1.0 / 3), "lf", "0.333333333"},
      {"", of(123456789.0), "lf", "123,456,789"},
      {"", of<std::uint16_t>(65535), "u", "65,535"},
      {"", of<std::int16_t>(-32768), "d", "-32,768"},
      {"", of<std::uint32_t>(4294967295u), "lu", "4,294,967,295"},
      {"", of<std::int8_t>(-128), "hd", "-128"},
      {"", of<std::uint8_t>(255), "hu", "255"},
      {"", of('A'), "c", "A"},
      {"Name", text("abc"), "s", "Name = abc"},
      {"", text("12345"), "s", "12345"},  // texts never get separators
      {"", of(30.0), "\nlf", "30\n"},     // the line end is kept though its place is not
  };
  expect_all(table);
}

TEST(Vpr, EngineeringFormForTextsWithAnExponent) {
  const printing table[] = {
      {"", of(12345.678), "le", "12.345678 E3"},
      {"", of(0.000123), "le", "123 E-6"},
      {"", of(1000000.0), "le", "1 E6"},
      {"", of(47.5), "le", "47.5 E0"},
      {"", of(1e-10), "le", "100 E-12"},
      {"X", of(0.001), "lE", "X = 1 E-3"},
      {"", of(-0.001), "le", "-1 E-3"},
      {"", of(12.5), "lg", "12.5"},           // "%g" gave no exponent
      {"", of(1e-5), "lg", "10 E-6"},         // "%g" gave one
      {"", of(2.5), "lf deg", "2.5 E0 deg"},  // the 'e' of "deg" is in the text too
      {"", of(2.5), "lf kilometre", "2.5 E0 kilometre"},
      {"", of(12345.678), "%.3le m", "12.345678 E3 m"},
      {"", of(1234.5), "%8.2lf deg", "1.2345 E3 deg"},
      {"", of(12345.678f), "e", "12.345677 E3"},  // 12345.677734375 in 32 bits, and so its mantissa
      {"", of(0.0), "le", "0 E0"},
      {"", of(-0.0), "le", "0 E0"},
      {"", of(5e-324), "le", "4.940656458 E-324"},  // subnormal: 10^324 overflows
      {"", of(2.2250738585072014e-308), "le", "22.250738585 E-309"},
      {"", of(1.7976931348623157e308), "le", "179.769313486 E306"},
      {"", of(inf), "lf deg", "inf deg"},  // never rewritten, and no digits to group
      {"", of(inf), "le", "inf"},
      {"", of(-inf), "le", "-inf"},
      {"", of(std::nan("")), "lf", "nan"},
  };
  expect_all(table);
}

TEST(Vpr, SeparatorsOnlyInTheIntegerPartOfTheNumber) {
  const printing table[] = {
      {"", of<std::int16_t>(12345), "d m2", "12,345 m2"},
      {"", of<std::int32_t>(1234567), "ld 3x", "1,234,567 3x"},
      {"", of<std::int16_t>(12345), "No. 1 %d", "No. 1 12,345"},
      {"", of(1234.5), "%8.2lf", " 1,234.50"},  // the width's blank stays, the text grows
      {"", of(1234567890123.1235), "lf", "1,234,567,890,123.1235"},
      {"", of<std::int16_t>(-999), "d", "-999"},
      {"", of<std::int16_t>(1234), "%+d", "+1,234"},
      {"", of<std::int16_t>(1234), "%-8d|", "1,234    |"},
      {"", of<std::int16_t>(7), "%07d", "0,000,007"},  // zero padding is made of digits
      {"", of(1e300), "lf", grouped(c_printf("%.0f", 1e300))},
      {"", of(-1.7976931348623157e308), "lf", grouped(c_printf("%.0f", -1.7976931348623157e308))},
  };
  expect_all(table);
}

/// The C library's "%.*f" text of the value with so many decimals, its digits grouped.
std::string c_fixed(int decimals, double value) {
  return grouped(c_printf("%.*f", decimals, value));
}

// With 'f', and for the mantissa of the engineering form, the text is written from the digits
// that the fewest-decimals search worked out, and the C library's conversion is left out: each
// row's text is the C library's with the decimals that vdec finds.
TEST(Vpr, TextsFromTheSearchsDigitsAreTheCLibrarys) {
  const printing table[] = {
      {"", of(1.0 / 3), "lf", c_fixed(9, 1.0 / 3)},
      {"", of(0.000000001), "lf", c_fixed(9, 0.000000001)},    // zeros before the digits
      {"", of(0.9999999999), "lf", c_fixed(0, 0.9999999999)},  // rounds up to "1"
      {"", of(-0.0), "lf", c_fixed(0, -0.0)},                  // "-0": the sign bit is written
      {"", of(-1e-10), "lf", c_fixed(0, -1e-10)},              // and so for a value rounding to 0
      {"", of(0.5), "lf", c_fixed(1, 0.5)},  // a tie at no decimals was left to the C library
      {"", of(-2.000000001), "lf", c_fixed(9, -2.000000001)},
      {"", of(1234567.0625), "lF", c_fixed(4, 1234567.0625)},
      {"", of(4503599627370495.0), "lf", c_fixed(0, 4503599627370495.0)},  // 2^52 - 1
      {"", of(4503599627370496.0), "lf", c_fixed(0, 4503599627370496.0)},  // 2^52: the C library
      {"", of(450359962737.0496), "lf", c_fixed(4, 450359962737.0496)},
      {"", of(0.1f), "f", c_fixed(1, 0.1f)},
      {"", of(-1234.5f), "F", c_fixed(1, -1234.5f)},
      {"", of(999.9999999999), "le", c_printf("%.0f E0", 999.9999999999)},  // "1000 E0"
      {"", of(-0.00012345), "le", c_printf("%.2f E-6", -123.45)},
      {"", of(-1234.5f), "e", c_printf("%.4f E3", -1.2345f)},
  };
  expect_all(table);
}

TEST(Vpr, CompleteFormatsConvertAsTheCLibraryDoes) {
  const printing table[] = {
      {"", of<std::int16_t>(42), "%5d", c_printf("%5d", 42)},
      {"", of<std::int16_t>(-42), "%04d", c_printf("%04d", -42)},
      {"", of<std::int16_t>(7), "% d", c_printf("% d", 7)},
      {"", of<std::int16_t>(7), "%.3d", c_printf("%.3d", 7)},
      {"", of<std::int16_t>(300), "%hhd", c_printf("%hhd", 300)},  // narrowed by the length
      {"", of<std::int32_t>(-300), "%lld", c_printf("%lld", -300LL)},
      {"", of<std::uint16_t>(40), "%d u", c_printf("%d u", 40)},
      {"", of<std::uint32_t>(40), "%ld lu", c_printf("%ld lu", 40L)},
      {"", of<std::int16_t>(42), "%#5d", c_printf("%5d", 42)},  // '#' means nothing to 'd'
      {"", of(2.25f), "%5.1f", c_printf("%5.1f", 2.25)},
      {"", of(3.14159), "%-9.3lf|", c_printf("%-9.3lf|", 3.14159)},
      {"", of(2.5), "%+.2lf", c_printf("%+.2lf", 2.5)},
      {"", of(3.0), "%#.0lf", c_printf("%#.0lf", 3.0)},
      {"", of(-1.5), "%08.3lf", c_printf("%08.3lf", -1.5)},
      {"", of(1.5), "%Lf", c_printf("%Lf", 1.5L)},  // handed over as the long double it expects
      {"", of('x'), "%3c|", c_printf("%3c|", 'x')},
      {"", of('x'), "% c", "x"},  // a sign flag means nothing to 'c'
      {"", text("abc"), "%.2s", c_printf("%.2s", "abc")},
      {"", text("abc"), "%-6s|", c_printf("%-6s|", "abc")},
      {"", of<std::int16_t>(5), "d%%", "5%"},
      {"", of(2.5), "lf 50%", "2.5 50%"},  // a lone '%' is literal text
      {"", of(2.5), "lf 50%%", "2.5 50%"},
      {"", of(2.5), "lf 50% mm", "2.5 50% mm"},  // "% m" is no ISO C conversion: literal text
      {"", of<std::int16_t>(5), "%d 100%", "5 100%"},
  };
  expect_all(table);
}

TEST(Vpr, ValueTextEndsAtACharacterZero) {
  const printing table[] = {
      {"X", of('\0'), "c\n", "X = \n"},  // the line end is still the format's
      {"", of('\0'), "c", ""},
      {"", of('\0'), "c mm\n", "\n"},  // the literal text after it ends too
      {"", of('\0'), "No. %c\n", "No. \n"},
      {"", of('\0'), "%3c|", "  "},  // the blanks of the width come first
      {"", of('\0'), "%-3c|\n", "\n"},
      {"", of('A'), "%-3c|\n", "A  |\n"},
  };
  expect_all(table);
}

TEST(Vpr, TextsBeyondTheLocalBufferArePrintedInFull) {
  const std::string padded = vpr_output({"", of<std::int16_t>(7), "%5000d", ""});
  EXPECT_EQ(padded, std::string(4999, ' ') + "7");

  std::string zeros = std::string(1199, '0') + "7";
  EXPECT_EQ(vpr_output({"", of<std::int16_t>(7), "%01200d", ""}), grouped(zeros));

  const std::string decimals = vpr_output({"", of(1e300), "%.400lf", ""});
  EXPECT_EQ(decimals, grouped(c_printf("%.0f", 1e300)) + "." + std::string(400, '0'));
}

}  // namespace
