// The result windows in both languages from phone to desktop sizes: every text fits its box and
// its box the panel, and (with NUMBOX_WINDOW_SHOTS_SHOTS=/some/dir) a picture of each is written.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/missing.h"
#include "tests/support/shot_png.h"
#include "tests/window_shots/text_measure.h"
#include "tests/window_shots/world_shot.h"
#endif

namespace {

using namespace around;
using window_shots::WorldShot;

enum class Variant { Cleared, OutOfMoves, Mismatch, Paused };
const char* name_of(Variant v) {
  switch (v) {
    case Variant::Cleared:
      return "cleared";
    case Variant::OutOfMoves:
      return "out_of_moves";
    case Variant::Mismatch:
      return "mismatch";
    case Variant::Paused:
      return "paused";
  }
  return "";
}

// A fresh install in `language` played to the window of `variant`, everything on show.
void open_window(TestWorld& w, Variant v) {
  ASSERT_TRUE(tutorial_closed(w));
  switch (v) {
    case Variant::Cleared:
      swipes(w, kPerfectStage1);
      break;
    case Variant::Mismatch:
      swipes(w, kMismatchStage1);
      break;
    case Variant::OutOfMoves:
      swipes(w, "D U D U D U D U");
      break;
    case Variant::Paused:
      tap(w, "PauseBtn");
      break;
  }
  w.run(3.0);
  ASSERT_TRUE(gm(w)->WinObj->active_self());
}

struct Sizes {
  int width, height;
};
constexpr Sizes kSizes[] = {{540, 960}, {1080, 1920}};
constexpr Variant kVariants[] = {Variant::Cleared, Variant::OutOfMoves, Variant::Mismatch,
                                 Variant::Paused};

void collect_labels(engine::GameObject& o, std::vector<engine::Label*>& out) {
  if (!o.active_self()) return;
  if (auto* l = o.get<engine::Label>()) out.push_back(l);
  for (engine::GameObject* c : o.children()) collect_labels(*c, out);
}

// Each window's panel lies whole on the screen and centred across it, from the narrowest phone to
// a desktop window, and every text and button of the window inside the panel, with the larger
// text and without.
TEST(WindowTexts, EveryLabelLiesInsideThePanel) {
  const Sizes sizes[] = {{360, 640}, {390, 844}, {540, 960}, {1080, 1920}, {1920, 1080}};
  for (const char* language : {"ko", "en"}) {
    for (Sizes size : sizes) {
      for (Variant v : kVariants) {
        for (bool large : {false, true}) {
          Game g;
          view_as(g.w, size.width, size.height, language, large);
          open_window(g.w, v);
          const std::string where = std::string(language) + " " + name_of(v) + " " +
                                    std::to_string(size.width) + "x" + std::to_string(size.height) +
                                    (large ? " large text" : "");
          engine::GameObject* panel = gm(g.w)->WinObj->find_child("Panel");
          ASSERT_NE(panel, nullptr);
          engine::Vec2 pmin, pmax;
          panel->get<engine::Sprite>()->world_rect(pmin, pmax);
          const float half_w = engine::ui_width(g.w.world()) * 0.5f;
          const float half_h = engine::ui_height(g.w.world()) * 0.5f;
          EXPECT_TRUE(pmin.x >= -half_w && pmax.x <= half_w && pmin.y >= -half_h &&
                      pmax.y <= half_h)
              << where;
          EXPECT_NEAR(pmin.x + pmax.x, 0, 1) << where << ": the panel stands off the middle";
          std::vector<engine::Label*> labels;
          collect_labels(*gm(g.w)->WinObj, labels);
          EXPECT_GE(labels.size(), 2u);
          for (engine::Label* l : labels) {
            engine::Vec2 min, max;
            l->world_rect(min, max);
            EXPECT_TRUE(min.x >= pmin.x && min.y >= pmin.y && max.x <= pmax.x && max.y <= pmax.y)
                << where << " " << l->object().name();
          }
          int buttons = 0;
          for (const engine::Button* b : g.w.world().find_all<engine::Button>()) {
            if (!b->object().active_in_hierarchy() || b->object().parent() == nullptr) continue;
            const engine::GameObject* up = &b->object();
            while (up != nullptr && up != gm(g.w)->WinObj) up = up->parent();
            if (up == nullptr) continue;  // not the window's
            ++buttons;
            engine::Vec2 min, max;
            b->world_rect(min, max);
            EXPECT_TRUE(min.x >= pmin.x && min.y >= pmin.y && max.x <= pmax.x && max.y <= pmax.y)
                << where << " " << b->object().name();
          }
          EXPECT_GE(buttons, 3) << where;
        }
      }
    }
  }
}

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER

// Shrinking keeps a text inside its box's width; its lines must also fit the height, and no
// text may shrink so far that it reads small: the windows' texts and the side menu's captions.
TEST(WindowTexts, FitTheirBoxesWithoutShrinkingMuch) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  const auto fit = [&measure](engine::GameObject& root, const std::string& where) {
    std::vector<engine::Label*> labels;
    collect_labels(root, labels);
    EXPECT_FALSE(labels.empty()) << where;
    for (engine::Label* l : labels) {
      if (l->text().empty()) continue;
      const gles::TextLayout t = measure.layout(*l);
      const std::string what = where + " " + l->object().name() + " \"" + l->text() + "\"";
      EXPECT_GE(t.scale, 0.75f) << what;
      EXPECT_GE(l->font_size() * t.scale, window_shots::kSmallestText) << what;
      EXPECT_LE(t.line_height * static_cast<float>(t.line_widths.size()), l->size().y + 1) << what;
    }
  };
  for (const char* language : {"ko", "en"}) {
    for (bool large : {false, true}) {
      const std::string with = large ? " large text" : "";
      for (Variant v : kVariants) {
        Game g;
        g.w.device().set_language(language);
        large_text(g.w, large);
        open_window(g.w, v);
        fit(*gm(g.w)->WinObj, std::string(language) + " " + name_of(v) + with);
      }
      // The first stage opens the menu by itself.
      Game g;
      g.w.device().set_language(language);
      large_text(g.w, large);
      ASSERT_TRUE(stage_ready(g.w));
      g.w.run(0.5);
      tap(g.w, "TutoCloseBtn");
      g.w.run(1.0);
      ASSERT_NE(gm(g.w)->MenuSet, nullptr);
      fit(*gm(g.w)->MenuSet, std::string(language) + " side menu" + with);
    }
  }
}

