// The ranking and achievement screens of the game's own services in both languages at phone and
// desktop sizes: every text inside the panel, and (with NUMBOX_WINDOW_SHOTS_SHOTS=/some/dir)
// pictures.
#include "ui/service_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "services/googleleaderboard_simple.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/contrast.h"
#include "tests/support/missing.h"
#include "tests/support/shot_png.h"
#include "tests/window_shots/text_measure.h"
#include "tests/window_shots/world_shot.h"
#endif

namespace {

using namespace around;

// A world on the local services with its own scratch folder. The order of the members matters: w's
// initialiser reads dir through the captured this, so dir must be declared first, and it is then
// also destroyed last, after the world that was set up with it.
struct Local {
  ScratchDir dir;
  TestWorld w{[this] {
    testing_support::TestWorldOptions o = known_stages(dir);
    o.services = headless::ServicesMode::Local;
    return o;
  }()};
};

// Stage 1 cleared (its achievement unlocked), then the screen opened from the side menu.
void open_screen(TestWorld& w, const char* which) {
  // The ASSERT lines in this helper return from the helper alone, and the calling test runs on
  // after a failure here.
  ASSERT_TRUE(tutorial_closed(w));
  swipes(w, kPerfectStage1);
  // The wait lets the clear window come up before its NextBtn is tapped.
  w.run(3.0);
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  w.run(0.5);
  tap(w, "MenuBtn");
  w.run(0.5);
  // Comparing with a std::string compares the characters and not the two pointers. Any name other
  // than the ranking's takes the achievements button.
  tap(w, which == std::string(numbox::kRankingScreen) ? "MenuRankingBtn" : "MenuAchievementsBtn");
  w.run(0.5);
  ASSERT_NE(w.world().find(which), nullptr);
}

// Walks the tree depth first, parent before children. An inactive object ends its whole branch, so
// checking active_self at each step is enough to leave out labels hidden by a parent below the
// starting object. The results are appended to out, which is not cleared first.
void collect_labels(engine::GameObject& o, std::vector<engine::Label*>& out) {
  if (!o.active_self()) return;
  if (auto* l = o.get<engine::Label>()) out.push_back(l);
  for (engine::GameObject* c : o.children()) collect_labels(*c, out);
}

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{360, 640}, {390, 844}, {1920, 1080}};
const char* kScreens[] = {numbox::kRankingScreen, numbox::kAchievementScreen};

// Compares boxes in world units and needs no font measure, so it also runs in a build without the
// renderer.
TEST(ServiceScreens, EveryTextLiesInsideThePanel) {
  for (const char* language : {"ko", "en"}) {
    for (Size size : kSizes) {
      for (const char* which : kScreens) {
        for (bool large : {false, true}) {
          Local g;
          view_as(g.w, size.width, size.height, language, large);
          open_screen(g.w, which);
          const std::string at = std::string(language) + " " + which + " " +
                                 std::to_string(size.width) + "x" + std::to_string(size.height) +
                                 (large ? " large text" : "");
          engine::GameObject* screen = g.w.world().find(which);
          // A failure inside open_screen does not stop this test, so the pointer is checked again
          // before it is used.
          ASSERT_NE(screen, nullptr);
          engine::Vec2 pmin, pmax;
          screen->find_child("ScreenPanel")->get<engine::Sprite>()->world_rect(pmin, pmax);
          // The panel itself inside the screen, whatever its shape.
          const float half_width = engine::kUiHeight * 0.5f * static_cast<float>(size.width) /
                                   static_cast<float>(size.height);
          // The interface is kUiHeight tall on every screen and centred on the origin, and its
          // width follows the screen's shape. At 360x640 the half width is 0.28 of kUiHeight, at
          // 1920x1080 it is 0.89, so the narrow phone is the tightest case for the panel's sides.
          EXPECT_TRUE(pmin.x >= -half_width && pmax.x <= half_width &&
                      pmin.y >= -engine::kUiHeight * 0.5f && pmax.y <= engine::kUiHeight * 0.5f)
              << at;
          std::vector<engine::Label*> labels;
          collect_labels(*screen, labels);
          // Without a minimum count, a screen that came up with no labels would pass the loop
          // below untested.
          EXPECT_GE(labels.size(), 4u);
          for (engine::Label* l : labels) {
            engine::Vec2 min, max;
            l->world_rect(min, max);
            EXPECT_TRUE(min.x >= pmin.x && min.y >= pmin.y && max.x <= pmax.x && max.y <= pmax.y)
                << at << " " << l->object().name();
          }
        }
      }
    }
  }
}

