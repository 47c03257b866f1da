// The page's C API, built natively: one table of entries, each tried in a field of every kind on
// the page and on the command that takes the same field, holding the same result or the same
// refusal; and the API's memory as entries of any length come and go.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program_run.h"
#include "web/api.h"

namespace {

/// The page's results for a view and its fields, as the page sends them.
std::string page(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string entries;
  for (const auto& [name, value] : fields)
    entries += name + ":" + std::to_string(value.size()) + "=" + value + "\n";
  char* room = saw_entries(entries.size());
  std::memcpy(room, entries.data(), entries.size());
  return saw_results();
}

/// A JSON string's text that follows `"name":` in `json`, unescaped; "" where there is none.
std::string member(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "";
  std::string text;
  for (std::size_t i = at + key.size(); i < json.size() && json[i] != '"'; ++i) {
    if (json[i] != '\\') {
      text += json[i];
      continue;
    }
    const char escaped = json[++i];
    if (escaped == 'n')
      text += '\n';
    else if (escaped == 'u')
      text += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16)), i += 4;
    else
      text += escaped;
  }
  return text;
}

/// The page's refusal of field `field`, or "" for none.
std::string refusal(const std::string& json, const std::string& field) {
  const std::size_t end = json.find("},\"values\"");
  return member(json.substr(0, end), field);
}

program_result command(const char* path, std::vector<std::string> args, std::string input = "") {
  program_run how;
  how.args = std::move(args);
  how.input = std::move(input);
  return run_program(path, how);
}

/// What a command's error line says after its prefix: "NAME: --OPTION: " or "NAME: ".
std::string said(const program_result& r, const std::string& prefix) {
  if (r.err.rfind(prefix, 0) != 0 || r.err.empty() || r.err.back() != '\n') return "?" + r.err;
  return r.err.substr(prefix.size(), r.err.size() - prefix.size() - 1);
}

const std::string nul(1, '\0');

/// The table of entries: one text each, as typed.
std::vector<std::string> entries_table() {
  return {"22,5",
          "22.5",
          " 22.5 ",
          "1,200",
          "3/4",
          "1-1/2",
          "1 1/2",
          "abc",
          "1e308",
          "nan",
          "inf",
          "3" + nul + "0",
          std::string(1000, '7')};
}

// A length: the cut list's height, as sawcuts' answer and as the page's field.
TEST(OneReading, ALengthOnThePageAndInSawcuts) {
  for (const std::string& entry : entries_table()) {
    const program_result cuts = command(SAWCUTS_PATH, {}, "\n6\n80\n" + entry + "\n");
    const std::string json = page({{"view", "cuts"}, {"height", entry}});
    if (cuts.status == 0) {
      EXPECT_EQ(refusal(json, "height"), "") << entry;
      const std::size_t at = cuts.out.find("\nHeight = ");
      const std::string taken = cuts.out.substr(at + 10, cuts.out.find(' ', at + 10) - at - 10);
      EXPECT_NE(
          json.find("\"label\":\"Height\",\"unit\":\"mm\",\"names\":[\"height\"],\"cells\":[[\"" +
                    taken + "\"]]"),
          std::string::npos)
          << entry << ": " << taken;
    } else {
      EXPECT_EQ(refusal(json, "height"), said(cuts, "sawcuts: ")) << entry;
    }
  }
  // An empty answer in the dialogue takes the default; on the page an empty field is refused.
  EXPECT_EQ(refusal(page({{"view", "cuts"}, {"height", ""}}), "height"),
            "Height: empty; write a length in millimetres, such as 300");
}

