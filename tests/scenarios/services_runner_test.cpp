// The services through the headless runner: the stage skip with and without a video, and the
// game's own achievements kept across runs on one save.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "play.h"

namespace {

class ServicesRunner : public around::RunnerRuns {
 protected:
  nlohmann::json run(const std::string& options, const std::string& steps) {
    return run_with(options, steps);
  }

  // Five stages, each cleared by four steps right.
  void line_catalogue() {
    std::string map = R"({"map":[)";
    // Writes six records, 0 to 5, for a TotalStageNum of 5. The first gets no comma before it,
    // which keeps the array valid JSON. On a strip of five cells from 0 to 4, four steps right
    // reach the end and leave 2 of the 6 moves.
    for (int i = 0; i <= 5; ++i) {
      map += std::string(i ? "," : "") +
             R"({"name":"s","mapsizex":5,"mapsizey":1,"start":0,"end":4,"movechance":6,)"
             R"("boxnums":"1,1,1,1,4","star":"1,2,3"})";
    }
    std::ofstream(dir_.file("DBmap.json")) << map << "]}";
    std::ifstream in(dir_.file("settings.json"));
    nlohmann::json settings = nlohmann::json::parse(in);
    // The settings are parsed in full before the same file is opened for writing, since opening it
    // empties it. The temporary stream closes at the end of its statement, so the next run finds
    // the complete file.
    in.close();
    settings["stage"]["TotalStageNum"] = 5;
    std::ofstream(dir_.file("settings.json")) << settings.dump();
  }
};

TEST_F(ServicesRunner, TheSkipOnAFailedStageAdvancesWithoutAVideoButNotPastASkippedOne) {
  const std::string fail = std::string("tap:TutoCloseBtn ") + around::kMismatchStage1 + " wait:3";
  struct Case {
    const char* ads;
    int stage;
    nlohmann::json shown;
  };
  // With no video available the skip goes through at once and no ad is listed. A skipped video is
  // listed but leaves the stage at 1, and a finished one moves on to 2.
  for (const Case& c : {Case{"none", 2, nlohmann::json::array()},
                        Case{"skipped", 1,
                             nlohmann::json::parse(
                                 R"([{"placement":"rewardedVideo",
                                                    "result":"skipped"}])")},
                        Case{"finished", 2,
                             nlohmann::json::parse(
                                 R"([{"placement":"rewardedVideo",
                                                     "result":"finished"}])")}}) {
    SCOPED_TRACE(c.ads);
    // Each case must start on stage 1 with the tutorial up. A save kept from the case before could
    // begin on stage 2, and the steps would not fit.
    std::filesystem::remove(dir_.file("save.db"));
    const nlohmann::json r = run(std::string("--ads ") + c.ads, fail + " tap:SkipVideoBtn wait:3");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["currentStage"], c.stage);
    EXPECT_EQ(r["ads"], c.shown);
  }
}

TEST_F(ServicesRunner, LocalAchievementsOfThreeClearsSurviveARestart) {
  line_catalogue();
  nlohmann::json r = run("--services local", "tap:TutoCloseBtn R R R R wait:3");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["GameStep"], 1);
  EXPECT_EQ(r["services"]["signedIn"], true);
  // These runs leave out the tutorial tap, because the first run closed it on the same save.
  for (const char* stage : {"3", "5"}) {
    r = run(std::string("--services local --stage ") + stage, "R R R R wait:3");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["GameStep"], 1) << stage;
  }
  // Plays nothing, so the achievements in this report can only come from the earlier runs on
  // stages 1, 3 and 5.
  r = run("--services local", "wait:1");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(
      r["services"]["achievements"],
      nlohmann::json::parse(R"(["placeholder_ach001","placeholder_ach003","placeholder_ach005"])"));
}

TEST_F(ServicesRunner, TheReportRecordsTheRankingAndTheShare) {
  // Closing the tutorial folds the menu, so it is opened again, with time to unfold, before its
  // buttons are tapped.
  nlohmann::json r = run("--services accept",
                         "tap:TutoCloseBtn tap:MenuBtn wait:0.5 tap:MenuRankingBtn wait:0.2 "
                         "tap:MenuShareBtn wait:0.2");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["services"]["signedIn"], true);
  // No stage has been cleared yet, so the two scores are 1 and 0.
  EXPECT_EQ(r["services"]["scores"]["placeholder_lb_stg"], 1);
  EXPECT_EQ(r["services"]["scores"]["placeholder_lb_pfc"], 0);
  ASSERT_EQ(r["services"]["shared"].size(), 1u);
  EXPECT_EQ(r["services"]["shared"][0]["subject"], "Amazing Game");
  EXPECT_EQ(r["services"]["opened"], nlohmann::json::array());

  r = run("--services refuse", "tap:MenuBtn wait:0.5 tap:MenuRankingBtn wait:0.2");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["services"]["signedIn"], false);
  // Without a sign-in no score is recorded, and the report holds an empty object.
  EXPECT_EQ(r["services"]["scores"], nlohmann::json::object());
}

TEST_F(ServicesRunner, AWrongServiceOptionIsRefused) {
  for (const char* bad : {"--ads maybe", "--services google", "--ads"}) {
    const std::string cmd = exe_ + " --headless " + bad + " >/dev/null 2>&1";
    // std::system returns a wait status, not the exit code, so the normal exit is confirmed before
    // the code is compared with 2. The last case gives an option without its value.
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << bad;
  }
}

}  // namespace
