#include "format_spec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vio::internal::argument;
using vio::internal::find_conversion;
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

struct reading {
  const char* text;
  argument reads;
};

TEST(FormatSpec, ReadsTheArgumentThatLengthAndLetterName) {
  const reading table[] = {
      {"%d", argument::as_int},
      {"%hhd", argument::as_int},  // the C library narrows the int it reads
      {"%hu", argument::as_unsigned},
      {"%li", argument::as_long},
      {"%lu", argument::as_unsigned_long},
      {"%lld", argument::as_long_long},
      {"%llu", argument::as_unsigned_long_long},
      {"%f", argument::as_double},
      {"%lG", argument::as_double},  // 'l' means nothing to a real
      {"%Le", argument::as_long_double},
      {"%c", argument::as_character},
      {"%s", argument::as_text},
      {"%hld", argument::none},  // no such length
      {"%zd", argument::none},   // a length of ISO C's that vio passes nothing for
      {"%Ld", argument::none},
      {"%hf", argument::none},
      {"%lc", argument::none},  // wide characters
      {"%ls", argument::none},
      {"%x", argument::none},  // letters of ISO C's that vio passes nothing for
      {"%la", argument::none},
      {"%p", argument::none},
      {"%n", argument::none},
      {"%*d", argument::none},  // would read a width that is not passed
      {"%.*f", argument::none},
      {"%99999999999d", argument::none},  // beyond what the C library can convert
      {"%.99999999999f", argument::none},
  };
  for (const auto& r : table) {
    format_spec spec{};
    const char* end = nullptr;
    ASSERT_NE(find_conversion(r.text, spec, end), nullptr) << r.text;
    EXPECT_EQ(spec.reads, r.reads) << r.text;
  }
}

}  // namespace