// An angle: the corner's plan angle and the crown's spring angle, as sawcorner's options and as
// the page's fields; a slope as sawcuts' answer.
TEST(OneReading, AnAngleOnThePageAndInTheCommands) {
  struct angle_field {
    const char* view;
    const char* name;
    std::vector<std::string> with;  // sawcorner's other options
  } fields[] = {
      {"corner", "angle", {}}, {"crown", "crown", {}}, {"crown", "angle", {"--crown", "38"}}};
  for (const angle_field& f : fields)
    for (const std::string& entry : entries_table()) {
      if (entry.find('\0') != std::string::npos) continue;  // no command line holds a NUL
      std::vector<std::string> args = f.with;
      args.insert(args.end(), {std::string("--") + f.name, entry});
      const program_result corner = command(SAWCORNER_PATH, args);
      std::vector<std::pair<std::string, std::string>> given = {{"view", f.view}, {f.name, entry}};
      if (!f.with.empty()) given.push_back({"crown", "38"});
      const std::string json = page(given);
      const std::string where =
          std::string(f.view) + " " + f.name + " '" + entry.substr(0, 20) + "'";
      if (corner.status == 0) {
        // The measures as the text echoes them, the page's above its tables.
        const std::size_t from = corner.out.find("\n\n") + 2;
        EXPECT_EQ(member(json, "measures"),
                  corner.out.substr(from, corner.out.find("\n\n", from) + 1 - from))
            << where;
      } else if (corner.status == 1) {
        EXPECT_EQ(refusal(json, "corner"), said(corner, "sawcorner: ")) << where;
      } else {
        EXPECT_EQ(refusal(json, f.name), said(corner, std::string("sawcorner: --") + f.name + ": "))
            << where;
      }
    }
  for (const std::string& entry : entries_table()) {
    const program_result cuts = command(SAWCUTS_PATH, {}, "\n6\n" + entry + "\n");
    const std::string json = page({{"view", "cuts"}, {"slope", entry}});
    if (cuts.status == 0)
      EXPECT_EQ(refusal(json, "slope"), "") << entry;
    else
      EXPECT_EQ(refusal(json, "slope"), said(cuts, "sawcuts: ")) << entry;
  }
}

// A count: the chart's decimals, as sawchart's option and as the page's field; a list: the
// corner's thicknesses, a comma parting them on both, and a board's own field, where a comma
// is a decimal comma.
TEST(OneReading, ACountAndAListOnThePageAndInTheCommands) {
  for (const std::string& entry : entries_table()) {
    if (entry.find('\0') != std::string::npos) continue;
    const program_result chart = command(SAWCHART_PATH, {"--format", "svg", "--decimals", entry});
    const std::string json = page({{"view", "chart"}, {"decimals", entry}});
    if (chart.status == 0)
      EXPECT_EQ(member(json, "figure"), chart.out) << entry;
    else
      EXPECT_EQ(refusal(json, "decimals"), said(chart, "sawchart: --decimals: ")) << entry;

    const program_result corner = command(SAWCORNER_PATH, {"--thickness", entry});
    const std::string listed = page({{"view", "corner"}, {"thickness", entry}});
    if (corner.status == 0)
      EXPECT_EQ(refusal(listed, "thickness"), "") << entry;
    else
      EXPECT_EQ(refusal(listed, "thickness"), said(corner, "sawcorner: --thickness: ")) << entry;
  }
  // Board A's field: 22,5 is 22.5, and 1,200 reads two ways.
  const std::string board = page({{"view", "corner"}, {"thickness[]", "22,5"}});
  EXPECT_EQ(member(board, "measures"),
            member(page({{"view", "corner"}, {"thickness", "22.5"}}), "measures"));
  EXPECT_EQ(refusal(page({{"view", "corner"}, {"thickness[]", "1,200"}}), "thickness"),
            "Thickness: '1,200' reads two ways; write 1200 or 1.2");
  EXPECT_EQ(refusal(page({{"view", "corner"}, {"slope[]", "60"}, {"slope[]", "1,5"}}), "slope"),
            "");
}

