/*
 * The constructor climbs through display, config, context and framebuffer, and the first step that
 * fails leaves its reason in failure_ for the caller to test. Drawing then goes to the framebuffer
 * the constructor leaves bound; read() copies it into pixels_, and at() looks only at that copy,
 * so each new frame needs another read() before it is probed.
 */
#include "tests/gles/offscreen_gl.h"

#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include <cstring>

#ifdef __SANITIZE_ADDRESS__
// The GL driver's thread-local blocks, as the sanitizer tracks them on the main thread, can hold
// a bogus range; the leak check at exit then crashes scanning it (depending on which driver code
// ran). Those blocks are the driver's, not ours: leaks are still checked everywhere else.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

namespace gles_test {

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
  auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  // Querying extensions without a display gives null where EGL has no client extensions, so the
  // string is checked before strstr searches it.
  if (get_platform_display != nullptr && client != nullptr &&
      std::strstr(client, "EGL_MESA_platform_surfaceless") != nullptr) {
    display_ = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
    failure_ = "no EGL display";
    // Resetting the handle makes the destructor return at once, since nothing was initialized that
    // it could tear down.
    display_ = EGL_NO_DISPLAY;
    return;
  }
  const EGLint config_attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display_, config_attribs, &config, 1, &count) || count == 0) {
    // The second attempt drops the pbuffer demand. If no pbuffer can then be made, surface_ is
    // EGL_NO_SURFACE and the context is made current without a surface, which works only where the
    // driver supports that.
    const EGLint any[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    if (!eglChooseConfig(display_, any, &config, 1, &count) || count == 0) {
      failure_ = "no GLES 3 config";
      return;
    }
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint context_attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, context_attribs);
  if (context_ == EGL_NO_CONTEXT) {
    failure_ = "no GLES 3 context";
    return;
  }
  // One pixel is enough, because drawing goes to the framebuffer object below and not to this
  // surface.
  const EGLint pbuffer_attribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config, pbuffer_attribs);
  if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
    failure_ = "cannot make the context current";
    return;
  }
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    failure_ = "incomplete framebuffer";
  }
}

// The context is released before it is destroyed, as EGL puts off destroying one that is still
// current. The framebuffer and renderbuffers go with it.
OffscreenGl::~OffscreenGl() {
  if (display_ == EGL_NO_DISPLAY) return;
  if (context_ != EGL_NO_CONTEXT) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
  eglTerminate(display_);
}

void OffscreenGl::read() {
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

// Rows are packed without gaps, four bytes a pixel: with a width of 270, x 2 and y 1 start at byte
// (270 + 2) * 4 = 1088. Coordinates must lie inside the frame.
engine::Color OffscreenGl::at(int x, int y) const {
  const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

OffscreenGl& shared_offscreen_gl(int width, int height) {
  // Never deleted, so the destructor does not run at exit. Later calls only have their size
  // compared, and still get this same object after a failure is recorded.
  static OffscreenGl* gl = new OffscreenGl(width, height);
  if (width > gl->width() || height > gl->height()) {
    ADD_FAILURE() << "the shared context is " << gl->width() << " x " << gl->height()
                  << ", too small for " << width << " x " << height;
  }
  return *gl;
}

}  // namespace gles_test
