#include "format_spec.h"

#include <gtest/gtest.h>

#include <string>

#include "vio/vio.h"

namespace {

using vio::internal::find_conversion;
using vio::internal::fits;
using vio::internal::format_spec;
using vio::internal::render;
using vio::internal::rendered_capacity;

struct finding {
  const char* text;
  int start;             // where the conversion's '%' is, or -1 for none
  const char* rendered;  // the conversion written back
  const char* after;     // the literal text after it
};

TEST(FormatSpec, FindsTheOneConversionAndWritesItBack) {
  const finding table[] = {
      {"%8.2lf", 0, "%8.2lf", ""},
      {"No. %d m2", 4, "%d", " m2"},
      {"%-+ #08.3Lf|", 0, "%-+ #08.3Lf", "|"},  // every flag a real may have
      {"%#5d", 0, "%5d", ""},                   // '#' means nothing to 'd'
      {"%+u", 0, "%u", ""},                     // nor a sign to 'u'
      {"% c", 0, "%c", ""},                     // nor to 'c'
      {"%.5c", 0, "%c", ""},                    // nor a precision
      {"%-6s|", 0, "%-6s", "|"},
      {"%.lf", 0, "%.0lf", ""},  // a lone '.' is precision zero
      {"%hhd", 0, "%hhd", ""},
      {"100%% %d", 6, "%d", ""},   // "%%" is literal
      {"50% mm %d", 7, "%d", ""},  // so is "% m": glibc's %m is not ISO C's
      {"%m %C %S", -1, "", ""},
      {"%3$d", -1, "", ""},  // positional arguments are not read
      {"d", -1, "", ""},
      {"%", -1, "", ""},
  };
  for (const auto& f : table) {
    format_spec spec{};
    const char* end = nullptr;
    const char* start = find_conversion(f.text, spec, end);
    ASSERT_EQ(start == nullptr ? -1 : static_cast<int>(start - f.text), f.start) << f.text;
    if (start == nullptr) continue;
    char format[rendered_capacity];
    render(spec, format);
    EXPECT_STREQ(format, f.rendered) << f.text;
    EXPECT_STREQ(end, f.after) << f.text;
  }
}

struct fitting {
  const char* text;
  std::int8_t code;
  bool fits;
};

TEST(FormatSpec, FitsOnlyTheArgumentThatIsPassed) {
  const fitting table[] = {
      {"%d", vio::conv_int16, true},
      {"%lld", vio::conv_int32, true},
      {"%hhu", vio::conv_uint8, true},
      {"%hld", vio::conv_int16, false},  // no such length
      {"%zd", vio::conv_int16, false},
      {"%x", vio::conv_uint16, false},
      {"%Ld", vio::conv_int32, false},
      {"%Lf", vio::conv_double, true},  // handed over as a long double
      {"%lf", vio::conv_float, true},
      {"%la", vio::conv_double, false},
      {"%c", vio::conv_char, true},
      {"%lc", vio::conv_char, false},
      {"%s", vio::conv_text, true},
      {"%f", vio::conv_text, false},
      {"%*d", vio::conv_int16, false},  // would read a width that is not passed
      {"%.*f", vio::conv_double, false},
      {"%99999999999d", vio::conv_int16, false},  // beyond what the C library can convert
      {"%n", vio::conv_int16, false},
  };
  for (const auto& f : table) {
    format_spec spec{};
    const char* end = nullptr;
    ASSERT_NE(find_conversion(f.text, spec, end), nullptr) << f.text;
    EXPECT_EQ(fits(f.code, spec), f.fits) << f.text;
  }
}

}  // namespace
