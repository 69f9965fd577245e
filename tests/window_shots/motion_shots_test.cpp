// Pictures of reduced motion (with NUMBOX_MOTION_SHOTS=/some/dir): the title with its blocks in
// place and its motion toggle on, and the pause window a few frames into its entrance, with
// motion reduced (at its full size, fading in) and, beside it, as ever (still growing), at a
// phone's and a desktop's size in both languages.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/play.h"

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
#include "tests/support/shot_png.h"
#include "tests/window_shots/world_shot.h"
#endif

namespace {

using namespace around;

#ifdef NUMBOX_WINDOW_SHOTS_RENDERER
TEST(ReducedMotionShots, Pictures) {
  const std::string dir = testing_support::shot_folder("NUMBOX_MOTION_SHOTS");
  if (dir.empty()) GTEST_SKIP() << "no NUMBOX_MOTION_SHOTS folder";
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  ASSERT_TRUE(gl.failure().empty()) << gl.failure();
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{390, 844}, Size{1920, 1080}, Size{360, 640}}) {
    for (const char* language : {"ko", "en"}) {
      for (const bool reduced : {true, false}) {
        testing_support::TestWorldOptions o;
        o.first_scene = "OpennigScene";
        TestWorld w(o);
        w.world().set_screen_size({float(size.width), float(size.height)});
        w.device().set_language(language);
        w.device().set_prefers_reduced_motion(reduced);
        window_shots::WorldShot shot(gl, w.log());
        ASSERT_TRUE(shot.ok());
        const std::string stem = dir + "/motion_" + language + (reduced ? "_reduced_" : "_moving_");
        ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
        w.run(0.3);  // the blocks on their way up, unless motion is reduced
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "title");
        tap(w, "PlayBtn");
        ASSERT_TRUE(tutorial_closed(w));
        w.run(1.0);
        tap(w, "PauseBtn");  // the window a frame or two into its entrance
        shot.take(w.world(), size.width, size.height);
        shot.write(stem + "window_opening");
      }
    }
  }
}
#endif

}  // namespace
