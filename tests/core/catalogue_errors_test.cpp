// A catalogue or settings file that cannot be read stops only what asked, with a line that says
// which file, stage and field, and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "backends/native/captured_log.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/rules/stage.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

// Both conditions must hold for the same line: the level is exactly Error and the text occurs
// somewhere in it. A warning with the same words does not count.
bool error_logged(StageWorld& s, const std::string& text) {
  for (const auto& l : s.host().log().lines()) {
    if (l.level == platform::LogLevel::Error && l.text.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(CatalogueErrors, TheLineNamesFileStageAndField) {
  struct Case {
    std::string record;
    std::string line;
  };
  // The faults in turn: "movechance" is absent, a piece of "boxnums" is not a number, "star" has
  // four cells where the other records have three, and "mapsizex" is a word.
  const Case cases[] = {
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"boxnums":"1,2,3","star":"1,1,1"})",
       "DBmap.json: stage 1: \"movechance\""},
      {StageWorld::record(3, 1, 0, 2, 3, "1,x,3", "1,1,1"), "DBmap.json: stage 1: \"boxnums\""},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1,1"), "DBmap.json: stage 1: \"star\""},
      {R"({"name":"1","mapsizex":"three","mapsizey":1,"start":0,"end":2,"movechance":3,"boxnums":"1,2,3","star":"1,1,1"})",
       "DBmap.json: stage 1: \"mapsizex\""},
  };
  for (const Case& c : cases) {
    // The same record fills both places of the catalogue, so the entry played as stage 1 carries
    // the fault.
    StageWorld s({c.record, c.record});
    s.run(1.0);  // the game goes on running
    EXPECT_TRUE(error_logged(s, c.line)) << c.line;
    EXPECT_EQ(s.world().scene_name(), "ProtoType");
  }
}

TEST(CatalogueErrors, AMissingOrDamagedCatalogueIsSaidOnceAndTheGameGoesOn) {
  // The empty text stands for a missing file, since nothing is written for it below; the other
  // text is JSON that breaks off in the middle.
  for (const char* text : {"", "{\"map\": [ {\"name\""}) {
    ScratchDir dir;
    // The settings are copied in so that the catalogue is the one thing wrong with the data
    // directory.
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json",
                               dir.file("settings.json"));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the world starts to read.
    if (*text != '\0') std::ofstream(dir.file("DBmap.json")) << text;
    testing_support::TestWorldOptions o;
    o.data_dir = dir.path().string();
    testing_support::TestWorld w(o);
    w.run(2.0);
    EXPECT_EQ(w.world().scene_name(), "ProtoType") << text;
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Error,
                                 *text ? "DBmap.json: not JSON" : "DBmap.json: cannot be read"));
  }
}

TEST(SettingsFile, AFaultKeepsTheDefaultsAndNeverLogsTheSecrets) {
  headless::CapturedLog log;
  const std::string secret = "ABCDEFGHIJKLMNOPQRST";
  // Only "PMS" is at fault. The private key has 20 characters and there are five keys of eight, so
  // the secrets add no line of their own and exactly one is expected below.
  const std::string text = R"({"stage":{"PMS":"fast"},"protected_store":{"privateKey":")" + secret +
                           R"(","keys":["aaaaaaaa","bbbbbbbb","cccccccc","dddddddd","eeeeeeee"]}})";
  numbox::GameSettings settings;
  // Taken before the read, so the later comparison is with the default and not with something the
  // read left behind.
  const float before = settings.PMS;
  EXPECT_FALSE(numbox::read_settings(text, settings, log));
  EXPECT_EQ(settings.PMS, before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("settings.json"), std::string::npos);
  EXPECT_NE(log.lines()[0].text.find("\"PMS\""), std::string::npos);
  for (const auto& l : log.lines()) EXPECT_EQ(l.text.find(secret), std::string::npos);
}

