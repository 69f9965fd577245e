// The notice over the screen when a shipped data file is damaged: it names the file (as the log
// does), the game goes on with what it has, a tap hides it and only a line not seen before
// brings it back; the runner's report carries what it shows.
#include "ui/data_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/game_object.h"
#include "tests/scenarios/play.h"

namespace {

using namespace around;

std::vector<std::string> notice(TestWorld& w) {
  return numbox::data_notice_lines(w.world());
}

bool control(TestWorld& w, const char* name) {
  const auto names = numbox::visible_controls(w.world());
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string shipped_settings_with(const char* section, const char* key, double value) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/settings.json");
  nlohmann::json s = nlohmann::json::parse(in);
  s[section][key] = value;
  return s.dump();
}

TEST(DataNotice, ADamagedFileIsNamedOnScreenAndTheGameGoesOn) {
  const std::string bad_record =
      R"({"map":[{},{"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"movechance":3,)"
      R"("boxnums":"1,,3","star":"0,1,2"}]})";
  struct Case {
    const char* file;
    std::string text;
    const char* shown;  // how the notice's line for the file begins
    bool plays;         // the stage is still built and played
    const char* head;   // in the language of the texts the game found
  };
  const char* const english = "Some game data is damaged";
  const Case cases[] = {
      {"DBmap.json", R"({"map": [)", "DBmap.json: ", false, english},
      {"DBmap.json", bad_record, "DBmap.json: stage 1: \"boxnums\"", false, english},
      {"settings.json", shipped_settings_with("stage", "SetupDelay", 200),
       "settings.json: \"stage\".\"SetupDelay\"", true, english},
      {"localizedText_Quenby_en.json", "not a table",
       "localizedText_Quenby_en.json: is not a table", true, "게임 데이터 일부가 손상되었어요"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ScratchDir dir;
    testing_support::TestWorldOptions o = known_stages(dir);
    std::ofstream(dir.file(c.file)) << c.text;
    TestWorld w(o);
    ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "ProtoType"; }));
    w.run(1.0);
    const std::vector<std::string> lines = notice(w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.head);
    EXPECT_EQ(lines[1].rfind(c.shown, 0), 0u) << lines[1];
    EXPECT_TRUE(control(w, "DataNoticeBtn"));
    EXPECT_TRUE(w.logged(c.file));
    if (c.plays) {
      ASSERT_TRUE(stage_ready(w));
      EXPECT_TRUE(control(w, "TutoCloseBtn"));
    }
  }
}

// With neither text file the notice still has words: English ones, naming both files.
TEST(DataNotice, WithoutTextsItSpeaksEnglish) {
  ScratchDir dir;
  testing_support::TestWorldOptions o = known_stages(dir);
  o.language = "ko";
  for (const char* texts : {"localizedText_Quenby_kor.json", "localizedText_Quenby_en.json"}) {
    std::ofstream(dir.file(texts)) << "[]";
  }
  TestWorld w(o);
  ASSERT_TRUE(stage_ready(w));
  const std::vector<std::string> lines = notice(w);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Some game data is damaged");
  EXPECT_EQ(lines[1].rfind("localizedText_Quenby_kor.json: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("localizedText_Quenby_en.json: ", 0), 0u) << lines[2];
}

TEST(DataNotice, ATapHidesItAndOnlyALineNotSeenBeforeBringsItBack) {
  TestWorld w;
  ASSERT_TRUE(stage_ready(w));
  EXPECT_TRUE(notice(w).empty());
  EXPECT_FALSE(control(w, "DataNoticeBtn"));

  const std::string line = "DBmap.json: stage 7: \"boxnums\": missing; the board is not built";
  w.world().log().error(line);
  w.run(0.1);
  ASSERT_EQ(notice(w).size(), 2u);
  EXPECT_EQ(notice(w)[1], line);
  tap(w, "DataNoticeBtn");
  w.run(0.1);
  EXPECT_TRUE(notice(w).empty());
  EXPECT_FALSE(control(w, "DataNoticeBtn"));

  // The same line again, a plain line and an error naming no data file leave it hidden.
  w.world().log().error(line);
  w.world().log().plain("Read Content : DBmap.json");
  w.world().log().error("no scene named \"Elsewhere\"");
  w.run(0.1);
  EXPECT_TRUE(notice(w).empty());

  // A second file joins the first; the first keeps its latest line.
  w.world().log().warning("settings.json: \"flow\".\"fakeTiming\": not a number");
  w.run(0.1);
  const std::vector<std::string> both = notice(w);
  ASSERT_EQ(both.size(), 3u);
  EXPECT_EQ(both[1], line);
  EXPECT_EQ(both[2], "settings.json: \"flow\".\"fakeTiming\": not a number");
  // It outlives a change of scene.
  w.world().load_scene("OpennigScene");
  w.run(0.5);
  EXPECT_EQ(notice(w).size(), 3u);
}

TEST(DataNotice, LinesAreBrokenAtSpacesAndNeverInsideACharacter) {
  struct Case {
    const char* text;
    std::size_t width, lines;
    const char* wrapped;
  };
  for (const Case& c : {
           Case{"stage 3: missing", 40, 2, "stage 3: missing"},
           Case{"stage 3: \"boxnums\": missing", 12, 2, "stage 3:\n\"boxnums\":…"},
           Case{"abcdefghij", 4, 2, "abcd\nefgh…"},
           Case{"가나다", 4, 1, "가…"},  // three bytes a character
       }) {
    EXPECT_EQ(numbox::wrapped(c.text, c.width, c.lines), c.wrapped) << c.text;
  }
  EXPECT_EQ(numbox::data_file_named("Behaviour start stopped on \"MapManager\": DBmap.json: x"),
            "DBmap.json");
  EXPECT_EQ(numbox::data_file_named("a.json.bak is here"), "a.json");
  EXPECT_EQ(numbox::data_file_named("no file here"), "");
}

class DataNoticeRunner : public RunnerRuns {};

TEST_F(DataNoticeRunner, TheReportCarriesTheNoticeOfADamagedCatalogue) {
  std::ofstream(dir_.file("DBmap.json")) << "{\"map\": [";
  const nlohmann::json r = run_with("--scene OpennigScene", "wait:1");
  ASSERT_TRUE(r.is_object());
  ASSERT_EQ(r["notice"].size(), 2u) << r["notice"];
  EXPECT_EQ(r["notice"][1].get<std::string>().rfind("DBmap.json: ", 0), 0u);
  const auto& controls = r["controls"];
  EXPECT_NE(std::find(controls.begin(), controls.end(), "DataNoticeBtn"), controls.end());
}

}  // namespace
