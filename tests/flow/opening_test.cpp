// A fresh install from the first scene: the opening's two texts on the Korean or English timing,
// the loading screen's two-second minimum, the title, and play from it.
#include <functional>

#include "app/state_report.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "scenes/scene_controller.h"
#include "tests/flow/flow_world.h"

namespace flow_tests {
namespace {

// Looks for an exact name among the controls now visible, so a control that exists but is hidden
// gives false.
bool has_control(TestWorld& w, const std::string& name) {
  const auto names = numbox::visible_controls(w.world());
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Opening, FreshInstallRunsOpeningLoadingAndTitleOnTheLanguagesTimings) {
  const struct {
    const char* language;
    double second_text, loading;
  } cases[] = {{"ko", 3.4, 6.0},
               {"kor", 3.4, 6.0},
               {"en", 5.0, 9.0},
               // Konkani: the English timing, as its texts are English.
               {"kok", 5.0, 9.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TestWorld w(real_flow(c.language));
    ASSERT_TRUE(run_until_scene(w, "Opening"));
    const double t0 = now(w);
    engine::GameObject* t2 = w.world().find_any("Text2");
    ASSERT_NE(t2, nullptr);

    w.run(c.second_text - 0.05);
    EXPECT_FALSE(t2->active_self()) << "not before its time";
    w.run(0.1);
    EXPECT_TRUE(t2->active_self());

    w.run(c.loading - (now(w) - t0) - 0.05);
    EXPECT_EQ(w.world().scene_name(), "Opening");
    EXPECT_FALSE(w.saved().has(numbox::keys::kNextSecneName));
    w.run(0.1);
    EXPECT_EQ(w.saved().get(numbox::keys::kNextSecneName), "OpennigScene") << "in the plain store";
    EXPECT_EQ(numbox::SceneController::previousScene(w.world()), "Opening");
    EXPECT_EQ(numbox::Constants::LOADING_SCENE_WAIT_TIME(w.world()), 1.0f);
    ASSERT_TRUE(run_until_scene(w, "LoadingScene", 1.0));
    const double loading_began = now(w);

    ASSERT_TRUE(run_until_scene(w, "OpennigScene", 5.0));
    EXPECT_GE(now(w) - loading_began, 2.0 - 1e-6) << "the loading screen's minimum";
    w.run(0.3);
    for (const char* control : {"PlayBtn", "ShopBtn", "SoundOnBtn", "VibrateOnBtn"}) {
      EXPECT_TRUE(has_control(w, control)) << control;
    }

    tap(w, "PlayBtn");
    ASSERT_TRUE(run_until_scene(w, "ProtoType", 1.0));
    w.run(0.5);
    const numbox::GameManager* gm = numbox::GameManager::instance(w.world());
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->setup_done());
    EXPECT_EQ(gm->currentStage, 1);
    EXPECT_NE(w.world().find("TutoCloseBtn"), nullptr) << "a fresh install meets the tutorial";
  }
}

TEST(Opening, ATapOnceTheTextsAreReadySkipsToTheLoadingScene) {
  TestWorld w(real_flow("en"));
  ASSERT_TRUE(run_until_scene(w, "Opening"));
  const double t0 = now(w);
  // Far ahead of the English timings of 5 and 9 s, so a change of scene now can only come from the
  // tap.
  w.run(0.5);
  tap(w, "Opening");
  EXPECT_EQ(w.saved().get(numbox::keys::kNextSecneName), "OpennigScene");
  ASSERT_TRUE(run_until_scene(w, "LoadingScene", 1.0));
  EXPECT_LT(now(w) - t0, 2.0);
  ASSERT_TRUE(run_until_scene(w, "OpennigScene", 3.0));
  // The opening's own timer went with its scene: nothing asks for the loading screen again.
  w.run(10);
  EXPECT_EQ(w.world().scene_name(), "OpennigScene");
}

TEST(Opening, AStoredEventLeadsTheOpeningToTheAttractMode) {
  const struct {
    // With 0 the opening leads to the title scene, with 1 to "AutoMove". The stored next name
    // shows the choice without waiting for the load.
    int event;
    const char* next;
  } cases[] = {{0, "OpennigScene"}, {1, "AutoMove"}};
  for (const auto& c : cases) {
    TestWorld w(real_flow("en"));
    // An earlier run left its counter and the event switch.
    w.saved().set(numbox::keys::kOpenNum, 3);
    w.saved().set(numbox::keys::kEventView, c.event);
    ASSERT_TRUE(run_until_scene(w, "Opening"));
    w.run(0.2);
    tap(w, "Opening");
    EXPECT_EQ(w.saved().get(numbox::keys::kNextSecneName), c.next) << c.event;
  }
}

// The opening belongs to the app's start: Home on the stage, the shop's home button and its back
// key all lead through the first scene to the title, the opening never seen again.
TEST(Opening, HomeFromTheStageOrTheShopLeadsToTheTitleNotTheOpening) {
  const struct {
    const char* name;
    bool through_shop;
    std::function<void(TestWorld&)> leave;
  } cases[] = {
      {"the stage's Home", false,
       [](TestWorld& w) { numbox::GameManager::instance(w.world())->goMain_manu(); }},
      {"the shop's home button", true, [](TestWorld& w) { tap(w, "HomeBtn"); }},
      {"the shop's back key", true, [](TestWorld& w) { w.input().back(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w(real_flow("en"));
    ASSERT_TRUE(run_until_scene(w, "Opening"));
    tap(w, "Opening");
    ASSERT_TRUE(run_until_scene(w, "OpennigScene", 5.0));
    w.run(0.3);
    tap(w, "PlayBtn");
    ASSERT_TRUE(run_until_scene(w, "ProtoType", 1.0));
    w.run(0.5);
    if (c.through_shop) {
      numbox::GameManager::instance(w.world())->GoShopScene();
      ASSERT_TRUE(run_until_scene(w, "ShopScene", 1.0));
      w.run(0.5);
    }
    c.leave(w);
    w.run(0.05);
    EXPECT_EQ(w.world().scene_name(), "Start");
    bool opening_seen = false;
    for (double t = 0; t < 3 && w.world().scene_name() != "OpennigScene"; t += 1.0 / w.fps) {
      opening_seen |= w.world().scene_name() == "Opening";
      w.run(1.0 / w.fps, w.fps);
    }
    EXPECT_FALSE(opening_seen);
    EXPECT_EQ(w.world().scene_name(), "OpennigScene") << "within 3 s";
    EXPECT_EQ(w.saved().get(numbox::keys::kOpenNum), 2) << "the first scene's start ran again";
    w.run(0.3);
    EXPECT_TRUE(has_control(w, "PlayBtn"));
  }
}

}  // namespace
}  // namespace flow_tests
