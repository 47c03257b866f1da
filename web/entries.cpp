#include "web/entries.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* spaces = " \t";

/// The text without the spaces around it, in `kept`; false when it does not fit or is empty.
bool trimmed(const char* text, char (&kept)[64]) {
  text += std::strspn(text, spaces);
  std::size_t size = std::strlen(text);
  while (size > 0 && std::strchr(spaces, text[size - 1]) != nullptr) --size;
  if (size == 0 || size >= sizeof kept) return false;
  std::memcpy(kept, text, size);
  kept[size] = '\0';
  return true;
}

}  // namespace

bool read_whole_entry(const char* text, long low, long high, long& value) {
  char kept[64];
  if (!trimmed(text, kept)) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(kept, &end, 10);
  return *end == '\0' && errno == 0 && value >= low && value <= high;
}

bool read_real_entry(const char* text, double& value) {
  char kept[64];
  if (!trimmed(text, kept)) return false;
  char* comma = std::strchr(kept, ',');
  if (comma != nullptr) {
    if (std::strchr(kept, '.') != nullptr || std::strchr(comma + 1, ',') != nullptr) return false;
    *comma = '.';
  }
  char* end = nullptr;
  value = std::strtod(kept, &end);
  return *end == '\0' && std::isfinite(value);
}
