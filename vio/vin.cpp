#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "vio/vio.h"

namespace vio {

namespace {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "a default beyond the 32-bit range must round to an infinity, as IEEE 754 says");

// ---------------------------------------------------------------------------------------------
// Writing the caller's variable

/// A value on its way into a variable: integers with all their bits, reals in 64 bits.
struct number {
  std::int64_t integer;
  double real;
};

template <class T>
void write_as(void* target, T value) {
  std::memcpy(target, &value, sizeof value);  // the caller's variable need not be aligned
}

/// Stores into the variable with the width of its code; an integer keeps its lowest bits,
/// two's complement, and a 64-bit real is rounded to 32 bits for code 8.
void store(std::int8_t code, void* target, const number& n) {
  switch (code) {
    case conv_char:
    case conv_int8: write_as(target, static_cast<std::int8_t>(n.integer)); break;
    case conv_uint8: write_as(target, static_cast<std::uint8_t>(n.integer)); break;
    case conv_int16: write_as(target, static_cast<std::int16_t>(n.integer)); break;
    case conv_uint16: write_as(target, static_cast<std::uint16_t>(n.integer)); break;
    case conv_int32: write_as(target, static_cast<std::int32_t>(n.integer)); break;
    case conv_uint32: write_as(target, static_cast<std::uint32_t>(n.integer)); break;
    case conv_float: write_as(target, static_cast<float>(n.real)); break;
    case conv_double: write_as(target, n.real); break;
    default: break;  // texts are copied by vin itself; other codes never reach here
  }
}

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

number from_default(double def) { return {integer_part(def), def}; }

// ---------------------------------------------------------------------------------------------
// Reading the answer

// A typed answer fits the local array; a longer line (a pasted text, a stuck key) is read in
// full onto the heap, so that the whole line is converted and nothing is left for the next one.
constexpr std::size_t local_line_capacity = 256;

/// One answer line without its line end, ended by a zero character.
struct answer_line {
  char local[local_line_capacity];
  char* data;
  std::size_t size;
  std::size_t capacity;
  char* heap;
};

bool append(answer_line& line, char c) {
  if (line.size + 1 == line.capacity) {
    const std::size_t grown_capacity = line.capacity * 2;
    char* grown = static_cast<char*>(std::realloc(line.heap, grown_capacity));
    if (grown == nullptr) return false;
    if (line.heap == nullptr) std::memcpy(grown, line.local, line.size);
    line.heap = line.data = grown;
    line.capacity = grown_capacity;
  }
  line.data[line.size++] = c;
  return true;
}

/// Reads up to the line end or the end of input and consumes the whole line whatever its
/// length; a carriage return just before the line end belongs to the line end. At the end of
/// input the answer is an empty line. Should the heap run out, the rest of the line is still
/// consumed and the answer is what was kept.
void read_line(answer_line& line) {
  line.data = line.local;
  line.size = 0;
  line.capacity = sizeof line.local;
  line.heap = nullptr;
  bool keep = true;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
    keep = keep && append(line, static_cast<char>(c));
  if (line.size > 0 && line.data[line.size - 1] == '\r') --line.size;
  line.data[line.size] = '\0';
}

/// Converts the answer as the standard formatted input would with the code's scan format:
/// leading blanks skipped (not for a character), the number ending at the first character that
/// cannot belong to it, the rest of the line ignored. Numbers beyond the 64-bit range saturate.
bool convert_answer(std::int8_t code, const char* answer, number& n) {
  char* end = nullptr;
  switch (code) {
    case conv_char: n.integer = static_cast<unsigned char>(answer[0]); return answer[0] != '\0';
    case conv_int8:
    case conv_int16:
    case conv_int32: n.integer = std::strtoll(answer, &end, 10); break;
    case conv_uint8:
    case conv_uint16:
    case conv_uint32: n.integer = static_cast<std::int64_t>(std::strtoull(answer, &end, 10)); break;
    case conv_float: n.real = std::strtof(answer, &end); break;
    case conv_double: n.real = std::strtod(answer, &end); break;
    default: return false;
  }
  return end != answer;
}

// Room for 39 characters and the end mark, as the caller of a text prompt provides.
constexpr std::size_t text_capacity = 39;

}  // namespace

void vin(const char* name, void* target, const char* format, double def, const char* units) {
  std::printf("%s [", name);
  const std::int8_t code = cf(format);
  if (code < conv_char || code > conv_double) {
    std::fputs("VIN ERROR\n", stdout);
    return;
  }

  answer_line line;
  if (code == conv_text) {
    char* text = static_cast<char*>(target);
    std::printf("%s] ? ", text);
    std::fflush(stdout);
    read_line(line);
    if (line.data[0] != '\0') {
      const std::size_t size = std::min(std::strlen(line.data), text_capacity);
      std::memcpy(text, line.data, size);
      text[size] = '\0';
    }
  } else {
    // The default is shown as the variable would hold it: converted to its kind first.
    const number fallback = from_default(def);
    alignas(8) unsigned char shown[8];
    store(code, shown, fallback);
    vpr("", shown, format);
    if (*units != '\0')
      std::printf(" %s] ? ", units);
    else
      std::fputs("] ? ", stdout);
    std::fflush(stdout);
    read_line(line);
    number answer{};
    const bool answered = line.data[0] != '\0' && convert_answer(code, line.data, answer);
    store(code, target, answered ? answer : fallback);
  }
  // A run that never allocated never calls free: each libc function called costs its binding.
  if (line.heap != nullptr) std::free(line.heap);
}

}  // namespace vio
