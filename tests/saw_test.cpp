// The user's saw: its fields as the commands give them, the built-in saws, and saw files, good
// and bad, each bad one refused in one line that names its line.
#include "front/saw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "scratch_folder.h"

namespace {

/// A saw's figures in one line: "table saw | tilt 45 0 0.5 [0 45] vertical | miter ...".
std::string figures(const machine& m) {
  std::string s = m.kind == machine_kind::table_saw ? "table saw" : "miter saw";
  const auto scale = [&s](const char* name, const machine_scale& c, const char* zero) {
    char line[128];
    std::snprintf(line, sizeof line, " | %s %g %g %g [", name, c.left, c.right, c.step);
    s += line;
    for (int i = 0; i < c.stop_count; ++i) {
      std::snprintf(line, sizeof line, "%s%g", i > 0 ? " " : "", c.stops[i]);
      s += line;
    }
    s += std::string("] ") + zero;
  };
  scale("tilt", m.tilt, m.tilt_reads == tilt_zero::vertical ? "vertical" : "table");
  scale("miter", m.miter, m.miter_reads == miter_zero::square ? "square" : "blade");
  return s;
}

/// Every field's default, after the kind.
const std::string defaults =
    " | tilt 45 0 0.5 [0 45] vertical | miter 60 60 0.5 [0 22.5 45] square";

/// A saw file as a text, read as "my-saw.toml": its figures, or its refusal.
std::string read_text(const std::string& text) {
  named_machine saw;
  char why[saw_message_size];
  if (!read_saw_text(text.data(), text.size(), "my-saw.toml", saw, why)) return why;
  EXPECT_STREQ(saw.name, "my-saw.toml");
  return figures(saw.saw);
}

TEST(SawFile, GoodFilesGiveTheirSaws) {
  const struct {
    const char* text;
    std::string saw;
  } cases[] = {
      {"kind = \"table saw\"", "table saw" + defaults},
      {"kind = \"Miter-Saw\"\n", "miter saw" + defaults},
      {"# my saw\nkind = \"table saw\"\n\n[tilt]\nleft = 45\nright = 0\nscale = \"vertical\"\n"
       "step = 0.5\nstops = [0, 45]\n[miter]\nleft = 60\nright = 60\nscale = \"square\"\n"
       "step = 0.5\nstops = [0, 22.5, 45]\n",
       "table saw" + defaults},
      {"kind = \"miter saw\"\n[tilt]\nleft = 48\nright = 48\nstops = [0, 33.9, 45]\n[miter]\n"
       "left = 50\nstep = 1\nstops = [0, 15, 22.5, 31.6, 45, 60]\n",
       "miter saw | tilt 48 48 0.5 [0 33.9 45] vertical | miter 50 60 1 [0 15 22.5 31.6 45 60] "
       "square"},
      {"kind = \"table saw\"\ntilt.scale = \"table\"\nmiter = {scale = \"blade\", right = 0}\n",
       "table saw | tilt 45 0 0.5 [0 45] table | miter 60 0 0.5 [0 22.5 45] blade"},
      {"kind = \"table saw\"\r\n[tilt]\r\nleft = 0.1\r\nstep = 1e-3\r\nstops = [\r\n  0,\r\n  "
       "90,\r\n]\r\n",
       "table saw | tilt 0.1 0 0.001 [0 90] vertical | miter 60 60 0.5 [0 22.5 45] square"},
      {"kind = \"table saw\"\n[miter]\nstops = [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]\n",
       "table saw | tilt 45 0 0.5 [0 45] vertical | miter 60 60 0.5 [0 1 2 3 4 5 6 7 8 9 10 11 12 "
       "13 14 15] square"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text(c.text), c.saw) << c.text;
}

TEST(SawFile, BadFilesAreRefusedInOneLineAtTheirLine) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "my-saw.toml:1: Kind: empty; write table saw or miter saw"},
      {"[tilt]\nleft = 30\n", "my-saw.toml:1: Kind: empty; write table saw or miter saw"},
      {"kind = \"band saw\"",
       "my-saw.toml:1: Kind: 'band saw' is not a kind of saw; write table "
       "saw or miter saw"},
      {"kind = \"table saw\"\nblade = 10\n",
       "my-saw.toml:2: unknown key 'blade'; a saw file holds kind, [tilt] and [miter]"},
      {"kind = \"table saw\"\n\n[fence]\nheight = 3\n",
       "my-saw.toml:3: unknown table [fence]; a saw file holds kind, [tilt] and [miter]"},
      {"kind = \"table saw\"\n[tilt]\nreach = 45\n",
       "my-saw.toml:3: unknown key 'reach' in [tilt]; it holds left, right, scale, step and stops"},
      {"kind = \"table saw\"\n[miter.fence]\n",
       "my-saw.toml:2: unknown table [miter.fence]; [miter] holds left, right, scale, step and "
       "stops"},
      {"kind = \"table saw\"\n[tilt]\nleft = \"45\"\n",
       "my-saw.toml:3: Tilt to the left: the string \"45\" is not an angle; write a number such "
       "as 45"},
      {"kind = 1\n",
       "my-saw.toml:1: Kind: the number 1 is not a kind of saw; write \"table saw\" or \"miter "
       "saw\""},
      {"kind = \"table saw\"\n[miter]\nstops = 45\n",
       "my-saw.toml:3: Miter stops: the number 45 is not a list of stops; write numbers in "
       "brackets such as [0, 22.5, 45]"},
      {"kind = \"table saw\"\n[miter]\nstops = [\n  0,\n  true,\n]\n",
       "my-saw.toml:5: Miter stops: true in the list is not a number; write numbers in brackets "
       "such as [0, 22.5, 45]"},
      {"kind = \"table saw\"\ntilt = 45\n",
       "my-saw.toml:2: tilt: the number 45 is not a table; write [tilt] and its keys below it"},
      {"kind = \"table saw\"\n[tilt]\nleft = 95\n",
       "my-saw.toml:3: Tilt to the left: from 0 to 90, not 95"},
      {"kind = \"table saw\"\n[miter]\nright = -1\n",
       "my-saw.toml:3: Miter to the right: from 0 to 90, not -1"},
      {"kind = \"table saw\"\n[tilt]\nstep = 0\n",
       "my-saw.toml:3: Tilt step: above 0 and at most 10, not 0"},
      {"kind = \"table saw\"\n[miter]\nstops = [0, 22.5, 95]\n",
       "my-saw.toml:3: Miter stops: from 0 to 90, not 95"},
      {"kind = \"table saw\"\n[tilt]\nscale = \"degrees\"\n",
       "my-saw.toml:3: Tilt scale: 'degrees' is not a tilt scale; write vertical or table"},
      {"kind = \"table saw\"\n[tilt]\nleft = nan\n",
       "my-saw.toml:3: Tilt to the left: 'nan' is not an angle; write degrees from vertical, "
       "such as 45"},
      {"kind = \"table saw\"\n[tilt]\nstops = []\n",
       "my-saw.toml:3: Tilt stops: empty; write readings of its scale such as 0,45"},
      {"kind = \"table saw\"\n[tilt]\nstops = [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]\n",
       "my-saw.toml:3: Tilt stops: at most 16 stops, not 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
      // The first fault by its line, whatever the order of the tables.
      {"kind = \"table saw\"\n[tilt]\nstep = 0\n[miter]\nleft = 95\n",
       "my-saw.toml:3: Tilt step: above 0 and at most 10, not 0"},
      {"kind = \"table saw\"\n[miter]\nleft = 95\n[tilt]\nstep = 0\n",
       "my-saw.toml:3: Miter to the left: from 0 to 90, not 95"},
      {"kind = \"table saw\"\n[tilt]\nleft = 45\nleft = 30\n",
       "my-saw.toml:4: Error while parsing key-value pair: cannot redefine existing integer "
       "'left'"},
      {"kind = \"table saw\"\n[tilt\nleft = 45\n",
       "my-saw.toml:2: Error while parsing table header: expected ']', saw '\\n'"},
      // A letter outside ASCII where a blank may stand, inside a string and out.
      {"kind = \"table saw\" \u00e9\n",
       "my-saw.toml:1: Error while parsing key-value pair: expected a comment or whitespace, saw "
       "'\u00e9'"},
      {"kind = \"\"\"\\\n\u00a7table saw\"\"\"\n",
       "my-saw.toml:1: Kind: '\u00a7table saw' is not a kind of saw; write table saw or miter saw"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text(c.text), c.why) << c.text;
}

TEST(SawFields, ACommandAndAFileRefuseAValueInTheSameWords) {
  const struct {
    const char* field;
    const char* text;  // the entry, and the value in the file
    const char* toml;  // the file's lines that give it
    const char* why;
  } cases[] = {
      {"tilt-right", "91", "[tilt]\nright = 91", "Tilt to the right: from 0 to 90, not 91"},
      {"miter-step", "12", "[miter]\nstep = 12", "Miter step: above 0 and at most 10, not 12"},
      {"tilt-stops", "0,-5", "[tilt]\nstops = [0, -5]", "Tilt stops: from 0 to 90, not -5"},
      {"miter-scale", "degrees", "[miter]\nscale = \"degrees\"",
       "Miter scale: 'degrees' is not a miter scale; write square or blade"},
  };
  for (const auto& c : cases) {
    const entries given = {{{"kind", "table saw", false}, {c.field, c.text, false}}, 2};
    machine saw;
    refusals refused{};
    EXPECT_FALSE(read_saw(given, saw, refused));
    ASSERT_EQ(refused.count, 1) << c.field;
    EXPECT_STREQ(refused.list[0].field, c.field);
    EXPECT_STREQ(refused.list[0].why.text, c.why);
    EXPECT_EQ(read_text(std::string("kind = \"table saw\"\n") + c.toml),
              std::string("my-saw.toml:3: ") + c.why);
  }
}

TEST(SawFields, EntriesTakeTheDefaultsButNeedTheKind) {
  machine saw;
  refusals refused{};
  EXPECT_FALSE(read_saw({{}, 0}, saw, refused));
  ASSERT_EQ(refused.count, 1);
  EXPECT_STREQ(refused.list[0].field, "kind");
  EXPECT_STREQ(refused.list[0].why.text, "Kind: empty; write table saw or miter saw");

  // The page gives a list's items one by one.
  const entries given = {{{"kind", "miter-saw", false},
                          {"tilt-stops", "0", true},
                          {"tilt-stops", "33.9", true},
                          {"miter-left", "50", false}},
                         4};
  refused = {};
  ASSERT_TRUE(read_saw(given, saw, refused));
  EXPECT_EQ(figures(saw),
            "miter saw | tilt 45 0 0.5 [0 33.9] vertical | miter 50 60 0.5 [0 22.5 45] square");
}

TEST(BuiltInSaws, FiguresOfTheManuals) {
  ASSERT_NE(built_in_saw("table-saw"), nullptr);
  ASSERT_NE(built_in_saw("miter-saw"), nullptr);
  EXPECT_EQ(figures(*built_in_saw("table-saw")),
            "table saw | tilt 45 0 0.5 [0 45] vertical | miter 60 60 0.5 [0 45] square");
  EXPECT_EQ(figures(*built_in_saw("miter-saw")),
            "miter saw | tilt 45 0 0.5 [0 33.9 45] vertical | miter 50 60 0.5 [0 15 22.5 31.6 45 "
            "60] square");
  EXPECT_EQ(built_in_saw("band-saw"), nullptr);
  EXPECT_STREQ(built_in_saw_names[0], "table-saw");
  EXPECT_STREQ(built_in_saw_names[1], "miter-saw");
}

/// The saw `name` names: its name and figures, or its refusal.
std::string read_named(const std::string& name) {
  named_machine saw;
  char why[saw_message_size];
  if (!read_saw_named(name.c_str(), saw, why)) return why;
  return std::string(saw.name) + ": " + figures(saw.saw);
}

TEST(SawFile, ANameIsABuiltInSawOrAFile) {
  const scratch_folder folder;
  const std::string good = folder.path + "my-saw.toml", bad = folder.path + "bad.toml",
                    large = folder.path + "large.toml";
  std::ofstream(good) << "kind = \"table saw\"\n[tilt]\nleft = 0\nright = 45\n";
  std::ofstream(bad) << "kind = \"table saw\"\n[tilt]\nleft = 95\n";
  std::ofstream(large) << "kind = \"table saw\"\n" << std::string(64 * 1024, '#') << "\n";
  const struct {
    std::string name;
    std::string read;
  } cases[] = {
      {"table-saw",
       "table-saw: table saw | tilt 45 0 0.5 [0 45] vertical | miter 60 60 0.5 [0 45] square"},
      {good, good + ": table saw | tilt 0 45 0.5 [0 45] vertical | miter 60 60 0.5 [0 22.5 45] "
                    "square"},
      {bad, bad + ":3: Tilt to the left: from 0 to 90, not 95"},
      {large, large + ": larger than 64 KiB; a saw file is a few lines"},
      {folder.path + "none.toml",
       "cannot read " + folder.path +
           "none.toml: No such file or directory; write table-saw, miter-saw or the path of a "
           "saw file"},
      {folder.path, "cannot read " + folder.path + ": Is a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_named(c.name), c.read) << c.name;
}

}  // namespace
