#pragma once
// What the runtime knows of a UI widget: its opacity, which tweens fade, and whether a touch
// presses it, which the frame's hit test asks before any behaviour runs. The widgets (engine/ui/)
// derive from it, so the runtime needs none of them; one level over Behaviour keeps the casts the
// runtime makes every frame cheap.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Element : public Behaviour {
 public:
  ENGINE_KIND(Element, Behaviour);
  virtual float alpha() const = 0;
  virtual void set_alpha(float alpha) = 0;

  // Whether a touch at a screen point would press this now (a plain widget takes none).
  virtual bool takes_touch_at(Vec2) const { return false; }
  // Among those that would, the highest takes the touch.
  virtual int touch_depth() const { return 0; }
  virtual void press() {}
  virtual void release() {}
  virtual void click() {}
};

}  // namespace engine
