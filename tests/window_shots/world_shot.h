#pragma once
// A world drawn by the real renderer into the shared offscreen context: for the tests that look
// at what a screen shows, and write pictures of it for a person to look at.
#include <string>

#include "backends/gles/renderer.h"
#include "tests/gles/offscreen_gl.h"

namespace engine {
class World;
}
namespace platform {
class Log;
}

namespace window_shots {

class WorldShot {
 public:
  // A renderer on the game's generated assets; ok() says whether it started.
  WorldShot(gles_test::OffscreenGl& gl, platform::Log& log);
  bool ok() const { return ok_; }

  // Draws `world` at `width` x `height` and reads the frame back (gl().at then sees it).
  void take(const engine::World& world, int width, int height);
  // Writes the frame last taken as "<stem>_<width>x<height>.png".
  void write(const std::string& stem) const;

  gles::Renderer& renderer() { return renderer_; }

 private:
  gles_test::OffscreenGl& gl_;
  gles::Renderer renderer_;
  bool ok_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace window_shots
