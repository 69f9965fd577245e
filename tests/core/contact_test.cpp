// The contact rules: what the player's box takes, adds and collects, and how the door decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/character_attribute.h"
#include "core/character_ui.h"
#include "core/game_manager.h"
#include "core/player_controller.h"
#include "core/swipe_simple_cst.h"
#include "core/taken_pop.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "save/saved_state.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;

// One row: player, then two boxes, then the door. Stars on cells 1, 2 and the door.
std::vector<std::string> row(const std::string& nums, const std::string& stars = "1,2,3") {
  const std::string r = StageWorld::record(4, 1, 0, 3, 5, nums, stars);
  return {r, r};
}

// Boxes only: their number labels carry the same tags.
std::vector<engine::GameObject*> boxes(engine::World& w, const char* tag) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* o : w.find_with_tag(tag)) {
    if (o->get<numbox::CharacterAttribute>() != nullptr) out.push_back(o);
  }
  return out;
}
int boxes_tagged(engine::World& w, const char* tag) {
  return static_cast<int>(boxes(w, tag).size());
}

TEST(Contact, TakingBoxesAddsTheirNumbersAndStars) {
  struct Case {
    const char* nums;
    const char* stars;
    int after_first, after_second, stars_collected;
  };
  const Case cases[] = {
      {"3,-5,4,2", "1,2,0", -2, 2, 2},  // a Minus box subtracts
      {"3,0,4,7", "1,2,0", 3, 7, 2},    // a zero box is taken like any other, its star too
      {"1,2,2,5", "0,3,1", 3, 5,
       1},  // stars on the player's and the door's cells are never collected
  };
  for (const Case& c : cases) {
    StageWorld s(row(c.nums, c.stars));
    ASSERT_TRUE(s.ready());
    s.steps("R");
    EXPECT_EQ(s.gm().PlayerNumber, c.after_first) << c.nums;
    s.steps("R");
    EXPECT_EQ(s.gm().PlayerNumber, c.after_second) << c.nums;
    EXPECT_EQ(s.gm().StageStarNum, c.stars_collected) << c.nums;
    EXPECT_EQ(boxes_tagged(s.world(), "Plus") + boxes_tagged(s.world(), "Minus"), 0)
        << "taken boxes go";
  }
}

TEST(Contact, AStarLightsTheNextIndicatorAndOnlyStarredBoxesShowTheMark) {
  StageWorld s(row("1,2,2,5", "1,0,3"));
  s.run(0.2);  // the marks are set when the labels are made
  std::vector<bool> marked;
  for (engine::GameObject* box : boxes(s.world(), "Plus")) {
    marked.push_back(box->get<numbox::PlayerController>()->StarObject->active_self());
  }
  EXPECT_EQ(marked, (std::vector<bool>{true, false}));
  EXPECT_FALSE(s.gm().Hud.SpritStar1->active_self());
  s.steps("R");
  EXPECT_TRUE(s.gm().Hud.SpritStar1->active_self());
  EXPECT_FALSE(s.gm().Hud.SpritStar2->active_self());
  EXPECT_EQ(s.gm().Hud.StageStarLabel->text(), "1");
}

TEST(Contact, SteppingBackOntoAnEmptiedCellChangesNothing) {
  StageWorld s(row("1,2,2,9"));
  s.steps("RLR");
  EXPECT_EQ(s.gm().PlayerNumber, 3);
  EXPECT_EQ(s.gm().currentMoveCount, 3);
}

TEST(Contact, TheDoorDecidesOnTheNumbersAlone) {
  struct Case {
    const char* nums;
    numbox::rules::GameStep game_step;
  };
  const Case cases[] = {{"3,2,2,7", numbox::rules::GameStep::Cleared},
                        {"3,2,3,7", numbox::rules::GameStep::Mismatch}};
  for (const Case& c : cases) {
    StageWorld s(row(c.nums));
    s.steps("RRR");
    EXPECT_EQ(s.gm().GameStep, c.game_step) << c.nums;
    EXPECT_TRUE(s.gm().WindowOn);
    EXPECT_TRUE(s.gm().WinObj->active_self());
    EXPECT_EQ(boxes_tagged(s.world(), "Door"), 1) << "the door stays";
    engine::GameObject& player = s.mover().object();
    EXPECT_FALSE(player.get<numbox::PlayerController>()->IconDum->active_self());
    s.run(0.1);
    EXPECT_TRUE(s.world().tweens().any_playing()) << "the player pulses as the window comes in";
    s.run(1.0);
    EXPECT_FALSE(s.world().tweens().any_playing()) << "and rests under the standing window";
    s.world().tweens().hold_layers(0);
    s.run(0.3);
    EXPECT_TRUE(s.world().tweens().any_playing()) << "the pulse goes on once let go";
  }
}

TEST(Contact, VibratesOncePerContactUnlessSwitchedOff) {
  StageWorld s(row("3,2,2,7"));
  s.steps("R");
  EXPECT_EQ(s.host().device().vibrations(), 1);
  s.saved().set(numbox::keys::kVibrateOn, 1);
  s.steps("R");
  EXPECT_EQ(s.host().device().vibrations(), 1);
}

TEST(NumberLabels, OneLabelPerBoxShowingItsNumberOverIt) {
  StageWorld s(row("3,-5,4,2"));
  s.run(0.2);
  engine::GameObject* root = s.world().find("HudUIRoot");
  ASSERT_NE(root, nullptr);
  std::vector<std::string> tags;
  for (engine::GameObject* label : root->children()) tags.push_back(label->tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"Player", "Minus", "Plus", "Door"}));
  auto* player_label = s.mover().object().get<numbox::CharacterUI>()->Num.get();
  ASSERT_NE(player_label, nullptr);
  EXPECT_EQ(player_label->text(), "3");
  const float before = player_label->object().world_position().x;
  s.steps("R");
  EXPECT_EQ(player_label->text(), "-2");
  EXPECT_GT(player_label->object().world_position().x, before + 100) << "the label follows its box";
  // The taken box's label is hidden, not removed.
  EXPECT_EQ(root->children().size(), 4u);
  EXPECT_FALSE(root->children()[1]->active_self());
}

}  // namespace

