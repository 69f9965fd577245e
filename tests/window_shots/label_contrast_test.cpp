// Every word the game draws reads against what it is drawn on, measured on the drawn pixels:
// 4.5 : 1 for text and every button's caption, 3 : 1 for other large text (24 px, or 18.7 px
// bold), on the title, the tutorial, the
// clear window, the shop and the pause window, in both languages at a phone's size and a desktop
// window's, with the larger text and without.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/contrast.h"
#include "tests/window_shots/world_shot.h"

namespace {

using namespace around;

struct Reading {
  float ratio = 0, needed = 0;
};

// The colour most of the label's box shows is what it is drawn on; the pixel that stands out
// most from it is the text's own.
Reading read(gles_test::OffscreenGl& gl, const engine::World& world, const engine::Label& l,
             int width, int height) {
  const engine::Camera* camera = world.camera_for_layer(l.object().layer());
  const engine::Vec3 c = l.object().world_position();
  const engine::Vec3 s = l.object().world_scale();
  const float text_height = l.font_size() * s.y;
  const float half_w = std::max(l.size().x * s.x, text_height) * 0.5f;
  const engine::Vec3 lo = camera->world_to_screen({c.x - half_w, c.y - text_height * 0.5f, 0});
  const engine::Vec3 hi = camera->world_to_screen({c.x + half_w, c.y + text_height * 0.5f, 0});
  std::map<std::tuple<int, int, int>, int> counts;
  std::vector<engine::Color> pixels;
  for (int y = std::max(0, int(lo.y)); y < std::min(height, int(hi.y)); ++y) {
    for (int x = std::max(0, int(lo.x)); x < std::min(width, int(hi.x)); ++x) {
      const engine::Color p = gl.at(x, y);
      pixels.push_back(p);
      ++counts[{int(p.r * 63), int(p.g * 63), int(p.b * 63)}];
    }
  }
  Reading r;
  if (pixels.empty()) return r;
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  const auto [qr, qg, qb] = most->first;
  const engine::Color ground{qr / 63.0f, qg / 63.0f, qb / 63.0f, 1};
  for (const engine::Color& p : pixels)
    r.ratio = std::max(r.ratio, testing_support::contrast(p, ground));
  const float px = text_height * float(height) / float(camera->orthographic_size * 2);
  // A button's caption names a control: held to the measure for text at any size.
  const bool caption = l.object().name() == "Caption";
  r.needed = !caption && (px >= 24 || (l.bold() && px >= 18.7f)) ? 3.0f : 4.5f;
  return r;
}

// Whether the label shows as drawn: inside its scroll view, and in the open window when one
// covers the screen (what the dimmer lies over is dimmed on purpose).
bool in_sight(const engine::Label& l, const engine::GameObject* window) {
  bool in_window = window == nullptr;
  const engine::Vec3 c = l.object().world_position();
  for (const engine::GameObject* o = l.object().parent(); o != nullptr; o = o->parent()) {
    if (o == window) in_window = true;
    const engine::ScrollView* view = o->get<engine::ScrollView>();
    if (view == nullptr || !view->enabled()) continue;
    engine::Vec2 lo, hi;
    view->world_rect(lo, hi);
    if (c.x < lo.x || c.x > hi.x || c.y < lo.y || c.y > hi.y) return false;
  }
  return in_window;
}

const engine::GameObject* open_window(const engine::World& world) {
  for (engine::FocusTrap* t : world.find_all<engine::FocusTrap>()) {
    if (t->active_and_enabled()) return &t->object();
  }
  return nullptr;
}

void every_label_reads(gles_test::OffscreenGl& gl, window_shots::WorldShot& shot, TestWorld& w,
                       int width, int height, const char* screen) {
  w.run(4.0, 30);  // every fade and the window's later lines over
  shot.take(w.world(), width, height);
  const engine::GameObject* window = open_window(w.world());
  for (engine::Label* l : w.world().find_all<engine::Label>()) {
    if (!l->active_and_enabled() || l->effective_alpha() < 0.99f) continue;
    if (!in_sight(*l, window)) continue;
    if (l->plain_text().find_first_not_of(' ') == std::string::npos) continue;
    const Reading r = read(gl, w.world(), *l, width, height);
    EXPECT_GE(r.ratio, r.needed) << screen << ": " << l->object().name() << " \"" << l->plain_text()
                                 << "\"";
  }
}

TEST(LabelContrast, EveryWordReadsOnWhatItIsDrawnOn) {
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) GTEST_SKIP() << "no offscreen GLES 3: " << gl.failure();
  using K = engine::Key;
  for (const engine::Vec2 size : {engine::Vec2{390, 844}, engine::Vec2{1920, 1080}}) {
    for (const char* language : {"ko", "en"}) {
      for (bool large : {false, true}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(int(size.x)) +
                     (large ? " large text" : ""));
        ScratchDir dir;
        testing_support::TestWorldOptions options = known_stages(dir);
        options.language = language;
        options.first_scene = "Opening";
        TestWorld w(options);
        w.world().set_screen_size(size);
        window_shots::WorldShot shot(gl, w.log());
        ASSERT_TRUE(shot.ok());
        const int width = int(size.x), height = int(size.y);
        const auto key = [&](K k) {
          w.input().key(k);
          w.run(0.1, 30);
        };
        large_text(w, large);
        ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "Opening"; }));
        w.run(0.5);
        key(K::Enter);
        key(K::Enter);
        ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
        every_label_reads(gl, shot, w, width, height, "title");
        key(K::Enter);
        key(K::Enter);
        ASSERT_TRUE(stage_ready(w));
        every_label_reads(gl, shot, w, width, height, "tutorial");
        key(K::Enter);
        w.run(1.0);
        swipes(w, kPerfectStage1);
        every_label_reads(gl, shot, w, width, height, "clear");
        key(K::Tab);
        key(K::Tab);
        key(K::Enter);
        ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "ShopScene"; }));
        every_label_reads(gl, shot, w, width, height, "shop");
        key(K::BackTab);
        key(K::Enter);
        ASSERT_TRUE(stage_ready(w));
        w.run(1.0);
        w.input().back();
        every_label_reads(gl, shot, w, width, height, "pause");
      }
    }
  }
}

}  // namespace

#endif