TEST(SettingsFile, TheRunNeverLogsTheSecrets) {
  StageWorld s({StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1"),
                StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1")});
  ASSERT_TRUE(s.ready());
  const std::string key = numbox::settings(s.world()).privateKey;
  // An empty key would be found at position 0 of any line, and the search below would then fail
  // without a secret having been logged.
  ASSERT_FALSE(key.empty());
  for (const auto& l : s.host().log().lines()) {
    EXPECT_EQ(l.text.find(key), std::string::npos) << l.text;
    for (const std::string& k : numbox::settings(s.world()).keys)
      EXPECT_EQ(l.text.find(k), std::string::npos) << l.text;
  }
}

}  // namespace

namespace {

// A depth of 3 gives [[[]]]: every array holds one element except the innermost, which is empty.
std::string nested_arrays(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// A record the stage tool refuses for its shape is refused by the board builder too: one line,
// nothing built.
TEST(CatalogueErrors, AMisshapenRecordStopsTheBuildWithItsLine) {
  // Each record breaks one rule and keeps the rest in order, so the expected fault is the one met.
  // The 2 by 6 board, for example, has its full 12 numbers and only its row count is wrong. The
  // last width is written as a subtraction because 2147483648 does not fit an int, so the lowest
  // int cannot be written as one literal.
  const struct {
    std::string record;
    const char* fault;
  } cases[] = {
      {StageWorld::record(3, 1, 5, 2, 3, "1,2,3", "1,1,1"), "\"start\": cell 5 outside"},
      {StageWorld::record(3, 1, 0, -1, 3, "1,2,3", "1,1,1"), "\"end\": cell -1 outside"},
      {StageWorld::record(3, 1, 1, 1, 3, "1,2,3", "0,0,2"), "the same cell as \"start\""},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3,4", "1,1,1"), "\"boxnums\": 4 numbers"},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1"), "\"star\": 2 cells"},
      {StageWorld::record(2, 6, 0, 2, 3, "1,2,3,4,5,6,7,8,9,10,11,12", "1,1,1"),
       "\"mapsizey\": 6 rows"},
      {StageWorld::record(2147483647, 1, 0, 2, 3, "1,2,3", "1,1,1"), "\"mapsizex\": a"},
      {StageWorld::record(-2147483647 - 1, 1, 0, 2, 3, "1,2,3", "1,1,1"), "\"mapsizex\": -2147"},
  };
  for (const auto& c : cases) {
    StageWorld s({c.record, c.record});
    s.run(1.0);
    EXPECT_TRUE(error_logged(s, "DBmap.json: stage 1: ")) << c.fault;
    EXPECT_TRUE(error_logged(s, c.fault)) << c.fault;
    EXPECT_TRUE(error_logged(s, "the board is not built")) << c.fault;
    // The player's box is part of the board, so finding none shows that the build stopped before
    // leaving a half-made stage.
    EXPECT_TRUE(s.world().find_with_tag("Player").empty()) << c.fault;
    EXPECT_EQ(s.world().scene_name(), "ProtoType");
  }
}

// What else the stage tool refuses does not stop the build: the board stands and one warning
// names the fault, as the tool's check does.
TEST(CatalogueErrors, AFaultTheToolNamesThatTheBoardSurvivesIsNamedToo) {
  std::string unnamed = StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1");
  // The helper names its record "s"; the three characters with their quotes become an array, which
  // is valid JSON but no text. If the helper's name changed, find would return npos and replace
  // would throw.
  unnamed.replace(unnamed.find("\"s\""), 3, "[1]");
  const struct {
    std::string record;
    const char* fault;
  } cases[] = {
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "0,1,1"), "\"star\": cell 0 is the player's"},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,2,1"), "\"star\": cell 2 is the door"},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,9,1"), "\"star\": cell 9 outside"},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1"), "\"star\": cell 1 listed twice"},
      {unnamed, "\"name\""},
  };
  for (const auto& c : cases) {
    StageWorld s({c.record, c.record});
    s.run(1.0);
    EXPECT_TRUE(s.ready()) << c.fault;
    EXPECT_FALSE(s.world().find_with_tag("Player").empty()) << c.fault;
    // The lines are counted, not just looked for, so a repeated warning fails too. In the fourth
    // case cell 1 stands three times in "star" and still one line is expected.
    int lines = 0;
    for (const auto& l : s.host().log().lines()) {
      if (l.level == platform::LogLevel::Warning &&
          l.text.find("DBmap.json: stage 1: ") != std::string::npos &&
          l.text.find(c.fault) != std::string::npos &&
          l.text.find("the stage is played as it stands") != std::string::npos) {
        ++lines;
      }
    }
    EXPECT_EQ(lines, 1) << c.fault;
  }
}