// The gem and the count of gems it gives read as one: the text starts a small gap after the gem,
// whatever the language's words.
TEST(WindowTexts, TheGemsCountReadsOnFromTheGem) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  for (const char* language : {"ko", "en"}) {
    for (Variant v : {Variant::Cleared, Variant::Mismatch}) {
      Game g;
      g.w.device().set_language(language);
      open_window(g.w, v);
      engine::GameObject* gem = gm(g.w)->WinObj->find_child("RewardGem");
      engine::GameObject* count = gm(g.w)->WinObj->find_child("RewardGiftGemNumlbl");
      ASSERT_TRUE(gem != nullptr && count != nullptr);
      const auto& l = *count->get<engine::Label>();
      ASSERT_FALSE(l.text().empty());
      engine::Vec2 gmin, gmax, lmin, lmax;
      gem->get<engine::Sprite>()->world_rect(gmin, gmax);
      l.world_rect(lmin, lmax);
      const gles::TextLayout t = measure.layout(l);
      ASSERT_EQ(t.line_widths.size(), 1u);
      // Where the line starts in the label's box, by its alignment.
      const float half = (lmax.x - lmin.x) * 0.5f, width = t.line_widths[0];
      const float start = l.align() == engine::TextAlign::Left     ? lmin.x
                          : l.align() == engine::TextAlign::Center ? lmin.x + half - width * 0.5f
                                                                   : lmax.x - width;
      const float gap = start - gmax.x;
      EXPECT_TRUE(gap >= 12 && gap <= 36)
          << language << " " << name_of(v) << " \"" << l.text() << "\": " << gap << " units";
    }
  }
}

