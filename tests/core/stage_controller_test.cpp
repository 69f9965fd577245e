// The stage controller: the counter, the end of the allowance, the skip control, the tutorial,
// and leaving a stage with progress saved.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "save/saved_state.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;
using testing_support::StageWorldOptions;
namespace keys = numbox::keys;

// A 3 x 1 corridor of zeros with 2 steps allowed: the door at the far end is never the answer.
std::vector<std::string> corridor(int stages = 2) {
  // Each record is a board 4 wide and 2 high: the player starts on cell 0 with number 1, the door
  // on cell 7 wants 9, and the other boxes are 0. Walking never changes the number, so no stage
  // here can be cleared by steps.
  std::vector<std::string> r;
  // The loop includes `stages` itself, so the list holds one record more than there are stages:
  // corridor(3) returns four records and the game counts three stages.
  for (int i = 0; i <= stages; ++i)
    r.push_back(StageWorld::record(4, 2, 0, 7, 2, "1,0,0,0,0,0,0,9", "1,2,3"));
  return r;
}

// The last allowed step ends off the door and nothing can change the outcome: the stage fails
// there, with the counter at the allowance, and no further step is taken.
TEST(StageController, TheLastAllowedStepOffTheDoorFailsTheStageThere) {
  StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  EXPECT_EQ(s.gm().Hud.MoveCounter->text(), "0 / 2");
  EXPECT_EQ(s.gm().LimtMoveCount, 2);
  s.steps("R");
  EXPECT_EQ(s.gm().Hud.MoveCounter->text(), "1 / 2");
  EXPECT_FALSE(s.gm().Hud.AdSkipBtn->active_self()) << "half the allowance is not more than half";
  EXPECT_FALSE(s.gm().WindowOn);
  s.steps("R");
  EXPECT_EQ(s.gm().Hud.MoveCounter->text(), "[EB3232]2[-] / 2");
  EXPECT_TRUE(s.gm().Hud.AdSkipBtn->active_self());
  EXPECT_EQ(s.gm().GameStep, numbox::rules::GameStep::OutOfMoves);
  EXPECT_TRUE(s.gm().WindowOn);
  EXPECT_TRUE(s.gm().WinObj->active_self());
  s.steps("U");
  EXPECT_EQ(s.gm().currentMoveCount, 2) << "no step once the window is open";
  EXPECT_EQ(s.gm().Hud.MoveCounter->text(), "[EB3232]2[-] / 2");
}

TEST(StageController, TheFirstStageShowsTheTutorialUntilItIsClosed) {
  StageWorldOptions o;
  o.tutorial_seen = false;
  StageWorld s(corridor(), o);
  ASSERT_TRUE(s.ready());
  EXPECT_TRUE(s.gm().WindowOn);
  ASSERT_NE(s.world().find("TutoCloseBtn"), nullptr);
  s.steps("R");
  EXPECT_EQ(s.gm().currentMoveCount, 0) << "the tutorial holds the board";
  ASSERT_TRUE(s.host().tap("TutoCloseBtn"));
  s.host().play_finger();
  EXPECT_FALSE(s.gm().WindowOn);
  EXPECT_EQ(s.world().find("TutoCloseBtn"), nullptr);
  EXPECT_EQ(s.saved().get(keys::kTutoLevel), 1);
  s.steps("R");
  EXPECT_EQ(s.gm().currentMoveCount, 1);
}

TEST(StageController, NextStageSavesProgressAndRetryReplaysTheStage) {
  StageWorld s(corridor());
  // A cleared stage with one star: its window carries the next-stage control.
  numbox::rules::WalkState cleared = s.gm().Play().now();
  cleared.stars = 1;
  cleared.result = numbox::rules::GameStep::Cleared;
  s.gm().PlayStage(s.gm().Play().stage(), cleared);
  s.gm().WinOpen();
  ASSERT_TRUE(s.gm().WindowOn);
  ASSERT_TRUE(s.host().tap("NextBtn"));
  s.host().play_finger();
  s.run(1.0);
  EXPECT_EQ(s.saved().get(keys::kCurStage), 2);
  EXPECT_EQ(s.saved().get(keys::kStar(1)), 1);
  EXPECT_EQ(s.saved().get(keys::kReloadCount, -1), 0);
  EXPECT_EQ(s.gm().currentStage, 2);
  EXPECT_EQ(s.gm().Hud.currentStageLabel->text(), "2");
  EXPECT_EQ(s.gm().currentMoveCount, 0);

  s.gm().WinOpen();
  ASSERT_TRUE(s.host().tap("RetryBtn"));
  s.host().play_finger();
  s.run(1.0);
  EXPECT_EQ(s.gm().currentStage, 2);
  EXPECT_EQ(s.saved().get(keys::kPerfectNum, -1), 0)
      << "a retry that is not perfect ends the streak";
}

TEST(StageController, PastTheLastStageAnEarlierOneComesBackButNeverTheLast) {
  StageWorldOptions o;
  o.stage = 7;
  StageWorld s(corridor(3), o);  // stages 1 to 3
  ASSERT_TRUE(s.ready());
  EXPECT_EQ(s.gm().TotalStageNum, 3);
  EXPECT_EQ(s.gm().currentStage, 7);
  // The stage number stays 7 while SetStageNum names the record played. With three stages it must
  // be 1 or 2; a range is checked because either will do.
  EXPECT_GE(s.gm().SetStageNum, 1);
  EXPECT_LE(s.gm().SetStageNum, 2);
}

TEST(StageController, TheShopControlOpensTheShop) {
  StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  s.gm().GoShopScene();
  s.run(0.1);
  EXPECT_EQ(s.world().scene_name(), "ShopScene");
  EXPECT_FALSE(s.host().log().contains(platform::LogLevel::Warning, "ShopScene"));
}

}  // namespace
