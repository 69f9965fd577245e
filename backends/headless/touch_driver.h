#pragma once
// One finger for scripted input: each call is what the finger does in the next frame.
#include <deque>

#include "engine/input.h"

namespace headless {

class TouchDriver {
 public:
  void begin(engine::Vec2 position);
  void move_to(engine::Vec2 position);
  void end();
  bool down() const { return down_; }
  bool idle() const { return queue_.empty(); }

  // Writes this frame's touches into `input` (a held finger without news is stationary).
  void fill(engine::Input& input);

 private:
  struct Event {
    engine::TouchPhase phase;
    engine::Vec2 position;
  };
  std::deque<Event> queue_;
  bool down_ = false;
  bool ended_ = false;
  engine::Vec2 position_{};
};

}  // namespace headless
