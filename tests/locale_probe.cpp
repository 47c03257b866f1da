// A program that sets its locale from the environment, as a program for users anywhere would,
// and then prints and reads values through vio. Its standard output must be the same in every
// locale; standard error tells the decimal point of the locale it ran in.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "vio/vio.h"

int main() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::fputs("locale_probe: the locale asked for is not installed (Debian: locales-all)\n",
               stderr);
    return 2;
  }
  std::fprintf(stderr, "decimal point %s\n", std::localeconv()->decimal_point);

  const double reals[] = {1234.5, 1234567.25, 0.1, 1.0 / 3, -0.000123};
  for (const double& real : reals) {
    vio::vpr("lf", &real, "lf\n");
    vio::vpr("le", &real, "le\n");
    vio::vpr("%10.3lf", &real, "%10.3lf\n");
    std::printf("vdec %d\n", vio::vdec(&real, "lf"));
  }
  const float narrow = 1234.5f;
  vio::vpr("f", &narrow, "f\n");
  const std::int32_t count = 1234567;
  vio::vpr("ld", &count, "ld\n");

  // The answers come from standard input; the stored bits are printed, which no locale changes.
  double slope = 0;
  float thickness = 0;
  vio::vin("Slope", &slope, "lf", 3.05, "deg");
  vio::vin("Thickness", &thickness, "f", 0.75, "in");
  std::uint64_t slope_bits = 0;
  std::uint32_t thickness_bits = 0;
  std::memcpy(&slope_bits, &slope, sizeof slope);
  std::memcpy(&thickness_bits, &thickness, sizeof thickness);
  std::printf("\nstored %016llx %08lx\n", static_cast<unsigned long long>(slope_bits),
              static_cast<unsigned long>(thickness_bits));
  return 0;
}
