#include <cstdio>
#include <cstring>

#include "command/command.h"

// A unit of its own, so that a program with no options (sawangles) links none of the fields.
namespace command {

found read_command_line(const program& command, std::span<const field> fields, int argc,
                        const char* const* argv, entries& out, message& error) {
  out.count = 0;
  for (int next = 1; next < argc;) {
    const char* arg = argv[next++];
    switch (standard_option_of(arg)) {
      case standard_option::help: return found::help;
      case standard_option::version: return found::version;
      case standard_option::none: break;
    }
    const field* which = nullptr;
    const char* value = nullptr;
    if (arg[0] == '-' && arg[1] == '-') {
      const char* name = arg + 2;
      const char* equals = std::strchr(name, '=');
      which =
          field_named(fields, std::string_view(name, equals ? equals - name : std::strlen(name)));
      if (which != nullptr && equals != nullptr && which->kind != quantity::flag)
        value = equals + 1;
      if (which != nullptr && equals != nullptr && which->kind == quantity::flag) which = nullptr;
    }
    if (which == nullptr) {
      error = said(nullptr, "%s '%s' (%s --help lists the options)",
                   arg[0] == '-' ? "unknown option" : "unexpected argument", arg, command.name);
      return found::mistake;
    }
    if (value == nullptr && which->kind != quantity::flag) {
      if (next >= argc) {
        error =
            said(nullptr, "--%s needs a value (%s --help tells which)", which->name, command.name);
        return found::mistake;
      }
      value = argv[next++];
    }
    if (out.count == entries::most) {
      error =
          said(nullptr, "more than %d options (%s --help lists them)", entries::most, command.name);
      return found::mistake;
    }
    out.list[out.count++] = {which->name, value != nullptr ? value : "", false};
  }
  return found::entries;
}

int refused(const program& command, const refusal& why) {
  if (why.together)
    std::fprintf(stderr, "%s: %s\n", command.name, why.why.text);
  else
    std::fprintf(stderr, "%s: --%s: %s\n", command.name, why.field, why.why.text);
  return usage;
}

}  // namespace command
