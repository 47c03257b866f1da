// The user's own saw on the one front: its fields (the same for a file, the page's form and
// its query), the built-in generic saws by name, and a saw file in TOML read into them.
#ifndef FRONT_SAW_H
#define FRONT_SAW_H

#include <cstddef>

#include "front/field.h"
#include "saw/machine.h"

/// A saw's fields, by their place in saw_fields. A file's key `left` in its table [tilt] is
/// the field "tilt-left", its top-level `kind` the field "kind".
namespace saw_field {
enum name {
  kind,
  tilt_left,
  tilt_right,
  tilt_scale,
  tilt_step,
  tilt_stops,
  miter_left,
  miter_right,
  miter_scale,
  miter_step,
  miter_stops,
};
constexpr int count = miter_stops + 1;
}  // namespace saw_field

extern const field saw_fields[saw_field::count];

/// A saw and the words that name it in a line of text: "table-saw", "my-saw.toml".
struct named_machine {
  machine saw;
  char name[256];
};

/// Reads a saw's entries, each field's default where it is not given (`kind` must be given):
/// true, or false with what was refused.
bool read_saw(const entries& given, machine& out, refusals& refused);

/// The built-in saw named `name` ("table-saw", "miter-saw"), or nullptr for none.
const machine* built_in_saw(const char* name);

/// The built-in saws' names, in the order a message lists them.
extern const char* const built_in_saw_names[2];

/// Room for the line that refuses a saw file: its name, its line, the refusal.
constexpr std::size_t saw_message_size = message_size + 300;

/// Reads the saw that `--saw` or SAWANGLES_SAW names: a built-in's name, or the path of a TOML
/// file. True with `out` set; false with `why` holding one line that names the file and the
/// line and says what to write ("my-saw.toml:4: Tilt to the left: from 0 to 90, not 95").
bool read_saw_named(const char* name, named_machine& out, char (&why)[saw_message_size]);

/// The same, for a TOML text already in memory, named `name` in its messages (a fuzzer's, a
/// test's).
bool read_saw_text(const char* text, std::size_t size, const char* name, named_machine& out,
                   char (&why)[saw_message_size]);

#endif  // FRONT_SAW_H
