#include "console.h"

#include <cstdlib>

std::string on_console(const std::string& input,
                       const std::function<void(std::FILE* in, std::FILE* out)>& body) {
  std::string text = input;  // fmemopen reads the bytes in place
  std::FILE* in = fmemopen(text.data(), text.size(), "r");
  char* written = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&written, &size);
  body(in, out);
  std::fclose(in);
  std::fclose(out);
  std::string result(written, size);
  std::free(written);
  return result;
}

std::FILE* nowhere() {
  static std::FILE* const null = std::fopen("/dev/null", "w");
  return null;
}
