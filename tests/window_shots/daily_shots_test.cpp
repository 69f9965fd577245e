// The stage of the day as a player meets it, from the title's control to its result: the day's
// stage is played (not the catalogue's), its result counts once and leaves the progress alone,
// and (with NUMBOX_DAILY_SHOTS=/some/dir) pictures of the title, the stage and the result are
// written at a phone's and a desktop's size in both languages.
#include <gtest/gtest.h>

#include <string>

#include "core/levels/solver.h"
#include "daily/daily_play.h"
#include "save/saved_keys.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/shot_png.h"
#include "tests/window_shots/world_shot.h"
#endif

namespace {

using namespace around;
namespace keys = numbox::keys;

testing_support::TestWorldOptions from_the_opening() {
  testing_support::TestWorldOptions o;
  o.first_scene = "Opening";
  return o;
}

// From the opening to the title, then the daily control.
void open_daily(TestWorld& w) {
  ASSERT_TRUE(run_until(w, [&] { return w.tap("Opening"); }));
  w.play_finger();
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
  w.run(1.5);
  tap(w, "DailyBtn");
  ASSERT_TRUE(stage_ready(w));
  w.run(0.5);
}

TEST(DailyFlow, TheDaysStageIsPlayedItsResultCountsOnceAndTheProgressStays) {
  TestWorld w(from_the_opening());
  open_daily(w);
  const numbox::daily::DailyPlay& play = numbox::daily::daily_play(w.world());
  ASSERT_TRUE(play.active);
  EXPECT_EQ(gm(w)->LimtMoveCount, play.stage.move_chance);
  EXPECT_EQ(gm(w)->ClearNumber.get(), play.stage.numbers[std::size_t(play.stage.end)]);
  const int gems = w.saved().get(keys::kGemNumSave);
  swipes(w, numbox::levels::walk_letters(play.solution.best));
  w.run(4);
  EXPECT_EQ(gm(w)->GameStep.get(), numbox::rules::GameStep::Cleared);
  EXPECT_TRUE(play.counted);
  EXPECT_EQ(w.saved().get(keys::kDailyStreak), 1);
  // The catalogue's progress, gems and perfect streak are the daily's to leave alone.
  EXPECT_EQ(w.saved().get(keys::kCurStage, 1), 1);
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), gems);
  EXPECT_FALSE(w.saved().has(keys::kPerfectNum));
  // A retry is practice; Home leads to the title, where Play plays the catalogue again.
  tap(w, "RetryBtn");
  ASSERT_TRUE(stage_ready(w));
  w.run(0.5);
  swipes(w, numbox::levels::walk_letters(play.solution.best));
  w.run(4);
  EXPECT_FALSE(play.counted);
  EXPECT_EQ(w.saved().get(keys::kDailyStreak), 1);
  EXPECT_FALSE(w.tap("NextBtn"));  // the day has no next stage
  tap(w, "HomeBtn");
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
  w.run(0.2);
  EXPECT_FALSE(play.active);
}

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
TEST(DailyFlow, Pictures) {
  const std::string dir = testing_support::shot_folder("NUMBOX_DAILY_SHOTS");
  if (dir.empty()) GTEST_SKIP() << "no NUMBOX_DAILY_SHOTS folder";
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  ASSERT_TRUE(gl.failure().empty()) << gl.failure();
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{390, 844}, Size{1920, 1080}, Size{360, 640}}) {
    for (bool large : {false, true}) {
      for (const char* language : {"ko", "en"}) {
        TestWorld w(from_the_opening());
        w.world().set_screen_size({float(size.width), float(size.height)});
        w.device().set_language(language);
        window_shots::WorldShot shot(gl, w.log());
        ASSERT_TRUE(shot.ok());
        const std::string stem = dir + (large ? "/large_daily_" : "/daily_") + language + "_";
        ASSERT_TRUE(run_until(w, [&] { return w.tap("Opening"); }));
        w.play_finger();
        ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
        w.run(1.5);
        // The larger text as a player turns it on, on the title itself.
        if (large) {
          tap(w, "LargeTextOffBtn");
          w.run(0.5);
        }
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "title");
        tap(w, "DailyBtn");
        ASSERT_TRUE(stage_ready(w));
        w.run(1);
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "stage");
        swipes(w, numbox::levels::walk_letters(numbox::daily::daily_play(w.world()).solution.best));
        w.run(4);
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "result");
      }
    }
  }
}
#endif

}  // namespace
