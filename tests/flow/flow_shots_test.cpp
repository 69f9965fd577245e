// The opening, the loading screen, the title and a contact burst through the real renderer:
// the title's vignette darkens the corners and leaves the middle, and (with
// NUMBOX_FLOW_SHOTS=/some/dir) a picture of each screen per size and language.
#ifdef NUMBOX_FLOW_RENDERER
#include <string>

#include "backends/gles/renderer.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mask_effect.h"
#include "tests/flow/flow_world.h"
#include "tests/gles/offscreen_gl.h"
#include "tests/support/missing.h"
#include "tests/support/shot_png.h"
#include "tests/support/stage_world.h"

namespace flow_tests {
namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{360, 640}, {390, 844}, {1080, 1920}, {1920, 1080}};

float light(engine::Color c) {
  return (c.r + c.g + c.b) / 3;
}

void draw(gles_test::OffscreenGl& gl, engine::World& world, Size size, platform::Log& log) {
  gles::Renderer renderer;
  ASSERT_TRUE(renderer.init(NUMBOX_ASSETS_DIR, log));
  renderer.draw(world, size.width, size.height);
  gl.read();
}

void write(const gles_test::OffscreenGl& gl, Size size, const std::string& name) {
  const std::string dir = testing_support::shot_folder("NUMBOX_FLOW_SHOTS");
  if (dir.empty()) return;
  testing_support::write_png(dir + "/" + name + "_" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + ".png",
                             size.width, size.height, [&gl](int x, int y) { return gl.at(x, y); });
}

TEST(FlowShots, TheScreensAroundPlayAndTheTitlesVignette) {
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  for (Size size : kSizes) {
    for (const char* language : {"ko", "en"}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width));
      const std::string tag = std::string(language);
      testing_support::TestWorldOptions o = real_flow(language);
      TestWorld w(o);
      w.world().set_screen_size({float(size.width), float(size.height)});
      ASSERT_TRUE(run_until_scene(w, "Opening"));
      w.run(std::string(language) == "ko" ? 3.6 : 5.2);  // both texts up
      draw(gl, w.world(), size, w.log());
      write(gl, size, "opening_" + tag);

      tap(w, "Opening");
      ASSERT_TRUE(run_until_scene(w, "LoadingScene", 1.0));
      w.run(0.6);
      draw(gl, w.world(), size, w.log());
      write(gl, size, "loading_" + tag);

      ASSERT_TRUE(run_until_scene(w, "OpennigScene", 3.0));
      w.run(2.0);  // the blocks have risen
      draw(gl, w.world(), size, w.log());
      write(gl, size, "title_" + tag);
      const engine::Color corner = gl.at(2, 2), middle = gl.at(size.width / 2, size.height * 3 / 5);
      // The same frame without the pass: the corner is lighter, the middle the same.
      auto* mask = w.world().find_first<engine::MaskEffect>();
      ASSERT_NE(mask, nullptr);
      mask->set_enabled(false);
      draw(gl, w.world(), size, w.log());
      EXPECT_LT(light(corner), light(gl.at(2, 2)) - 0.05f) << "the corner darkens";
      EXPECT_NEAR(light(middle), light(gl.at(size.width / 2, size.height * 3 / 5)), 0.02f);
    }
  }
}

TEST(FlowShots, AContactBurstsIntoShards) {
  gles_test::OffscreenGl& gl = gles_test::shared_offscreen_gl(1920, 1920);
  if (!gl.failure().empty()) NUMBOX_MISSING() << "no offscreen GLES 3: " << gl.failure();
  const Size size{540, 960};
  testing_support::StageWorld s(
      {testing_support::StageWorld::record(3, 3, 0, 8, 6, "1,2,3,-1,1,2,3,1,7", "4,5,6"),
       testing_support::StageWorld::record(3, 3, 0, 8, 6, "1,2,3,-1,1,2,3,1,7", "4,5,6")});
  ASSERT_TRUE(s.ready());
  s.world().set_screen_size({float(size.width), float(size.height)});
  s.run(1.5);  // the stage's fade-in over
  // Orange as the Plus boxes are, whatever the light on a face.
  const auto orange = [&] {
    int n = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const engine::Color c = gl.at(x, y);
        if (c.r > 0.8f && c.g > 0.4f && c.g < 0.75f && c.b < 0.55f) ++n;
      }
    return n;
  };
  s.step(testing_support::StageWorld::Dir::Right);  // takes the Plus box on the right
  draw(gl, s.world(), size, s.host().log());
  write(gl, size, "burst");
  const int with_shards = orange();
  s.run(0.6);  // the burst is back in its pool
  draw(gl, s.world(), size, s.host().log());
  EXPECT_GT(with_shards - orange(), 100) << "the shards show in the box's colour";
}

}  // namespace
}  // namespace flow_tests
#endif
