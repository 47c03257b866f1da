#include "console.h"

#include <cstdio>

// glibc's stdin and stdout are plain variables that a program may set; the library reads them
// at every call, so swapping them redirects it without touching file descriptors.
std::string on_console(const std::string& input, const std::function<void()>& body) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);

  std::fflush(stdout);
  std::FILE* const saved_in = stdin;
  std::FILE* const saved_out = stdout;
  stdin = in;
  stdout = out;
  body();
  std::fflush(out);
  stdin = saved_in;
  stdout = saved_out;

  std::string written;
  std::rewind(out);
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) written.append(chunk, n);
  std::fclose(in);
  std::fclose(out);
  return written;
}
