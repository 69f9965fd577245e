#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void ScrollView::scroll_to(float offset) {
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, content_height - size().y));
  if (GameObject* c = resolve(content)) {
    Vec3 p = c->local_position();
    p.y = offset_;
    c->set_local_position(p);
  }
}

void ScrollView::update(float) {
  const auto& touches = world().input().touches;
  if (touches.empty()) return;
  const Touch& t = touches.front();
  Camera* camera = world().camera_for_layer(object().layer());
  if (camera == nullptr) return;
  const Vec3 p = camera->screen_to_world({t.position.x, t.position.y, 0});
  Vec2 min, max;
  world_rect(min, max);
  if (t.phase == TouchPhase::Began) {
    dragging_ = p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  } else if (t.phase == TouchPhase::Moved && dragging_) {
    const Vec3 before = camera->screen_to_world({t.position.x - t.delta.x, t.position.y - t.delta.y, 0});
    scroll_to(offset_ + (p.y - before.y));
  } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
    dragging_ = false;
  }
}

}  // namespace engine