// Every word on the screens is in the player's language: no Latin letter among the Korean, no
// Korean among the English (digits and dates are both's).
TEST(ServiceScreens, SpeakThePlayersLanguageOnly) {
  for (const char* language : {"ko", "en"}) {
    for (const char* which : kScreens) {
      Local g;
      g.w.device().set_language(language);
      open_screen(g.w, which);
      std::vector<engine::Label*> labels;
      collect_labels(*g.w.world().find(which), labels);
      for (engine::Label* l : labels) {
        const std::string& t = l->text();
        // Looking at single bytes is enough: in UTF-8 the bytes of a Korean character are all 0x80
        // or above, so none can pass for a Latin letter.
        const bool latin = std::any_of(t.begin(), t.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
        const bool korean = std::any_of(t.begin(), t.end(), [](char c) {
          // Where char is signed, 0xEA would read as -22 and the range check would never hold,
          // hence the cast.
          const auto b = static_cast<unsigned char>(c);
          // Hangul syllables run from U+AC00 (EA B0 80) to U+D7A3 (ED 9E A3). Their following
          // bytes lie in 0x80 to 0xBF, outside this range, so only a lead byte can match.
          return b >= 0xEA && b <= 0xED;  // the lead bytes of the Hangul syllables
        });
        // The conditional picks the script that must be absent: Latin letters when the language is
        // Korean, Hangul otherwise.
        EXPECT_FALSE(std::string(language) == "ko" ? latin : korean)
            << language << " " << which << " " << l->object().name() << " \"" << t << "\"";
      }
    }
  }
}

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER

// The achievement cells' words and the ranking's dates are the screens' smallest texts.
// Each achievement cell holds its stage and its word inside its back, not shrunk below the
// smallest size, and reads at 4.5 : 1 on it, locked or not, in both languages.
TEST(ServiceScreens, AchievementWordsStayInsideTheirCellsAndRead) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  for (const char* language : {"ko", "en"}) {
    for (bool large : {false, true}) {
      SCOPED_TRACE(large ? "large text" : "");
      Local g;
      g.w.device().set_language(language);
      large_text(g.w, large);
      open_screen(g.w, numbox::kAchievementScreen);
      engine::GameObject* screen = g.w.world().find(numbox::kAchievementScreen);
      ASSERT_NE(screen, nullptr);
      const engine::Color panel = screen->find_child("ScreenPanel")->get<engine::Sprite>()->color();
      // The blend below takes the panel as the bottom layer. If it let anything through, the
      // computed background would not be the one on screen.
      EXPECT_EQ(panel.a, 1) << "the panel is opaque";
      int cells = 0;
      for (engine::GameObject* cell : screen->children()) {
        // The screen's other children, such as its panel, have no CellBack and are passed over.
        if (cell->find_child("CellBack") == nullptr) continue;
        ++cells;
        const auto* back = cell->find_child("CellBack")->get<engine::Sprite>();
        const engine::Color b = back->color();
        const float a = back->effective_alpha();
        // The back is laid over the panel by its effective alpha, channel by channel, to get the
        // colour the eye sees behind the words. A back of 0.2 at alpha 0.5 over a panel of 1.0
        // gives 0.2 * 0.5 + 1.0 * 0.5 = 0.6.
        const engine::Color seen{b.r * a + panel.r * (1 - a), b.g * a + panel.g * (1 - a),
                                 b.b * a + panel.b * (1 - a), 1};
        for (const char* part : {"CellStage", "CellWord"}) {
          const auto* l = cell->find_child(part)->get<engine::Label>();
          const gles::TextLayout laid = measure.layout(*l);
          // Guards the read of line_widths[0] below.
          ASSERT_FALSE(laid.line_widths.empty());
          // With a single line, the first width is the width of the whole text, which the next
          // check relies on.
          EXPECT_EQ(laid.line_widths.size(), 1u) << language << " " << cell->name() << " " << part;
          // Keeps 16 units of the back's width free, 8 on each side of a centred word.
          EXPECT_LE(laid.line_widths[0], back->size().x - 16)
              << language << " " << cell->name() << " " << part << " \"" << l->text() << "\"";
          EXPECT_GE(measure.drawn_size(*l), window_shots::kSmallestText) << language << " " << part;
          // The contrast check uses the label's plain colour without blending it, so it holds only
          // while the text is practically opaque.
          EXPECT_GE(l->effective_alpha(), 0.99f) << language << " " << cell->name() << " " << part;
          EXPECT_GE(testing_support::contrast(l->color(), seen), 4.5f)
              << language << " " << cell->name() << " " << part;
        }
      }
      // The exact count catches a cell that was not built, and a renamed CellBack that would let
      // the loop skip everything.
      EXPECT_EQ(cells, 23) << language;
    }
  }
}

// Runs on the narrowest phone with the larger text setting left alone, the case where words have
// the least room.
TEST(ServiceScreens, NoTextReadsSmall) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  for (const char* language : {"ko", "en"}) {
    for (const char* which : kScreens) {
      Local g;
      // The size is set before the screen is opened, so its texts are laid out for the narrow
      // phone from the start.
      g.w.world().set_screen_size({360, 640});
      g.w.device().set_language(language);
      open_screen(g.w, which);
      std::vector<engine::Label*> labels;
      collect_labels(*g.w.world().find(which), labels);
      for (engine::Label* l : labels) {
        // A label without words draws nothing, so it has no size to judge.
        if (l->text().empty()) continue;
        EXPECT_GE(measure.drawn_size(*l), window_shots::kSmallestText)
            << language << " " << which << " " << l->object().name() << " \"" << l->text() << "\"";
      }
    }
  }
}

// Checks nothing about the pictures themselves. Without a folder to write to it is skipped before
// any GL work starts.
TEST(ServiceScreens, Pictures) {
  const std::string dir = testing_support::shot_folder("NUMBOX_WINDOW_SHOTS_SHOTS");
  if (dir.empty()) GTEST_SKIP() << "NUMBOX_WINDOW_SHOTS_SHOTS names no folder for the pictures";
  // One canvas serves every size, since no side in kSizes is longer than 1920.
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  for (Size size : kSizes) {
    for (const char* language : {"ko", "en"}) {
      for (const char* which : kScreens) {
        for (bool large : {false, true}) {
          Local g;
          view_as(g.w, size.width, size.height, language, large);
          open_screen(g.w, which);
          // The shot is made for this world's log and used only after open_screen has brought the
          // wanted screen up.
          window_shots::WorldShot shot(gl, g.w.log());
          ASSERT_TRUE(shot.ok());
          shot.take(g.w.world(), size.width, size.height);
          shot.write(dir + (large ? "/large_" : "/") + which + "_" + language);
        }
      }
    }
  }
}

#endif

}  // namespace
