// Any bytes as a ring file or a profile, read in each unit: a refusal must say why in one line
// with the status of a file that does not read (2) or of a ring that cannot be made (1); a vessel
// that reads must work out finite cuts, and its text, CSV and pages must write.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "front/rings.h"
#include "fuzz_input.h"

namespace {

bool finite_cut(const ring_cut& c) {
  for (const double v : {c.miter, c.blade_tilt, c.outer_length, c.inner_length, c.strip_width,
                         c.strip_thickness, c.strip_length, c.outer_corners, c.inner_flats})
    if (!std::isfinite(v)) return false;
  return c.outer_length > 0 && c.inner_length >= 0 && c.strip_width > 0 && c.strip_length > 0;
}

void expect_one_line(const vessel_refusal& why, int status) {
  if (why.text[0] == '\0' || std::strchr(why.text, '\n') != nullptr) std::abort();
  if (status != 0 && why.status != status) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vessel v;
  const char* text = reinterpret_cast<const char*>(data);
  for (const length_unit& unit : length_units) {
    entries given{};
    given.list[given.count++] = {"units", unit.name, false};
    rings_entries asked{};
    refusals refused{};
    if (!read_rings(given, asked, refused)) std::abort();
    vessel_refusal why{};
    const length_unit* own = nullptr;
    if (!ring_text_unit(text, size, "fuzz.rings", own, why)) {
      expect_one_line(why, 2);
      return 0;
    }
    if (own != nullptr && own != &unit) continue;
    if (!read_ring_text(text, size, "fuzz.rings", asked, v, why)) {
      expect_one_line(why, 0);
      continue;
    }
    if (!work_out_vessel(v, why)) {
      expect_one_line(why, 1);
      continue;
    }
    for (int i = 0; i < v.ring_count; ++i)
      if (!finite_cut(v.rings[i].cut)) std::abort();
    write_rings(nowhere(), v, rings_format::text);
    write_rings(nowhere(), v, rings_format::csv);
    message none{};
    if (svg_vessel_fits(v, none)) write_svg_vessel(nowhere(), v);
    if (const int pages = template_pages(v, none); pages > 0)
      write_svg_templates(nowhere(), v, pages);
  }
  return 0;
}
