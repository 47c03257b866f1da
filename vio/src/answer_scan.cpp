#include "answer_scan.h"

#include <cstdlib>

#include "vio/vio.h"

namespace vio::internal {

namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether `s` starts with `word`, letters in either case.
bool starts_with_word(const char* s, const char* word) {
  for (; *word != '\0'; ++s, ++word)
    if (lower(*s) != *word) return false;
  return true;
}

/// The end of the characters that the C library's formatted input takes for a real from `s`
/// (blanks skipped), or nullptr when it takes a text that it then refuses. The text taken is
/// handed to strtod as a whole, and strtod may use only a prefix of it ("1e+" gives 1), but
/// never more: "nan(12)" gives a plain NaN, and "0x", "0xg", "infin" give nothing.
const char* real_text_end(const char* s) {
  if (*s == '-' || *s == '+') ++s;
  if (lower(*s) == 'n') return starts_with_word(s, "nan") ? s + 3 : nullptr;
  if (lower(*s) == 'i') {
    if (!starts_with_word(s, "inf")) return nullptr;
    if (lower(s[3]) != 'i') return s + 3;
    return starts_with_word(s, "infinity") ? s + 8 : nullptr;  // once "infi", all of it
  }
  bool hex = false;
  bool got_digit = false;
  if (*s == '0') {
    ++s;
    if (lower(*s) == 'x') {
      hex = true;
      ++s;
    } else {
      got_digit = true;
    }
  }
  const char* const digits_start = s;
  const char exponent_letter = hex ? 'p' : 'e';
  bool got_exponent = false;
  bool got_point = false;
  for (;; ++s) {
    if (is_digit(*s) || (hex && !got_exponent && is_hex_digit(*s))) {
      got_digit = true;
    } else if (got_exponent && lower(s[-1]) == exponent_letter && (*s == '-' || *s == '+')) {
      // the exponent's sign, right after its letter
    } else if (got_digit && !got_exponent && lower(*s) == exponent_letter) {
      got_exponent = got_point = true;
    } else if (!got_point && *s == '.') {
      got_point = true;
    } else {
      break;
    }
  }
  // "0x" and nothing more is refused; so is an empty text (a sign alone).
  if (hex && s == digits_start) return nullptr;
  return s;
}

}  // namespace

bool scan_answer(std::int8_t code, char* answer, contents& v) {
  char* end = nullptr;
  switch (code) {
    case conv_char: v.integer = static_cast<unsigned char>(answer[0]); return answer[0] != '\0';
    case conv_int8:
    case conv_int16:
    case conv_int32: v.integer = std::strtoll(answer, &end, 10); return end != answer;
    case conv_uint8:
    case conv_uint16:
    case conv_uint32:
      v.integer = static_cast<std::int64_t>(std::strtoull(answer, &end, 10));
      return end != answer;
    default: break;
  }

  char* start = answer;
  while (is_blank(*start)) ++start;
  char* const text_end = const_cast<char*>(real_text_end(start));
  if (text_end == nullptr || text_end == start) return false;
  // strtod reads exactly the text taken, which is ended for it for the moment.
  const char kept = *text_end;
  *text_end = '\0';
  if (code == conv_float)
    v.real = std::strtof(start, &end);
  else
    v.real = std::strtod(start, &end);
  *text_end = kept;
  return end != start;
}

}  // namespace vio::internal
