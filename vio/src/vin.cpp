#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "answer_scan.h"
#include "c_locale.h"
#include "routines.h"
#include "text_buffer.h"
#include "variable.h"
#include "vio/vio.h"

namespace vio::internal {

namespace {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "a default beyond the 32-bit range must round to an infinity, as IEEE 754 says");

/// The exact integer part of a finite real with its lowest 64 bits, two's complement, so that
/// any default keeps its lowest bits without an overflowing conversion; a non-finite one gives 0.
std::int64_t integer_part(double x) {
  if (!std::isfinite(x)) return 0;
  if (std::fabs(x) < 0x1p63) return static_cast<std::int64_t>(x);  // truncates toward zero
  // Reals this large are whole numbers, and fmod reduces them exactly: |reduced| < 2^64.
  const double reduced = std::fmod(x, 0x1p64);
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(reduced));
  return static_cast<std::int64_t>(reduced < 0 ? 0 - magnitude : magnitude);
}

// A text target holds 39 characters and its end mark, as its caller provides.
constexpr std::size_t text_capacity = 39;
// A number's value is read from at most this many characters after the leading blanks: more
// digits than any real or integer needs, and the rest of the line is still consumed.
constexpr std::size_t number_capacity = 4096;
// A typed answer fits the local array; only a longer number moves to the heap, and never
// further than number_capacity.
using answer_text = text_buffer<255>;

bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The next character; a read interrupted by a signal (a handler installed without
/// SA_RESTART) is tried again rather than taken for the end of the input.
int next_char(std::FILE* in) {
  for (;;) {
    const int c = std::getc(in);
    if (c != EOF || !std::ferror(in) || errno != EINTR) return c;
    std::clearerr(in);
  }
}

/// Reads one line up to its line end or the end of the input, consuming all of it whatever its
/// length, and keeps at most `keep` characters of it, after its leading blanks when
/// `skip_blanks`. A carriage return just before the line end belongs to the line end. At the
/// end of the input, or after a read error, the answer is what was read.
void read_answer(std::FILE* in, answer_text& line, std::size_t keep, bool skip_blanks) {
  bool all_kept = true;
  bool leading = skip_blanks;
  for (int c = next_char(in); c != EOF && c != '\n'; c = next_char(in)) {
    if (leading && is_blank(c)) continue;
    leading = false;
    all_kept = all_kept && line.size < keep && line.push(static_cast<char>(c));
  }
  if (all_kept && line.size > 0 && line.data[line.size - 1] == '\r') line.data[--line.size] = '\0';
}

}  // namespace

void prompt_value(std::FILE* in, std::FILE* out, const char* name, void* target, const char* format,
                  double def, const char* units) {
  std::fprintf(out, "%s [", name);
  const std::int8_t code = classify(format, out);
  if (!is_kind(code)) {
    std::fputs("VIN ERROR\n", out);
    return;
  }

  answer_text line;
  if (code == conv_text) {
    char* text = static_cast<char*>(target);
    std::fprintf(out, "%s] ? ", text);
    std::fflush(out);
    read_answer(in, line, text_capacity, false);
    if (line.data[0] != '\0') {  // a NUL ends the text, as it would end a C string
      const std::size_t size = std::strlen(line.data);
      std::memcpy(text, line.data, size);
      text[size] = '\0';
    }
    return;
  }

  // The default is shown as the variable would hold it: converted to its kind first.
  const contents fallback{integer_part(def), def, nullptr};
  alignas(8) unsigned char shown[8];
  store(code, shown, fallback);
  print_value(out, "", shown, format);
  if (*units != '\0')
    std::fprintf(out, " %s] ? ", units);
  else
    std::fputs("] ? ", out);
  std::fflush(out);
  read_answer(in, line, code == conv_char ? 1 : number_capacity, code != conv_char);
  contents answer{};
  const bool answered = line.size > 0 && scan_answer(code, line.data, answer);
  store(code, target, answered ? answer : fallback);
}

}  // namespace vio::internal

void vio::vin(const char* name, void* target, const char* format, double def, const char* units) {
  const locale_t previous = internal::enter_c_locale();
  internal::prompt_value(stdin, stdout, name, target, format, def, units);
  internal::leave_c_locale(previous);
}
