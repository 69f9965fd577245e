#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Slider::set_value(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  changed();
  if (on_change) on_change(value_);
}

void Slider::update(float) {
  const auto& touches = world().input().touches;
  if (touches.empty()) return;
  const Touch& t = touches.front();
  Camera* camera = world().camera_for_layer(object().layer());
  if (camera == nullptr) return;
  const Vec3 p = camera->screen_to_world({t.position.x, t.position.y, 0});
  Vec2 min, max;
  world_rect(min, max);
  const bool inside = p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  if (t.phase == TouchPhase::Began) dragging_ = inside;
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) dragging_ = false;
  if (dragging_ && max.x > min.x) set_value((p.x - min.x) / (max.x - min.x));
}

}  // namespace engine
