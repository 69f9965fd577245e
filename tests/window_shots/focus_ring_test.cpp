// The keyboard's focus ring as a player sees it, through the real renderer: on the title, the
// open side menu, the pause window, the shop (on its last skin, scrolled to) and the stage
// select (rows up from the stage reached), reached by keys alone, in both languages at a phone's
// size and a desktop window's, and the title's question before quitting. Its ink stands out round
// the focused button against what lies beside it; with NUMBOX_WINDOW_SHOTS_SHOTS=/some/dir the
// pictures are written too.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "shop/shop_item_script.h"
#include "tests/support/test_world.h"
#include "ui/keyboard_focus.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/contrast.h"
#include "tests/support/shot_png.h"
#include "tests/window_shots/world_shot.h"

namespace {

using testing_support::TestWorld;

// Frames until `done`, at most `patience` seconds.
template <class Done>
bool run_until(TestWorld& w, Done done, double patience = 20) {
  for (double t = 0; t < patience; t += 1.0 / 30) {
    if (done()) return true;
    w.run(1.0 / 30, 30);
  }
  return done();
}

void press(TestWorld& w, engine::Key key) {
  w.input().key(key);
  w.run(0.1, 30);
}

// The ring's ink halfway through its band beside the focused button's left and right edges, and
// the background a little further out, as drawn.
struct RingSample {
  engine::Color ink_left, ink_right, outside;
};

RingSample sample(gles_test::OffscreenGl& gl, engine::World& world) {
  engine::GameObject* o = world.find_any("KeyboardFocus");
  const engine::Button* b = o->get<engine::Focus>()->focused();
  engine::Vec2 lo, hi;
  b->world_rect(lo, hi);
  const engine::Camera* camera = world.camera_for_layer(b->object().layer());
  const float y = (lo.y + hi.y) * 0.5f;
  const auto at = [&](float x) {
    const engine::Vec3 p = camera->world_to_screen({x, y, 0});
    return gl.at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  return {at(lo.x - 6.5f), at(hi.x + 6.5f), at(lo.x - 30)};
}

TEST(FocusRing, StandsOutRoundTheFocusedButtonOnEveryScreen) {
  const std::string dir = testing_support::shot_folder("NUMBOX_WINDOW_SHOTS_SHOTS");
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) GTEST_SKIP() << "no offscreen GLES 3: " << gl.failure();
  using K = engine::Key;
  for (const engine::Vec2 size : {engine::Vec2{390, 844}, engine::Vec2{1920, 1080}}) {
    for (const char* language : {"ko", "en"}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.x)));
      testing_support::TestWorldOptions options;
      options.language = language;
      options.first_scene = "Opening";
      TestWorld w(options);
      w.world().set_screen_size(size);
      window_shots::WorldShot shot(gl, w.log());
      ASSERT_TRUE(shot.ok());
      const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
      const auto focus = [&] { return numbox::focused_control(w.world()); };
      const auto look = [&](const char* screen) {
        w.run(1.0, 30);  // every fade over
        shot.take(w.world(), width, height);
        const RingSample s = sample(gl, w.world());
        for (engine::Color ink : {s.ink_left, s.ink_right}) {
          EXPECT_GE(testing_support::contrast(ink, s.outside), 3.0f) << screen;
        }
        if (!dir.empty()) shot.write(dir + "/focus_" + screen + "_" + language);
      };

      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "Opening"; }));
      w.run(0.5, 30);
      press(w, K::Enter);  // nothing focused yet: the first control takes it
      press(w, K::Enter);
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
      w.run(1.0, 30);
      press(w, K::Tab);
      ASSERT_EQ(focus(), "PlayBtn");
      look("title");
      w.input().back();  // the question before quitting, Stay focused; the back key again stays
      ASSERT_TRUE(run_until(w, [&] { return focus() == "StayBtn"; }));
      look("quit");
      w.input().back();
      ASSERT_TRUE(run_until(w, [&] { return focus() == "PlayBtn"; }));

      press(w, K::Enter);
      ASSERT_TRUE(run_until(w, [&] { return focus() == "TutoCloseBtn"; }));
      w.run(1.0, 30);
      press(w, K::Enter);
      w.run(1.0, 30);
      // The side menu opened on its button, the focus on an item of it.
      for (int i = 0; i < 4 && focus() != "MenuBtn"; ++i) press(w, K::Tab);
      ASSERT_EQ(focus(), "MenuBtn");
      press(w, K::Enter);
      w.run(1.0, 30);  // the items out at their places
      press(w, K::Down);
      ASSERT_TRUE(focus().starts_with("Sound"));
      look("menu_round");
      press(w, K::Right);
      ASSERT_EQ(focus(), "MenuRetryBtn");
      look("menu");
      w.input().back();  // folds it
      ASSERT_TRUE(run_until(w, [&] { return focus() == "MenuBtn"; }));
      w.run(1.0, 30);
      w.input().back();  // Escape: the pause window, which gives Resume the focus
      ASSERT_TRUE(run_until(w, [&] { return focus() == "CloseBtn"; }));
      look("pause");

      for (int i = 0; i < 8 && focus() != "ShopBtn"; ++i) press(w, K::Tab);
      ASSERT_EQ(focus(), "ShopBtn");
      press(w, K::Enter);
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "ShopScene"; }));
      w.run(1.0, 30);
      // Down the skins to the last, which a phone's list has scrolled to.
      const auto& list = *w.world().find_any("ShopList")->get<engine::ScrollView>();
      const std::size_t skins = w.world().find_all<numbox::ShopItemScript>().size();
      for (std::size_t i = 0; i < skins; ++i) press(w, K::Tab);
      ASSERT_FALSE(focus().empty());
      EXPECT_EQ(list.offset() > 0, size.y > size.x);
      look("shop");

      // The stage select of a player at stage 40, three rows up from there by the arrows.
      w.saved().set(numbox::keys::kCurStage, 40);
      ASSERT_TRUE(w.tap("HomeBtn"));
      w.play_finger();
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
      w.run(1.0, 30);
      ASSERT_TRUE(w.tap("StagesBtn"));
      w.play_finger();
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "StageSelect"; }));
      w.run(1.0, 30);
      ASSERT_EQ(focus(), "StageItem40");
      for (int i = 0; i < 3; ++i) press(w, K::Up);
      ASSERT_EQ(focus(), "StageItem28");
      look("stages");
    }
  }
}

}  // namespace

#endif
