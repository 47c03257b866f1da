#include "c_locale.h"

#include <atomic>

namespace vio::internal {

locale_t enter_c_locale() {
  // Made once; an atomic rather than a guarded static, which would need the C++ runtime. Two
  // threads racing here both get the C library's one "C" locale object.
  static std::atomic<locale_t> c_locale{nullptr};
  locale_t c = c_locale.load(std::memory_order_acquire);
  if (c == nullptr) {
    c = newlocale(LC_ALL_MASK, "C", nullptr);
    c_locale.store(c, std::memory_order_release);
  }
  // Should it ever fail, uselocale(0) only asks: the calls then run in the program's locale.
  return uselocale(c);
}

}  // namespace vio::internal
