#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/command.h"
#include "front/on_saw.h"

// A unit of its own, so that a program with no options (sawangles) links none of the fields.
namespace command {

found read_command_line(const program& command, std::span<const field> fields, int argc,
                        const char* const* argv, entries& out, message& error) {
  return read_command_line(command, fields, {}, argc, argv, out, error);
}

namespace {

/// The arguments read against `tables` of fields, looked up in their order, and an operand
/// where `operand` is one.
found read_arguments(const program& command, std::span<const std::span<const field>> tables,
                     const field* operand, int argc, const char* const* argv, entries& out,
                     message& error) {
  out.count = 0;
  bool operand_given = false;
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
      const std::string_view given(name, equals ? equals - name : std::strlen(name));
      for (const std::span<const field> table : tables)
        if (which == nullptr) which = field_named(table, given);
      if (which != nullptr && equals != nullptr && which->kind != quantity::flag)
        value = equals + 1;
      if (which != nullptr && equals != nullptr && which->kind == quantity::flag) which = nullptr;
    }
    if (which == nullptr && operand != nullptr && (arg[0] != '-' || arg[1] == '\0')) {
      if (operand_given) {
        error = said(nullptr, "%s given twice: '%s' (%s --help tells what it takes)",
                     operand->label, arg, command.name);
        return found::mistake;
      }
      operand_given = true;
      which = operand;
      value = arg;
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

}  // namespace

found read_command_line(const program& command, std::span<const field> fields,
                        std::span<const field> more, int argc, const char* const* argv,
                        entries& out, message& error) {
  const std::span<const field> tables[] = {fields, more};
  return read_arguments(command, tables, nullptr, argc, argv, out, error);
}

found read_command_line(const program& command, std::span<const field> fields,
                        std::span<const field> more, const field& operand, int argc,
                        const char* const* argv, entries& out, message& error) {
  const std::span<const field> tables[] = {fields, more};
  return read_arguments(command, tables, &operand, argc, argv, out, error);
}

found read_command_line(const program& command, std::span<const std::span<const field>> tables,
                        int argc, const char* const* argv, entries& out, message& error) {
  return read_arguments(command, tables, nullptr, argc, argv, out, error);
}

bool read_saw_option(const program& command, const entries& given, named_machine& saw,
                     bool& named) {
  const char* name = std::getenv("SAWANGLES_SAW");
  char text[4096];
  for (int i = 0; i < given.count; ++i) {
    if (given.list[i].name != "saw") continue;
    entry_value unused{};
    message refusal{};
    if (!take_entry(saw_option, given.list[i].text, nullptr, unused, refusal)) {
      refused(command, {saw_option.name, false, refusal});
      return false;
    }
    const std::string_view value = trimmed(given.list[i].text);
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(value.size()), value.data());
    name = text;
  }
  named = name != nullptr && *name != '\0';
  if (!named) return true;
  char why[saw_message_size];
  if (read_saw_named(name, saw, why)) return true;
  std::fprintf(stderr, "%s: %s\n", command.name, why);
  return false;
}

int refused(const program& command, const refusal& why) {
  if (why.together)
    std::fprintf(stderr, "%s: %s\n", command.name, why.why.text);
  else
    std::fprintf(stderr, "%s: --%s: %s\n", command.name, why.field, why.why.text);
  return usage;
}

}  // namespace command
