#include "web/json_text.h"

void write_json_string(std::FILE* out, const char* text) {
  std::fputc('"', out);
  for (const char* c = text; *c != '\0'; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    if (byte == '"' || byte == '\\')
      std::fprintf(out, "\\%c", byte);
    else if (byte == '\n')
      std::fputs("\\n", out);
    else if (byte < 0x20)
      std::fprintf(out, "\\u%04x", byte);
    else
      std::fputc(byte, out);
  }
  std::fputc('"', out);
}

void write_json_array(std::FILE* out, const char* const* texts, int count) {
  std::fputc('[', out);
  for (int i = 0; i < count; ++i) {
    if (i > 0) std::fputc(',', out);
    write_json_string(out, texts[i]);
  }
  std::fputc(']', out);
}
