// The keyboard's focus over the buttons a player can press now: their order on the screen, the
// keys that move and press it, a window's first choice taking it and giving it back, a window
// keeping it, and the ring that shows only while the keyboard is in use.
#include "engine/ui/focus.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "tests/engine/bare_world.h"

namespace engine_tests {
namespace {

using engine::GameObject;
using engine::Key;
using engine::Vec2;

class Focus : public BareWorld {
 protected:
  Focus() {
    world().set_screen_size({1080, 1920});
    GameObject& cam = world().create("UICamera");
    cam.set_layer(engine::kUiLayer);
    auto& c = cam.add<engine::Camera>();
    c.orthographic_size = engine::kUiHeight / 2;
    c.culling_mask = 1u << engine::kUiLayer;
    GameObject& f = world().create("Focus");
    f.set_layer(engine::kUiLayer);
    focus = &f.add<engine::Focus>();
    focus->ring_picture = "ring";
    run(0.05);
  }

  engine::Button& button(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& o = world().create(name, parent);
    o.set_layer(engine::kUiLayer);
    o.set_local_position({at.x, at.y, 0});
    auto& b = o.add<engine::Button>();
    b.set_size({200, 100});
    b.on_click = [this, name] { journal.push_back(name); };
    return b;
  }
  void keys(std::initializer_list<Key> ks) {
    for (Key k : ks) host.input().key(k);
    run(1.0 / 30);
  }
  std::string focused() {
    return focus->focused() != nullptr ? focus->focused()->object().name() : "";
  }
  // The names met by `n` presses of `key`, from where the focus is.
  std::vector<std::string> walk(Key key, int n) {
    std::vector<std::string> met;
    for (int i = 0; i < n; ++i) {
      keys({key});
      met.push_back(focused());
    }
    return met;
  }
  const engine::Sprite* ring() {
    GameObject* o = world().find_any("FocusRing");
    return o != nullptr ? o->get<engine::Sprite>() : nullptr;
  }

  engine::Focus* focus = nullptr;
};

using Names = std::vector<std::string>;

// Reading order whatever order the buttons were made in: rows from the top (a button a little
// off its row's line stays in it), left to right in a row; Tab wraps, Shift-Tab goes back, the
// arrows go along the order and to the nearest in the row above or below.
TEST_F(Focus, FollowsTheScreenTopToBottomAndLeftToRight) {
  button("BottomRight", {300, -600});
  button("MiddleLeft", {-300, 10});
  button("Top", {0, 600});
  button("BottomLeft", {-300, -600});
  button("MiddleRight", {300, -20});
  run(0.05);
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(walk(Key::Tab, 6),
            (Names{"Top", "MiddleLeft", "MiddleRight", "BottomLeft", "BottomRight", "Top"}));
  EXPECT_EQ(walk(Key::BackTab, 2), (Names{"BottomRight", "BottomLeft"}));
  EXPECT_EQ(walk(Key::Right, 2), (Names{"BottomRight", "Top"}));
  EXPECT_EQ(walk(Key::Left, 1), (Names{"BottomRight"}));
  EXPECT_EQ(walk(Key::Up, 3), (Names{"MiddleRight", "Top", "BottomLeft"}));
  EXPECT_EQ(walk(Key::Down, 1), (Names{"Top"}));
  EXPECT_TRUE(journal.empty());  // moving the focus presses nothing
}

// Enter and Space press the focused button; with nothing focused, they focus the first. A
// hidden, switched off or covered button is not in the order, and a press by name (a screen
// reader's) presses only one that is.
TEST_F(Focus, EnterAndSpacePressTheFocusedAndOnlyReachableButtonsTakeIt) {
  button("A", {0, 300});
  engine::Button& hidden = button("Hidden", {0, 150});
  hidden.set_alpha(0);
  button("Off", {0, 0}).interactable = false;
  button("Under", {0, -300});
  button("Over", {0, -300}).set_depth(5);
  button("B", {0, -600});
  run(0.05);
  EXPECT_EQ(engine::Focus::order(world()).size(), 3u);
  keys({Key::Enter});
  EXPECT_EQ(focused(), "A");
  EXPECT_TRUE(journal.empty());
  keys({Key::Enter, Key::Tab, Key::Space, Key::Tab, Key::Enter});
  EXPECT_EQ(journal, (Names{"A", "Over", "B"}));
  journal.clear();
  host.input().press_control("Under");
  host.input().press_control("Hidden");
  host.input().press_control("A");
  run(1.0 / 30);
  EXPECT_EQ(journal, (Names{"A"}));
  EXPECT_EQ(focused(), "A");
}

// A window's first choice takes the focus when its window opens, the first on the screen of
// those arriving together; the window keeps the focus among its buttons, and once it closes the
// focus goes back where it was.
TEST_F(Focus, AWindowTakesTheFocusKeepsItAndGivesItBack) {
  button("Menu", {-400, 800});
  button("Play", {0, 0});
  GameObject& win = world().create("Window");
  win.set_layer(engine::kUiLayer);
  win.add<engine::Widget>().set_depth(100);
  win.add<engine::FocusTrap>();
  button("Retry", {0, -200}, &win).focus_on_arrival = true;
  button("Next", {0, 200}, &win).focus_on_arrival = true;
  button("Home", {200, -200}, &win);
  win.set_active(false);
  run(0.05);
  keys({Key::Tab, Key::Tab});
  EXPECT_EQ(focused(), "Play");
  win.set_active(true);
  run(0.05);
  EXPECT_EQ(focused(), "Next");
  EXPECT_EQ(walk(Key::Tab, 3), (Names{"Retry", "Home", "Next"}));
  win.set_active(false);
  run(0.05);
  EXPECT_EQ(focused(), "Play");
  // Opened again, it takes the focus again.
  win.set_active(true);
  run(0.05);
  EXPECT_EQ(focused(), "Next");
}

// The ring stands round the focused button while the keyboard is in use, fades with it, and
// hides at the first touch while the focus stays; arrows are the board's when it says so.
TEST_F(Focus, TheRingShowsForTheKeyboardAndHidesAtATouch) {
  engine::Button& play = button("Play", {0, 0});
  run(0.05);
  ASSERT_NE(ring(), nullptr);
  keys({Key::Tab});
  ASSERT_TRUE(focus->ring_shown());
  ASSERT_TRUE(ring()->object().active_in_hierarchy());
  EXPECT_EQ(ring()->picture(), "ring");
  EXPECT_GT(ring()->size().x, play.size().x);
  EXPECT_GT(ring()->size().y, play.size().y);
  EXPECT_EQ(ring()->object().world_position(), play.object().world_position());
  play.set_alpha(0.5f);
  run(0.05);
  EXPECT_FLOAT_EQ(ring()->alpha(), 0.5f);
  host.finger().begin({100, 100});
  host.finger().end();
  host.play_finger();
  EXPECT_FALSE(focus->ring_shown());
  EXPECT_FALSE(ring()->object().active_in_hierarchy());
  EXPECT_EQ(focused(), "Play");

  EXPECT_FALSE(world().input().arrows_move);
  bool board = true;
  focus->board_takes_arrows = [&] { return board; };
  run(0.05);
  EXPECT_TRUE(world().input().arrows_move);
  keys({Key::Right});
  EXPECT_TRUE(world().input().keys.empty());  // it went to the board as a swipe
}

}  // namespace
}  // namespace engine_tests