namespace {

// The door met on the last allowed step decides the stage on the numbers, not the count.
TEST(Contact, TheDoorOnTheLastAllowedStepDecidesOnTheNumbers) {
  const std::string r = testing_support::StageWorld::record(4, 1, 0, 3, 3, "3,2,2,7", "1,2,0");
  testing_support::StageWorld s({r, r});
  ASSERT_TRUE(s.ready());
  s.steps("RRR");
  EXPECT_EQ(s.gm().GameStep, numbox::rules::GameStep::Cleared);
  EXPECT_EQ(s.gm().currentMoveCount, 3);
  EXPECT_EQ(s.gm().Hud.MoveCounter->text(), "[EB3232]3[-] / 3");
}

}  // namespace

namespace {

// A taken box pops where it stood (a swell, then away) instead of just vanishing, and the pop
// is gone a fifth of a second later; the box itself goes at once, as before. The pop keeps
// under the top of the player's box coming into its cell, which stays in sight over it.
TEST(Contact, ATakenBoxPopsWhereItStoodThenGoes) {
  StageWorld s(row("3,2,2,7"));
  ASSERT_TRUE(s.ready());
  const engine::Vec3 cell = boxes(s.world(), "Plus").front()->world_position();
  s.host().swipe(StageWorld::Dir::Right);
  float largest = 0;
  bool seen = false;
  for (int frame = 0; frame < 60; ++frame) {
    s.host().frame(1.0f / 60);
    if (engine::GameObject* pop = s.world().find(numbox::kTakenPop)) {
      seen = true;
      largest = std::max(largest, pop->local_scale().x);
      EXPECT_NEAR(pop->world_position().x, cell.x, 1e-4f);
      const engine::GameObject& player = *boxes(s.world(), "Player").front();
      const float player_top =
          player.world_position().y + player.get<engine::MeshRenderer>()->size.y * 0.5f;
      const float pop_top = pop->world_position().y +
                            pop->get<engine::MeshRenderer>()->size.y * 0.5f * pop->local_scale().y;
      EXPECT_LT(pop_top, player_top - 0.05f) << "frame " << frame;
    }
  }
  EXPECT_TRUE(seen);
  EXPECT_GT(largest, 1.05f) << "it swells first";
  EXPECT_EQ(s.world().find(numbox::kTakenPop), nullptr) << "and is gone";
  EXPECT_EQ(s.gm().PlayerNumber, 5);
}

}  // namespace

namespace {

// The step that ends the stage is seen: the board freezes at the contact, the box reaches the
// door and the counter counts the step while no window is there yet, the door pulses, and the
// window comes in a beat after the step's end. The same for a mismatch and for the step past the
// allowance.
TEST(Contact, TheLastStepIsSeenToItsEndBeforeTheWindow) {
  const struct {
    const char* name;
    const char* nums;
    int moves;
    const char* steps;  // all but the last, a step right
    numbox::rules::GameStep game_step;
  } cases[] = {{"cleared", "3,2,2,7", 9, "RR", numbox::rules::GameStep::Cleared},
               {"mismatch", "3,2,3,7", 9, "RR", numbox::rules::GameStep::Mismatch},
               {"out of moves", "3,2,2,7,1", 1, "", numbox::rules::GameStep::OutOfMoves}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int columns = static_cast<int>(std::count(c.nums, c.nums + std::strlen(c.nums), ',')) + 1;
    const std::string r = StageWorld::record(columns, 1, 0, 3, c.moves, c.nums, "0,0,0");
    StageWorld s({r, r, r});
    ASSERT_TRUE(s.ready());
    s.run(0.5);
    s.steps(c.steps);
    s.host().swipe(StageWorld::Dir::Right);
    s.host().play_finger();
    // Frame by frame to the step's end: the window stays away while the box moves.
    double t = 0, ended = -1, opened = -1, pulsed = -1;
    const engine::GameObject* door = s.world().find_with_tag("Door").at(0);
    for (; t < 3 && opened < 0; t += 1 / 60.0) {
      s.host().frame(1 / 60.0f);
      const bool moving = s.mover().isMoving;
      if (ended < 0 && !moving && s.gm().GameStep != numbox::rules::GameStep::None) ended = t;
      if (pulsed < 0 && door->local_scale().x > 1.01f) pulsed = t;
      if (s.gm().WinObj->active_self()) opened = t;
      if (s.gm().GameStep != numbox::rules::GameStep::None) {
        EXPECT_TRUE(s.gm().WindowOn) << "frozen from the stage's end, at " << t;
      }
      if (moving) {
        EXPECT_FALSE(s.gm().WinObj->active_self()) << "at " << t;
      }
    }
    EXPECT_EQ(s.gm().GameStep, c.game_step);
    ASSERT_GE(ended, 0);
    ASSERT_GE(opened, 0);
    EXPECT_GE(pulsed, ended) << "the door pulses once the step is over";
    EXPECT_LT(pulsed, opened);
    EXPECT_GE(opened - ended, numbox::GameManager::kResultBeat - 1 / 60.0);
    EXPECT_LE(opened - ended, numbox::GameManager::kResultBeat + 3 / 60.0);
  }
}

}  // namespace
