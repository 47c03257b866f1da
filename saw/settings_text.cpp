#include "saw/settings_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void print_setting(std::FILE* out, const char* label, double degrees) {
  std::fprintf(out, "%s = %.*lf deg\n", label, setting_decimals,
               shown_setting(degrees, setting_decimals));
}

const setting_name setting_names[3] = {
    {"miter_gauge", "Miter gauge angle", &saw_settings::miter_gauge},
    {"mitered_tilt", "Blade tilt (mitered)", &saw_settings::mitered_tilt},
    {"butted_tilt", "Blade tilt (butted)", &saw_settings::butted_tilt},
};

void print_settings(std::FILE* out, const saw_settings& settings) {
  for (const setting_name& name : setting_names) print_setting(out, name.label, settings.*name.value);
}

double shown_setting(double degrees, int decimals) {
  if (std::isnan(degrees)) return std::fabs(degrees);
  // Only a negative value above -1 can print as "-0.00...": the C library says which do.
  if (std::signbit(degrees) && degrees > -1) {
    char text[24];  // "-0." and at most 17 decimals
    std::snprintf(text, sizeof text, "%.*f", decimals, degrees);
    if (std::strspn(text, "-0.") == std::strlen(text)) return 0.0;
  }
  return degrees;
}

int fewest_decimals(double degrees, int most) {
  // A whole number below 2^53 prints whole, as most measures are: no need to print it to know.
  if (std::fabs(degrees) < 0x1p53 && degrees == std::floor(degrees)) return 0;
  char text[measure_size];
  std::snprintf(text, sizeof text, "%.*f", most, degrees);
  const double full = std::strtod(text, nullptr);
  for (int decimals = 0; decimals < most; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, degrees);
    if (std::strtod(text, nullptr) == full) return decimals;
  }
  return most;
}

measure_text measure(double degrees, int most) {
  measure_text shown;
  const int decimals = fewest_decimals(degrees, most);
  std::snprintf(shown.text, sizeof shown.text, "%.*f", decimals, shown_setting(degrees, decimals));
  return shown;
}
