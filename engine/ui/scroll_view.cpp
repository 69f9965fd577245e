/*
 * Slides a content object up and down behind a view that stays put, moved by the mouse wheel, a
 * finger or a request to show some rectangle. Each of these ends in scroll_to, which clamps the
 * offset and writes it to the content's local y, so a larger offset lifts the content and shows
 * what lies lower. update() takes the wheel first and then the touch, so both can move the view in
 * one frame.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

void ScrollView::scroll_to(float offset) {
  const float before = offset_;
  // Content 1500 high in a view of 1000 scrolls from 0 to 500. Content shorter than the view gets
  // an upper limit of 0, which also keeps clamp's bounds in order.
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, content_height - size().y));
  if (offset_ != before) world().mark_dirty();
  if (GameObject* c = world().resolve(content)) {
    Vec3 p = c->local_position();
    p.y = offset_;
    c->set_local_position(p);
  }
}

void ScrollView::scroll_into_view(Vec2 min, Vec2 max) {
  Vec2 lo, hi;
  world_rect(lo, hi);
  // World units the content moves up; it moves in this object's own units.
  float up = 0;
  // In a view from 0 to 100, a rectangle from 90 to 120 gives up = -20 and one from -30 to 20
  // gives 30.
  if (max.y > hi.y || max.y - min.y > hi.y - lo.y) {
    up = hi.y - max.y;
  } else if (min.y < lo.y) {
    up = lo.y - min.y;
  }
  const float scale = object().world_scale().y;
  if (up != 0 && scale != 0) scroll_to(offset_ + up / scale);
}

void ScrollView::clip_to_views(const GameObject& o, Vec2& min, Vec2& max) {
  for (const GameObject* p = o.parent(); p != nullptr; p = p->parent()) {
    const ScrollView* view = p->get<ScrollView>();
    if (view == nullptr || !view->enabled()) continue;
    Vec2 lo, hi;
    view->world_rect(lo, hi);
    min = {std::clamp(min.x, lo.x, hi.x), std::clamp(min.y, lo.y, hi.y)};
    max = {std::clamp(max.x, lo.x, hi.x), std::clamp(max.y, lo.y, hi.y)};
  }
}

void ScrollView::update(float) {
  const Input& input = world().input();
  if (input.wheel != 0) {
    if (const Camera* camera = world().camera_for_layer(object().layer())) {
      if (covers(camera->screen_to_world({input.wheel_at.x, input.wheel_at.y, 0}))) {
        // A notch away from the player shows what lies above.
        scroll_to(offset_ - input.wheel * wheel_step);
      }
    }
  }
  const TouchHere here = first_touch();
  if (here.touch == nullptr) return;
  const TouchPhase phase = here.touch->phase;
  if (phase == TouchPhase::Began) {
    dragging_ = covers(here.at);
    dragged_ = 0;
  } else if (phase == TouchPhase::Moved && dragging_) {
    const float dy = here.at.y - here.before.y;
    scroll_to(offset_ + dy);
    dragged_ += std::abs(dy);
    // The distance adds up whichever way the finger goes: 13 units up and 13 back make 26, past
    // the slop of 24, though the content is where it began.
    if (dragged_ > kClickSlop) world().let_go_of_press();
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    dragging_ = false;
  }
}

}  // namespace engine
