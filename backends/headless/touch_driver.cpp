/*
 * Queues scripted finger events and hands them to the input queue one per feed() call, oldest
 * first, so down() changes when an event is delivered and not when it is queued.
 */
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

void TouchDriver::feed(engine::InputQueue& input) {
  // Notches added since the last feed go out as one sum at the latest point, even when no touch
  // waits.
  if (wheel_ != 0) input.wheel(wheel_, wheel_at_);
  wheel_ = 0;
  if (queue_.empty()) return;
  const Event e = queue_.front();
  queue_.pop_front();
  switch (e.phase) {
    case engine::TouchPhase::Began:
      input.press(kFinger, e.position);
      down_ = true;
      break;
    case engine::TouchPhase::Moved:
      input.move(kFinger, e.position);
      break;
    default:
      input.lift(kFinger);
      down_ = false;
      break;
  }
}

}  // namespace headless
