#include "engine/ui/button.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Button::press() {
  pressed_ = true;
  changed();
}

void Button::release() {
  pressed_ = false;
  changed();
}

void Button::click() {
  if (!on_click) return;
  auto fn = on_click;  // the operation may remove this button
  world().guard("button", &object(), fn);
}

bool Button::contains(Vec2 screen_point) const {
  Camera* camera = world().camera_for_layer(object().layer());
  if (camera == nullptr) return false;
  const Vec3 p = camera->screen_to_world({screen_point.x, screen_point.y, 0});
  Vec2 min, max;
  world_rect(min, max);
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

Button* Button::top_at(World& world, Vec2 screen_point) {
  Button* best = nullptr;
  for (Button* b : world.find_all<Button>()) {
    if (!b->interactable || !b->active_and_enabled() || b->effective_alpha() <= 0.01f) continue;
    if (!b->contains(screen_point)) continue;
    if (best == nullptr || b->depth() >= best->depth()) best = b;
  }
  return best;
}

}  // namespace engine
