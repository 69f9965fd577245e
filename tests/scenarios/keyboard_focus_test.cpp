// The keyboard's focus on the screens that scroll and on the side menu: the shop and the stage
// select scroll to the control the keys reach, the stage select starts on the stage reached, and
// the open side menu keeps the focus among its items until Escape folds it.
#include "ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/scroll_view.h"
#include "save/saved_keys.h"
#include "shop/shop_item_script.h"
#include "tests/scenarios/play.h"
#include "ui/menu_set_controller.h"

namespace {

using namespace around;
using engine::Key;
namespace keys = numbox::keys;

void press(TestWorld& w, Key key) {
  w.input().key(key);
  w.run(0.1);
}

std::string focused(TestWorld& w) {
  return numbox::focused_control(w.world());
}

bool under(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* p = &o; p != nullptr; p = p->parent()) {
    if (p == &root) return true;
  }
  return false;
}

engine::ScrollView& view_in(TestWorld& w, const char* list) {
  return *w.world().find_any(list)->get<engine::ScrollView>();
}

// Whether the focused control lies wholly in the view's sight, and can be tapped there.
bool focused_in_sight(TestWorld& w, const engine::ScrollView& view) {
  const engine::Button* b = numbox::focused_button(w.world());
  if (b == nullptr) return false;
  engine::Vec2 lo, hi, vlo, vhi;
  b->world_rect(lo, hi);
  view.world_rect(vlo, vhi);
  return lo.y >= vlo.y && hi.y <= vhi.y && b->reachable();
}

// Every skin reached by Tab in turn, each scrolled into sight (the list's foot needs scrolling
// on a phone; a desktop window shows them all), and Shift-Tab goes back up to the first.
TEST(KeyboardFocus, TheShopScrollsToTheSkinTheKeysReach) {
  for (const engine::Vec2 size : {engine::Vec2{390, 844}, engine::Vec2{1920, 1080}}) {
    SCOPED_TRACE(size.x);
    testing_support::TestWorldOptions o;
    o.first_scene = "ShopScene";
    TestWorld w(o);
    w.world().set_screen_size(size);
    ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "ShopScene"; }));
    w.run(1.0);
    const engine::ScrollView& view = view_in(w, "ShopList");
    const std::size_t skins = w.world().find_all<numbox::ShopItemScript>().size();
    ASSERT_GT(skins, 4u);
    float deepest = 0;
    std::set<const engine::Button*> met;
    for (std::size_t i = 0; i < skins; ++i) {
      press(w, Key::Tab);
      ASSERT_TRUE(focused_in_sight(w, view)) << i << " " << focused(w);
      met.insert(numbox::focused_button(w.world()));
      deepest = std::max(deepest, view.offset());
    }
    EXPECT_EQ(met.size(), skins);       // one stop a skin, the locked ones' covers for them
    const bool tall = size.y > size.x;  // a wide window shows every skin at once
    EXPECT_EQ(deepest > 0, tall);
    press(w, Key::Tab);
    EXPECT_EQ(focused(w), "HomeBtn");
    for (std::size_t i = 0; i < skins; ++i) press(w, Key::BackTab);
    EXPECT_TRUE(focused_in_sight(w, view));
    EXPECT_EQ(focused(w), "ShopItem0");
    if (tall) {
      EXPECT_LT(view.offset(), deepest);
    }
  }
}

// The stage select starts on the stage reached, the arrows go by the grid's cells (up and down
// a row, along the order left and right), the view follows, and Enter plays the one reached.
TEST(KeyboardFocus, TheStageSelectGoesByItsCellsFromTheStageReached) {
  testing_support::TestWorldOptions o;
  o.first_scene = "OpennigScene";
  TestWorld w(o);
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
  w.saved().set(keys::kCurStage, 40);
  w.saved().set(keys::kStage, 39);
  w.run(1);
  tap(w, "StagesBtn");
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "StageSelect"; }));
  w.run(0.5);
  const engine::ScrollView& view = view_in(w, "StageList");
  EXPECT_EQ(focused(w), "StageItem40");
  EXPECT_TRUE(focused_in_sight(w, view));
  const float start = view.offset();
  press(w, Key::Left);
  EXPECT_EQ(focused(w), "StageItem39");
  press(w, Key::Right);
  press(w, Key::Right);  // past the last open stage, to the way back
  EXPECT_EQ(focused(w), "BackBtn");
  press(w, Key::Tab);
  EXPECT_EQ(focused(w), "StageItem1");
  EXPECT_TRUE(focused_in_sight(w, view));
  EXPECT_LT(view.offset(), start);
  for (const char* next : {"StageItem5", "StageItem9", "StageItem13", "StageItem17"}) {
    press(w, Key::Down);
    EXPECT_EQ(focused(w), next);
    EXPECT_TRUE(focused_in_sight(w, view)) << next;
  }
  press(w, Key::Up);
  press(w, Key::Enter);
  ASSERT_TRUE(stage_ready(w));
  EXPECT_EQ(gm(w)->currentStage, 13);
}

// On a stage the menu button is in the order; Enter opens the menu, whose items then hold the
// focus (the arrows move it, not the player), Escape folds it and gives the focus back to the
// button, and the arrows are moves again.
TEST(KeyboardFocus, TheSideMenuHoldsTheFocusUntilEscapeFoldsIt) {
  Game g;
  TestWorld& w = g.w;
  ASSERT_TRUE(tutorial_closed(w));
  w.run(0.5);
  press(w, Key::Tab);
  ASSERT_EQ(focused(w), "MenuBtn");
  press(w, Key::Enter);
  w.run(0.5);
  const numbox::MenuSetController& menu = *numbox::MenuSetController::instance(w.world());
  ASSERT_TRUE(menu.MenuOn);
  const engine::GameObject& items = menu.object();
  std::set<std::string> met;
  for (int i = 0; i < 12; ++i) {
    press(w, i % 3 == 0 ? Key::Down : Key::Tab);
    const engine::Button* b = numbox::focused_button(w.world());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(under(b->object(), items)) << b->object().name();
    met.insert(b->object().name());
  }
  EXPECT_TRUE(met.contains("MenuRetryBtn"));
  EXPECT_TRUE(met.contains("MenuHomeBtn"));
  EXPECT_FALSE(met.contains("PauseBtn"));
  EXPECT_EQ(gm(w)->currentMoveCount.get(), 0);
  press(w, Key::Tab);
  w.input().back();
  w.run(0.5);
  EXPECT_FALSE(menu.MenuOn);
  EXPECT_FALSE(gm(w)->WindowOn);
  EXPECT_EQ(focused(w), "MenuBtn");
  press(w, Key::Down);
  run_until(w, [&] { return numbox::step_settled(w.world()); });
  EXPECT_EQ(gm(w)->currentMoveCount.get(), 1);
  w.input().back();  // with the menu folded, the paused window
  w.run(0.5);
  EXPECT_EQ(focused(w), "CloseBtn");
}

}  // namespace
