// sawrings: segmented turning ring by ring, the cuts and sizes of each ring's segments, a
// vessel's page, and its segments' templates at true size.
#include <cstdio>

#include "command/command.h"
#include "front/rings.h"
#include "front/rows.h"

namespace {

const char usage_text[] =
    "Usage: sawrings [OPTION]... [FILE]\n"
    "Print the cuts and sizes of a segmented ring: the miter, the blade tilt, the\n"
    "segment's outer and inner length, the strip to cut them from, the polygon's\n"
    "diameters across the flats and across the corners, and the stagger. With FILE,\n"
    "those of every ring of a vessel, from a ring file (a line for each ring from the\n"
    "foot up: segments, outer, inner, thickness, and a wood and a tilt where it has\n"
    "them) or a profile (its outside and inside as heights and diameters), and the\n"
    "strips of each wood; FILE - reads standard input.\n"
    "\n"
    "One ring:\n"
    "  --segments N         segments round the ring, 3 to 200 (default 12)\n"
    "  --outer D            the outside diameter the turned ring must reach\n"
    "                       (default 150 mm, 6 in)\n"
    "  --inner D            the inside diameter it must reach, 0 for a disc of\n"
    "                       wedges (default 100 mm, 4 in)\n"
    "  --thickness T        the ring's height (default 19 mm, 3/4 in)\n"
    "  --tilt W             degrees the wall leans from upright, out; below 0 in\n"
    "                       (default 0, a flat ring)\n"
    "  --wood NAME          its wood, or woods in turn round it: walnut/maple\n"
    "Every ring:\n"
    "  --allowance A        left to turn beyond both diameters, each side\n"
    "                       (default 3 mm, 1/8 in)\n"
    "  --kerf K             the saw's kerf (default 3 mm, 1/8 in)\n"
    "  --units UNIT         mm, cm, m or in; a file's own units line, if any, must\n"
    "                       agree (default mm); inches take fractions: 1-1/2\n"
    "Output:\n"
    "  --format FORMAT      text, csv or svg, the vessel's page (default text)\n"
    "  --template           the segments at true size, an SVG page to print at\n"
    "                       100 %, with a ruler to check the scale\n"
    "  --page N             the page of the templates (default 1)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n";

const command::program sawrings{"sawrings", usage_text};

/// A vessel refused: its line on standard error, and its status.
int refuse(const vessel_refusal& why) {
  std::fprintf(stderr, "%s: %s\n", sawrings.name, why.text);
  return why.status;
}

/// The last entry named `name`, or nullptr.
const entry* given_entry(const entries& given, const char* name) {
  const entry* found = nullptr;
  for (int i = 0; i < given.count; ++i)
    if (given.list[i].name == name) found = &given.list[i];
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  entries given{};
  message error{};
  switch (command::read_command_line(sawrings, rings_fields, {}, ring_file_field, argc, argv, given,
                                     error)) {
    case command::found::mistake: return command::usage_error(sawrings, "%s", error.text);
    case command::found::help: return command::show(sawrings, command::standard_option::help);
    case command::found::version: return command::show(sawrings, command::standard_option::version);
    case command::found::entries: break;
  }
  // A ring file's lengths are in its own units, where it names them, and so are the entries
  // that every ring takes: they are read in its units.
  static ring_file_text file;  // 64 KiB: not on the stack
  static vessel rings;         // a hundred rings with their cuts: not on the stack
  vessel_refusal refused{};
  const entry* named = given_entry(given, ring_file_field.name);
  if (named != nullptr) {
    entry_value unused{};
    message not_a_file{};
    if (!take_entry(ring_file_field, named->text, nullptr, unused, not_a_file))
      return command::usage_error(sawrings, "%s", not_a_file.text);
    // The operand is an argument as given: its text ends where the argument does.
    const char* path = named->text.data();
    const length_unit* own = nullptr;
    if (!load_ring_file(path, file, refused) ||
        !ring_text_unit(file.data, file.size, path, own, refused))
      return refuse(refused);
    if (own != nullptr && given_entry(given, "units") == nullptr && given.count < entries::most)
      given.list[given.count++] = {"units", own->name, false};
  }
  rings_entries asked{};
  refusals why{};
  if (!read_rings(given, asked, why)) return command::refused(sawrings, why.list[0]);
  if (given_entry(given, "page") != nullptr && !asked.templates)
    return command::usage_error(sawrings, "--page is a page of the templates; add --template");
  if (asked.templates && given_entry(given, "format") != nullptr)
    return command::usage_error(sawrings, "--template writes SVG pages; leave --format out");
  if (named != nullptr) {
    if (asked.ring_given)
      for (const rings_field::name own : rings_field::ring_own)
        if (given_entry(given, rings_fields[own].name) != nullptr)
          return command::usage_error(
              sawrings, "--%s is one ring's; a ring file gives each of its rings its own",
              rings_fields[own].name);
    if (!read_ring_text(file.data, file.size, named->text.data(), asked, rings, refused))
      return refuse(refused);
  } else if (!vessel_of_entries(asked, rings, refused)) {
    return refuse(refused);
  }
  if (!work_out_vessel(rings, refused)) return refuse(refused);
  if (asked.templates) {
    const int pages = template_pages(rings, error);
    if (pages == 0) {
      std::fprintf(stderr, "%s: %s\n", sawrings.name, error.text);
      return command::cannot;
    }
    if (asked.page > pages && pages == 1)
      return command::usage_error(sawrings, "--page: the templates take 1 page; give 1");
    if (asked.page > pages)
      return command::usage_error(sawrings, "--page: the templates take %d pages; give 1 to %d",
                                  pages, pages);
    write_svg_templates(stdout, rings, asked.page);
    return command::finish_output(sawrings, "the templates");
  }
  if (asked.format == rings_format::svg) {
    if (!svg_vessel_fits(rings, error)) return command::usage_error(sawrings, "%s", error.text);
    write_svg_vessel(stdout, rings);
    return command::finish_output(sawrings, "the page");
  }
  write_rings(stdout, rings, asked.format);
  return command::finish_output(sawrings, "the rings");
}
