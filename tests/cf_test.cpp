#include <gtest/gtest.h>

#include <cstdint>

#include "console.h"
#include "routines.h"
#include "vio/vio.h"

namespace {

struct classification {
  const char* format;
  int code;
};

// The letters decide wherever they stand, literal text included.
const classification classifications[] = {
    {"c", vio::conv_char},
    {"s", vio::conv_text},
    {"hd", vio::conv_int8},
    {"hi", vio::conv_int8},
    {"hu", vio::conv_uint8},
    {"d", vio::conv_int16},
    {"i", vio::conv_int16},
    {"d\n", vio::conv_int16},
    {"u", vio::conv_uint16},
    {"ld", vio::conv_int32},
    {"li", vio::conv_int32},
    {"%ld", vio::conv_int32},
    {"lu", vio::conv_uint32},
    {"e", vio::conv_float},
    {"G", vio::conv_float},
    {"f", vio::conv_float},
    {"lf", vio::conv_double},
    {"le", vio::conv_double},
    {"Lf", vio::conv_double},
    {"%8.2lf", vio::conv_double},
    {"lf deg", vio::conv_double},  // the 'f' replaces the 'd' of "deg"
    {"lf mm", vio::conv_double},
    {"lf sec", vio::conv_char},  // 'c' is tested first
    {"d s", vio::conv_text},     // and 's' second
    {"hf", 6},                   // 8 - 2: a real letter with 'h' lands on a 32-bit integer
    {"hlf", 8},                  // 8 - 2 + 2
    {"l", 1},                    // -1 + 2, and no message
    {"L", 1},
    {"h", -3},
    {"x", -1},
    {"%x", -1},
    {"", -1},
};

TEST(Cf, ClassifiesByTheLettersAnywhereInTheText) {
  for (const auto& c : classifications) {
    int code = 0;
    const std::string out =
        printed([&](std::FILE* out) { code = vio::internal::classify(c.format, out); });
    EXPECT_EQ(code, c.code) << '"' << c.format << '"';
    EXPECT_EQ(out, c.code < 0 ? "cf ERROR\n" : "") << '"' << c.format << '"';
  }
}

}  // namespace
