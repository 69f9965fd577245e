// Every panel, control and text of the stage screen lies inside the safe frame (the screen less
// a 16 dp margin and what the device covers) on a small phone, a tall phone, a big phone and a
// landscape desktop, and every control is at least 48 dp across: the stage, its tutorial, the
// opened side menu and each result window, in both languages, with the larger text and without.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/character_ui.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "tests/scenarios/play.h"
#include "ui/menu_set_controller.h"

namespace {

using namespace around;

struct Screen {
  const char* name;
  float width, height, pixels_per_dp;
  engine::World::Insets insets;
};
constexpr Screen kScreens[] = {
    {"360 x 640", 360, 640, 1, {}},
    {"390 x 844 with a notch", 390, 844, 1, {0, 0, 47, 34}},
    {"1080 x 1920", 1080, 1920, 3, {}},
    {"1920 x 1080", 1920, 1080, 1, {}},
};

struct Frame {
  engine::Vec2 min, max;  // UI units
  float unit_per_dp;
};

Frame safe_frame(engine::World& w, const Screen& s) {
  const float k = engine::ui_units_per_pixel(w);
  const float margin = 16 * s.pixels_per_dp * k;
  const float hw = engine::ui_width(w) * 0.5f, hh = engine::ui_height(w) * 0.5f;
  return {{-hw + margin + s.insets.left * k, -hh + margin + s.insets.bottom * k},
          {hw - margin - s.insets.right * k, hh - margin - s.insets.top * k},
          s.pixels_per_dp * k};
}

bool inside(const Frame& f, engine::Vec2 min, engine::Vec2 max) {
  const float slack = 0.5f;
  return min.x >= f.min.x - slack && min.y >= f.min.y - slack && max.x <= f.max.x + slack &&
         max.y <= f.max.y + slack;
}

// What a player sees now: every shown widget and the board's boxes.
void check(TestWorld& w, const Screen& s, const std::string& when) {
  const Frame f = safe_frame(w.world(), s);
  int controls = 0;
  for (const auto& o : w.world().objects()) {
    if (!o->active_in_hierarchy() || o->layer() != engine::kUiLayer) continue;
    for (const auto& b : o->behaviours()) {
      auto* widget = engine::kind_cast<engine::Widget>(b.get());
      if (widget == nullptr || widget->effective_alpha() <= 0.01f) continue;
      if (auto* sprite = engine::kind_cast<engine::Sprite>(widget); sprite && sprite->full_screen) {
        continue;
      }
      if (auto* label = engine::kind_cast<engine::Label>(widget); label && label->text().empty()) {
        continue;
      }
      engine::Vec2 min, max;
      widget->world_rect(min, max);
      if (max.x - min.x <= 0 || max.y - min.y <= 0) continue;  // a group, not a picture
      EXPECT_TRUE(inside(f, min, max))
          << when << ": \"" << o->name() << "\" (" << widget->kind() << ") " << min.x << ","
          << min.y << " .. " << max.x << "," << max.y << " outside " << f.min.x << "," << f.min.y
          << " .. " << f.max.x << "," << f.max.y;
      if (auto* button = engine::kind_cast<engine::Button>(widget);
          button && button->interactable) {
        ++controls;
        EXPECT_GE((max.x - min.x) / f.unit_per_dp, 48) << when << ": \"" << o->name() << "\"";
        EXPECT_GE((max.y - min.y) / f.unit_per_dp, 48) << when << ": \"" << o->name() << "\"";
      }
    }
  }
  EXPECT_GT(controls, 0) << when;
  // The board: each box's top corners, seen through the board's camera, in UI units.
  const engine::Camera* ui = w.world().camera_for_layer(engine::kUiLayer);
  for (auto* box : w.world().find_all<numbox::CharacterUI>()) {
    if (!box->object().active_in_hierarchy()) continue;
    const engine::Camera* board = w.world().camera_for_layer(box->object().layer());
    const engine::Vec3 c = box->object().world_position();
    for (float dx : {-0.5f, 0.5f}) {
      for (float dz : {-0.5f, 0.5f}) {
        const engine::Vec3 at =
            ui->viewport_to_world(board->world_to_viewport(c + engine::Vec3{dx, 0, dz}));
        EXPECT_TRUE(inside(f, {at.x, at.y}, {at.x, at.y}))
            << when << ": a box's corner at " << at.x << "," << at.y;
      }
    }
  }
}

void open_game(Game& g, const Screen& s, const char* language, bool large = false) {
  g.w.world().set_screen_size({s.width, s.height});
  g.w.world().set_safe_insets(s.insets);
  g.w.device().set_language(language);
  large_text(g.w, large);
  ASSERT_TRUE(stage_ready(g.w));
  g.w.run(0.6);
}

TEST(SafeFrame, EveryPanelAndControlLiesInsideIt) {
  struct Window {
    const char* name;
    const char* swipes;  // empty: the pause button
  };
  const Window windows[] = {{"cleared", kPerfectStage1},
                            {"mismatch", kMismatchStage1},
                            {"out of moves", "D U D U D U D U"},
                            {"paused", ""}};
  for (const Screen& s : kScreens) {
    for (const char* language : {"ko", "en"}) {
      for (bool large : {false, true}) {
        const std::string at = std::string(s.name) + " " + language + (large ? ", large text" : "");
        {
          Game g;
          open_game(g, s, language, large);
          check(g.w, s, at + ", tutorial");
          tap(g.w, "TutoCloseBtn");
          g.w.run(0.6);
          check(g.w, s, at + ", stage");
          tap(g.w, "MenuBtn");
          g.w.run(0.6);
          check(g.w, s, at + ", side menu");
        }
        for (const Window& win : windows) {
          Game g;
          open_game(g, s, language, large);
          tap(g.w, "TutoCloseBtn");
          g.w.run(0.6);
          if (*win.swipes != '\0') {
            swipes(g.w, win.swipes);
          } else {
            tap(g.w, "PauseBtn");
          }
          g.w.run(3.0);
          ASSERT_TRUE(gm(g.w)->WinObj->active_self()) << at << " " << win.name;
          check(g.w, s, at + ", " + win.name);
        }
      }
    }
  }
}

// The title with its row of service controls, four of them where a build has a store, with the
// larger text too (the row then in two lines).
TEST(SafeFrame, TheTitleLiesInsideIt) {
  for (const Screen& s : kScreens) {
    for (const char* language : {"ko", "en"}) {
      for (const auto& [store, large] : {std::pair{false, false}, std::pair{true, false},
                                         std::pair{false, true}, std::pair{true, true}}) {
        const std::string at = std::string(s.name) + " " + language + (store ? ", a store" : "") +
                               (large ? ", large text" : "");
        testing_support::TestWorldOptions o;
        o.first_scene = "OpennigScene";
        o.language = language;
        TestWorld w(o);
        w.sharing().set_app_store(store);
        w.world().set_screen_size({s.width, s.height});
        w.world().set_safe_insets(s.insets);
        large_text(w, large);
        ASSERT_TRUE(run_until(w, [&] { return w.world().find("RankingBtn") != nullptr; })) << at;
        w.run(2.0);
        // What the anchors place is what the title's camera shows.
        EXPECT_EQ(w.world().camera_for_layer(engine::kUiLayer)->orthographic_size,
                  engine::ui_height(w.world()) * 0.5f)
            << at;
        check(w, s, at + ", title");
        // The row keeps below the toggles.
        engine::Vec2 tmin, tmax, rmin, rmax;
        w.world().find("SoundToggle")->get<engine::Sprite>()->world_rect(tmin, tmax);
        w.world().find("RankingBtn")->get<engine::Sprite>()->world_rect(rmin, rmax);
        EXPECT_LT(rmax.y, tmin.y - 20) << at;
      }
    }
  }
}

}  // namespace

