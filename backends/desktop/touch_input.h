#pragma once
// Turns window events into the engine's input queue: the left mouse button is a pointer,
// touch-screen fingers are pointers, in drawable pixels with the origin bottom-left; the arrow
// keys and WASD are key swipes, Escape the back key. The queue makes the frame's touches.
#include <SDL.h>

#include "engine/input_queue.h"

namespace desktop {

// What a key asks of the window rather than of the game.
enum class WindowAction { None, ToggleFullScreen };

class TouchInput {
 public:
  TouchInput() { queue_.set_screen({pixels_w_, pixels_h_}); }

  // Window size in points (what mouse events use) and drawable size in pixels.
  void set_geometry(int window_w, int window_h, int pixels_w, int pixels_h);
  // Points where a key swipe must not start or end (a button would take it as a tap).
  void set_blocked(engine::Callback<bool(engine::Vec2)> blocked) {
    queue_.set_blocked(std::move(blocked));
  }

  WindowAction handle(const SDL_Event& event);
  // Lifts every finger, as when the window loses focus.
  void cancel_all() { queue_.cancel_all(); }

  // This frame's touches and back key into `input`.
  void fill(engine::Input& input) { queue_.fill(input); }
  // Whether frames are needed to deliver what has been queued, with no further event.
  bool busy() const { return queue_.busy(); }

  engine::InputQueue& queue() { return queue_; }

 private:
  static constexpr engine::InputQueue::Source kMouse = -1;

  engine::Vec2 to_pixels_from_points(int x, int y) const;
  engine::Vec2 to_pixels_from_normalised(float x, float y) const;

  engine::InputQueue queue_;
  engine::Vec2 pointer_at_;  // the mouse, for the wheel
  float scale_x_ = 1, scale_y_ = 1;
  float pixels_w_ = 540, pixels_h_ = 960;
};

}  // namespace desktop
