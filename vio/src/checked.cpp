// The calls by reference whose format is known only when they run: the format must name the
// variable's own kind, or the call writes its routine's error line and touches nothing.
#include <cstdio>

#include "vio/vio.h"

namespace vio::detail {

void print_as(std::int8_t kind, const char* name, const void* value, const char* format) {
  const std::int8_t named = kind_of_format(format);
  if (named >= 0 && named != kind)
    std::fputs("vpr ERROR\n", stdout);
  else
    vpr(name, value, format);  // which reports a format that names no kind as it always does
}

void prompt_as(std::int8_t kind, const char* name, void* target, const char* format, double def,
               const char* units) {
  const std::int8_t named = kind_of_format(format);
  if (named >= 0 && named != kind)
    std::fputs("VIN ERROR\n", stdout);
  else
    vin(name, target, format, def, units);
}

}  // namespace vio::detail
