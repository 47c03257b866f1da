// Helpers shared by the fuzz targets: reading an input as texts and bytes, and a console bound
// to memory.
#ifndef FUZZ_FUZZ_INPUT_H
#define FUZZ_FUZZ_INPUT_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

/// Walks an input: texts end at a NUL byte (or at the end), raw bytes are taken as they come.
struct fuzz_input {
  const std::uint8_t* data;
  std::size_t size;

  /// Copies the next text, without its NUL, into `text` (cut to fit) and moves past it.
  void text(char* text, std::size_t capacity) {
    std::size_t n = 0;
    while (n < size && data[n] != 0) ++n;
    const std::size_t kept = n < capacity - 1 ? n : capacity - 1;
    std::memcpy(text, data, kept);
    text[kept] = '\0';
    skip(n < size ? n + 1 : n);
  }

  /// Copies up to `capacity` raw bytes into `bytes` (zeros after the end of the input).
  void bytes(void* bytes, std::size_t capacity) {
    std::memset(bytes, 0, capacity);
    const std::size_t n = size < capacity ? size : capacity;
    std::memcpy(bytes, data, n);
    skip(n);
  }

  void skip(std::size_t n) {
    data += n;
    size -= n;
  }
};

/// Whether a format asks for a width or precision between 10,000 and INT_MAX: its output is
/// correct but as long as asked, and a fuzzer that writes gigabytes of blanks finds nothing.
/// Larger counts stay in: the printer refuses them without converting anything.
inline bool asks_for_huge_output(const char* format) {
  for (const char* p = format; *p != '\0';) {
    if (*p < '0' || *p > '9') {
      ++p;
      continue;
    }
    long long count = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
      if (count <= INT_MAX) count = count * 10 + (*p - '0');
    if (count >= 10000 && count <= INT_MAX) return true;
  }
  return false;
}

/// Where the targets' output goes: nowhere, since they look for crashes and undefined behaviour.
inline std::FILE* nowhere() {
  static std::FILE* const null = std::fopen("/dev/null", "w");
  return null;
}

/// A command line made of an input: the command's name, then up to 16 arguments, each a text
/// of the input.
struct fuzz_command_line {
  std::vector<std::vector<char>> words;
  std::vector<const char*> argv;

  fuzz_command_line(const char* name, fuzz_input input) : argv{name} {
    while (input.size > 0 && words.size() < 16) {
      std::vector<char> word(input.size + 1);
      input.text(word.data(), word.size());
      words.push_back(word);
    }
    for (const auto& word : words) argv.push_back(word.data());
  }
  int argc() const { return static_cast<int>(argv.size()); }
};

/// A printed number that is "-0" with only zeros after it, or a word no number prints as.
inline bool misprinted(const char* text) {
  if (std::strstr(text, "nan") != nullptr || std::strstr(text, "inf") != nullptr) return true;
  for (const char* minus = std::strstr(text, "-0"); minus != nullptr;
       minus = std::strstr(minus + 1, "-0")) {
    const char* p = minus + 1;
    while (*p == '0' || *p == '.') ++p;
    if (*p < '1' || *p > '9') return true;
  }
  return false;
}

#endif  // FUZZ_FUZZ_INPUT_H
