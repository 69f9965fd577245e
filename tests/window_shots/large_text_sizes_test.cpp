// The larger text setting in the real fonts: with a stored "LargeText" 0 every text a player reads
// on every screen is drawn at least 1.2 x its size without it (none shrinks back to fit), on the
// narrowest phone and a desktop window, in both languages; a few rows hold theirs (below).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/window_shots/text_measure.h"

namespace {

using namespace around;

// Where a row's room on the narrowest phone cannot take the larger words of both languages: the
// side menu's pills, the title's row under Play, the shop's band over a locked skin. There the
// words keep at least their size.
constexpr const char* kHeldByTheirRow[] = {"/MenuSet/", "/Controls/StagesBtn/",
                                           "/Controls/DailyBtn/", "/m_lblOpenLv"};

bool held(const std::string& what) {
  for (const char* place : kHeldByTheirRow) {
    if (what.find(place) != std::string::npos) return true;
  }
  return false;
}

// Drawn sizes of the shown texts by where they stand in the tree.
using Sizes = std::map<std::string, float>;

std::string path_of(const engine::GameObject& o) {
  return o.parent() != nullptr ? path_of(*o.parent()) + "/" + o.name() : o.name();
}

Sizes drawn(const window_shots::TextMeasure& measure, TestWorld& w) {
  Sizes out;
  for (engine::Label* l : w.world().find_all<engine::Label>()) {
    // The board's numbers are sized to their boxes, already large.
    if (!l->object().active_in_hierarchy() || l->effective_alpha() < 0.5f) continue;
    if (!l->follows_text_scale) continue;
    if (l->plain_text().find_first_not_of(" \n") == std::string::npos) continue;
    out[path_of(l->object()) + " \"" + l->plain_text() + "\""] = measure.drawn_size(*l);
  }
  return out;
}

// The screen `open` leads to, with the setting off and on.
template <class Open>
void every_text_grows(const window_shots::TextMeasure& measure, const char* language,
                      engine::Vec2 size, const char* screen, Open open) {
  Sizes seen[2];
  for (bool large : {false, true}) {
    Game g;
    g.w.device().set_language(language);
    g.w.world().set_screen_size(size);
    large_text(g.w, large);
    open(g.w);
    seen[large] = drawn(measure, g.w);
  }
  EXPECT_GT(seen[0].size(), 0u) << screen;
  for (const auto& [what, small] : seen[0]) {
    const auto large = seen[1].find(what);
    if (large == seen[1].end()) {
      ADD_FAILURE() << screen << ": " << what << " is gone";
      continue;
    }
    EXPECT_GE(large->second, small * (held(what) ? 1.0f : 1.2f))
        << screen << ": " << what << " " << small << " -> " << large->second;
  }
}

TEST(LargeTextSizes, EveryTextOfEveryScreenDrawsLarger) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  const auto scene = [](const char* name) {
    return [name](TestWorld& w) {
      ASSERT_TRUE(stage_ready(w));  // the texts are in
      w.world().load_scene(name);
      ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == name; }));
      w.run(2.0);
    };
  };
  const auto window = [](const char* steps) {
    return [steps](TestWorld& w) {
      ASSERT_TRUE(tutorial_closed(w));
      if (*steps == '\0') {
        tap(w, "PauseBtn");
      } else {
        swipes(w, steps);
      }
      w.run(3.0);
    };
  };
  for (const engine::Vec2 size : {engine::Vec2{360, 640}, engine::Vec2{1920, 1080}}) {
    for (const char* language : {"ko", "en"}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.x)));
      every_text_grows(measure, language, size, "title", scene("OpennigScene"));
      every_text_grows(measure, language, size, "shop", scene("ShopScene"));
      every_text_grows(measure, language, size, "stage select", scene("StageSelect"));
      every_text_grows(measure, language, size, "tutorial", [](TestWorld& w) {
        ASSERT_TRUE(stage_ready(w));
        w.run(1.0);
      });
      every_text_grows(measure, language, size, "clear", window(kPerfectStage1));
      every_text_grows(measure, language, size, "mismatch", window(kMismatchStage1));
      every_text_grows(measure, language, size, "out of moves", window("D U D U D U D U"));
      every_text_grows(measure, language, size, "pause", window(""));
    }
  }
}

}  // namespace