// Pieces of "boxnums" are counted from 1 in the game's lines, as in the tool's.
TEST(CatalogueErrors, PiecesAreNumberedFromOne) {
  // The bad piece is at index 1 when counted from zero, which the line must report as piece 2.
  const std::string r = StageWorld::record(3, 1, 0, 2, 3, "1,x,3", "1,1,1");
  StageWorld s({r, r});
  s.run(1.0);
  EXPECT_TRUE(error_logged(s, "\"boxnums\": piece 2 is not an integer: \"x\""));
}

TEST(CatalogueErrors, DeepNestingAndHugeValuesAreRefusedWithoutEchoingThem) {
  // Deep enough that code calling itself once per level would be likely to run out of stack, so
  // the refusal has to come before any such walk.
  const std::string deep = nested_arrays(100000);
  // The first record passes the limit of 64 levels and is refused as a whole. The second has 30
  // levels in its field, stays under the limit and reaches the field's own check, which describes
  // the array by its length. The numbers 1e300 and -9.3e18 lie outside a signed 64-bit integer,
  // whose lowest value is about -9.22e18. The 5000 sevens may be quoted only in part.
  const struct {
    std::string record;
    const char* line;
  } cases[] = {
      {R"({"name":"1","mapsizex":)" + deep +
           R"(,"mapsizey":1,"start":0,"end":2,"movechance":3,"boxnums":"1,2,3","star":"1,1,1"})",
       "DBmap.json: nested deeper than 64 levels"},
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":)" +
           nested_arrays(30) + R"(,"boxnums":"1,2,3","star":"1,1,1"})",
       "\"movechance\": not an integer: an array of 1"},
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":1e300,"boxnums":"1,2,3","star":"1,1,1"})",
       "\"movechance\": not an integer: 1e300"},
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":-9.3e18,"boxnums":"1,2,3","star":"1,1,1"})",
       "\"movechance\": not an integer"},
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":")" +
           std::string(5000, '7') + R"(","boxnums":"1,2,3","star":"1,1,1"})",
       "\"movechance\": not an integer: \"777"},
  };
  for (const auto& c : cases) {
    StageWorld s({c.record, c.record});
    s.run(1.0);
    EXPECT_EQ(s.world().scene_name(), "ProtoType");
    EXPECT_TRUE(error_logged(s, c.line)) << c.line;
    for (const auto& l : s.host().log().lines()) {
      // This line carries the fetched catalogue text itself, so its length says nothing about how
      // faults are reported.
      if (l.text.rfind("Read Content : ", 0) == 0) continue;
      EXPECT_LT(l.text.size(), 300u) << "a line carries a whole value";
    }
  }
}

