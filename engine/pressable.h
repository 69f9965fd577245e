#pragma once
// What a frame's touches press and click. The runtime hit-tests these before any behaviour runs;
// the UI's buttons implement it, so the runtime needs no widget of its own.
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Pressable {
 public:
  virtual ~Pressable() = default;
  // Whether a touch at a screen point would press this now.
  virtual bool takes_touch_at(Vec2 screen_point) const = 0;
  // Among those that would, the highest takes the touch.
  virtual int touch_depth() const = 0;
  virtual ObjectId pressable_id() const = 0;
  virtual void press() = 0;
  virtual void release() = 0;
  virtual void click() = 0;
};

}  // namespace engine
