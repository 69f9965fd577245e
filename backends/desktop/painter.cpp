/*
 * Hides a choice between two drawing paths, made at compile time, behind one set of calls. With
 * NUMBOX_HAS_GLES they go on to the renderer held in Impl; without it init succeeds, keep_frames
 * does nothing and draw only clears the window.
 */
#include "backends/desktop/painter.h"

#include <GLES3/gl3.h>

#include "engine/camera.h"

#ifdef NUMBOX_HAS_GLES
#include "backends/gles/renderer.h"
#endif

namespace desktop {

struct Painter::Impl {
#ifdef NUMBOX_HAS_GLES
  gles::Renderer renderer;
#endif
};

Painter::Painter() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs in order to delete it.
Painter::~Painter() = default;

bool Painter::init([[maybe_unused]] const std::string& assets_dir,
                   [[maybe_unused]] platform::Log& log) {
#ifdef NUMBOX_HAS_GLES
  // The flush that a browser's compositor needs costs a window of our own a second batch.
  impl_->renderer.set_split_batches(false);
  return impl_->renderer.init(assets_dir, log);
#else
  return true;
#endif
}

void Painter::keep_frames([[maybe_unused]] bool kept) {
#ifdef NUMBOX_HAS_GLES
  impl_->renderer.set_frames_kept(kept);
#endif
}

void Painter::draw(const engine::World& world, int width, int height) {
#ifdef NUMBOX_HAS_GLES
  impl_->renderer.draw(world, width, height);
#else
  engine::Color background{1, 0.957f, 0.902f, 1};
  const engine::Camera* lowest = nullptr;
  for (const engine::Camera* c : world.cameras()) {
    // Strictly less, so of equal depths the first camera listed wins: 2, -1, -1 picks the second.
    if (c->clear_color && (lowest == nullptr || c->depth < lowest->depth)) lowest = c;
  }
  if (lowest != nullptr) background = lowest->background;
  glViewport(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
#endif
}

}  // namespace desktop
