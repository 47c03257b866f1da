#include "settings_text.h"

#include <cstdio>

void print_setting(const char* label, double degrees) {
  std::printf("%s = %.*lf deg\n", label, setting_decimals,
              shown_setting(degrees, setting_decimals));
}

void print_settings(const saw_settings& settings) {
  print_setting("Miter gauge angle", settings.miter_gauge);
  print_setting("Blade tilt (mitered)", settings.mitered_tilt);
  print_setting("Blade tilt (butted)", settings.butted_tilt);
}
