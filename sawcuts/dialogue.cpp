#include "sawcuts/dialogue.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "command/command.h"
#include "front/cuts.h"
#include "front/field.h"
#include "front/on_saw.h"
#include "saw/cut_list.h"
#include "vio/vio.h"

namespace {

constexpr command::program sawcuts{"sawcuts", nullptr};

// An answer line: any answer a question takes is a few dozen characters; a longer one is
// refused, quoted up to a point.
constexpr std::size_t line_size = 128;

/// The question that asks for a field: its label, but for the slope, which a form's measures
/// could take from another plane.
const char* question_of(const field& f) {
  return &f == &cuts_fields[cuts_field::slope] || &f == &plan_fields[plan_field::slope]
             ? "Slope from the horizontal"
             : f.label;
}

/// An answer as its field reads it: its text, or the default's where it was empty or the input
/// ended (as in sawangles).
struct answer_text {
  char line[line_size + 8];
  std::string_view text;
};

/// Asks one question through vio and hands over its answer; false when standard input could
/// not be read, after the line that says so.
bool ask(const field& f, const length_unit* unit, answer_text& answer, std::FILE* errors) {
  const default_text fallback = default_of(f, unit);
  vio::answer given{};
  if (f.kind == quantity::unit) {
    // A text, which vio's prompt shows as it stands: the default until an answer replaces it.
    char units[40];
    std::snprintf(units, sizeof units, "%s", fallback.text);
    given = vio::vin(question_of(f), units, "s", 0, "");
    std::snprintf(answer.line, sizeof answer.line, "%s", units);
    // A text keeps 39 characters of its line, so one that fills them was cut; no unit is that
    // long.
    if (std::strlen(units) == sizeof units - 1) given = vio::answer::too_long;
  } else {
    const char* format = f.kind == quantity::count ? "d" : "lf";
    double shown = 0;
    entry_value value{};
    message unused{};
    if (take_entry(f, fallback.text, unit, value, unused)) shown = value.numbers[0];
    const char* units = f.kind == quantity::angle ? "deg" : f.in_units ? unit->name : "";
    given = vio::vline(question_of(f), format, shown, units, answer.line, line_size);
  }
  const std::size_t size = std::strlen(answer.line);
  switch (given) {
    case vio::answer::value: answer.text = {answer.line, size}; return true;
    // The end of the input answers every question left with its default, as in sawangles.
    case vio::answer::empty:
    case vio::answer::end_of_input:
      std::snprintf(answer.line, sizeof answer.line, "%s", fallback.text);
      answer.text = answer.line;
      return true;
    // A NUL in the line: the text before it and the NUL, which the field refuses as such.
    case vio::answer::no_value: answer.text = {answer.line, size + 1}; return true;
    // A line longer than any answer, its rest dropped: marked so that no field takes it.
    case vio::answer::too_long:
      std::strcat(answer.line, "...");
      answer.text = answer.line;
      return true;
    case vio::answer::read_error: break;
  }
  command::input_failed(sawcuts, errors);
  return false;
}

/// Says why there is no cut list.
int refused(std::FILE* errors, const char* why) {
  std::fprintf(errors, "%s: %s\n", sawcuts.name, why);
  return command::cannot;
}

/// Says why an option is refused, or options that do not go together: a usage error.
int refused_entry(std::FILE* errors, const refusal& why) {
  if (why.together)
    std::fprintf(errors, "%s: %s\n", sawcuts.name, why.why.text);
  else
    std::fprintf(errors, "%s: --%s: %s\n", sawcuts.name, why.field, why.why.text);
  return command::usage;
}

/// The option's text that gives field `f`, or nullptr where the command line gives none: the
/// number of sides also from --plan N.
const std::string_view* entry_of(const entries& given, const field& f, const cuts_entries& e) {
  const entry* found = last_entry(given, f.name);
  if (&f == &cuts_fields[cuts_field::sides] && e.regular.sides != 0) {
    const entry* plan = last_entry(given, "plan");
    if (plan != nullptr) found = plan;
  }
  return found != nullptr ? &found->text : nullptr;
}

}  // namespace

int cut_list_dialogue(std::FILE* errors, const named_machine* saw) {
  return cut_list_dialogue(errors, saw, entries{});
}

int cut_list_dialogue(std::FILE* errors, const named_machine* saw, const entries& given) {
  cuts_entries e{};
  refusals why{};
  if (!plan_named(given, e, why)) return refused_entry(errors, why.list[0]);
  const bool text = e.format == cuts_format::text;
  const field* questions[most_plan_fields];
  const int count = fields_of_plan(e.kind, questions);
  int asked = 0;
  for (int i = 0; i < count; ++i) asked += text && entry_of(given, *questions[i], e) == nullptr;
  if (text && saw != nullptr) std::printf("%s\n\n", line_for(*saw).text);
  // The title, and a blank line before the questions; with none, the list's own.
  if (text)
    std::fputs(asked > 0 ? "SAW CUTS FOR POLYGONAL FORMS\n\n" : "SAW CUTS FOR POLYGONAL FORMS\n",
               stdout);

  // Each answer is judged as soon as it is in, so that nobody is asked about a form that has
  // no cut list; an option is read in its turn, in the unit.
  for (int i = 0; i < count; ++i) {
    const field& f = *questions[i];
    message refusal{};
    if (const std::string_view* option = entry_of(given, f, e)) {
      if (!take_plan_field(f, *option, e, refusal))
        return refused_entry(errors, {f.name, false, refusal});
      continue;
    }
    answer_text answer{};
    if (!text) {
      std::snprintf(answer.line, sizeof answer.line, "%s", plan_default(f, e).text);
      answer.text = answer.line;
    } else if (!ask(f, e.unit, answer, errors)) {
      return command::cannot;
    }
    if (!take_plan_field(f, answer.text, e, refusal)) return refused(errors, refusal.text);
  }
  char fault[fault_size];
  if (const char* line = plan_list_fault(e, fault)) return refused(errors, line);

  if (e.kind == plan_kind::regular && text) {
    static results list;  // some 50 KB of rows: not on the stack
    cut_list_results(e.regular, cut_list_for(e.regular), *e.unit, saw, list);
    write_cut_list(stdout, list);
  } else {
    static plan_rows list;  // some 300 KB of rows
    plan_results(e, plan_list_of(e), saw, list);
    write_plan_cut_list(stdout, list, e.format);
  }
  return command::finish_output(sawcuts, "the cut list", errors);
}
