// The title's row of service controls: the same entries as the side menu (rate only with a
// store), each opening what it opens from the side menu, and the ranking opened through the
// runner from the title the player reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "tests/scenarios/play.h"
#include "ui/service_screens.h"

namespace {

using namespace around;

// Tests the title screen in two ways: inside a test world, where screens, shares and opened links
// can be inspected directly, and through the headless runner, where the JSON report is the source.
// This helper waits for both the scene name and the ranking button, so the tests do not look for
// controls before the row exists. The in-world test closes each screen before tapping the next
// entry.
bool title_ready(TestWorld& w) {
  return run_until(w, [&] {
    return w.world().scene_name() == "OpennigScene" && w.world().find("RankingBtn") != nullptr;
  });
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(TitleServices, TheRowCarriesTheSideMenusEntriesAndEachOpensWhatItOpensThere) {
  // Both builds go through the same steps, and the store flag decides whether RateBtn is expected
  // and tapped.
  for (bool store : {false, true}) {
    SCOPED_TRACE(store ? "a build with a store" : "no store");
    testing_support::TestWorldOptions o;
    o.first_scene = "OpennigScene";
    o.services = headless::ServicesMode::Local;
    TestWorld w(o);
    // Set before any frame is run here, so the title is built with the flag already in place.
    w.sharing().set_app_store(store);
    ASSERT_TRUE(title_ready(w));
    w.run(1.0);
    const std::vector<std::string> controls = numbox::visible_controls(w.world());
    for (const char* name : {"RankingBtn", "AchievementsBtn", "ShareBtn"}) {
      EXPECT_TRUE(has(controls, name)) << name;
    }
    EXPECT_EQ(has(controls, "RateBtn"), store);

    tap(w, "RankingBtn");
    w.run(0.5);
    ASSERT_NE(w.world().find(numbox::kRankingScreen), nullptr);
    // The ranking has to be gone before the achievements entry is tapped, and the two screens
    // share the name of their close button.
    tap(w, "ScreenCloseBtn");
    w.run(0.5);
    EXPECT_EQ(w.world().find(numbox::kRankingScreen), nullptr);
    tap(w, "AchievementsBtn");
    w.run(0.5);
    ASSERT_NE(w.world().find(numbox::kAchievementScreen), nullptr);
    tap(w, "ScreenCloseBtn");
    w.run(0.5);

    tap(w, "ShareBtn");
    w.run(0.2);
    // The world is new for each build, so exactly one share is expected in both passes.
    EXPECT_EQ(w.sharing().sent().size(), 1u);
    if (store) {
      tap(w, "RateBtn");
      w.run(0.2);
      EXPECT_EQ(w.device().opened_urls().size(), 1u);
    }
    // None of the entries may lead away from the title.
    EXPECT_EQ(w.world().scene_name(), "OpennigScene");
  }
}

// The blocks that rise along the bottom stay under the title's lowest controls, clear of them,
// from a phone's shape to a desktop window's (on a taller screen the controls sit higher still).
TEST(TitleServices, TheBlocksAlongTheBottomKeepClearOfTheControls) {
  struct Rect {
    float x0, y0, x1, y1;  // screen pixels, from the bottom left
  };
  for (engine::Vec2 size :
       {engine::Vec2{360, 640}, engine::Vec2{540, 960}, {1280, 720}, {1920, 1080}}) {
    const std::string at = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
    // Every kind of block, whatever the draw gives each place.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
      testing_support::TestWorldOptions o;
      o.first_scene = "OpennigScene";
      TestWorld w(o);
      w.world().random().seed(seed);
      w.world().set_screen_size(size);
      ASSERT_TRUE(title_ready(w));
      w.run(3.0);  // the blocks have risen and turned
      const auto* ui_fit = w.world().find_first<engine::UiCameraFit>();
      const engine::GameObject* bg = w.world().find("Bg Camera");
      ASSERT_TRUE(ui_fit != nullptr && bg != nullptr);
      const engine::Camera& ui = *ui_fit->object().get<engine::Camera>();
      const engine::Camera& eye = *bg->get<engine::Camera>();
      std::vector<std::pair<std::string, Rect>> controls;
      for (const std::string& name : numbox::visible_controls(w.world())) {
        const engine::GameObject* c = w.world().find(name);
        if (c == nullptr || c->get<engine::Button>() == nullptr) continue;
        engine::Vec2 min, max;
        c->get<engine::Button>()->world_rect(min, max);
        const engine::Vec3 a = ui.world_to_screen({min.x, min.y, 0});
        const engine::Vec3 b = ui.world_to_screen({max.x, max.y, 0});
        controls.push_back({name, {a.x, a.y, b.x, b.y}});
      }
      ASSERT_GE(controls.size(), 6u) << at;
      int blocks = 0;
      for (const engine::MeshRenderer* m : w.world().find_all<engine::MeshRenderer>()) {
        if (m->object().name() != "block") continue;
        const engine::Vec3 p = m->object().world_position();
        if (p.y > 0) continue;  // the top corners' blocks
        ++blocks;
        // Turned only about the upright axis, by quarter turns once at rest.
        const float h = m->size.y * 0.5f;
        const engine::Vec3 a = eye.world_to_screen({p.x - h, p.y - h, p.z});
        const engine::Vec3 b = eye.world_to_screen({p.x + h, p.y + h, p.z});
        for (const auto& [name, r] : controls) {
          const bool apart = b.x <= r.x0 || r.x1 <= a.x || b.y <= r.y0 || r.y1 <= a.y;
          EXPECT_TRUE(apart) << at << " seed " << seed << ": a block of " << m->size.y
                             << " reaches " << name << " (its top " << b.y << " px, the control's "
                             << "bottom " << r.y0 << ")";
        }
      }
      EXPECT_EQ(blocks, 5) << at;
    }
  }
}

class TitleRunner : public RunnerRuns {};

TEST_F(TitleRunner, TheRankingOpensFromTheTitleThePlayerReaches) {
  // The player's way: the opening skipped, the loading screen, then the title.
  const std::string to_title = "tap:Opening wait:4";
  nlohmann::json r = run_with("--services local --scene Opening", to_title);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "OpennigScene");
  // Takes the place of the helper above within this test, because the controls arrive as a JSON
  // array and not as a vector of strings.
  const auto has = [](const nlohmann::json& report, const char* name) {
    const auto& c = report["controls"];
    return std::find(c.begin(), c.end(), name) != c.end();
  };
  for (const char* name : {"RankingBtn", "AchievementsBtn", "ShareBtn"}) {
    EXPECT_TRUE(has(r, name)) << name;
  }
  EXPECT_FALSE(has(r, "RateBtn"));

