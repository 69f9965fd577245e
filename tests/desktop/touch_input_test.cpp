// Window events to touches: phases one per frame, pixel coordinates, key swipes through the
// game's own swipe reading.
#include "backends/desktop/touch_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"

namespace {

using desktop::TouchInput;
using desktop::WindowAction;
using engine::TouchPhase;
using engine::Vec2;

// A 270x480-point window drawn at 540x960 pixels, as on a high-DPI screen.
TouchInput hidpi() {
  TouchInput in;
  in.set_geometry(270, 480, 540, 960);
  return in;
}

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event key_with(SDL_Scancode code, Uint16 mod) {
  SDL_Event e = key(code);
  e.key.keysym.mod = mod;
  return e;
}

struct Frame {
  std::vector<engine::Touch> touches;
  bool back = false;
  std::vector<engine::Key> keys;
};

// A frame of a game whose board takes the arrows unless `arrows_move` says otherwise.
Frame frame(TouchInput& in, bool arrows_move = true) {
  engine::Input input;
  input.arrows_move = arrows_move;
  in.fill(input);
  return {input.touches, input.back_pressed, input.keys};
}

// Frames until nothing is left to deliver, each frame's first touch recorded.
std::vector<engine::Touch> drain(TouchInput& in) {
  std::vector<engine::Touch> out;
  for (int i = 0; i < 50 && in.busy(); ++i) {
    const Frame f = frame(in);
    if (!f.touches.empty()) out.push_back(f.touches.front());
  }
  return out;
}

TEST(TouchInput, MouseDragIsFingerZeroInPixelsFromTheBottomLeft) {
  TouchInput in = hidpi();
  in.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 100));
  Frame f = frame(in);
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].finger, 0);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  // Point centres: (10.5, 100.5) points, doubled, y counted from the bottom.
  EXPECT_EQ(f.touches[0].position, (Vec2{21, 960 - 201}));

  f = frame(in);
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(f.touches[0].delta, (Vec2{0, 0}));

  in.handle(mouse_motion(20, 90));
  in.handle(mouse_motion(30, 80));
  f = frame(in);
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f.touches[0].delta, (Vec2{40, 40}));  // both motions, in pixels, upwards

  in.handle(mouse_button(SDL_MOUSEBUTTONUP, 30, 80));
  f = frame(in);
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches[0].position, (Vec2{61, 960 - 161}));
  EXPECT_TRUE(frame(in).touches.empty());
  EXPECT_FALSE(in.busy());
}

// Whatever lands between two frames, the game sees every phase in order, one per frame.
TEST(TouchInput, EventsBetweenTwoFramesAreSpreadOverFrames) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<TouchPhase> phases;
  };
  const std::vector<Case> cases = {
      {"click",
       {mouse_button(SDL_MOUSEBUTTONDOWN, 50, 50), mouse_button(SDL_MOUSEBUTTONUP, 50, 50)},
       {TouchPhase::Began, TouchPhase::Ended}},
      {"flick",
       {mouse_button(SDL_MOUSEBUTTONDOWN, 50, 50), mouse_motion(80, 50),
        mouse_button(SDL_MOUSEBUTTONUP, 90, 50)},
       {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
      {"finger flick",
       {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.4f),
        finger(SDL_FINGERUP, 7, 0.5f, 0.3f)},
       {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TouchInput in = hidpi();
    for (const SDL_Event& e : c.events) in.handle(e);
    std::vector<TouchPhase> phases;
    for (const engine::Touch& t : drain(in)) phases.push_back(t.phase);
    EXPECT_EQ(phases, c.phases);
  }
}

TEST(TouchInput, FingersAreNumberedFromZeroAndMouseEchoesOfTouchesAreIgnored) {
  TouchInput in = hidpi();
  in.handle(finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f));
  // What SDL sends for the same touch as a mouse: must not become a second finger.
  in.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 67, 360, SDL_TOUCH_MOUSEID));
  in.handle(finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f));
  Frame f = frame(in);
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].finger, 0);
  EXPECT_EQ(f.touches[0].position, (Vec2{135, 240}));
  EXPECT_EQ(f.touches[1].finger, 1);
  EXPECT_EQ(f.touches[1].position, (Vec2{270, 480}));

  // The first finger lifts; a new one takes the free index 0 again.
  in.handle(finger(SDL_FINGERUP, 1001, 0.25f, 0.75f));
  frame(in);
  in.handle(finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f));
  f = frame(in);
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].finger, 0);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(f.touches[1].finger, 1);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
}

TEST(TouchInput, LosingFocusCancelsHeldFingers) {
  TouchInput in = hidpi();
  in.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 50, 50));
  frame(in);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.handle(lost);
  const Frame f = frame(in);
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(frame(in).touches.empty());
  // The release that follows outside the window belongs to no finger.
  in.handle(mouse_button(SDL_MOUSEBUTTONUP, 50, 50));
  EXPECT_TRUE(frame(in).touches.empty());
}

TEST(TouchInput, EscapeIsTheBackKeyForOneFrameAndF11AsksForFullScreen) {
  TouchInput in = hidpi();
  EXPECT_EQ(in.handle(key(SDL_SCANCODE_ESCAPE)), WindowAction::None);
  EXPECT_TRUE(in.busy());
  EXPECT_TRUE(frame(in).back);
  EXPECT_FALSE(frame(in).back);
  EXPECT_EQ(in.handle(key(SDL_SCANCODE_F11)), WindowAction::ToggleFullScreen);
  EXPECT_TRUE(frame(in).touches.empty());
}