// A ring file: pasted into the page's field, and handed to sawrings on its standard input, the
// same rings or the same refusal of the same line; a file's own units line gives its units.
TEST(OneReading, ARingFileOnThePageAndInSawrings) {
  const std::string files[] = {
      "12, 100, 0, 19\n12, 125, 90, 19, walnut/maple\n",  // in the entries' units, mm
      "units in\n12, 4, 0, 3/4\n16, 6, 4-3/4, 3/4, oak\n",
      "units in\nsegments 12\nthickness 3/4\noutside 0, 4\noutside 2, 6\ninside 0, 0\ninside 2, "
      "5\n",
      "",
      "nonsense\n",
      "12, 100\n",
      "12, 100, 120, 19\n",  // a ring with no wall: status 1
      "12, 100, 0, 19, a/b/c/d/e\n",
      "units furlongs\n12, 1, 0, 1\n",
      "12, 10" + nul + "0, 0, 19\n",
      std::string(70000, '#'),  // past the largest file read
  };
  for (const std::string& file : files) {
    const program_result rings = command(SAWRINGS_PATH, {"--format", "csv", "-"}, file);
    const std::string json = page({{"view", "rings"}, {"file", file}});
    const std::string where = file.substr(0, 40);
    if (rings.status != 0) {
      // sawrings names its standard input "-", the page its field "rings".
      std::string line = said(rings, "sawrings: -");
      line.insert(0, "rings");
      EXPECT_EQ(refusal(json, "file"), line) << where;
      continue;
    }
    EXPECT_EQ(json.find("\"errors\":{}"), 1u) << where;
    // Every value of the CSV's rings as a text the page shows; its woods, last, in their row.
    std::istringstream lines(rings.out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream values(line.substr(0, line.find('\r')));
      std::vector<std::string> cells;
      for (std::string cell; std::getline(values, cell, ',');) cells.push_back(cell);
      if (line.find(",\r") == std::string::npos) {
        EXPECT_NE(json.find("\"Wood = " + cells.back() + "\""), std::string::npos) << where;
      }
      for (std::size_t i = 1; i + 1 < cells.size(); ++i)
        EXPECT_NE(json.find('"' + cells[i] + '"'), std::string::npos) << where << ": " << cells[i];
    }
  }
}

// A plan's list given item by item, as the page's fields for boards A and B give it, reads as
// the list given whole, a decimal comma in a board's own field as a decimal point; items past
// what the plan takes are refused in the words sawcuts refuses the list in.
TEST(OneReading, APlansListItemByItem) {
  using entries_list = std::vector<std::pair<std::string, std::string>>;
  const auto rectangle = [](entries_list more) {
    entries_list given = {
        {"view", "cuts"}, {"plan", "rectangle"}, {"length", "400"}, {"width", "250"}};
    given.insert(given.end(), more.begin(), more.end());
    return page(given);
  };
  const std::string whole = rectangle({{"slope", "75,60"}, {"thickness", "19,25"}});
  EXPECT_EQ(whole.find("\"errors\":{}"), 1u) << whole.substr(0, 300);
  EXPECT_EQ(
      rectangle(
          {{"slope[]", "75"}, {"slope[]", "60"}, {"thickness[]", "19"}, {"thickness[]", "25"}}),
      whole);
  EXPECT_EQ(rectangle({{"slope[]", "22,5"}}), rectangle({{"slope", "22.5"}}));
  const program_result three =
      command(SAWCUTS_PATH, {"--format", "csv", "--plan", "rectangle", "--length", "400", "--width",
                             "250", "--slope", "75,60,70"});
  EXPECT_EQ(refusal(rectangle({{"slope[]", "75"}, {"slope[]", "60"}, {"slope[]", "70"}}), "slope"),
            said(three, "sawcuts: --slope: "));
  entries_list many;
  for (int i = 0; i < 17; ++i) many.push_back({"slope[]", "80"});
  EXPECT_EQ(refusal(rectangle(many), "slope"), "Slope: at most 16 slopes");
}

/// The settings of the page's results as sawfix's CSV writes them: a line for each table, its
/// name and its rows' cells in order (what it was cut at, what to set now, the error).
std::string settings_csv(const std::string& json) {
  std::string csv = "setting,cut_at,set_now,saw_error\r\n";
  const std::string table = "{\"key\":\"setting\",";
  for (std::size_t at = json.find(table); at != std::string::npos; at = json.find(table, at + 1)) {
    const std::size_t end = json.find("]]}]", at);
    const std::string one = json.substr(at, end - at + 4);
    csv += member(one, "name");
    for (std::size_t cell = one.find("\"cells\":[[\""); cell != std::string::npos;
         cell = one.find("\"cells\":[[\"", cell + 1))
      csv.append(",").append(one, cell + 11, one.find('"', cell + 11) - cell - 11);
    csv += "\r\n";
  }
  return csv;
}

