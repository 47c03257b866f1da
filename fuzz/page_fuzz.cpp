// The page's C API on any entries: the input once as the entries' bytes as they are, and once
// as a view and its fields, each a text of the input, with the names of that view's fields and
// values of any length and any bytes. Every result must be one whole JSON object.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "web/api.h"

namespace {

constexpr const char* views[] = {"settings", "cuts", "chart", "corner", "crown", "rings", "fix"};
constexpr const char* names[] = {
    "sides", "slope", "slope[]", "units", "height", "width", "thickness", "thickness[]", "kerf",
    "slopes", "decimals", "from-square", "angle", "crown", "projection", "drop", "bevel", "format",
    "corners",
    // A plan's and the rings' own.
    "plan", "length", "sides-lengths", "open", "segments", "outer", "inner", "allowance", "tilt",
    "wood", "file",
    // The test cut's own, and a saw's kind, which puts it on a saw.
    "joint", "gauge", "ring-gap", "ring-gap-length", "gap-top", "gap-bottom", "width-along-slope",
    "miter", "gap-ceiling", "gap-wall", "feeler", "kind"};

void expect_whole(const char* json) {
  const std::size_t size = std::strlen(json);
  if (size < 2 || json[0] != '{' || json[size - 1] != '}') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char* room = saw_entries(size);
  if (size > 0) std::memcpy(room, data, size);
  expect_whole(saw_results());

  fuzz_input input{data, size};
  if (input.size == 0) return 0;
  std::string entries = "view:";
  const char* view = views[input.data[0] % std::size(views)];
  entries += std::to_string(std::strlen(view)) + "=" + view + "\n";
  input.data += 1, input.size -= 1;
  // Each field: a byte that names it, then its value up to the next NUL.
  while (input.size > 0) {
    const char* name = names[input.data[0] % std::size(names)];
    input.data += 1, input.size -= 1;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(input.data, 0, input.size));
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(end - input.data) : input.size;
    entries += std::string(name) + ":" + std::to_string(length) + "=" +
               std::string(reinterpret_cast<const char*>(input.data), length) + "\n";
    input.data += length, input.size -= length;
    if (input.size > 0) input.data += 1, input.size -= 1;
  }
  room = saw_entries(entries.size());
  std::memcpy(room, entries.data(), entries.size());
  expect_whole(saw_results());
  return 0;
}
