#pragma once
// Turns window events into the engine's touches: the left mouse button is a finger, touch-screen
// fingers are fingers, in drawable pixels with the origin bottom-left. Each frame delivers at most
// one phase per finger, so a press and release between two frames still reach the game as Began
// then Ended, and a flick that moved and lifted at once still shows its movement first.
//
// The arrow keys and WASD queue one swipe each, played as a finger's drag over three frames (down,
// one move, up) so the game's own swipe reading sees it. A key swipe waits until no finger is down.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input.h"

namespace desktop {

enum class SwipeDir { Up, Down, Left, Right };

// What a key asks of the window rather than of the game.
enum class WindowAction { None, ToggleFullScreen };

class TouchInput {
 public:
  // Window size in points (what mouse events use) and drawable size in pixels.
  void set_geometry(int window_w, int window_h, int pixels_w, int pixels_h);
  // Points where a key swipe must not start or end (a button would take it as a tap).
  void set_blocked(std::function<bool(engine::Vec2)> blocked) { blocked_ = std::move(blocked); }

  WindowAction handle(const SDL_Event& event);
  // Lifts every finger, as when the window loses focus.
  void cancel_all();

  // This frame's touches and back key into `input`.
  void fill(engine::Input& input);
  // Whether frames are needed to deliver what has been queued, with no further event.
  bool busy() const;

  void queue_swipe(SwipeDir dir) { swipes_.push_back(dir); }

 private:
  // A finger as the game sees it, with the events that reached it since the last frame.
  struct Pointer {
    std::int64_t source;     // kMouse, or the SDL finger id
    int finger;              // engine index
    engine::Vec2 position;   // latest, from the events
    engine::Vec2 delivered;  // where the game last saw it
    bool began_delivered = false;
    bool lifted = false;
    bool canceled = false;
  };
  static constexpr std::int64_t kMouse = -1;
  static constexpr std::int64_t kKeys = -2;

  engine::Vec2 to_pixels_from_points(int x, int y) const;
  engine::Vec2 to_pixels_from_normalised(float x, float y) const;
  Pointer* find(std::int64_t source);
  void press(std::int64_t source, engine::Vec2 at);
  void move(std::int64_t source, engine::Vec2 to);
  void lift(std::int64_t source, engine::Vec2 at);
  int free_finger() const;
  void start_key_swipe();
  engine::Vec2 swipe_start(engine::Vec2 travel) const;

  std::vector<Pointer> pointers_;
  std::deque<SwipeDir> swipes_;
  // The key swipe being played: the moves still to make.
  std::deque<engine::Vec2> key_path_;
  bool back_ = false;
  float scale_x_ = 1, scale_y_ = 1;
  float pixels_w_ = 540, pixels_h_ = 960;
  std::function<bool(engine::Vec2)> blocked_;
};

}  // namespace desktop