/// The page's first note, the finding; "" where there is none.
std::string finding(const std::string& json) {
  const std::size_t at = json.find("\"notes\":[\"");
  return at == std::string::npos ? "" : member("\"note\":" + json.substr(at + 9), "note");
}

/// sawfix's finding as its text says it: the paragraph after the measures, its lines joined.
std::string finding(const program_result& r) {
  std::size_t at = r.out.find("\n\n", r.out.find(" = ")) + 2;
  std::string line = r.out.substr(at, r.out.find("\n\n", at) - at);
  for (char& c : line)
    if (c == '\n') c = ' ';
  return line;
}

/// The entries of built-in saw `name` as the page starts a saw from it: each saw field's own
/// entry for it, from the page's tables of fields.
std::vector<std::pair<std::string, std::string>> built_in(const std::string& name) {
  const std::string tables = saw_field_tables();
  const std::size_t view = tables.find("\"saw\":[");
  const std::size_t end = tables.find("}}]", view);  // a field's built-in entries close it
  std::vector<std::pair<std::string, std::string>> saw;
  for (std::size_t at = tables.find("{\"name\":", view); at < end;
       at = tables.find("{\"name\":", at + 1)) {
    const std::size_t entries = tables.find("\"built_in\":{", at) + 11;
    saw.push_back({member(tables.substr(at), "name"), member(tables.substr(entries), name)});
  }
  return saw;
}

/// The page's entries for sawfix's arguments: each option's name and value, the view's first.
std::vector<std::pair<std::string, std::string>> test_cut(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> given = {{"view", "fix"}};
  for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    given.push_back({args[i].substr(2), args[i + 1]});
  return given;
}

// The test cut: the manual's examples, on the page and in sawfix, give the same settings and
// the same finding; a reading left empty on the page is sawfix's option left out; what sawfix
// refuses, the page refuses beside the field or, for the test as a whole, beside the form.
TEST(PageApi, TheTestCutIsSawfixs) {
  const std::vector<std::string> examples[] = {
      {"--sides", "6", "--slope", "80", "--tilt", "29.5", "--ring-gap", "1.2", "--open", "outside"},
      {"--sides", "8", "--slope", "90", "--tilt", "22.5", "--ring-gap-length", "0.05", "--open",
       "inside", "--thickness", "3/4", "--units", "in", "--decimals", "3"},
      {"--sides", "6", "--slope", "80", "--joint", "butted", "--tilt", "31", "--gap-top", "0.3",
       "--gap-bottom", "0.6", "--open", "outside", "--thickness", "19", "--width-along-slope",
       "100"},
      {"--crown", "38", "--projection", "70", "--gap-ceiling", "1.5"},
  };
  // Each also on the built-in saw of its kind, its fields as the page fills them from it.
  for (const auto& args : examples)
    for (const char* saw : {"", "table-saw", "miter-saw"}) {
      const bool crown = args[0] == "--crown";
      if (*saw != '\0' && crown != (std::strcmp(saw, "miter-saw") == 0)) continue;
      std::vector<std::string> on_saw = args;
      auto entries = test_cut(args);
      if (*saw != '\0') {
        on_saw.insert(on_saw.end(), {"--saw", saw});
        for (const auto& field : built_in(saw)) entries.push_back(field);
      }
      std::vector<std::string> as_csv = on_saw;
      as_csv.insert(as_csv.end(), {"--format", "csv"});
      const program_result csv = command(SAWFIX_PATH, as_csv);
      ASSERT_EQ(csv.status, 0) << args[1] << saw << csv.err;
      const std::string json = page(entries);
      EXPECT_EQ(settings_csv(json), csv.out) << args[1] << saw;
      EXPECT_EQ(finding(json), finding(command(SAWFIX_PATH, on_saw))) << args[1] << saw;
    }
  // The readings left empty, as the page sends a field it leaves so.
  auto empty = test_cut(examples[0]);
  empty.push_back({"gauge", ""});
  EXPECT_EQ(page(empty), page(test_cut(examples[0])));
  auto crown = test_cut(examples[3]);
  for (const char* name : {"miter", "bevel", "gap-wall"}) crown.push_back({name, ""});
  EXPECT_EQ(page(crown), page(test_cut(examples[3])));

  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"--crown", "38", "--projection", "70", "--gap-ceiling", "1", "--gap-wall", "1"}, "fix"},
      {{"--sides", "6", "--slope", "80", "--tilt", "29.5", "--gap-top", "0.3", "--gap-bottom",
        "0.6", "--open", "outside", "--thickness", "19", "--width-along-slope", "100"},
       "fix"},  // a mitered ring does not show its gauge
      {{"--sides", "2", "--slope", "80", "--tilt", "29.5", "--ring-gap", "1.2", "--open",
        "outside"},
       "sides"},
      {{"--sides", "6", "--slope", "80", "--tilt", "", "--ring-gap", "1.2", "--open", "outside"},
       "tilt"},
      {{"--crown", "38", "--gap-ceiling", "1.5"}, "projection"},
  };
  for (const auto& [args, field] : refused) {
    const program_result r = command(SAWFIX_PATH, args);
    std::string prefix = "sawfix: ";  // and where it refuses an option's entry, the option
    if (std::strcmp(field, "fix") != 0) prefix.append("--").append(field).append(": ");
    EXPECT_NE(r.status, 0) << args[1];
    EXPECT_EQ(refusal(page(test_cut(args)), field), said(r, prefix)) << args[1];
  }
}

