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

/// The default in every kind's form, as store() takes it.
contents default_contents(double def) { return {integer_part(def), def, nullptr}; }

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

/// How the reading of one line went.
enum class line_read {
  line,     ///< a line, ended by its line end or the end of the input
  no_line,  ///< the input ended before any character
  failed,   ///< a read failed
};

/// Reads one line up to its line end or the end of the input, consuming all of it whatever its
/// length, and keeps at most `keep` characters of it in `line` (a text_buffer, or a caller's
/// line), after its leading blanks when `skip_blanks`; `cut` tells whether any was not kept. A
/// carriage return just before the line end belongs to the line end.
template <class Text>
line_read read_line(std::FILE* in, Text& line, std::size_t keep, bool skip_blanks, bool& cut) {
  cut = false;
  bool leading = skip_blanks;
  bool carriage_return = false;  // read, and kept back until the next character tells
  const auto take = [&](char c) {
    if (leading && is_blank(c)) return;
    leading = false;
    cut = cut || line.size >= keep || !line.push(c);
  };
  int c = next_char(in);
  if (c == EOF) return std::ferror(in) ? line_read::failed : line_read::no_line;
  for (; c != EOF && c != '\n'; c = next_char(in)) {
    if (carriage_return) take('\r');
    carriage_return = c == '\r';
    if (!carriage_return) take(static_cast<char>(c));
  }
  return c == EOF && std::ferror(in) ? line_read::failed : line_read::line;
}

/// The caller's line, as read_line fills it: at most `capacity` characters and their end mark.
struct caller_line {
  char* data;
  std::size_t size;
  std::size_t capacity;

  bool push(char c) {
    if (size == capacity) return false;
    data[size++] = c;
    data[size] = '\0';
    return true;
  }
};

/// Whether the text holds anything but blanks.
bool holds_more_than_blanks(const char* text) {
  for (; *text != '\0'; ++text)
    if (!is_blank(*text)) return true;
  return false;
}

/// The prompt up to the answer: "name [", the default as the variable would hold it (a text's
/// current text), the units and " ? ". False, after the line "VIN ERROR", for a format that
/// names no kind or one that the printer refuses; `code` is the format's.
bool write_prompt(std::FILE* out, const char* name, const char* format, double def,
                  const char* units, const char* text, std::int8_t& code) {
  std::fprintf(out, "%s [", name);
  code = classify(format, out);
  if (!format_fits(code, format)) {
    std::fputs("VIN ERROR\n", out);
    return false;
  }
  if (code == conv_text) {
    std::fprintf(out, "%s] ? ", text);
  } else {
    alignas(8) unsigned char shown[8];
    store(code, shown, default_contents(def));
    print_value(out, "", shown, format);
    if (*units != '\0')
      std::fprintf(out, " %s] ? ", units);
    else
      std::fputs("] ? ", out);
  }
  std::fflush(out);
  return true;
}

}  // namespace

answer prompt_value(std::FILE* in, std::FILE* out, const char* name, void* target,
                    const char* format, double def, const char* units) {
  std::int8_t code = -1;
  if (!write_prompt(out, name, format, def, units, static_cast<const char*>(target), code))
    return answer::no_value;

  answer_text line;
  bool cut = false;
  if (code == conv_text) {
    const line_read read = read_line(in, line, text_capacity, false, cut);
    if (read == line_read::failed) return answer::read_error;
    if (read == line_read::no_line) return answer::end_of_input;
    // A NUL ends the text, as it would end a C string; the answer then held more than the
    // text can, which the caller is told.
    if (line.data[0] == '\0') return line.size == 0 ? answer::empty : answer::no_value;
    char* text = static_cast<char*>(target);
    const std::size_t size = std::strlen(line.data);
    std::memcpy(text, line.data, size);
    text[size] = '\0';
    return size == line.size ? answer::value : answer::no_value;
  }

  // A character is the first of the line, blank or not; a number's value follows its blanks.
  const bool character = code == conv_char;
  const line_read read = read_line(in, line, character ? 1 : number_capacity, !character, cut);
  answer given = answer::value;
  contents value{};
  if (read == line_read::failed)
    given = answer::read_error;
  else if (read == line_read::no_line)
    given = answer::end_of_input;
  else if (line.size == 0)
    given = answer::empty;
  else if (!scan_answer(code, line.data, value))
    given = answer::no_value;
  store(code, target, given == answer::value ? value : default_contents(def));
  return given;
}

answer prompt_line(std::FILE* in, std::FILE* out, const char* name, const char* format, double def,
                   const char* units, char* line, std::size_t size) {
  caller_line kept{line, 0, size == 0 ? 0 : size - 1};
  if (size > 0) line[0] = '\0';
  std::int8_t code = -1;
  if (!write_prompt(out, name, format, def, units, "", code)) return answer::no_value;
  bool cut = false;
  const line_read read = read_line(in, kept, kept.capacity, false, cut);
  if (read == line_read::failed) {
    if (size > 0) line[0] = '\0';  // what was read before the failure is not the answer
    return answer::read_error;
  }
  if (read == line_read::no_line) return answer::end_of_input;
  if (cut) return answer::too_long;
  // A NUL in the line: no NUL-ended text hands it over whole.
  if (size > 0 && std::strlen(line) != kept.size) return answer::no_value;
  return size > 0 && holds_more_than_blanks(line) ? answer::value : answer::empty;
}

}  // namespace vio::internal

void vio::vin(const char* name, void* target, const char* format, double def, const char* units) {
  const locale_t previous = internal::enter_c_locale();
  internal::prompt_value(stdin, stdout, name, target, format, def, units);
  internal::leave_c_locale(previous);
}

vio::answer vio::vline(const char* name, const char* format, double default_value,
                       const char* units, char* line, std::size_t size) {
  const locale_t previous = internal::enter_c_locale();
  const answer given =
      internal::prompt_line(stdin, stdout, name, format, default_value, units, line, size);
  internal::leave_c_locale(previous);
  return given;
}
