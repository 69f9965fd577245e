// The title's row of service controls: the same entries as the side menu (rate only with a
// store), each opening what it opens from the side menu, and the ranking opened through the
// runner from the title the player reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/game_object.h"
#include "tests/scenarios/play.h"
#include "ui/service_screens.h"

namespace {

using namespace around;

// Tests the title screen in two ways: inside a test world, where screens, shares and opened links
// can be inspected directly, and through the headless runner, where the JSON report is the source.
// This helper waits for both the scene name and the ranking button, so the tests do not look for
// controls before the row exists. The in-world test closes each screen before tapping the next
// entry.
bool title_ready(TestWorld& w) {
  return run_until(w, [&] {
    return w.world().scene_name() == "OpennigScene" && w.world().find("RankingBtn") != nullptr;
  });
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(TitleServices, TheRowCarriesTheSideMenusEntriesAndEachOpensWhatItOpensThere) {
  // Both builds go through the same steps, and the store flag decides whether RateBtn is expected
  // and tapped.
  for (bool store : {false, true}) {
    SCOPED_TRACE(store ? "a build with a store" : "no store");
    testing_support::TestWorldOptions o;
    o.first_scene = "OpennigScene";
    o.services = headless::ServicesMode::Local;
    TestWorld w(o);
    // Set before any frame is run here, so the title is built with the flag already in place.
    w.sharing().set_app_store(store);
    ASSERT_TRUE(title_ready(w));
    w.run(1.0);
    const std::vector<std::string> controls = numbox::visible_controls(w.world());
    for (const char* name : {"RankingBtn", "AchievementsBtn", "ShareBtn"}) {
      EXPECT_TRUE(has(controls, name)) << name;
    }
    EXPECT_EQ(has(controls, "RateBtn"), store);

    tap(w, "RankingBtn");
    w.run(0.5);
    ASSERT_NE(w.world().find(numbox::kRankingScreen), nullptr);
    // The ranking has to be gone before the achievements entry is tapped, and the two screens
    // share the name of their close button.
    tap(w, "ScreenCloseBtn");
    w.run(0.5);
    EXPECT_EQ(w.world().find(numbox::kRankingScreen), nullptr);
    tap(w, "AchievementsBtn");
    w.run(0.5);
    ASSERT_NE(w.world().find(numbox::kAchievementScreen), nullptr);
    tap(w, "ScreenCloseBtn");
    w.run(0.5);

    tap(w, "ShareBtn");
    w.run(0.2);
    // The world is new for each build, so exactly one share is expected in both passes.
    EXPECT_EQ(w.sharing().sent().size(), 1u);
    if (store) {
      tap(w, "RateBtn");
      w.run(0.2);
      EXPECT_EQ(w.device().opened_urls().size(), 1u);
    }
    // None of the entries may lead away from the title.
    EXPECT_EQ(w.world().scene_name(), "OpennigScene");
  }
}

class TitleRunner : public RunnerRuns {};

TEST_F(TitleRunner, TheRankingOpensFromTheTitleThePlayerReaches) {
  // The player's way: the opening skipped, the loading screen, then the title.
  const std::string to_title = "tap:Opening wait:4";
  nlohmann::json r = run_with("--services local --scene Opening", to_title);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "OpennigScene");
  // Takes the place of the helper above within this test, because the controls arrive as a JSON
  // array and not as a vector of strings.
  const auto has = [](const nlohmann::json& report, const char* name) {
    const auto& c = report["controls"];
    return std::find(c.begin(), c.end(), name) != c.end();
  };
  for (const char* name : {"RankingBtn", "AchievementsBtn", "ShareBtn"}) {
    EXPECT_TRUE(has(r, name)) << name;
  }
  EXPECT_FALSE(has(r, "RateBtn"));

  // A second run repeats the whole way to the title, since each run starts the program anew.
  r = run_with("--services local --scene Opening", to_title + " tap:RankingBtn wait:0.5");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "OpennigScene");
  // The close button serves as the sign that the ranking screen is open over the title.
  EXPECT_TRUE(has(r, "ScreenCloseBtn"));
  EXPECT_EQ(r["services"]["signedIn"], true);
  EXPECT_EQ(r["services"]["scores"]["placeholder_lb_stg"], 1);
}

}  // namespace
