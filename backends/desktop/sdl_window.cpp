/*
 * Opens the window in up to two tries, first asking for EGL and then not, and finds out whether
 * swaps preserve the drawn pixels. create sets the GL attributes, makes the window and then its
 * context, and takes the window down again if the context fails. The size, swap and full-screen
 * calls work on that window, so open has to succeed first.
 */
#include "backends/desktop/sdl_window.h"

#include <EGL/egl.h>

namespace desktop {
namespace {

// SDL uses these when it creates the window and context, so they are set before both; the reset
// clears what an earlier try left.
void request_context() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // No stencil and no multisampling: the shaders smooth every edge themselves.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

// Asks that a swap leave the pixels as drawn, which only EGL can promise; true when it does.
bool keep_pixels_on_swap() {
  // Relies on the new context being current on this thread. Under GLX there is no current EGL
  // display, and the answer is false.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  // Not every surface configuration supports this, so the request may be refused; the value is
  // also read back.
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
  // EGL where X11 would take GLX, for the swap that keeps the pixels; GLX where EGL fails.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (!create(title, width, height, error)) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    if (!create(title, width, height, error)) return false;
  }
  keeps_frames_ = keep_pixels_on_swap();
  SDL_SetWindowMinimumSize(window_, 180, 320);
  // Adaptive vsync first; plain vsync where the driver lacks it.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // A failed first try leaves its reason here even when the second succeeds.
  error.clear();
  return true;
}

bool SdlWindow::create(const std::string& title, int width, int height, std::string& error) {
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  request_context();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    SDL_DestroyWindow(window_);
    // Null again, so the second try starts afresh and the destructor does not destroy the window
    // twice.
    window_ = nullptr;
    return false;
  }
  return true;
}

void SdlWindow::size_in_points(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::size_in_pixels(int& width, int& height) const {
  // Differs from the size in points on a high-DPI display: 540 x 960 points at scale 2 are 1080 x
  // 1920 pixels.
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

int SdlWindow::refresh_rate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

void SdlWindow::set_full_screen(bool on) {
  // The desktop kind covers the screen without changing the display's mode.
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::full_screen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace desktop