// Entries of any length, one view after another: every result a whole JSON text, and a long
// refused entry never spoils the next view.
TEST(PageApi, EntriesOfAnyLengthLeaveTheNextViewWhole) {
  for (const std::size_t size : {0u, 1u, 199u, 200u, 1000u, 100000u}) {
    const std::string long_entry(size, 'a');
    const std::string refused = page({{"view", "chart"}, {"sides", long_entry}});
    EXPECT_EQ(refused.back(), '}') << size;
    EXPECT_NE(refusal(refused, "sides"), "") << size;
    const std::string rings = page({{"view", "rings"}, {"file", long_entry}});
    EXPECT_EQ(rings.back(), '}') << size;
    EXPECT_NE(refusal(rings, "file"), "") << size;
    const std::string settings = page({{"view", "settings"}, {"sides", "6"}, {"slope", "80"}});
    EXPECT_NE(settings.find("\"text\":\"84.2749\""), std::string::npos) << size;
  }
  // A view the page does not have, or no entries at all, gives nothing and refuses nothing.
  EXPECT_EQ(page({{"view", "nothing"}}),
            "{\"errors\":{},\"values\":[],\"tables\":[],\"groups\":[],\"notes\":[],\"figure\":\"\","
            "\"templates\":[],\"measures\":\"\",\"saw\":\"\"}");
  EXPECT_EQ(std::string(saw_results()).rfind("{\"errors\":{}", 0), 0u);
}

// The default chart is the default of sawchart: the page's fields take the same defaults.
TEST(PageApi, DefaultsAreTheCommands) {
  EXPECT_EQ(member(page({{"view", "chart"}}), "figure"),
            command(SAWCHART_PATH, {"--format", "svg"}).out);
  const std::string fields = saw_field_tables();
  for (const char* unit : {"\"in\":\"12\"", "\"in\":\"0.75\"", "\"mm\":\"300\"", "\"m\":\"0.003\""})
    EXPECT_NE(fields.find(unit), std::string::npos) << unit;
  // A ring's diameters and its allowance follow the unit to the rings' own defaults; a
  // rectangle's slopes are board A's and board B's, in its way of the cut list.
  for (const char* follows :
       {"\"name\":\"outer\"", "\"name\":\"inner\"", "\"name\":\"allowance\""}) {
    const std::size_t at = fields.find(follows);
    ASSERT_NE(at, std::string::npos) << follows;
    EXPECT_NE(fields.substr(at, fields.find('}', at) - at).find("\"defaults\":{\"mm\""),
              std::string::npos)
        << follows;
  }
  EXPECT_NE(fields.find("\"allowance\",\"label\":\"Allowance\""), std::string::npos);
  EXPECT_NE(fields.find("\"mm\":\"3\",\"cm\":\"0.3\",\"m\":\"0.003\",\"in\":\"0.125\""),
            std::string::npos);
  EXPECT_NE(fields.find("\"kind\":\"pair\",\"way\":\"rectangle\""), std::string::npos);
}

}  // namespace
