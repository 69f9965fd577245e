// The back key on the stage and the title, and screens at rest that ask for no frame.
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "scenes/esc_script.h"
#include "tests/flow/flow_world.h"
#include "tests/support/stage_world.h"
#include "ui/keyboard_focus.h"

namespace flow_tests {
namespace {

std::vector<std::string> corridor() {
  const std::string r = testing_support::StageWorld::record(4, 1, 0, 3, 6, "1,1,1,3", "1,2,2");
  return {r, r};
}

void press_back(testing_support::TestWorld& w) {
  w.input().back();
  w.run(0.1);
}

TEST(BackKey, OnTheStageItOpensAndClosesThePausedWindowOnly) {
  testing_support::StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  numbox::GameManager& gm = s.gm();
  ASSERT_FALSE(gm.WindowOn);
  press_back(s.host());
  EXPECT_TRUE(gm.WindowOn);
  EXPECT_TRUE(gm.WinObj->active_self());
  EXPECT_NE(s.world().find("CloseBtn"), nullptr) << "the paused window's own control";
  press_back(s.host());
  EXPECT_FALSE(gm.WindowOn);
  EXPECT_FALSE(gm.WinObj->active_self());

  // A result stays put: the back key neither closes it nor turns it into a pause.
  s.steps("R R R");
  ASSERT_EQ(gm.GameStep, numbox::rules::GameStep::Cleared);
  press_back(s.host());
  EXPECT_TRUE(gm.WindowOn);
  EXPECT_EQ(gm.GameStep, numbox::rules::GameStep::Cleared);
  EXPECT_FALSE(s.host().device().quit_requested());
}

// On the title it asks first: the question's Stay holds the focus, the back key again or Stay
// keeps the game, Quit quits.
TEST(BackKey, OnTheTitleItAsksBeforeItQuits) {
  TestWorld w(real_flow());
  ASSERT_TRUE(run_until_scene(w, "Opening"));
  tap(w, "Opening");
  ASSERT_TRUE(run_until_scene(w, "OpennigScene", 5));
  w.run(0.3);
  const auto asked = [&] { return w.world().find("QuitQuestion") != nullptr; };
  press_back(w);
  EXPECT_TRUE(asked());
  EXPECT_EQ(numbox::focused_control(w.world()), "StayBtn");
  press_back(w);
  EXPECT_FALSE(asked());
  press_back(w);
  w.run(0.5);
  tap(w, "StayBtn");
  w.run(0.3);
  EXPECT_FALSE(asked());
  EXPECT_FALSE(w.device().quit_requested());
  press_back(w);
  w.run(0.5);
  tap(w, "QuitBtn");
  EXPECT_TRUE(w.device().quit_requested());
}

// Frames in which a renderer that draws only on change would draw, over `seconds` at rest.
int frames_drawn(TestWorld& w, double seconds) {
  w.world().take_dirty();
  int drawn = 0;
  for (int i = 0; i < int(seconds * 60); ++i) {
    w.run(1.0 / 60);
    if (w.world().take_dirty() || w.world().animating()) ++drawn;
  }
  return drawn;
}

TEST(Idle, TheTitleAndTheStageAtRestAskForNoFrame) {
  {
    TestWorld w(real_flow());
    ASSERT_TRUE(run_until_scene(w, "Opening"));
    tap(w, "Opening");
    ASSERT_TRUE(run_until_scene(w, "OpennigScene", 5));
    w.run(3.0);  // the blocks rise in, the toggles look at the settings
    EXPECT_EQ(frames_drawn(w, 5.0), 0) << "the title";
  }
  testing_support::StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  s.run(2.0);
  EXPECT_EQ(frames_drawn(s.host(), 5.0), 0) << "the stage";
}

}  // namespace
}  // namespace flow_tests
