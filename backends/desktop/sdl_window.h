#pragma once
// The game's window with its OpenGL ES 3.0 context: resizable, portrait by default, high-DPI
// aware, vsync where the driver offers it.
#include <SDL.h>

#include <string>

namespace desktop {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Needs SDL's video started. false with the reason when there is no display or no GLES 3.0.
  bool open(const std::string& title, int width, int height, std::string& error);

  void size_in_points(int& width, int& height) const;
  void size_in_pixels(int& width, int& height) const;
  void swap();
  // Whether a swap leaves the pixels drawn as they were, so that the next frame may draw only
  // what changed.
  bool keeps_frames() const { return keeps_frames_; }
  // The display's refresh rate, 60 when it does not say.
  int refresh_rate() const;

  void set_full_screen(bool on);
  bool full_screen() const;

  SDL_Window* handle() const { return window_; }

 private:
  bool create(const std::string& title, int width, int height, std::string& error);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool keeps_frames_ = false;
};

}  // namespace desktop
