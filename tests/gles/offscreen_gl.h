#pragma once
// A GLES 3 context with no window (EGL on Mesa's surfaceless platform, else a pbuffer) and a
// framebuffer to draw into and read back.
#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/math.h"

namespace gles_test {

class OffscreenGl {
 public:
  OffscreenGl(int width, int height);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  // Empty when the context is up; else why there is none (the test skips).
  const std::string& failure() const { return failure_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Reads the framebuffer back (rows bottom-up, as GL gives them).
  void read();
  // Pixel at x from the left and y from the bottom, channels 0..1.
  engine::Color at(int x, int y) const;

 private:
  int width_, height_;
  std::string failure_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  std::vector<unsigned char> pixels_;
};

// One context for the whole test run: the driver is never unloaded halfway, so what it keeps
// for the process stays reachable instead of showing as leaks. Made at the first caller's size;
// a later caller asking for more fails rather than drawing into a frame too small for it.
OffscreenGl& shared_offscreen_gl(int width, int height);

}  // namespace gles_test
