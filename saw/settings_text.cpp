#include "saw/settings_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void print_setting(std::FILE* out, const char* label, double degrees) {
  std::fprintf(out, "%s = %.*lf deg\n", label, setting_decimals,
               shown_setting(degrees, setting_decimals));
}

void print_settings(std::FILE* out, const saw_settings& settings) {
  print_setting(out, "Miter gauge angle", settings.miter_gauge);
  print_setting(out, "Blade tilt (mitered)", settings.mitered_tilt);
  print_setting(out, "Blade tilt (butted)", settings.butted_tilt);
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
