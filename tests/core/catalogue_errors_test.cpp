// A catalogue or settings file that cannot be read stops only what asked, with a line that says
// which file, stage and field, and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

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
  const Case cases[] = {
      {R"({"name":"1","mapsizex":3,"mapsizey":1,"start":0,"end":2,"boxnums":"1,2,3","star":"1,1,1"})",
       "DBmap.json: stage 1: \"movechance\""},
      {StageWorld::record(3, 1, 0, 2, 3, "1,x,3", "1,1,1"), "DBmap.json: stage 1: \"boxnums\""},
      {StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1,1"), "DBmap.json: stage 1: \"star\""},
      {R"({"name":"1","mapsizex":"three","mapsizey":1,"start":0,"end":2,"movechance":3,"boxnums":"1,2,3","star":"1,1,1"})",
       "DBmap.json: stage 1: \"mapsizex\""},
  };
  for (const Case& c : cases) {
    StageWorld s({c.record, c.record});
    s.run(1.0);  // the game goes on running
    EXPECT_TRUE(error_logged(s, c.line)) << c.line;
    EXPECT_EQ(s.world().scene_name(), "ProtoType");
  }
}

TEST(CatalogueErrors, AMissingOrDamagedCatalogueIsSaidOnceAndTheGameGoesOn) {
  for (const char* text : {"", "{\"map\": [ {\"name\""}) {
    ScratchDir dir;
    std::filesystem::copy_file(std::filesystem::path(NUMBOX_DATA_DIR) / "settings.json",
                               dir.file("settings.json"));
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
  const std::string text = R"({"stage":{"PMS":"fast"},"protected_store":{"privateKey":")" + secret +
                           R"(","keys":["aaaaaaaa","bbbbbbbb","cccccccc","dddddddd","eeeeeeee"]}})";
  const float before = numbox::settings().PMS;
  EXPECT_FALSE(numbox::load_settings(text, log));
  EXPECT_EQ(numbox::settings().PMS, before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("settings.json"), std::string::npos);
  EXPECT_NE(log.lines()[0].text.find("\"PMS\""), std::string::npos);
  for (const auto& l : log.lines()) EXPECT_EQ(l.text.find(secret), std::string::npos);
}

TEST(SettingsFile, TheRunNeverLogsTheSecrets) {
  StageWorld s({StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1"),
                StageWorld::record(3, 1, 0, 2, 3, "1,2,3", "1,1,1")});
  ASSERT_TRUE(s.ready());
  const std::string key = numbox::settings().privateKey;
  ASSERT_FALSE(key.empty());
  for (const auto& l : s.host().log().lines()) {
    EXPECT_EQ(l.text.find(key), std::string::npos) << l.text;
    for (const std::string& k : numbox::settings().keys)
      EXPECT_EQ(l.text.find(k), std::string::npos) << l.text;
  }
}

}  // namespace
