/*
 * Turns the first touch's place across the rectangle into a value from 0 to 1 and reports changes.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Slider::set_value(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An equal value ends here, so on_change may set the same value without looping.
  if (value == value_) return;
  value_ = value;
  changed();
  if (on_change) on_change(value_);
}

void Slider::update(float) {
  const TouchHere here = first_touch();
  if (here.touch == nullptr) return;
  const TouchPhase phase = here.touch->phase;
  if (phase == TouchPhase::Began) dragging_ = covers(here.at);
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) dragging_ = false;
  Vec2 min, max;
  world_rect(min, max);
  // A rectangle without width is skipped, as it would divide by zero.
  if (dragging_ && max.x > min.x) set_value((here.at.x - min.x) / (max.x - min.x));
}

}  // namespace engine
