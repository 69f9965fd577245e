#pragma once
// One finger for scripted input: each call is what the finger does in a frame of its own. The
// host hands the input queue one of them a frame, so scripts go the way device events go.
#include <deque>

#include "engine/input_queue.h"

namespace headless {

class TouchDriver {
 public:
  void begin(engine::Vec2 position);
  void move_to(engine::Vec2 position);
  void end();
  // Notches of the mouse wheel at a screen point, delivered with the next frame.
  void wheel(float notches, engine::Vec2 at) {
    wheel_ += notches;
    wheel_at_ = at;
  }
  bool down() const { return down_; }
  bool idle() const { return queue_.empty(); }

  // Reports this frame's event, if any, to `input`.
  void feed(engine::InputQueue& input);

 private:
  static constexpr engine::InputQueue::Source kFinger = 0;
  struct Event {
    engine::TouchPhase phase;
    engine::Vec2 position;
  };
  std::deque<Event> queue_;
  bool down_ = false;
  float wheel_ = 0;
  engine::Vec2 wheel_at_{};
};

}  // namespace headless
