#include "engine/ui/scroll_view.h"

#include <algorithm>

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
  const TouchHere here = first_touch();
  if (here.touch == nullptr) return;
  const TouchPhase phase = here.touch->phase;
  if (phase == TouchPhase::Began) {
    dragging_ = covers(here.at);
  } else if (phase == TouchPhase::Moved && dragging_) {
    scroll_to(offset_ + (here.at.y - here.before.y));
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    dragging_ = false;
  }
}

}  // namespace engine
