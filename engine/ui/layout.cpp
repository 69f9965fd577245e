#include "engine/ui/layout.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

float ui_width(const World& world) {
  const Vec2 s = world.screen_size();
  return s.y > 0 ? kUiHeight * s.x / s.y : kUiHeight;
}

void UiAnchor::apply() {
  const float w = ui_width(world());
  Vec3 p = object().local_position();
  p.x = (point.x - 0.5f) * w + offset.x;
  p.y = (point.y - 0.5f) * kUiHeight + offset.y;
  object().set_local_position(p);
}

}  // namespace engine
