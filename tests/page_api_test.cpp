// The page's C API, built natively: one table of entries, each tried in a field of every kind on
// the page and on the command that takes the same field, holding the same result or the same
// refusal; and the API's memory as entries of any length come and go.
#include <gtest/gtest.h>

#include <cstring>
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

// Entries of any length, one view after another: every result a whole JSON text, and a long
// refused entry never spoils the next view.
TEST(PageApi, EntriesOfAnyLengthLeaveTheNextViewWhole) {
  for (const std::size_t size : {0u, 1u, 199u, 200u, 1000u, 100000u}) {
    const std::string long_entry(size, 'a');
    const std::string refused = page({{"view", "chart"}, {"sides", long_entry}});
    EXPECT_EQ(refused.back(), '}') << size;
    EXPECT_NE(refusal(refused, "sides"), "") << size;
    const std::string settings = page({{"view", "settings"}, {"sides", "6"}, {"slope", "80"}});
    EXPECT_NE(settings.find("\"text\":\"84.2749\""), std::string::npos) << size;
  }
  // A view the page does not have, or no entries at all, gives nothing and refuses nothing.
  EXPECT_EQ(
      page({{"view", "nothing"}}),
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
}

}  // namespace
