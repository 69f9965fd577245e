/*
 * Keeps a widget's look and works out where it lies in the world and under a finger. Setters leave
 * early on an equal value, so only a real change marks the world dirty. Hit tests go through
 * world_rect, which asks the virtual size(), so a subclass that grows its box is touched on the
 * grown one.
 */
#include "engine/ui/widget.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void Widget::changed() {
  world().mark_dirty();
}

void Widget::set_size(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  changed();
}
void Widget::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  changed();
}
void Widget::set_alpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  changed();
}
void Widget::set_depth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  changed();
}

float Widget::effective_alpha() const {
  float a = alpha_;
  for (GameObject* p = object().parent(); p != nullptr; p = p->parent()) {
    // Parents that carry no widget are passed over; 0.5 under a widget of 0.5 gives 0.25.
    if (auto* w = p->get<Widget>()) a *= w->alpha();
  }
  return a;
}

void Widget::world_rect(Vec2& min, Vec2& max) const {
  const Vec3 c = object().world_position();
  const Vec3 s = object().world_scale();
  const Vec2 size = this->size();
  const float hx = size.x * 0.5f * s.x, hy = size.y * 0.5f * s.y;
  min = {c.x - hx, c.y - hy};
  max = {c.x + hx, c.y + hy};
}

bool Widget::covers(Vec3 p) const {
  Vec2 min, max;
  world_rect(min, max);
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

Widget::TouchHere Widget::first_touch() const {
  const auto& touches = world().input().touches;
  const Camera* camera = world().camera_for_layer(object().layer());
  if (touches.empty() || camera == nullptr) return {};
  // The previous position goes through the camera as it stands now, so `at` minus `before` is the
  // finger's movement alone, without the camera's.
  const Touch& t = touches.front();
  return {&t, camera->screen_to_world({t.position.x, t.position.y, 0}),
          camera->screen_to_world({t.position.x - t.delta.x, t.position.y - t.delta.y, 0})};
}

}  // namespace engine
