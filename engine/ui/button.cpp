#include "engine/ui/button.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "platform/audio.h"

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
  // Every press answers with the soft tick, whatever the button does.
  if (platform::Audio* audio = world().platform().audio) audio->play(platform::Sound::Button);
  // Out of the button while it runs: the operation may set another. (A removal of the button
  // waits for the frame's end.)
  Callback<void()> fn = std::move(on_click);
  world().guard("button", &object(), fn);
  if (!on_click) on_click = std::move(fn);
}

bool Button::contains(Vec2 screen_point) const {
  Camera* camera = world().camera_for_layer(object().layer());
  if (camera == nullptr) return false;
  const Vec3 p = camera->screen_to_world({screen_point.x, screen_point.y, 0});
  Vec2 min, max;
  world_rect(min, max);
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  // What a scroll view clips away is not there to press.
  for (const GameObject* o = object().parent(); o != nullptr; o = o->parent()) {
    // Each enabled scroll view above must hold the point too; with nested views, one miss is
    // enough to refuse it.
    const ScrollView* view = o->get<ScrollView>();
    if (view == nullptr || !view->enabled()) continue;
    view->world_rect(min, max);
    if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  }
  return true;
}

// Alpha is multiplied through the parents, so a button under a window faded to 0.01 or less takes
// no touch.
bool Button::takes_touch_at(Vec2 screen_point) const {
  return interactable && active_and_enabled() && effective_alpha() > 0.01f &&
         contains(screen_point);
}

bool Button::reachable() const {
  if (!active_and_enabled() || !interactable || effective_alpha() <= 0) return false;
  const Camera* camera = world().camera_for_layer(object().layer());
  if (camera == nullptr) return true;
  const Vec3 centre = camera->world_to_screen(object().world_position());
  return top_at(world(), {centre.x, centre.y}) == this;
}

Button* Button::top_at(World& world, Vec2 screen_point) {
  return kind_cast<Button>(world.pressable_at(screen_point));
}

}  // namespace engine
