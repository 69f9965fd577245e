#pragma once
// The GLES 3.0 / WebGL2 renderer shared by the desktop and web backends: the board's boxes lit
// under its camera, the UI's pictures and text above, fades over everything.
#include <memory>
#include <string>

#include "base/callback.h"

namespace engine {
class World;
}
namespace platform {
class Log;
}

namespace gles {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Needs a current OpenGL ES 3.0 / WebGL2 context. Loads the font atlas from `assets_dir` and
  // places the UI's pictures (each painted when first drawn). false (and an error line on `log`)
  // when something is missing; the game still runs and draws what it can. The shader programs
  // are built by the draws (each when first drawn with, the rest at the draw after the first);
  // one that does not build is logged.
  bool init(const std::string& assets_dir, platform::Log& log);
  // Starts building the UI's shader programs (the context current), so that the driver builds
  // them while the caller goes on with other work; the first draw then waits for them.
  void start_programs();
  // Where the files of a later picture page (the shop's pictures) are asked for when they are
  // not there when first wanted: the page fetches them, and a frame after they arrive draws
  // them. Without it such a file is missing.
  void fetch_later_files_with(engine::Callback<void(const std::string& path)> fetch);
  // Draws the world through its active cameras (by depth; each camera's culling mask vs object
  // layer) into the current framebuffer of `width` x `height` pixels, every pixel of it (or,
  // with frames kept, every pixel that changed). true when it drew anything but backgrounds;
  // with `skip_bare`, a frame that would show only backgrounds is not drawn at all.
  bool draw(const engine::World& world, int width, int height, bool skip_bare = false);
  // Whether the framebuffer still holds the last frame drawn when the next draw begins (a window
  // whose swap keeps its pixels): then a frame draws only where it differs from the last. Off
  // (as a browser's canvas, cleared once shown, needs; the page's build has no kept frames),
  // every frame is drawn whole.
  void set_frames_kept(bool kept);
  // Whether a frame's first texture read after the board's boxes ends the driver's batch first,
  // which a browser on Mesa's software driver needs (renderer.cpp says why). On unless turned off.
  void set_split_batches(bool split);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gles