// The windows through the real renderer: the panel shows in the middle of the screen.
TEST(WindowShots, TheWindowsDrawOverTheBoard) {
  const std::string dir = testing_support::shot_folder("NUMBOX_WINDOW_SHOTS_SHOTS");
  // One context for the run, as big as the biggest size; smaller ones draw into its corner.
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  for (Sizes size : kSizes) {
    for (const char* language : {"ko", "en"}) {
      for (Variant v : kVariants) {
        // Without pictures to write one window per size and language is check enough.
        if (dir.empty() && v != Variant::Cleared) continue;
        Game g;
        g.w.world().set_screen_size(
            {static_cast<float>(size.width), static_cast<float>(size.height)});
        g.w.device().set_language(language);
        open_window(g.w, v);
        WorldShot shot(gl, g.w.log());
        ASSERT_TRUE(shot.ok());
        shot.take(g.w.world(), size.width, size.height);
        // The panel's left margin at mid-height, clear of every window's texts and buttons (the
        // very middle holds a text or a button in some).
        const engine::Color panel = gl.at(size.width * 12 / 100, size.height / 2);
        EXPECT_GT(panel.r + panel.g + panel.b, 2.4f) << "the panel is light: " << name_of(v);
        if (!dir.empty()) shot.write(dir + "/" + name_of(v) + "_" + language);
      }
    }
  }
  // And the side menu open over the board, for a look.
  if (dir.empty()) return;
  for (const char* language : {"ko", "en"}) {
    Game g;
    g.w.world().set_screen_size({540, 960});
    g.w.device().set_language(language);
    ASSERT_TRUE(tutorial_closed(g.w));
    tap(g.w, "MenuBtn");
    g.w.run(1.0);
    WorldShot shot(gl, g.w.log());
    ASSERT_TRUE(shot.ok());
    shot.take(g.w.world(), 540, 960);
    shot.write(dir + "/menu_" + language);
  }
}

// Pictures for a look (with NUMBOX_AROUND_SHOTS=/some/dir): at phone, tall phone and desktop
// sizes, the tutorial, the stage, the open side menu, frames of a swipe and every window, with
// the larger text and without.
TEST(WindowShots, PicturesOfEveryScreen) {
  const std::string dir = testing_support::shot_folder("NUMBOX_AROUND_SHOTS");
  if (dir.empty()) GTEST_SKIP() << "no NUMBOX_AROUND_SHOTS folder";
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  const Sizes sizes[] = {{540, 960}, {360, 640}, {390, 844}, {1080, 1920}, {1920, 1080}};
  for (Sizes size : sizes) {
    for (bool large : {false, true}) {
      // The larger text's pictures beside the others, "large_" before their names.
      const std::string stem = dir + (large ? "/large_" : "/");
      for (const char* language : {"ko", "en"}) {
        Game g;
        view_as(g.w, size.width, size.height, language, large);
        WorldShot pictures(gl, g.w.log());
        ASSERT_TRUE(pictures.ok());
        auto shot = [&](const std::string& what) {
          pictures.take(g.w.world(), size.width, size.height);
          pictures.write(stem + language + "_" + what);
        };
        ASSERT_TRUE(stage_ready(g.w));
        g.w.run(2.0);  // past the scene's fade
        shot("tutorial");
        tap(g.w, "TutoCloseBtn");
        g.w.run(0.6);
        shot("stage");
        g.w.swipe(Dir::Down);
        for (int f = 0; f < 8; ++f) {
          g.w.run(1.0 / 60);
          shot("swipe" + std::to_string(f));
        }
        g.w.run(0.5);
        tap(g.w, "MenuBtn");
        g.w.run(0.6);
        shot("menu");
        tap(g.w, "MenuBtn");
        g.w.run(0.6);
        shot("stage_after_a_step");
      }
      for (const char* language : {"ko", "en"}) {
        for (Variant v : kVariants) {
          Game g;
          view_as(g.w, size.width, size.height, language, large);
          open_window(g.w, v);
          WorldShot shot(gl, g.w.log());
          ASSERT_TRUE(shot.ok());
          shot.take(g.w.world(), size.width, size.height);
          shot.write(stem + language + "_" + name_of(v));
        }
      }
    }
  }
}

#endif

}  // namespace
