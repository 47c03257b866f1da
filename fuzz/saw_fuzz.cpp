// Any bytes as a saw file: a refusal must say why in one line, and an accepted saw must reach
// from 0 to 90 each way, with a step above 0 and its stops within its reach.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "front/saw.h"

namespace {

bool sound(const machine_scale& s) {
  const auto within = [](double degrees) { return degrees >= 0 && degrees <= farthest_reach; };
  if (!within(s.left) || !within(s.right) || !(s.step > 0)) return false;
  if (s.stop_count < 0 || s.stop_count > machine_scale::most_stops) return false;
  for (int i = 0; i < s.stop_count; ++i)
    if (!within(s.stops[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  named_machine saw;
  char why[saw_message_size];
  if (!read_saw_text(reinterpret_cast<const char*>(data), size, "fuzz.toml", saw, why)) {
    if (why[0] == '\0' || std::strchr(why, '\n') != nullptr) std::abort();
    return 0;
  }
  if (!sound(saw.saw.tilt) || !sound(saw.saw.miter)) std::abort();
  return 0;
}
