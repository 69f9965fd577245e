#pragma once
// A pressable rectangle bound to an operation. Touches reach it through the world's hit test:
// pressed on a touch that begins over it, clicked when that touch ends over it.

#include "base/callback.h"
#include "engine/handle.h"
#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
 public:
  ENGINE_KIND(Button, Widget);

  Callback<void()> on_click;
  bool interactable = true;
  // A window's first choice: it takes the focus when it comes within reach (and gives it back
  // when it goes).
  bool focus_on_arrival = false;
  // False for a backdrop that only keeps taps off what lies under it: the keys pass it by.
  bool takes_focus = true;

  // Binds the click to an operation of another behaviour; a removed target makes it a no-op.
  template <class T>
  void bind(T& target, void (T::*operation)()) {
    const ObjectId id = target.object().id();
    const ObjectTable* ids = &target.object().id_table();
    T* self = &target;
    on_click = [id, ids, self, operation] {
      if (ids->resolve(id) != nullptr) (self->*operation)();
    };
  }

  bool pressed() const { return pressed_; }
  void press() override;
  void release() override;
  void click() override;

  // The topmost active, interactable button under a screen point.
  static Button* top_at(World& world, Vec2 screen_point);
  bool contains(Vec2 screen_point) const;
  // Whether a player can press it now: on, pressable, not fully transparent, and neither lying
  // under another nor scrolled out of its view.
  bool reachable() const;

  bool takes_touch_at(Vec2 screen_point) const override;
  int touch_depth() const override { return depth(); }

 private:
  bool pressed_ = false;
};

}  // namespace engine
