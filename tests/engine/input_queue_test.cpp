// The one input queue every host feeds: what lands between two frames reaches the game one phase
// per frame and in order, and key swipes are drags of their own.
#include "engine/input_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::Direction;
using engine::InputQueue;
using engine::Vec2;
using P = engine::TouchPhase;

std::vector<engine::Touch> frame(InputQueue& q) {
  engine::Input input;
  q.fill(input);
  return input.touches;
}

// Frames until nothing is left to deliver, each frame's first touch recorded.
std::vector<engine::Touch> drain(InputQueue& q) {
  std::vector<engine::Touch> out;
  for (int i = 0; i < 50 && q.busy(); ++i) {
    const std::vector<engine::Touch> t = frame(q);
    if (!t.empty()) out.push_back(t.front());
  }
  return out;
}

std::vector<P> phases(const std::vector<engine::Touch>& touches) {
  std::vector<P> out;
  for (const engine::Touch& t : touches) out.push_back(t.phase);
  return out;
}

TEST(InputQueue, AFlickDeliveredBeforeOneFrameStillReadsAsADrag) {
  InputQueue q;
  q.press(7, {100, 100});
  q.move(7, {110, 100});
  q.move(7, {140, 100});
  q.lift(7, {150, 100});
  std::vector<engine::Touch> t = frame(q);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, P::Began);
  EXPECT_EQ(t[0].position, (Vec2{100, 100}));
  t = frame(q);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, P::Moved);  // the moves and the lift spot, coalesced
  EXPECT_EQ(t[0].position, (Vec2{150, 100}));
  EXPECT_EQ(t[0].delta, (Vec2{50, 0}));
  t = frame(q);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, P::Ended);
  EXPECT_FALSE(q.busy());
  EXPECT_TRUE(frame(q).empty());
}

TEST(InputQueue, PhasesOverFrames) {
  struct Case {
    const char* name;
    std::function<void(InputQueue&)> events;
    std::vector<P> expected;
  };
  const std::vector<Case> cases = {
      {"tap in place",
       [](InputQueue& q) {
         q.press(1, {5, 5}), q.lift(1, {5, 5});
       },
       {P::Began, P::Ended}},
      {"a pointer never seen leaves without a farewell",
       [](InputQueue& q) {
         q.press(1, {5, 5}), q.move(1, {9, 5}), q.cancel(1);
       },
       {}},
      {"events of unknown pointers are ignored",
       [](InputQueue& q) {
         q.move(3, {1, 1}), q.lift(3, {1, 1}), q.cancel(4);
       },
       {}},
      {"a second press of one source: the first was never seen, the second plays",
       [](InputQueue& q) {
         q.press(1, {0, 0}), q.press(1, {9, 9}), q.lift(1);
       },
       {P::Began, P::Ended}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputQueue q;
    c.events(q);
    EXPECT_EQ(phases(drain(q)), c.expected);
  }
}

TEST(InputQueue, ACancelAfterTheGameSawThePointerIsDeliveredWhereItWas) {
  InputQueue q;
  q.press(1, {5, 5});
  frame(q);
  q.move(1, {9, 5});
  q.cancel(1);
  const std::vector<engine::Touch> t = frame(q);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, P::Canceled);
  EXPECT_EQ(t[0].position, (Vec2{5, 5}));
  EXPECT_TRUE(frame(q).empty());
  // A press of a source still down means its lift was lost: the old pointer is cancelled.
  q.press(2, {0, 0});
  frame(q);
  q.press(2, {9, 9});
  EXPECT_EQ(phases(frame(q)), (std::vector<P>{P::Canceled, P::Began}));
}

