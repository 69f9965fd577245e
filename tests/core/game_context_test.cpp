// One game context per world: two stages played side by side each have their own controller,
// catalogue, settings, store and scene memory, and a step or a save in one leaves the other as it
// was.
#include "context/game_context.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/read_json.h"
#include "core/swipe_simple_cst.h"
#include "save/encrypted_player_prefs.h"
#include "scenes/scene_controller.h"
#include "tests/support/stage_world.h"
#include "ui/localization_manager.h"
#include "ui/menu_set_controller.h"

namespace {

using testing_support::StageWorld;
namespace keys = numbox::keys;

TEST(GameContext, TwoWorldsSideBySideShareNothing) {
  const std::string narrow = StageWorld::record(3, 1, 0, 2, 3, "1,1,2", "1,1,1");
  const std::string wide = StageWorld::record(5, 1, 0, 4, 6, "1,1,1,1,4", "1,2,3");
  StageWorld a({narrow, narrow});
  StageWorld b({wide, wide});
  ASSERT_TRUE(a.ready());
  ASSERT_TRUE(b.ready());
  EXPECT_EQ(numbox::GameManager::instance(a.world()), &a.gm());
  EXPECT_EQ(numbox::GameManager::instance(b.world()), &b.gm());
  EXPECT_NE(numbox::ReadJson::INSTANCE(a.world()), numbox::ReadJson::INSTANCE(b.world()));
  EXPECT_NE(numbox::LocalizationManager::instance(a.world()),
            numbox::LocalizationManager::instance(b.world()));
  EXPECT_NE(numbox::MenuSetController::instance(a.world()),
            numbox::MenuSetController::instance(b.world()));
  EXPECT_NE(&numbox::settings(a.world()), &numbox::settings(b.world()));
  EXPECT_NE(&numbox::protected_prefs(a.world()), &numbox::protected_prefs(b.world()));
  EXPECT_EQ(a.mover().LimitMaxX, 2);
  EXPECT_EQ(b.mover().LimitMaxX, 4);

  a.step(StageWorld::Dir::Right);
  EXPECT_EQ(a.gm().currentMoveCount, 1);
  EXPECT_EQ(a.gm().PlayerNumber, 2);
  EXPECT_EQ(b.gm().currentMoveCount, 0);
  EXPECT_EQ(b.gm().PlayerNumber, 1);

  a.saved().set(keys::kBestStage, 4);
  EXPECT_EQ(a.saved().get(keys::kBestStage), 4);
  EXPECT_FALSE(b.saved().has(keys::kBestStage));

  numbox::SceneController::previousScene(a.world()) = "Somewhere";
  EXPECT_TRUE(numbox::SceneController::previousScene(b.world()).empty());

  // A world's end takes its context along; the other plays on.
  { StageWorld gone({narrow, narrow}); }
  b.step(StageWorld::Dir::Right);
  EXPECT_EQ(b.gm().currentMoveCount, 1);
  EXPECT_EQ(b.gm().PlayerNumber, 2);
  EXPECT_EQ(b.saved().get(keys::kCurStage), 1);
}

}  // namespace