// The catalogue read by the stage tool meets the same limit.
TEST(CatalogueErrors, TheToolsReaderRefusesDeepNestingToo) {
  const auto read = numbox::rules::read_catalogue_text(
      R"({"map":[{},{"mapsizex":)" + nested_arrays(100000) + "}]}", "DBmap.json");
  EXPECT_EQ(read.error.rfind("DBmap.json: nested deeper than 64 levels", 0), 0u) << read.error;
  // The 100 braces would pass the limit of 64 if the depth were counted without regard to quotes.
  EXPECT_TRUE(numbox::rules::read_catalogue_text(
                  R"({"map":[{"name":"[[[[","star":")" + std::string(100, '{') + "\"}]}", "x")
                  .error.empty())
      << "brackets inside strings do not nest";
}

// The settings text as shipped, with one value replaced.
std::string shipped_settings() {
  // If the file cannot be opened this returns an empty string, and the parse in the calling tests
  // then throws.
  std::ifstream in(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json");
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(SettingsFile, AValueOfTheWrongKindOrOutOfRangeKeepsItsOwnDefault) {
  const numbox::GameSettings defaults;
  // The checks hold defaults by reference, so it must outlive the table. Several values sit just
  // where a conversion would go wrong: 18446744073709551615 is the largest unsigned 64-bit number
  // and would turn into -1 as a signed one, 1e308 fits a double but not a float, and the G in the
  // colour is no hexadecimal digit.
  const struct {
    const char* section;
    const char* key;
    nlohmann::json value;
    std::function<bool(const numbox::GameSettings&)> at_default;
  } cases[] = {
      {"stage", "TotalStageNum", -3,
       [&](auto& s) { return s.TotalStageNum == defaults.TotalStageNum; }},
      {"stage", "TotalStageNum", 1.5,
       [&](auto& s) { return s.TotalStageNum == defaults.TotalStageNum; }},
      {"stage", "TotalStageNum", 18446744073709551615ull,
       [&](auto& s) { return s.TotalStageNum == defaults.TotalStageNum; }},
      {"stage", "SetupDelay", 200, [&](auto& s) { return s.SetupDelay == defaults.SetupDelay; }},
      {"stage", "PMS", 1e308, [&](auto& s) { return s.PMS == defaults.PMS; }},
      {"stage", "PMS", 0, [&](auto& s) { return s.PMS == defaults.PMS; }},
      {"stage", "PMS", "fast", [&](auto& s) { return s.PMS == defaults.PMS; }},
      {"stage", "CameraTilt", -90, [&](auto& s) { return s.CameraTilt == defaults.CameraTilt; }},
      {"stage", "BoxVolume", 7, [&](auto& s) { return s.BoxVolume == defaults.BoxVolume; }},
      {"result_window", "Star3ViewTime", 1e9,
       [&](auto& s) { return s.Star3ViewTime == defaults.Star3ViewTime; }},
      {"side_menu", "DisTime", -1, [&](auto& s) { return s.DisTime == defaults.DisTime; }},
      {"palette", "TextColorPlayer", "3D3D3G",
       [&](auto& s) { return s.palette.TextColorPlayer == defaults.palette.TextColorPlayer; }},
      {"palette", "ColorDoor", 7,
       [&](auto& s) { return s.palette.ColorDoor == defaults.palette.ColorDoor; }},
  };
  for (const auto& c : cases) {
    // Parsed afresh for each case, so the fault of one does not carry over to the next.
    nlohmann::json doc = nlohmann::json::parse(shipped_settings());
    doc[c.section][c.key] = c.value;
    // The text has 19 characters before the case's index is added. Cases 0 to 9 give 20, and cases
    // 10 to 12 give 21, of which the last 20 are kept. The key therefore has a valid length and
    // differs from case to case.
    const std::string secret = "AnotherKeyOf20Chars" + std::to_string(&c - cases);
    doc["protected_store"]["privateKey"] = secret.substr(secret.size() - 20);
    doc["stage"]["m_fDuration"] = 0.5;  // a good value beside the bad one is still taken
    headless::CapturedLog log;
    numbox::GameSettings settings;
    EXPECT_FALSE(numbox::read_settings(doc.dump(), settings, log)) << c.key;
    const std::string key = std::string("\"") + c.section + "\".\"" + c.key + "\"";
    // One line in all: the shipped values around the bad one must pass without remark, or this
    // count fails.
    ASSERT_EQ(log.lines().size(), 1u) << key;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the file, section and key.
    EXPECT_EQ(log.lines()[0].text.rfind("settings.json: " + key + ": ", 0), 0u)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("default"), std::string::npos) << log.lines()[0].text;
    EXPECT_TRUE(c.at_default(settings)) << key;
    EXPECT_EQ(settings.m_fDuration, 0.5f) << key;
    EXPECT_EQ(settings.privateKey, secret.substr(secret.size() - 20))
        << key << ": the secrets went with it";
  }
}

TEST(SettingsFile, MissingOrBadSecretsAreALoudErrorAndNeverEchoed) {
  // Each change damages the shipped text in one way. Erasing index 0 leaves four of the five keys,
  // and the case called deep puts an empty array where a key's text belongs.
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* field;
  } cases[] = {
      {"no section", [](nlohmann::json& d) { d.erase("protected_store"); }, "\"protected_store\""},
      {"not an object", [](nlohmann::json& d) { d["protected_store"] = 5; }, "\"protected_store\""},
      {"short key", [](nlohmann::json& d) { d["protected_store"]["privateKey"] = "SHORTSECRET"; },
       "\"privateKey\""},
      {"four keys", [](nlohmann::json& d) { d["protected_store"]["keys"].erase(0); }, "\"keys\""},
      {"deep", [](nlohmann::json& d) { d["protected_store"]["keys"][0] = nlohmann::json::array(); },
       "\"keys\""},
  };
  for (const auto& c : cases) {
    nlohmann::json doc = nlohmann::json::parse(shipped_settings());
    c.change(doc);
    headless::CapturedLog log;
    numbox::GameSettings settings;
    // The read reports failure, yet the log must also say what is lost to the player: the game
    // cannot save.
    EXPECT_FALSE(numbox::read_settings(doc.dump(), settings, log)) << c.name;
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, c.field)) << c.name;
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "cannot save")) << c.name;
    // This bites in the short key case, the one that puts the text into the document; the refusal
    // must name the field without quoting its value.
    for (const auto& l : log.lines()) EXPECT_EQ(l.text.find("SHORTSECRET"), std::string::npos);
  }
  // The section deeply nested is refused whole, as any such text is.
  headless::CapturedLog log;
  // A fresh log and fresh settings, so nothing from the cases above can satisfy the checks that
  // follow.
  numbox::GameSettings settings;
  EXPECT_FALSE(numbox::read_settings(
      R"({"protected_store":{"keys":)" + nested_arrays(100000) + "}}", settings, log));
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "settings.json: nested deeper than 64"));
}

}  // namespace