TEST(InputQueue, KeySwipesWaitForEveryPointerToLiftAndPlayInTheOrderPressed) {
  InputQueue q;
  q.set_screen({540, 960});
  q.press(1, {50, 50});
  q.key_swipe(Direction::Right);
  q.key_swipe(Direction::Up);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(frame(q).size(), 1u);  // only the held pointer
  EXPECT_TRUE(q.busy());
  q.lift(1);
  std::vector<Vec2> travels;
  Vec2 began{};
  for (const engine::Touch& t : drain(q)) {
    if (t.phase == P::Began) began = t.position;
    if (t.phase == P::Ended) travels.push_back(t.position - began);
  }
  ASSERT_EQ(travels.size(), 3u);  // the pointer's own end, then the two swipes
  EXPECT_GE(travels[1].x, 60.0f);
  EXPECT_EQ(travels[1].y, 0.0f);
  EXPECT_GE(travels[2].y, 60.0f);
  EXPECT_EQ(travels[2].x, 0.0f);
  EXPECT_FALSE(q.busy());
}

// The case a quick player makes: a drag lifts and a key comes in the same frame or the next. The
// lift reaches the game, and the key's drag is first in its frames from its start to its end.
TEST(InputQueue, ALiftAndAKeyInOneFrameBothReachTheGame) {
  for (const bool same_frame : {true, false}) {
    SCOPED_TRACE(same_frame ? "same frame" : "next frame");
    InputQueue q;
    q.press(-1, {100, 100});
    q.move(-1, {160, 100});
    frame(q);
    frame(q);
    q.lift(-1, {160, 100});
    if (!same_frame) {
      ASSERT_EQ(phases(frame(q)), (std::vector<P>{P::Ended}));
    }
    q.key_swipe(Direction::Down);
    std::vector<std::vector<engine::Touch>> frames;
    while (q.busy()) frames.push_back(frame(q));
    std::vector<P> first;
    for (const auto& f : frames) {
      ASSERT_LE(f.size(), 1u) << "the key's drag never shares a frame with the lifting pointer";
      if (!f.empty()) first.push_back(f[0].phase);
    }
    const std::vector<P> lift_then_key = {P::Ended, P::Began, P::Moved, P::Ended};
    const std::vector<P> key_only = {P::Began, P::Moved, P::Ended};
    EXPECT_EQ(first, same_frame ? lift_then_key : key_only);
    EXPECT_LT(frames.back().at(0).position.y, frames[frames.size() - 3].at(0).position.y);
  }
}

TEST(InputQueue, AKeySwipeStartsLowInTheMiddleAwayFromWhereAButtonWouldTakeIt) {
  InputQueue q;
  q.set_screen({1080, 1920});
  q.key_swipe(Direction::Left);
  std::vector<engine::Touch> drag = drain(q);
  ASSERT_EQ(drag.size(), 3u);
  EXPECT_EQ(drag[0].position, (Vec2{540, 384}));

  // A button band across the lower part of the screen.
  q.set_blocked([](Vec2 p) { return p.y < 800; });
  q.key_swipe(Direction::Left);
  drag = drain(q);
  ASSERT_EQ(drag.size(), 3u);
  for (const engine::Touch& t : drag) EXPECT_GE(t.position.y, 800.0f);
}

TEST(InputQueue, BusyWhileASyntheticSwipeRunsAndTheBackKeyLastsOneFrame) {
  InputQueue q;
  EXPECT_FALSE(q.busy());
  q.key_swipe(Direction::Up);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(q.busy()) << i;
    frame(q);
  }
  EXPECT_FALSE(q.busy());
  q.back();
  EXPECT_TRUE(q.busy());
  engine::Input input;
  q.fill(input);
  EXPECT_TRUE(input.back_pressed);
  q.fill(input);
  EXPECT_FALSE(input.back_pressed);
  // Losing focus drops a key swipe under way and lifts what is held.
  q.press(1, {1, 1});
  q.key_swipe(Direction::Up);
  frame(q);
  q.cancel_all();
  EXPECT_EQ(phases(frame(q)), (std::vector<P>{P::Canceled}));
}

}  // namespace
