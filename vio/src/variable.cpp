#include "variable.h"

#include <cstring>

#include "vio/vio.h"

namespace vio::internal {

namespace {

// The caller's variable need not be aligned: every access goes through memcpy.
template <class T>
T read_as(const void* variable) {
  T result;
  std::memcpy(&result, variable, sizeof result);
  return result;
}

template <class T>
void write_as(void* variable, T v) {
  std::memcpy(variable, &v, sizeof v);
}

}  // namespace

bool is_kind(std::int8_t code) { return code >= conv_char && code <= conv_double; }

bool is_real(std::int8_t code) { return code == conv_float || code == conv_double; }

contents load(std::int8_t code, const void* variable) {
  contents v{};
  switch (code) {
    case conv_char:
    case conv_int8: v.integer = read_as<std::int8_t>(variable); break;
    case conv_uint8: v.integer = read_as<std::uint8_t>(variable); break;
    case conv_int16: v.integer = read_as<std::int16_t>(variable); break;
    case conv_uint16: v.integer = read_as<std::uint16_t>(variable); break;
    case conv_int32: v.integer = read_as<std::int32_t>(variable); break;
    case conv_uint32: v.integer = read_as<std::uint32_t>(variable); break;
    case conv_float: v.real = read_as<float>(variable); break;
    case conv_double: v.real = read_as<double>(variable); break;
    case conv_text: v.text = static_cast<const char*>(variable); break;
    default: break;  // callers report an unknown code before they read anything
  }
  return v;
}

void store(std::int8_t code, void* variable, const contents& v) {
  switch (code) {
    case conv_char:
    case conv_int8: write_as(variable, static_cast<std::int8_t>(v.integer)); break;
    case conv_uint8: write_as(variable, static_cast<std::uint8_t>(v.integer)); break;
    case conv_int16: write_as(variable, static_cast<std::int16_t>(v.integer)); break;
    case conv_uint16: write_as(variable, static_cast<std::uint16_t>(v.integer)); break;
    case conv_int32: write_as(variable, static_cast<std::int32_t>(v.integer)); break;
    case conv_uint32: write_as(variable, static_cast<std::uint32_t>(v.integer)); break;
    case conv_float: write_as(variable, static_cast<float>(v.real)); break;
    case conv_double: write_as(variable, v.real); break;
    default: break;  // texts are copied by the prompter; unknown codes are reported before
  }
}

}  // namespace vio::internal