namespace {

// The fetched text is logged whole up to 64 KiB; past it the line is cut (never inside a
// character) and says how long the text was, and the catalogue still plays.
TEST(CatalogueErrors, AnOversizedCatalogueIsNotEchoedWhole) {
  // A record's name of Korean letters (three bytes each) runs across the cut.
  std::string name;
  while (name.size() < 70000) name += "가";
  // The loop stops at 70002 bytes, the first multiple of three not below 70000. The cut at 64 KiB,
  // which is 65536, therefore falls within the name.
  const std::string zero = R"({"name":")" + name + R"("})";
  // The long record comes first and has no board fields at all; stage 1 is the second entry, so it
  // can still be built.
  StageWorld s({zero, StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1")});
  s.run(0.5);
  EXPECT_TRUE(s.ready());
  int cut = 0;
  for (const auto& l : s.host().log().lines()) {
    if (l.text.rfind("Read Content : {\"map\"", 0) != 0) continue;
    // The 64 bytes above the limit leave room for the words before the text and the note about the
    // cut.
    EXPECT_LT(l.text.size(), 64u * 1024 + 64);
    const std::size_t tail = l.text.find("… (cut; ");
    ASSERT_NE(tail, std::string::npos);
    // The three bytes before the note must form one whole letter; a cut inside a character would
    // leave only part of it there.
    EXPECT_EQ(l.text.substr(tail - 3, 3), "가");
    ++cut;
  }
  // Without this the test would pass when no line matched the prefix, as the loop would have
  // checked nothing.
  EXPECT_GE(cut, 1);
}

}  // namespace
