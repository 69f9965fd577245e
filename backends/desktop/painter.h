#pragma once
// Draws a frame of the world into the window: through the shared GLES renderer when the build has
// it, else just the clear colour of the lowest camera.
#include <memory>
#include <string>

#include "engine/world.h"
#include "platform/log.h"

namespace desktop {

class Painter {
 public:
  Painter();
  ~Painter();
  // Needs the current GL context. false (and an error line) when the renderer is short of assets;
  // it still draws what it can.
  bool init(const std::string& assets_dir, platform::Log& log);
  // The window keeps its pixels from one swap to the next: frames draw only what changed.
  void keep_frames(bool kept);
  void draw(const engine::World& world, int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
