#include "backends/headless/touch_driver.h"

namespace headless {

void TouchDriver::begin(engine::Vec2 p) {
  queue_.push_back({engine::TouchPhase::Began, p});
}
void TouchDriver::move_to(engine::Vec2 p) {
  queue_.push_back({engine::TouchPhase::Moved, p});
}
void TouchDriver::end() {
  queue_.push_back({engine::TouchPhase::Ended, {}});
}

void TouchDriver::fill(engine::Input& input) {
  input.touches.clear();
  if (queue_.empty()) {
    if (down_) input.touches.push_back({0, engine::TouchPhase::Stationary, position_, {}});
    return;
  }
  Event e = queue_.front();
  queue_.pop_front();
  if (e.phase == engine::TouchPhase::Ended) e.position = position_;
  const engine::Vec2 delta =
      e.phase == engine::TouchPhase::Began ? engine::Vec2{} : e.position - position_;
  position_ = e.position;
  down_ = e.phase == engine::TouchPhase::Began || e.phase == engine::TouchPhase::Moved;
  input.touches.push_back({0, e.phase, e.position, delta});
}

}  // namespace headless
