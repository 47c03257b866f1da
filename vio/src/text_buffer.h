// The one text that lives in a local array and moves to the heap only when it must: a value
// text asked for with a large width or precision, a long answer line.
#ifndef VIO_SRC_TEXT_BUFFER_H
#define VIO_SRC_TEXT_BUFFER_H

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace vio::internal {

/// A text of `size` characters at `data`, always followed by a zero character, with room for
/// `capacity` characters and that zero.
template <std::size_t LocalCapacity>
struct text_buffer {
  char local[LocalCapacity + 1];
  char* data = local;
  std::size_t size = 0;
  std::size_t capacity = LocalCapacity;

  text_buffer() { local[0] = '\0'; }
  text_buffer(const text_buffer&) = delete;
  text_buffer& operator=(const text_buffer&) = delete;
  // A text that never grew never calls free: each C library function a run calls costs the
  // loader a binding.
  ~text_buffer() {
    if (data != local) std::free(data);
  }

  /// Makes room for `wanted` characters, keeping the text; false, and nothing changed, when the
  /// heap has no room.
  bool reserve(std::size_t wanted) {
    if (wanted <= capacity) return true;
    char* grown = static_cast<char*>(std::malloc(wanted + 1));
    if (grown == nullptr) return false;
    std::memcpy(grown, data, size + 1);
    if (data != local) std::free(data);
    data = grown;
    capacity = wanted;
    return true;
  }

  /// Appends one character; false when there is no room and none could be made.
  bool push(char c) {
    if (size == capacity && !reserve(capacity * 2)) return false;
    data[size++] = c;
    data[size] = '\0';
    return true;
  }
};

}  // namespace vio::internal

#endif  // VIO_SRC_TEXT_BUFFER_H
