// The step mover: how a drag becomes one step, and when a step is refused. The log lines are
// pinned as the game writes them, "Swipe Lefth" included: the game's log lines keep the words
// they have always had, so the misspelling is kept on purpose.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/input_queue.h"
#include "tests/support/stage_world.h"

namespace {

using testing_support::StageWorld;
using Dir = StageWorld::Dir;

// 3 x 3, player in the middle, door top-right; zeros everywhere else so steps change no number.
std::vector<std::string> open_board() {
  return {StageWorld::record(3, 3, 4, 8, 9, "0,0,0,0,0,0,0,0,5", "0,1,2"),
          StageWorld::record(3, 3, 4, 8, 9, "0,0,0,0,0,0,0,0,5", "0,1,2")};
}

engine::Vec3 player_cell(StageWorld& s) {
  return s.mover().object().world_position();
}

int lines(StageWorld& s, const std::string& text) {
  int n = 0;
  for (const auto& l : s.host().log().lines()) n += l.text == text;
  return n;
}

// A drag from the centre by `delta` pixels, held for a frame after the move, then released.
void drag(StageWorld& s, engine::Vec2 delta) {
  auto& finger = s.host().finger();
  const engine::Vec2 c = s.world().screen_size() * 0.5f;
  finger.begin(c);
  finger.move_to(c + delta);
  finger.end();
  s.host().play_finger();
  s.run(0.5);
}

TEST(StepMover, DragLengthAndDirection) {
  struct Case {
    engine::Vec2 delta;
    engine::Vec3 cell;  // where the player stands afterwards
    const char* why;
  };
  const Case cases[] = {
      {{15, 0}, {1, 0, 1}, "exactly 15 px is not a swipe"},
      {{15.5f, 0}, {2, 0, 1}, "just over 15 px moves"},
      {{-20, 0}, {0, 0, 1}, "left"},
      {{0, 20}, {1, 0, 2}, "screen up is growing z"},
      {{0, -20}, {1, 0, 0}, "down"},
      {{20, 20}, {1, 0, 2}, "a tie goes up, never sideways"},
      {{-20, -20}, {1, 0, 0}, "a tie going down"},
      {{21, -20}, {2, 0, 1}, "the larger axis wins"},
  };
  for (const Case& c : cases) {
    StageWorld s(open_board());
    ASSERT_TRUE(s.ready());
    drag(s, c.delta);
    EXPECT_EQ(player_cell(s), c.cell) << c.why;
    const bool moved = !(c.cell == engine::Vec3{1, 0, 1});
    EXPECT_EQ(s.gm().currentMoveCount, moved ? 1 : 0) << c.why;
  }
}

TEST(StepMover, RefusedStepsAreLoggedButNotCounted) {
  // On a board one column wide and two rows high, three directions are edges from either row.
  const struct {
    int start, end;
    const char* steps;
    std::vector<const char*> logged;
  } columns[] = {
      {0, 1, "DLR", {"Swipe Down", "Swipe Lefth", "Swipe Right"}},
      {1, 0, "ULR", {"Swipe Up", "Swipe Lefth", "Swipe Right"}},
  };
  for (const auto& c : columns) {
    const std::string r = StageWorld::record(1, 2, c.start, c.end, 3, "1,1", "0,0,0");
    StageWorld one({r, r});
    ASSERT_TRUE(one.ready());
    one.steps(c.steps);
    EXPECT_EQ(one.gm().currentMoveCount, 0) << c.steps;
    for (const char* line : c.logged) EXPECT_EQ(lines(one, line), 1) << line;
  }

  StageWorld edge(open_board());
  edge.steps("L");
  edge.steps("L");  // now at the left edge
  EXPECT_EQ(player_cell(edge), (engine::Vec3{0, 0, 1}));
  EXPECT_EQ(edge.gm().currentMoveCount, 1);
  EXPECT_EQ(lines(edge, "Swipe Lefth"), 2);
}

TEST(StepMover, OneStepAtATime) {
  StageWorld s(open_board());
  auto& finger = s.host().finger();
  const engine::Vec2 c = s.world().screen_size() * 0.5f;
  finger.begin(c);
  finger.move_to(c + engine::Vec2{30, 0});
  finger.end();
  finger.begin(c);  // a second swipe while the first step is under way
  finger.move_to(c + engine::Vec2{0, 30});
  finger.end();
  s.host().play_finger();
  s.run(0.5);
  EXPECT_EQ(player_cell(s), (engine::Vec3{2, 0, 1}));
  EXPECT_EQ(s.gm().currentMoveCount, 1);
}

// Keys pressed while a step runs are kept, the newest one, and played as it ends: two keys a few
// frames apart make two steps. A finger's swipe during a step is still let go (OneStepAtATime).
TEST(StepMover, AKeyPressedDuringAStepIsPlayedWhenItEnds) {
  for (const double fps : {60.0, 20.0}) {
    SCOPED_TRACE(fps);
    testing_support::StageWorldOptions o;
    o.fps = fps;
    StageWorld s(open_board(), o);
    ASSERT_TRUE(s.ready());
    engine::InputQueue& q = s.host().input();
    q.key_swipe(engine::Direction::Right);
    for (int i = 0; i < 10 && !s.mover().isMoving; ++i) s.host().frame(1 / 60.0f);
    ASSERT_TRUE(s.mover().isMoving);
    q.key_swipe(engine::Direction::Down);  // replaced by the newer key before the step ends
    s.host().frame(1 / 60.0f);
    s.host().frame(1 / 60.0f);
    q.key_swipe(engine::Direction::Up);
    s.host().frame(1 / 60.0f);
    s.host().frame(1 / 60.0f);
    ASSERT_TRUE(s.mover().isMoving) << "both keys came during the first step";
    s.run(1.0);
    EXPECT_EQ(player_cell(s), (engine::Vec3{2, 0, 2}));
    EXPECT_EQ(s.gm().currentMoveCount, 2);
    EXPECT_EQ(lines(s, "Swipe Down"), 0) << "a key replaced is never tried";
    EXPECT_EQ(lines(s, "Swipe Up"), 1);
  }
}

TEST(StepMover, AnOpenWindowIgnoresTouchesEntirely) {
  StageWorld s(open_board());
  s.gm().WinOpen();
  s.steps("R");
  EXPECT_EQ(player_cell(s), (engine::Vec3{1, 0, 1}));
  EXPECT_EQ(lines(s, "Swipe Right"), 0);
}

TEST(StepMover, OneDragMakesOneStepHoweverItGoesOn) {
  // The finger moves right, holds until the step is done, then goes on: up, and far. Whatever the
  // frame rate and however the moves fall between frames, that drag has made its step; the next
  // one needs the finger lifted.
  for (double fps : {10.0, 60.0, 120.0}) {
    testing_support::StageWorldOptions o;
    o.fps = fps;
    StageWorld s(open_board(), o);
    auto& finger = s.host().finger();
    const engine::Vec2 c{s.world().screen_size().x * 0.5f, s.world().screen_size().y * 0.2f};
    finger.begin(c);
    finger.move_to(c + engine::Vec2{20, 0});
    s.host().play_finger();
    s.run(0.5);  // held: the step completes under the finger
    ASSERT_EQ(player_cell(s), (engine::Vec3{2, 0, 1})) << fps;
    for (engine::Vec2 to : {engine::Vec2{25, 30}, engine::Vec2{25, 300}, engine::Vec2{-400, 300}}) {
      finger.move_to(c + to);
      s.host().play_finger();
      s.run(0.5);
    }
    EXPECT_EQ(s.gm().currentMoveCount, 1) << fps;
    finger.end();
    s.host().play_finger();
    s.steps("U");
    EXPECT_EQ(player_cell(s), (engine::Vec3{2, 0, 2})) << fps;
    EXPECT_EQ(s.gm().currentMoveCount, 2) << fps;
  }
}

TEST(StepMover, ADragThatBeganBehindALiftingFingerStillSteps) {
  // A quick second swipe: its finger comes down in the frame the first one lifts, so the lifting
  // finger holds the first place of the list and the new drag's start is never first.
  StageWorld s(open_board());
  engine::World& w = s.world();
  const engine::Vec2 c{w.screen_size().x * 0.5f, w.screen_size().y * 0.2f};
  using engine::TouchPhase;
  w.input().touches = {{0, TouchPhase::Ended, c, {}}, {1, TouchPhase::Began, c, {}}};
  w.frame(1 / 60.0f);
  w.input().touches = {{1, TouchPhase::Moved, c + engine::Vec2{0, 30}, {0, 30}}};
  w.frame(1 / 60.0f);
  w.input().touches.clear();
  s.run(0.5);
  EXPECT_EQ(player_cell(s), (engine::Vec3{1, 0, 2}));
  EXPECT_EQ(s.gm().currentMoveCount, 1);
}

TEST(StepMover, ADragRefusedAtTheEdgeMayStillTurn) {
  StageWorld s(open_board());
  s.steps("L");  // to the left edge
  auto& finger = s.host().finger();
  const engine::Vec2 c{s.world().screen_size().x * 0.5f, s.world().screen_size().y * 0.2f};
  finger.begin(c);
  finger.move_to(c + engine::Vec2{-20, 0});   // into the edge: refused
  finger.move_to(c + engine::Vec2{-20, 40});  // the same drag turns up
  finger.end();
  s.host().play_finger();
  s.run(0.5);
  EXPECT_EQ(player_cell(s), (engine::Vec3{0, 0, 2}));
  EXPECT_EQ(s.gm().currentMoveCount, 2);
}

}  // namespace

namespace {

// A quick player: the drag has stepped and the step is over under the finger; it lifts and a key
// comes at once (the same frame, or the next). Through the one input queue the key still steps.
TEST(StepMover, AKeyRightAfterADragLiftsStillMakesItsStep) {
  for (const bool same_frame : {true, false}) {
    SCOPED_TRACE(same_frame ? "same frame" : "next frame");
    StageWorld s(open_board());
    ASSERT_TRUE(s.ready());
    engine::InputQueue& q = s.host().input();
    const engine::Vec2 c{s.world().screen_size().x * 0.5f, s.world().screen_size().y * 0.2f};
    q.press(-1, c);
    q.move(-1, c + engine::Vec2{30, 0});
    s.run(0.5);
    ASSERT_EQ(player_cell(s), (engine::Vec3{2, 0, 1}));
    q.lift(-1);
    if (!same_frame) s.host().frame(1 / 60.0f);
    q.key_swipe(engine::Direction::Up);
    s.host().play_finger();
    s.run(0.5);
    EXPECT_EQ(player_cell(s), (engine::Vec3{2, 0, 2}));
    EXPECT_EQ(s.gm().currentMoveCount, 2);
  }
}

}  // namespace
