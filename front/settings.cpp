#include "front/settings.h"

#include <cmath>

#include "saw/settings_text.h"

// sawangles' own defaults: a box whose sides lean out to a slope of 30.
const field settings_fields[settings_field::count] = {
    form_sides("4"),
    form_slope({-widest_slope, widest_slope, false, false}, "30"),
};

bool read_settings(const entries& given, std::int16_t& sides, double& slope, refusals& refused) {
  for (int i = 0; i < settings_field::count; ++i) {
    const field& f = settings_fields[i];
    std::string_view text = f.fallback;
    for (int k = 0; k < given.count; ++k)
      if (given.list[k].name == f.name) text = given.list[k].text;
    entry_value value{};
    message why{};
    if (!take_entry(f, text, nullptr, value, why)) {
      refuse_entry(refused, f.name, false, why);
      continue;
    }
    if (i == settings_field::sides)
      sides = static_cast<std::int16_t>(value.numbers[0]);
    else
      slope = value.numbers[0];
  }
  return refused.count == 0;
}

row setting_row(const char* key, const char* label, double degrees, unsigned use) {
  return make_row(key, label, "deg", degrees, use, "%.*f", setting_decimals,
                  shown_setting(degrees, setting_decimals));
}

void settings_results(const saw_settings& s, results& r) {
  r = results{};
  row_table& t = add_table(r, "part", "settings", "");
  for (const setting_name& name : setting_names)
    add_row(t, setting_row(name.key, name.label, s.*name.value, everywhere));
}
