#include "saw/lengths.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "saw/settings_text.h"

// The defaults are the same planter in every unit: 300 by 250 mm of boards 19 mm thick, cut
// with a 3 mm kerf; in inches the nearest measures a shop uses. A feeler gauge's thinnest blade
// is 0.05 mm, in inches 0.002. The longest length is 100 m, in inches the round 4,000 near it: a
// cut list of a form that large has left the shop. A ring is 150 mm across outside and 100
// inside, 3 mm left to turn each side of both; in inches the 6 by 4 in ring of 12 segments that
// segmenting's primers work through, with 1/8 in to turn.
const length_unit length_units[4] = {
    {"mm",
     "millimetres",
     {nullptr, nullptr, nullptr},
     1,
     false,
     {{300, 250, 19, 3}, 0.05},
     100'000,
     {150, 100, 3}},
    {"cm",
     "centimetres",
     {nullptr, nullptr, nullptr},
     10,
     false,
     {{30, 25, 1.9, 0.3}, 0.005},
     10'000,
     {15, 10, 0.3}},
    {"m",
     "metres",
     {nullptr, nullptr, nullptr},
     1000,
     false,
     {{0.3, 0.25, 0.019, 0.003}, 0.00005},
     100,
     {0.15, 0.1, 0.003}},
    {"in",
     "inches",
     {"inch", "inches", "\""},
     25.4,
     true,
     {{12, 10, 0.75, 0.125}, 0.002},
     4'000,
     {6, 4, 0.125}},
};

const length_unit no_unit = {
    "", "", {nullptr, nullptr, nullptr}, 1, true, {{0, 0, 0, 0}, 0}, HUGE_VAL, {0, 0, 0}};

namespace {

/// Digits in threes from the right, joined by commas, into `text`: "1,041". `whole` is below a
/// billion, so that it fits.
std::size_t grouped_digits(long long whole, char* text) {
  char digits[16];
  const int count = std::snprintf(digits, sizeof digits, "%lld", whole);
  std::size_t size = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) text[size++] = ',';
    text[size++] = digits[i];
  }
  text[size] = '\0';
  return size;
}

}  // namespace

const char* sixty_fourths_text(double inches, char (&text)[sixty_fourths_size]) {
  if (!(std::fabs(inches) < 1e9)) return nullptr;
  const long long sixty_fourths = std::llround(std::fabs(inches) * 64);
  std::size_t size = 0;
  if (inches < 0 && sixty_fourths != 0) text[size++] = '-';
  const long long whole = sixty_fourths / 64;
  long long numerator = sixty_fourths % 64;
  long long denominator = 64;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (whole != 0 || numerator == 0) size += grouped_digits(whole, text + size);
  if (numerator != 0)
    std::snprintf(text + size, sizeof text - size, "%s%lld/%lld", whole != 0 ? "-" : "", numerator,
                  denominator);
  return text;
}

const char* decimal_text(double length, char (&text)[decimal_size]) {
  if (!(std::fabs(length) < 1e9)) return nullptr;
  std::snprintf(text, sizeof text, "%.6f", length);
  // The C library writes its locale's point; a length answered is written with '.'.
  char* point = std::strpbrk(text, ".,");
  if (point == nullptr) return text;
  *point = '.';
  char* end = text + std::strlen(text);
  while (end[-1] == '0') *--end = '\0';
  if (end[-1] == '.') *--end = '\0';
  if (std::strcmp(text, "-0") == 0) std::strcpy(text, "0");
  return text;
}

const char* whole_units_text(double length, char (&text)[decimal_size]) {
  if (!(std::fabs(length) < 1e9)) return nullptr;
  const long long whole = static_cast<long long>(std::ceil(length));
  std::size_t size = 0;
  if (whole < 0) text[size++] = '-';
  grouped_digits(whole < 0 ? -whole : whole, text + size);
  return text;
}

const char* length_text(double length, char (&text)[length_text_size]) {
  if (!(std::fabs(length) < 1e9)) return nullptr;
  // In thousandths, a whole number below 10^12: its digits are the text's, no more.
  const long long thousandths = std::llround(length * 1000);
  const long long whole = (thousandths < 0 ? -thousandths : thousandths) / 1000;
  long long decimals = (thousandths < 0 ? -thousandths : thousandths) % 1000;
  std::size_t size = 0;
  if (thousandths < 0) text[size++] = '-';
  size += grouped_digits(whole, text + size);
  if (decimals == 0) return text;
  int places = 3;
  for (; decimals % 10 == 0; decimals /= 10) --places;
  std::snprintf(text + size, sizeof text - size, ".%0*lld", places, decimals);
  return text;
}
