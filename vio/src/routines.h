// The four routines on streams of the caller's choosing. The public ones in vio.h pass stdout
// and stdin, under the "C" locale; tests pass memory streams and pipes.
#ifndef VIO_SRC_ROUTINES_H
#define VIO_SRC_ROUTINES_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "vio/vio.h"

namespace vio::internal {

/// cf: the conversion code of `format`; a negative one writes "cf ERROR" to `out`.
std::int8_t classify(const char* format, std::FILE* out);

/// How vdec decides a trial: by double arithmetic with strict error bounds where they decide it
/// (the C library only where they do not), or always by the C library's text, as defined.
enum class trials { filtered, plain };

/// vdec, writing "cf ERROR" to `out` for a format that names no kind.
int fewest_decimals(const void* value, const char* format, std::FILE* out,
                    trials how = trials::filtered);

/// What the search found: the fewest decimals and, for a finite value under 'f' or 'F' whose
/// passing trial the double arithmetic decided from its digits, those digits of the text that
/// "%.*f" makes with that many decimals: |value| x 10^decimals rounded to the nearest integer.
struct decimals_found {
  int decimals;
  bool has_digits;
  std::uint64_t digits;
};

/// vdec for a format already classified as `code`, whose conversion letter is `letter`.
decimals_found fewest_decimals(std::int8_t code, char letter, const void* value, trials how);

/// vpr, writing to `out`.
void print_value(std::FILE* out, const char* name, const void* value, const char* format,
                 trials how = trials::filtered);

/// Whether vpr prints a variable of `code` with `format`: `code` names a kind, and the format
/// holds one conversion, which reads what such a variable is handed over as.
bool format_fits(std::int8_t code, const char* format);

/// vin, reading the answer from `in` and writing the prompt to `out`; what the answer gave.
answer prompt_value(std::FILE* in, std::FILE* out, const char* name, void* target,
                    const char* format, double def, const char* units);

/// vline, reading the answer from `in` and writing the prompt to `out`.
answer prompt_line(std::FILE* in, std::FILE* out, const char* name, const char* format, double def,
                   const char* units, char* line, std::size_t size);

}  // namespace vio::internal

#endif  // VIO_SRC_ROUTINES_H
