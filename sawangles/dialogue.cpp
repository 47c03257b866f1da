#include "sawangles/dialogue.h"

#include <cstdint>
#include <cstdio>

#include "command/command.h"
#include "saw/saw_angles.h"
#include "saw/settings_text.h"
#include "vio/vio.h"

int dialogue() {
  std::puts("TABLE SAW ANGLES FOR POLYGONAL FORMS\n");

  std::int16_t sides = 0;
  double slope = 0;
  vio::vin("Number of sides", sides, "d", 4.0, "");
  vio::vin("Slope", slope, "lf", 30.0, "deg");
  // sawangles takes no options: its command line is ignored, and only its streams can fail.
  constexpr command::program sawangles{"sawangles", nullptr};
  if (command::input_failed(sawangles)) return command::cannot;

  std::printf("\nNumber of sides = %d\n", sides);
  std::printf("Slope = %.4lf deg\n", slope);

  print_settings(stdout, saw_angles(sides, slope));
  return command::finish_output(sawangles, "the settings");
}
