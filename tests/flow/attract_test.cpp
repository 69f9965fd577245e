// The attract mode plays shipped stages through swipes of its own, one after another, leaves the
// player's store as it found it, and gives way to the title at a tap.
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "scenes/auto_move.h"
#include "tests/flow/flow_world.h"

namespace flow_tests {
namespace {

testing_support::TestWorldOptions attract() {
  testing_support::TestWorldOptions o;
  o.first_scene = "AutoMove";
  return o;
}

TEST(AttractMode, ClearsThreeShippedStagesInARowAndWritesNothingOfThePlayers) {
  TestWorld w(attract());
  // Not a first run: the player's store has entries of its own.
  w.saved().set(numbox::keys::kOpenNum, 4);
  ASSERT_TRUE(run_until_scene(w, "AutoMove"));
  const std::vector<platform::PrefEntry> player = w.prefs().entries();

  int clears = 0;
  std::vector<int> stages;
  for (double t = 0; t < 120 && clears < 3; t += 1.0 / w.fps) {
    w.run(1.0 / w.fps);
    const numbox::GameManager* gm = numbox::GameManager::instance(w.world());
    if (gm != nullptr && gm->GameStep == numbox::rules::GameStep::Cleared &&
        (stages.empty() || stages.back() != gm->SetStageNum)) {
      stages.push_back(gm->SetStageNum);
      ++clears;
    }
    const auto result = gm == nullptr ? numbox::rules::GameStep::None : gm->GameStep.get();
    ASSERT_NE(result, numbox::rules::GameStep::OutOfMoves) << "out of moves";
    ASSERT_NE(result, numbox::rules::GameStep::Mismatch) << "a wrong number at the door";
  }
  ASSERT_EQ(clears, 3);
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(w.world().scene_name(), "AutoMove");

  // A tap anywhere: the title, and the player's store exactly as it was.
  w.run(0.3);
  // Looked at as the title comes in, before its own toggles note their settings.
  w.finger().begin({100, 100});
  w.run(1.0 / w.fps);
  ASSERT_EQ(w.world().scene_name(), "OpennigScene");
  EXPECT_EQ(w.world().platform().prefs, &w.prefs());
  const std::vector<platform::PrefEntry> after = w.prefs().entries();
  std::string said;
  for (const auto& e : after) said += e.key + " ";
  ASSERT_EQ(after.size(), player.size()) << said;
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, player[i].key);
    EXPECT_EQ(after[i].value, player[i].value) << after[i].key;
  }
}

// The demo's banner tells how to leave; it never lies across a window's panel, at a phone's
// shape or a desktop window's, and it is back on the next stage.
TEST(AttractMode, TheBannerKeepsClearOfTheWindows) {
  for (engine::Vec2 size : {engine::Vec2{360, 640}, engine::Vec2{540, 960}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    TestWorld w(attract());
    w.world().set_screen_size(size);
    ASSERT_TRUE(run_until_scene(w, "AutoMove"));
    int frames_with_window = 0, frames_with_banner = 0;
    bool next_stage = false;
    for (double t = 0; t < 60 && !next_stage; t += 1.0 / w.fps) {
      w.run(1.0 / w.fps);
      const numbox::GameManager* gm = numbox::GameManager::instance(w.world());
      if (gm == nullptr || !gm->setup_done()) continue;
      next_stage = gm->SetStageNum == 2 && gm->GameStep == numbox::rules::GameStep::None;
      const engine::GameObject* banner = w.world().find("DemoText");
      if (banner != nullptr) ++frames_with_banner;
      const engine::GameObject* panel =
          gm->WinObj != nullptr ? gm->WinObj->find_child("Panel") : nullptr;
      if (panel == nullptr || !panel->active_in_hierarchy()) continue;
      ++frames_with_window;
      if (banner == nullptr) continue;
      engine::Vec2 bmin, bmax, pmin, pmax;
      banner->get<engine::Label>()->world_rect(bmin, bmax);
      panel->get<engine::Sprite>()->world_rect(pmin, pmax);
      const bool apart =
          bmax.x <= pmin.x || pmax.x <= bmin.x || bmax.y <= pmin.y || pmax.y <= bmin.y;
      ASSERT_TRUE(apart) << "the banner over the window at " << t << " s";
    }
    EXPECT_TRUE(next_stage);
    EXPECT_GT(frames_with_window, 0) << "the first stage's clear window opened";
    EXPECT_NE(w.world().find("DemoText"), nullptr) << "the banner is back on the next stage";
    EXPECT_GT(frames_with_banner, 0);
  }
}

}  // namespace
}  // namespace flow_tests