  // A second run repeats the whole way to the title, since each run starts the program anew.
  r = run_with("--services local --scene Opening", to_title + " tap:RankingBtn wait:0.5");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "OpennigScene");
  // The close button serves as the sign that the ranking screen is open over the title.
  EXPECT_TRUE(has(r, "ScreenCloseBtn"));
  EXPECT_EQ(r["services"]["signedIn"], true);
  EXPECT_EQ(r["services"]["scores"]["placeholder_lb_stg"], 1);
}

}  // namespace

namespace {

// The "Copied" notice of a share stands clear of every control a player could press, on the
// title (its toggles and ranking row) and on the stage with the side menu open, at a phone's
// sizes and a desktop window's.
TEST(TitleServices, TheCopiedNoticeCoversNoControl) {
  for (engine::Vec2 size :
       {engine::Vec2{360, 640}, engine::Vec2{390, 844}, engine::Vec2{1920, 1080}}) {
    for (const char* where : {"title", "stage"}) {
      SCOPED_TRACE(std::string(where) + " " + std::to_string(int(size.x)));
      testing_support::TestWorldOptions o;
      o.first_scene = std::string(where) == "title" ? "OpennigScene" : "ProtoType";
      TestWorld w(o);
      w.world().set_screen_size(size);
      w.sharing().set_outcome(platform::ShareOutcome::Copied);
      if (o.first_scene == "OpennigScene") {
        ASSERT_TRUE(title_ready(w));
        w.run(1.0);
        tap(w, "ShareBtn");
      } else {
        ASSERT_TRUE(tutorial_closed(w));
        tap(w, "MenuBtn");
        w.run(0.6);
        tap(w, "MenuShareBtn");
      }
      w.run(0.1);
      engine::GameObject* notice = w.world().find("ShareNotice");
      ASSERT_NE(notice, nullptr);
      engine::Vec2 nmin, nmax;
      notice->find_child("NoticePanel")->get<engine::Widget>()->world_rect(nmin, nmax);
      int controls = 0;
      for (const engine::Button* b : w.world().find_all<engine::Button>()) {
        if (!b->object().active_in_hierarchy() || !b->interactable ||
            b->effective_alpha() <= 0.01f || b->object().name() == "ScreenDim") {
          continue;
        }
        engine::Vec2 min, max;
        b->world_rect(min, max);
        if (max.x - min.x > 4000) continue;  // a screen's blocker, not a control
        ++controls;
        EXPECT_FALSE(min.x < nmax.x && nmin.x < max.x && min.y < nmax.y && nmin.y < max.y)
            << "over \"" << b->object().name() << "\"";
      }
      EXPECT_GT(controls, 3);
    }
  }
}

}  // namespace
