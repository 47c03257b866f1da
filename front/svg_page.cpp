#include "front/svg_page.h"

void open_svg_page(std::FILE* out, const char* title) {
  std::fprintf(out,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" "
               "viewBox=\"0 0 %g %g\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n",
               svg_page_width, svg_page_height, svg_page_width, svg_page_height);
  std::fputs("<title>", out);
  write_svg_text(out, title);
  std::fputs("</title>\n", out);
}

void write_svg_text(std::FILE* out, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    switch (*c) {
      case '&': std::fputs("&amp;", out); break;
      case '<': std::fputs("&lt;", out); break;
      case '>': std::fputs("&gt;", out); break;
      case '"': std::fputs("&quot;", out); break;
      default: std::fputc(*c, out);
    }
  }
}
