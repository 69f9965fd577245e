/*
 * Draws a world, keeps the frame's size beside the pixels read back, and names the PNG from that
 * size, so write() belongs after take().
 */
#include "tests/window_shots/world_shot.h"

#include "tests/support/shot_png.h"

namespace window_shots {

WorldShot::WorldShot(gles_test::OffscreenGl& gl, platform::Log& log) : gl_(gl) {
  ok_ = renderer_.init(NUMBOX_ASSETS_DIR, log);
}

void WorldShot::take(const engine::World& world, int width, int height) {
  renderer_.draw(world, width, height);
  gl_.read();
  width_ = width;
  height_ = height;
}

void WorldShot::write(const std::string& stem) const {
  // Pixels are fetched from the context here; take() keeps no copy.
  testing_support::write_png(
      stem + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png", width_, height_,
      [this](int x, int y) { return gl_.at(x, y); });
}

}  // namespace window_shots
