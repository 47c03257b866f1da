#include "front/settings.h"

#include <cmath>

#include "saw/settings_text.h"

// sawangles' own defaults: a box whose sides lean out to a slope of 30.
const field settings_fields[settings_field::count] = {
    {.name = "sides",
     .label = "Number of sides",
     .noun = "a number of sides",
     .hint = "how many boards go round the form",
     .kind = quantity::count,
     .limits = {fewest_sides, most_sides, false, false},
     .fallback = "4",
     .example = "a whole number such as 6"},
    {.name = "slope",
     .label = "Slope",
     .noun = "a slope",
     .hint = "degrees from the horizontal; 90: upright sides",
     .kind = quantity::angle,
     .limits = {-widest_slope, widest_slope, false, false},
     .fallback = "30",
     .example = "degrees from the horizontal, such as 80"},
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