#endif

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
namespace {

using namespace around;

// The texts' drawn lines as rectangles: as wide as their widest line, a line height each.
struct Drawn {
  const engine::GameObject* object;
  std::string what;
  engine::Vec2 min, max;
};

bool under(const engine::GameObject& o, const engine::GameObject* root) {
  for (const engine::GameObject* p = &o; p != nullptr; p = p->parent()) {
    if (p == root) return true;
  }
  return false;
}

// The window open over the screen, if one is.
const engine::GameObject* open_window(TestWorld& w) {
  for (engine::FocusTrap* t : w.world().find_all<engine::FocusTrap>()) {
    if (t->active_and_enabled()) return &t->object();
  }
  return nullptr;
}

// The texts of the open window (or, without one, of the screen), the board's numbers aside.
std::vector<Drawn> drawn_lines(const window_shots::TextMeasure& measure, TestWorld& w) {
  const engine::GameObject* window = open_window(w);
  std::vector<Drawn> out;
  for (engine::Label* l : w.world().find_all<engine::Label>()) {
    if (!l->object().active_in_hierarchy() || l->effective_alpha() < 0.5f) continue;
    if (!l->follows_text_scale || (window != nullptr && !under(l->object(), window))) continue;
    if (l->plain_text().find_first_not_of(" \n") == std::string::npos) continue;
    const gles::TextLayout t = measure.layout(*l);
    float widest = 0;
    for (float x : t.line_widths) widest = std::max(widest, x);
    const float tall = t.line_height * static_cast<float>(t.line_widths.size());
    const engine::Vec3 c = l->object().world_position();
    const engine::Vec3 s = l->object().world_scale();
    float left = -widest * 0.5f;
    if (l->align() == engine::TextAlign::Left) left = -l->size().x * 0.5f;
    if (l->align() == engine::TextAlign::Right) left = l->size().x * 0.5f - widest;
    std::string words = l->plain_text();
    std::replace(words.begin(), words.end(), '\n', ' ');
    out.push_back({&l->object(),
                   path_of(l->object()) + " \"" + words + "\"",
                   {c.x + left * s.x, c.y - tall * 0.5f * s.y},
                   {c.x + (left + widest) * s.x, c.y + tall * 0.5f * s.y}});
  }
  return out;
}

// With the larger text and without, on the title, the tutorial and the windows: no text's lines
// run into another's, nor over a control it is not the caption of (the open window's own, the
// screen's without one), on the narrowest phone and a desktop window, in both languages.
TEST(LargeTextSizes, NoTwoTextsOverlap) {
  const window_shots::TextMeasure measure;
  ASSERT_TRUE(measure.ok());
  for (const engine::Vec2 size : {engine::Vec2{360, 640}, engine::Vec2{1920, 1080}}) {
    for (const char* language : {"ko", "en"}) {
      for (const char* steps : {"title", "tutorial", "", kPerfectStage1, kMismatchStage1}) {
        for (bool large : {false, true}) {
          Game g;
          g.w.device().set_language(language);
          g.w.world().set_screen_size(size);
          large_text(g.w, large);
          if (std::string(steps) == "title") {
            ASSERT_TRUE(stage_ready(g.w));
            g.w.world().load_scene("OpennigScene");
            g.w.run(2.0);
          } else if (std::string(steps) == "tutorial") {
            ASSERT_TRUE(stage_ready(g.w));
            g.w.run(1.0);
          } else {
            ASSERT_TRUE(tutorial_closed(g.w));
            if (*steps == '\0') {
              tap(g.w, "PauseBtn");
            } else {
              swipes(g.w, steps);
            }
            g.w.run(3.0);
          }
          const std::vector<Drawn> lines = drawn_lines(measure, g.w);
          // And no text over a control of which it is not the caption.
          const engine::GameObject* window = open_window(g.w);
          for (const engine::Button* b : g.w.world().find_all<engine::Button>()) {
            if (!b->reachable() || (window != nullptr && !under(b->object(), window))) continue;
            engine::Vec2 lo, hi;
            b->world_rect(lo, hi);
            for (const Drawn& a : lines) {
              if (under(*a.object, &b->object())) continue;
              const bool meet =
                  a.min.x < hi.x && lo.x < a.max.x && a.min.y < hi.y && lo.y < a.max.y;
              EXPECT_FALSE(meet) << language << " " << size.x << " " << steps << large << ": "
                                 << a.what << " over " << path_of(b->object());
            }
          }
          for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
              const Drawn& a = lines[i];
              const Drawn& b = lines[j];
              const bool meet =
                  a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
              EXPECT_FALSE(meet) << language << " " << size.x << " " << steps << large << ": "
                                 << a.what << " and " << b.what;
            }
          }
        }
      }
    }
  }
}

}  // namespace
#endif