// Off a board the arrows and WASD are focus keys, with Tab, Shift-Tab, Enter and Space, in the
// order pressed; a held key's repeats are not presses.
TEST(TouchInput, FocusKeysReachTheGameAsKeysWhereNoBoardTakesTheArrows) {
  using K = engine::Key;
  TouchInput in = hidpi();
  for (SDL_Scancode code : {SDL_SCANCODE_TAB, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER,
                            SDL_SCANCODE_SPACE, SDL_SCANCODE_UP, SDL_SCANCODE_D}) {
    in.handle(key(code));
  }
  in.handle(key_with(SDL_SCANCODE_TAB, KMOD_LSHIFT));
  in.handle(key(SDL_SCANCODE_TAB, 1));
  const Frame f = frame(in, false);
  EXPECT_TRUE(f.touches.empty());
  EXPECT_EQ(f.keys,
            (std::vector<K>{K::Tab, K::Enter, K::Enter, K::Space, K::Up, K::Right, K::BackTab}));
  EXPECT_FALSE(in.busy());
}

TEST(TouchInput, EachSwipeKeyPlaysOneDragInItsDirection) {
  struct Case {
    SDL_Scancode key;
    Vec2 direction;
  };
  const std::vector<Case> cases = {
      {SDL_SCANCODE_UP, {0, 1}},    {SDL_SCANCODE_W, {0, 1}},     {SDL_SCANCODE_DOWN, {0, -1}},
      {SDL_SCANCODE_S, {0, -1}},    {SDL_SCANCODE_LEFT, {-1, 0}}, {SDL_SCANCODE_A, {-1, 0}},
      {SDL_SCANCODE_RIGHT, {1, 0}}, {SDL_SCANCODE_D, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    TouchInput in = hidpi();
    in.handle(key(c.key));
    in.handle(key(c.key, 1));  // a held key repeats; that is not another swipe
    const std::vector<engine::Touch> drag = drain(in);
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front().phase, TouchPhase::Began);
    EXPECT_EQ(drag.back().phase, TouchPhase::Ended);
    for (std::size_t i = 1; i + 1 < drag.size(); ++i) {
      EXPECT_EQ(drag[i].phase, TouchPhase::Moved);
      EXPECT_EQ(drag[i].finger, 0);
    }
    const Vec2 travel = drag.back().position - drag.front().position;
    // Along the direction only, and well past any swipe threshold.
    EXPECT_GT(travel.x * c.direction.x + travel.y * c.direction.y, 40.0f);
    EXPECT_EQ(travel.x * c.direction.y - travel.y * c.direction.x, 0.0f);
  }
}

TEST(TouchInput, KeySwipesWaitForTheMouseAndPlayOneAfterAnother) {
  TouchInput in = hidpi();
  in.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 50, 50));
  in.handle(key(SDL_SCANCODE_RIGHT));
  in.handle(key(SDL_SCANCODE_UP));
  for (int i = 0; i < 5; ++i) {
    const Frame f = frame(in);
    ASSERT_EQ(f.touches.size(), 1u);  // only the mouse
  }
  in.handle(mouse_button(SDL_MOUSEBUTTONUP, 50, 50));
  const std::vector<engine::Touch> all = drain(in);
  std::vector<Vec2> travels;
  Vec2 began{};
  for (const engine::Touch& t : all) {
    if (t.phase == TouchPhase::Began) began = t.position;
    if (t.phase == TouchPhase::Ended) travels.push_back(t.position - began);
  }
  // The mouse's own end, then the two swipes in the order pressed.
  ASSERT_EQ(travels.size(), 3u);
  EXPECT_GT(travels[1].x, 40.0f);
  EXPECT_EQ(travels[1].y, 0.0f);
  EXPECT_GT(travels[2].y, 40.0f);
  EXPECT_EQ(travels[2].x, 0.0f);
}

TEST(TouchInput, KeySwipeAvoidsPointsWhereAButtonWouldTakeIt) {
  TouchInput in = hidpi();
  // A button band across the middle of the screen.
  in.set_blocked([](Vec2 p) { return p.y > 380 && p.y < 580; });
  in.handle(key(SDL_SCANCODE_LEFT));
  const std::vector<engine::Touch> drag = drain(in);
  ASSERT_FALSE(drag.empty());
  for (const engine::Touch& t : drag) {
    EXPECT_FALSE(t.position.y > 380 && t.position.y < 580) << t.position.y;
  }
}

// The arrow key reaches the game as a drag: the step mover on the player's box takes one step,
// one only, also when frames are so slow that the step is over before the drag is.
TEST(TouchInput, ArrowKeyStepsThePlayerOnceThroughTheGamesSwipeReading) {
  using testing_support::StageWorld;
  for (const double fps : {60.0, 20.0, 8.0}) {
    SCOPED_TRACE(fps);
    StageWorld stage({StageWorld::record(4, 1, 0, 3, 5, "1,1,1,9", "0,1,2"),
                      StageWorld::record(4, 1, 0, 3, 5, "1,1,1,9", "0,1,2")});
    ASSERT_TRUE(stage.ready());
    engine::World& world = stage.world();
    engine::GameObject* player = world.find_with_tag("Player").at(0);
    const float x0 = player->world_position().x;

    TouchInput in;
    const Vec2 screen = world.screen_size();
    in.set_geometry(int(screen.x), int(screen.y), int(screen.x), int(screen.y));
    in.handle(key(SDL_SCANCODE_RIGHT));
    for (int i = 0; i < int(2 * fps); ++i) {
      in.fill(world.input());
      world.frame(float(1 / fps));
    }
    EXPECT_FLOAT_EQ(player->world_position().x, x0 + 1);
  }
}

}  // namespace
