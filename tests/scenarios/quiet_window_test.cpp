// A window over the stage: it comes in over the board, and once it stands with nothing of its
// own moving the screen asks for no frames, the endless pulse of a player at the door included;
// closing it lets the board go on.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"
#include "tests/scenarios/play.h"

namespace {

using namespace around;

// Frames in `seconds` that a host drawing only on change would draw.
int drawn_frames(TestWorld& w, double seconds) {
  int drawn = 0;
  w.world().take_dirty();  // what came before was drawn
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    w.run(1.0 / 60);
    if (w.world().take_dirty() || w.world().animating()) ++drawn;
  }
  return drawn;
}

TEST(QuietWindow, AnOpenWindowAtRestDrawsNoFrames) {
  struct Case {
    const char* name;
    const char* swipes;  // empty: the pause button
  };
  const Case cases[] = {{"cleared", kPerfectStage1},
                        {"mismatch", kMismatchStage1},
                        {"out of moves", "D U D U D U D U"},
                        {"paused", ""}};
  for (const Case& c : cases) {
    Game g;
    ASSERT_TRUE(tutorial_closed(g.w));
    if (*c.swipes != '\0') {
      swipes(g.w, c.swipes);
    } else {
      tap(g.w, "PauseBtn");
    }
    ASSERT_TRUE(gm(g.w)->WinObj->active_self()) << c.name;
    // The window comes in: the first frames after it opens still draw.
    EXPECT_GT(drawn_frames(g.w, 0.1), 0) << c.name;
    // Stars, grade and streak take their time; after them nothing moves.
    g.w.run(3.0);
    EXPECT_EQ(drawn_frames(g.w, 2.0), 0) << c.name;
    const auto* group = gm(g.w)->WinObj->get<engine::Widget>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << c.name << ": the window stands";
    EXPECT_FLOAT_EQ(gm(g.w)->WinObj->local_scale().x, 1) << c.name;
  }
}

TEST(QuietWindow, TheBoardGoesOnOnceTheWindowCloses) {
  Game g;
  ASSERT_TRUE(tutorial_closed(g.w));
  tap(g.w, "PauseBtn");
  g.w.run(1.0);
  tap(g.w, "CloseBtn");
  g.w.run(0.2);
  EXPECT_FALSE(gm(g.w)->WinObj->active_self());
  // A step after the pause plays as any other.
  swipes(g.w, "D");
  EXPECT_EQ(gm(g.w)->currentMoveCount, 1);
  EXPECT_EQ(g.w.world().tweens().held_layers(), 0u);
}

}  // namespace
