// The calls by reference: the format must name the variable's own kind, or the call writes its
// routine's error line and touches nothing. A format written in the call has been checked by
// the compiler as well (C++20); one made at run time is checked only here.
#include <cstdio>

#include "c_locale.h"
#include "routines.h"
#include "vio/vio.h"

namespace vio::detail {

namespace {

/// Whether a format that names a kind names another than `kind`; one that names none is
/// reported by the routine itself, as the pointer calls report it.
bool names_another_kind(std::int8_t kind, const char* format) {
  const std::int8_t named = kind_of_format(format);
  return named >= 0 && named != kind;
}

}  // namespace

void print_as(std::int8_t kind, const char* name, const void* value, const char* format) {
  if (names_another_kind(kind, format))
    std::fputs("vpr ERROR\n", stdout);
  else
    vpr(name, value, format);
}

answer prompt_as(std::int8_t kind, const char* name, void* target, const char* format, double def,
                 const char* units) {
  if (names_another_kind(kind, format)) {
    std::fputs("VIN ERROR\n", stdout);
    return answer::no_value;
  }
  const locale_t previous = internal::enter_c_locale();
  const answer given = internal::prompt_value(stdin, stdout, name, target, format, def, units);
  internal::leave_c_locale(previous);
  return given;
}

int decimals_as(std::int8_t kind, const void* value, const char* format) {
  return names_another_kind(kind, format) ? 10 : vdec(value, format);
}

}  // namespace vio::detail
