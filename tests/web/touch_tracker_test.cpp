/*
 * Feeds press, move, release and cancel events to a touch tracker and reads the result one frame
 * at a time, each fill() standing for one frame. Events may pile up between frames, yet a touch
 * must still show its Began, then what happened in between, then its end, each in a frame of its
 * own.
 */
#include "backends/web/touch_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TouchPhase;
using P = TouchPhase;

TEST(TouchTracker, AFlickDeliveredBeforeOneFrameStillReadsAsADrag) {
  web::TouchTracker t;
  t.press(7, {100, 100});
  t.move(7, {110, 100});
  t.move(7, {140, 100});
  t.release(7, {150, 100});
  engine::Input input;
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, P::Began);
  EXPECT_EQ(input.touches[0].position, (engine::Vec2{100, 100}));
  t.fill(input);
  EXPECT_EQ(input.touches[0].phase, P::Moved);  // the moves and the release spot, coalesced
  EXPECT_EQ(input.touches[0].position, (engine::Vec2{150, 100}));
  // The delta runs from the position reported in the Began frame, so 150 - 100 = 50 in x, not the
  // 10 of the last step.
  EXPECT_EQ(input.touches[0].delta, (engine::Vec2{50, 0}));
  t.fill(input);
  EXPECT_EQ(input.touches[0].phase, P::Ended);
  // The tracker is idle once Ended has been handed out, although the input still lists that touch
  // until the next fill.
  EXPECT_FALSE(t.busy());
  t.fill(input);
  EXPECT_TRUE(input.touches.empty());
}

TEST(TouchTracker, PhasesOverFrames) {
  struct Case {
    const char* name;
    void (*events)(web::TouchTracker&);
    std::vector<TouchPhase> expected;
  };
  const Case cases[] = {
      {"tap in place",
       [](web::TouchTracker& t) {
         t.press(1, {5, 5}), t.release(1, {5, 5});
       },
       {P::Began, P::Stationary, P::Ended}},
      {"canceled by the browser",
       [](web::TouchTracker& t) {
         t.press(1, {5, 5}), t.move(1, {9, 5}), t.cancel(1);
       },
       {P::Began, P::Moved, P::Canceled}},
      {"events of unknown fingers are ignored",
       [](web::TouchTracker& t) {
         t.move(3, {1, 1}), t.release(3, {1, 1}), t.press(1, {0, 0});
       },
       {P::Began, P::Stationary, P::Stationary, P::Stationary, P::Stationary, P::Stationary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    web::TouchTracker t;
    c.events(t);
    std::vector<TouchPhase> got;
    engine::Input input;
    // A finger that is never lifted keeps the tracker busy, so the cap of 6 ends the third case:
    // one Began and five Stationary. The other two stop by themselves after three frames.
    for (int i = 0; i < 6 && t.busy(); ++i) {
      t.fill(input);
      ASSERT_FALSE(input.touches.empty());
      got.push_back(input.touches[0].phase);
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST(TouchTracker, SeveralFingersKeepTheOrderTheyWentDownIn) {
  web::TouchTracker t;
  engine::Input input;
  t.press(40, {10, 10});
  t.fill(input);
  t.press(12, {20, 20});  // a lower browser identifier, but the second finger
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[0].finger, 0);
  EXPECT_EQ(input.touches[0].phase, P::Stationary);
  EXPECT_EQ(input.touches[1].finger, 1);
  EXPECT_EQ(input.touches[1].phase, P::Began);

  t.release(40, {10, 10});
  t.fill(input);
  // Ended belongs to the second fill after the release; had it come in the first, index 0 would
  // already be the other finger here.
  t.fill(input);  // finger 0 ends
  EXPECT_EQ(input.touches[0].phase, P::Ended);
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].finger, 1);  // index 0 is now the remaining finger
  // A new touch takes the lowest free finger number and comes after the older one.
  t.press(99, {30, 30});
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[1].finger, 0);
}

TEST(TouchTracker, ASecondPressOfOneSourceStartsAFreshTouch) {
  web::TouchTracker t;
  t.press(1, {0, 0});
  // With no release in between, the first touch is closed as Canceled, one frame after both report
  // Began.
  t.press(1, {9, 9});
  engine::Input input;
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[0].phase, P::Began);
  EXPECT_EQ(input.touches[1].phase, P::Began);
  EXPECT_EQ(input.touches[1].position, (engine::Vec2{9, 9}));
  t.fill(input);
  EXPECT_EQ(input.touches[0].phase, P::Canceled);
  // Later events go to the fresh touch.
  t.move(1, {19, 9});
  t.fill(input);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, P::Moved);
  EXPECT_EQ(input.touches[0].position, (engine::Vec2{19, 9}));
}

}  // namespace