namespace {

bool overlap(engine::Vec2 amin, engine::Vec2 amax, engine::Vec2 bmin, engine::Vec2 bmax) {
  return amin.x < bmax.x && bmin.x < amax.x && amin.y < bmax.y && bmin.y < amax.y;
}

// The board's boxes as the player sees them, in UI units: the box nearest each corner of the
// screen's rectangle around them, their cells' corners and tops included.
void board_rect(TestWorld& w, engine::Vec2& min, engine::Vec2& max) {
  min = {1e9f, 1e9f};
  max = {-1e9f, -1e9f};
  const engine::Camera* ui = w.world().camera_for_layer(engine::kUiLayer);
  for (auto* box : w.world().find_all<numbox::CharacterUI>()) {
    if (!box->object().active_in_hierarchy()) continue;
    const engine::Camera* board = w.world().camera_for_layer(box->object().layer());
    const engine::Vec3 c = box->object().world_position();
    for (float dx : {-0.5f, 0.5f}) {
      for (float dz : {-0.5f, 0.5f}) {
        for (float dy : {-0.25f, 0.2f}) {
          const engine::Vec3 at =
              ui->viewport_to_world(board->world_to_viewport(c + engine::Vec3{dx, dy, dz}));
          min = {std::min(min.x, at.x), std::min(min.y, at.y)};
          max = {std::max(max.x, at.x), std::max(max.y, at.y)};
        }
      }
    }
  }
}

// The first stage shows its tutorial and opens the side menu with it: both stand clear of the
// board, whose every box stays in view while the player reads, and the board takes its room back
// once the tutorial is closed. A retry of stage 1 starts with the menu closed.
TEST(SafeFrame, TheTutorialAndTheOpenMenuLeaveTheBoardInView) {
  for (const Screen& s : kScreens) {
    for (const char* language : {"ko", "en"}) {
      const std::string at = std::string(s.name) + " " + language;
      Game g;
      open_game(g, s, language);
      const numbox::MenuSetController* menu = numbox::MenuSetController::instance(g.w.world());
      ASSERT_TRUE(menu != nullptr && menu->MenuOn) << at;
      engine::Vec2 bmin, bmax, min, max;
      board_rect(g.w, bmin, bmax);
      ASSERT_LT(bmin.x, bmax.x) << at;
      g.w.world()
          .find("Panel_Tutorial")
          ->find_child("Panel")
          ->get<engine::Sprite>()
          ->world_rect(min, max);
      EXPECT_FALSE(overlap(bmin, bmax, min, max)) << at << ": the tutorial over the board";
      for (const engine::GameObject* item : g.w.world().find("MenuSet")->children()) {
        const auto* sprite = item->get<engine::Sprite>();
        if (sprite == nullptr || !item->active_self() || sprite->effective_alpha() < 0.01f) {
          continue;
        }
        sprite->world_rect(min, max);
        EXPECT_FALSE(overlap(bmin, bmax, min, max))
            << at << ": \"" << item->name() << "\" over the board";
      }
      const float height = bmax.y - bmin.y;
      tap(g.w, "TutoCloseBtn");
      g.w.run(0.6);
      board_rect(g.w, bmin, bmax);
      EXPECT_GE(bmax.y - bmin.y, height) << at << ": the board has its room back";

      ASSERT_TRUE(leave_for_next_stage(g.w, [&] { gm(g.w)->ReloadScene(); })) << at;
      g.w.run(0.6);
      ASSERT_EQ(gm(g.w)->currentStage, 1);
      EXPECT_FALSE(numbox::MenuSetController::instance(g.w.world())->MenuOn) << at << ": retried";
      EXPECT_FALSE(gm(g.w)->WindowOn) << at << ": retried";
    }
  }
}

// The first stage opens the side menu under its tutorial: the panel covers none of the menu's
// items (no half-hidden pill peeks out beside it), on every screen, in both languages.
TEST(SafeFrame, TheTutorialPanelCoversNoneOfTheOpenMenu) {
  for (const Screen& s : kScreens) {
    for (const char* language : {"ko", "en"}) {
      const std::string at = std::string(s.name) + " " + language;
      Game g;
      open_game(g, s, language);
      engine::GameObject* tutorial = g.w.world().find("Panel_Tutorial");
      engine::GameObject* menu = g.w.world().find("MenuSet");
      ASSERT_NE(tutorial, nullptr) << at;
      ASSERT_NE(menu, nullptr) << at;
      engine::Vec2 pmin, pmax;
      tutorial->find_child("Panel")->get<engine::Sprite>()->world_rect(pmin, pmax);
      int items = 0;
      for (engine::GameObject* item : menu->children()) {
        const auto* sprite = item->get<engine::Sprite>();
        if (sprite == nullptr || sprite->full_screen || !item->active_self() ||
            sprite->effective_alpha() < 0.99f) {
          continue;
        }
        ++items;
        engine::Vec2 min, max;
        sprite->world_rect(min, max);
        EXPECT_FALSE(overlap(pmin, pmax, min, max)) << at << ": \"" << item->name() << "\"";
      }
      EXPECT_GE(items, 5) << at << ": the menu is open";
    }
  }
}

}  // namespace

