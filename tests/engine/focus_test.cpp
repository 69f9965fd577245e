// The keyboard's focus over the buttons a player can press now: their order on the screen, the
// keys that move and press it, a window's first choice taking it and giving it back, a window
// keeping it (and a menu giving it back to its button), a scroll view's buttons in order and
// scrolled to, and the ring that shows only while the keyboard is in use.
#include "engine/ui/focus.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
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
    show_ui();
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
  // A list of 200 x 100 buttons 150 apart in a view 500 high at the screen's middle (three in
  // sight), named `names`, the first at the top.
  engine::ScrollView& list(const std::vector<std::string>& names) {
    GameObject& o = world().create("List");
    o.set_layer(engine::kUiLayer);
    auto& view = o.add<engine::ScrollView>();
    view.set_size({400, 500});
    GameObject& content = world().create("Content", &o);
    content.set_layer(engine::kUiLayer);
    view.content = content.id();
    view.content_height = 150 * float(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      button(names[i], {0, 175 - 150 * float(i)}, &content).set_depth(1);
    }
    return view;
  }
  // Whether the button lies wholly in its view's sight.
  static bool in_sight(const engine::Button& b, const engine::ScrollView& view) {
    Vec2 lo, hi, vlo, vhi;
    b.world_rect(lo, hi);
    view.world_rect(vlo, vhi);
    return lo.y >= vlo.y && hi.y <= vhi.y;
  }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (engine::Button* b : engine::Focus::order(world())) names.push_back(b->object().name());
    return names;
  }
  engine::Button& named(const std::string& name) {
    return *world().find_any(name)->get<engine::Button>();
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

// A menu that stays on screen keeps the focus among its buttons while open and gives it back to
// its button as it folds; a screen over it takes it, passing by its backdrop, and gives it back.
TEST_F(Focus, AMenuKeepsTheFocusWhileOpenAndGivesItBackToItsButton) {
  button("Play", {0, 0});
  GameObject& menu = world().create("Menu");
  menu.set_layer(engine::kUiLayer);
  menu.add<engine::Widget>().set_depth(50);
  auto& trap = menu.add<engine::FocusTrap>();
  trap.set_enabled(false);
  trap.returns_to = button("MenuBtn", {-400, 800}, &menu).object().id();
  button("ItemA", {-400, 600}, &menu);
  button("ItemB", {-400, 400}, &menu);
  GameObject& screen = world().create("Screen");
  screen.set_layer(engine::kUiLayer);
  screen.add<engine::Widget>().set_depth(100);
  screen.add<engine::FocusTrap>();
  engine::Button& dim = button("Dim", {0, 0}, &screen);
  dim.set_size({8000, 8000});
  dim.set_depth(100);
  dim.takes_focus = false;
  engine::Button& close = button("Close", {0, -300}, &screen);
  close.set_depth(101);
  close.focus_on_arrival = true;
  screen.set_active(false);
  run(0.05);
  keys({Key::Tab});
  EXPECT_EQ(focused(), "MenuBtn");
  trap.set_enabled(true);  // opened
  EXPECT_EQ(walk(Key::Tab, 4), (Names{"ItemA", "ItemB", "MenuBtn", "ItemA"}));
  keys({Key::Down});
  trap.set_enabled(false);  // folded, its items still there
  run(0.05);
  EXPECT_EQ(focused(), "MenuBtn");
  EXPECT_EQ(walk(Key::Tab, 3), (Names{"ItemA", "ItemB", "Play"}));

  trap.set_enabled(true);  // from Play, outside it, to its first
  keys({Key::Tab, Key::Tab, Key::Tab});
  EXPECT_EQ(focused(), "ItemB");
  screen.set_active(true);
  run(0.05);
  EXPECT_EQ(order(), (Names{"Close"}));
  EXPECT_EQ(focused(), "Close");
  screen.set_active(false);
  run(0.05);
  EXPECT_EQ(focused(), "ItemB");
}

// A scroll view's buttons follow one another where the view stands, those scrolled out of sight
// too (not the screen's buttons that lie over where they are); the view scrolls the one the focus
// moves to into sight, ring and all, and leaves a view scrolled by hand alone until the focus
// moves on (the ring hidden while its button is out of sight). A sheet over the view keeps those
// out of sight out of reach, and a button's own cover stands for it.
TEST_F(Focus, AScrollViewBringsTheFocusedIntoSight) {
  button("Top", {0, 600});
  button("Bottom", {0, -400});
  engine::ScrollView& view = list({"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"});
  run(0.05);
  EXPECT_EQ(order(),
            (Names{"Top", "Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Bottom"}));
  EXPECT_FALSE(named("Item4").reachable());
  walk(Key::Tab, 6);
  EXPECT_EQ(focused(), "Item4");
  EXPECT_TRUE(in_sight(named("Item4"), view));
  EXPECT_TRUE(named("Item4").reachable());
  EXPECT_FLOAT_EQ(view.offset(), 150 * 4 - 175 + 50 + 14 - 250);  // its foot and the ring's
  EXPECT_EQ(walk(Key::Up, 2), (Names{"Item3", "Item2"}));
  EXPECT_EQ(view.offset(), 150 * 4 - 175 + 50 + 14 - 250);  // both in sight already

  ASSERT_TRUE(ring()->object().active_in_hierarchy());
  host.input().wheel(-5, {540, 960});  // to the foot by hand, Item2 out of sight above
  run(0.05);
  EXPECT_EQ(view.offset(), 400);
  run(0.05);
  EXPECT_EQ(view.offset(), 400);
  EXPECT_EQ(focused(), "Item2");
  EXPECT_FALSE(ring()->object().active_in_hierarchy());  // not round it out of sight
  host.input().wheel(5, {540, 960});                     // and back to the top
  run(0.05);
  EXPECT_EQ(view.offset(), 0);
  EXPECT_TRUE(ring()->object().active_in_hierarchy());
  EXPECT_EQ(walk(Key::BackTab, 3), (Names{"Item1", "Item0", "Top"}));
  EXPECT_EQ(walk(Key::BackTab, 2), (Names{"Bottom", "Item5"}));
  EXPECT_TRUE(in_sight(named("Item5"), view));
  EXPECT_FLOAT_EQ(view.offset(), 150 * 5 - 175 + 50 + 14 - 250);
  EXPECT_EQ(walk(Key::Tab, 2), (Names{"Bottom", "Top"}));
  EXPECT_EQ(walk(Key::Tab, 1), (Names{"Item0"}));
  EXPECT_TRUE(in_sight(named("Item0"), view));
  EXPECT_FLOAT_EQ(view.offset(), 11);  // the least: its ring's margin under the view's top

  engine::Button& cover = button("Cover", {0, 0}, &named("Item5").object());
  cover.set_depth(2);
  engine::Button& sheet = button("Sheet", {0, 0});
  sheet.set_size({1000, 1000});
  sheet.set_depth(10);
  run(0.05);
  EXPECT_EQ(order(), (Names{"Top", "Sheet"}));
  sheet.object().set_active(false);
  run(0.05);
  EXPECT_EQ(order(),
            (Names{"Top", "Item0", "Item1", "Item2", "Item3", "Item4", "Cover", "Bottom"}));
}

// A press by name (a screen reader's) of one of several alike names it by its place among them,
// and brings it into sight.
TEST_F(Focus, APressByNameTellsAlikeApartAndBringsItIntoSight) {
  engine::ScrollView& view = list({"Entry", "Entry", "Entry", "Entry", "Entry"});
  run(0.05);
  const std::vector<engine::Button*> now = engine::Focus::order(world());
  ASSERT_EQ(now.size(), 5u);
  EXPECT_EQ(engine::Focus::press_names(now),
            (Names{"Entry", "Entry#1", "Entry#2", "Entry#3", "Entry#4"}));
  engine::Button& fourth = *now[3];
  fourth.on_click = [this] { journal.push_back("fourth"); };
  host.input().press_control("Entry#3");
  run(1.0 / 30);
  EXPECT_EQ(journal, (Names{"fourth"}));
  EXPECT_EQ(focus->focused(), &fourth);
  EXPECT_TRUE(in_sight(fourth, view));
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
