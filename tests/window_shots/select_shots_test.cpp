// Pictures for a look (with NUMBOX_SELECT_SHOTS=/some/dir): the stage select of a player at stage
// 12 with some stars, and a hint shown on stage 5, at a phone's and a desktop's sizes in both
// languages.
#include <gtest/gtest.h>

#include <string>

#include "save/saved_keys.h"
#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/shot_png.h"
#include "tests/window_shots/world_shot.h"

namespace {

using namespace around;
namespace keys = numbox::keys;

// Each size, text setting and language gets a TestWorld of its own, so the saves written for one
// pair of pictures do not carry over into the next.
TEST(StageSelectShots, Pictures) {
  const std::string dir = testing_support::shot_folder("NUMBOX_SELECT_SHOTS");
  if (dir.empty()) GTEST_SKIP() << "no NUMBOX_SELECT_SHOTS folder";
  // The square canvas has to take the longest side of the sizes below, which is the 1920 of the
  // desktop's width.
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  ASSERT_TRUE(gl.failure().empty()) << gl.failure();
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{360, 640}, Size{390, 844}, Size{1920, 1080}}) {
    for (bool large : {false, true}) {
      for (const char* language : {"ko", "en"}) {
        const std::string stem = dir + (large ? "/large_" : "/") + language + "_";
        const std::string at = "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
        TestWorld w;
        w.world().set_screen_size({float(size.width), float(size.height)});
        w.device().set_language(language);
        large_text(w, large);
        window_shots::WorldShot shot(gl, w.log());
        ASSERT_TRUE(shot.ok());
        ASSERT_TRUE(stage_ready(w));
        // The player's progress is written once the first stage is up and before load_scene, so
        // the stage select is built with it already in the saves.
        w.saved().set(keys::kCurStage, 12);
        w.saved().set(keys::kStage, 11);
        w.saved().set(keys::kTutoLevel, 1);
        w.saved().set(keys::kGemNumSave, 9);
        // The remainder runs through all four ratings: stages 1, 2 and 3 get 1, 2 and 3 stars,
        // stage 4 gets 0, and stage 11 ends on 3.
        for (int n = 1; n <= 11; ++n) w.saved().set(keys::kBestStar(n), n % 4);
        w.world().load_scene("StageSelect");
        w.run(1);
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "stage_select");
        tap(w, "StageItem5");
        // Tapping the item leaves the select for a stage, so the hint button is looked for only
        // after that stage is ready.
        ASSERT_TRUE(stage_ready(w));
        w.run(1.2);
        tap(w, "HintBtn");
        w.run(0.3);
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "hint");
      }
    }
  }
}

}  // namespace
#endif