namespace {

// On a landscape window the HUD gathers round the board instead of the screen's far corners: the
// menu button and the gems within a column a third wider than the screen is tall, the move
// counter beside the board and clear of it. A phone keeps them at its edges.
TEST(SafeFrame, OnAWideScreenTheHudStandsNearTheBoard) {
  const struct {
    engine::Vec2 size;
    float widest;  // the HUD's span, as a share of the screen's height in UI units
  } cases[] = {{{1920, 1080}, 1.3f}, {{2560, 1080}, 1.3f}, {{390, 844}, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.size.x)) + " x " + std::to_string(int(c.size.y)));
    Game g;
    g.w.world().set_screen_size(c.size);
    ASSERT_TRUE(tutorial_closed(g.w));
    g.w.run(0.5);
    const auto rect = [&](const char* name, engine::Vec2& min, engine::Vec2& max) {
      g.w.world().find(name)->get<engine::Widget>()->world_rect(min, max);
    };
    engine::Vec2 mmin, mmax, gmin, gmax, cmin, cmax, bmin, bmax;
    rect("MenuBtn", mmin, mmax);
    rect("GemNumlbl", gmin, gmax);
    rect("MoveCounter", cmin, cmax);
    board_rect(g.w, bmin, bmax);
    const float uh = engine::ui_height(g.w.world());
    EXPECT_LE(gmax.x - mmin.x, uh * c.widest) << "the HUD's corners";
    EXPECT_FALSE(overlap(bmin, bmax, cmin, cmax)) << "the counter over the board";
    EXPECT_GT(bmax.x - bmin.x, uh * 0.3f) << "the board kept its size";
  }
}

}  // namespace
