#pragma once
// A horizontal slider: value 0..1, set by a touch that begins on it and follows the finger.

#include "base/callback.h"
#include "engine/ui/widget.h"

namespace engine {

class Slider : public Widget {
 public:
  ENGINE_KIND(Slider, Widget);
  float value() const { return value_; }
  void set_value(float value);
  Callback<void(float)> on_change;
  void update(float dt) override;

 private:
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
