// sawchart: a printable chart of table-saw settings for polygonal forms.
#include <cstdio>

#include "command/command.h"
#include "sawchart/chart.h"
#include "sawchart/options.h"

int main(int argc, char** argv) {
  chart_options options;
  command::message error;
  switch (parse_options(argc, argv, options, error)) {
    case parse_result::usage_error: return command::usage_error(sawchart, "%s", error);
    case parse_result::help: return command::show(sawchart, command::standard_option::help);
    case parse_result::version: return command::show(sawchart, command::standard_option::version);
    case parse_result::chart: break;
  }
  switch (options.format) {
    case chart_format::csv: write_csv_chart(stdout, options); break;
    case chart_format::svg: write_svg_chart(stdout, options); break;
    case chart_format::text: write_text_chart(stdout, options); break;
  }
  return command::finish_output(sawchart, "the chart");
}
