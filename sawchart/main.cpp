// sawchart: a printable chart of table-saw settings for polygonal forms.
#include <cstdio>

#include "chart.h"
#include "options.h"

int main(int argc, char** argv) {
  chart_options options;
  char error[256];
  switch (parse_options(argc, argv, options, error)) {
    case parse_result::usage_error: std::fprintf(stderr, "sawchart: %s\n", error); return 2;
    case parse_result::help: std::fputs(usage_text, stdout); break;
    case parse_result::version: std::puts("sawchart " SAWCHART_VERSION); break;
    case parse_result::chart:
      if (options.format == chart_format::csv)
        write_csv_chart(stdout, options);
      else if (options.format == chart_format::svg)
        write_svg_chart(stdout, options);
      else
        write_text_chart(stdout, options);
      break;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("sawchart: the chart could not be written to standard output\n", stderr);
    return 1;
  }
  return 0;
}
