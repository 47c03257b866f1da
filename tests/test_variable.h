// A caller's variable of any of the library's kinds, for tables of test cases.
#ifndef TESTS_TEST_VARIABLE_H
#define TESTS_TEST_VARIABLE_H

#include <cstring>

/// Room for the widest kind, a text of 39 characters and its end mark.
struct variable {
  alignas(8) unsigned char bytes[40];
};

template <class T>
variable of(T value) {
  variable v{};
  std::memcpy(v.bytes, &value, sizeof value);
  return v;
}

inline variable text(const char* s) {
  variable v{};
  std::strncpy(reinterpret_cast<char*>(v.bytes), s, sizeof v.bytes - 1);
  return v;
}

template <class T>
T as(const variable& v) {
  T value;
  std::memcpy(&value, v.bytes, sizeof value);
  return value;
}

#endif  // TESTS_TEST_VARIABLE_H
