// No frame shows a text key: from the first scene through the tutorial, the side menu and every
// result window, in both languages, each label drawn has its text before it is first drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "tests/scenarios/play.h"
#include "ui/text_keys.h"

namespace {

using namespace around;

// Frames of `seconds`, each looked at as the renderer would find it.
void watch(TestWorld& w, double seconds, const std::string& when) {
  static const std::set<std::string> keys(numbox::text::kAll.begin(), numbox::text::kAll.end());
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    w.run(1.0 / 60);
    for (const auto& o : w.world().objects()) {
      const auto* l = o->get<engine::Label>();
      if (l == nullptr || !o->active_in_hierarchy() || l->effective_alpha() <= 0) continue;
      ASSERT_EQ(keys.count(l->text()), 0u)
          << when << ": \"" << o->name() << "\" shows the key " << l->text();
    }
  }
}

void swipe_watched(TestWorld& w, Dir d, const std::string& when) {
  w.swipe(d);
  watch(w, 0.5, when);
}

TEST(NoRawKey, NoFrameShowsATextKey) {
  struct Case {
    const char* name;
    std::vector<Dir> moves;  // empty: the pause button
  };
  const Case cases[] = {
      {"cleared", {Dir::Down, Dir::Left, Dir::Left, Dir::Up}},
      {"mismatch", {Dir::Left, Dir::Left}},
      {"out of moves",
       {Dir::Down, Dir::Up, Dir::Down, Dir::Up, Dir::Down, Dir::Up, Dir::Down, Dir::Up}},
      {"paused", {}},
  };
  for (const char* language : {"ko", "en"}) {
    for (const Case& c : cases) {
      Game g;
      g.w.device().set_language(language);
      const std::string when = std::string(language) + " " + c.name;
      // From the very first frame: the loading screen, the stage's setup, the tutorial.
      watch(g.w, 4.0, when + ", start");
      ASSERT_TRUE(stage_ready(g.w));
      watch(g.w, 0.5, when + ", tutorial");
      tap(g.w, "TutoCloseBtn");
      watch(g.w, 0.5, when + ", after the tutorial");
      ASSERT_TRUE(g.w.tap("MenuBtn"));
      watch(g.w, 0.6, when + ", menu open");
      ASSERT_TRUE(g.w.tap("MenuBtn"));
      watch(g.w, 0.6, when + ", menu closed");
      for (Dir d : c.moves) swipe_watched(g.w, d, when + ", a step");
      if (c.moves.empty()) {
        ASSERT_TRUE(g.w.tap("PauseBtn"));
      }
      watch(g.w, 3.0, when + ", the window");
      EXPECT_TRUE(gm(g.w)->WinObj->active_self()) << when;
    }
  }
}

}  // namespace
