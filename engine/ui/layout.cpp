#include "engine/ui/layout.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

// A 1080x2400 screen gives 1080 * 2400 / 1080 = 2400 units; a 1920x1080 one stays at 1920.
float ui_height(const World& world) {
  const Vec2 s = world.screen_size();
  if (s.x <= 0 || s.y <= 0) return kUiHeight;
  // Narrower than the frame: the width decides.
  return s.x * kUiHeight < kUiWidth * s.y ? kUiWidth * s.y / s.x : kUiHeight;
}

float ui_width(const World& world) {
  const Vec2 s = world.screen_size();
  return s.y > 0 ? ui_height(world) * s.x / s.y : kUiWidth;
}

float ui_units_per_pixel(const World& world) {
  const Vec2 s = world.screen_size();
  return s.y > 0 ? ui_height(world) / s.y : 1;
}

void UiCameraFit::apply() {
  auto* camera = object().get<Camera>();
  const float size = ui_height(world()) * 0.5f;
  // Without the equality test each update would mark the world dirty.
  if (camera == nullptr || camera->orthographic_size == size) return;
  camera->orthographic_size = size;
  world().mark_dirty();
}

void UiAnchor::apply() {
  const World& w = world();
  const World::Insets in = w.safe_insets();
  const float k = ui_units_per_pixel(w);
  // Each edge's cover weighs by how near the point is to that edge.
  const bool in_column = column > 0 && column < ui_width(w);
  // A column narrower than the screen stands clear of its sides and what covers them.
  const float dx = in_column ? 0 : ((1 - point.x) * in.left - point.x * in.right) * k;
  const float dy = ((1 - point.y) * in.bottom - point.y * in.top) * k;
  Vec3 p = object().local_position();
  p.x = (point.x - 0.5f) * (in_column ? column : ui_width(w)) + offset.x + dx;
  p.y = (point.y - 0.5f) * ui_height(w) + offset.y + dy;
  object().set_local_position(p);
}

}  // namespace engine
