#pragma once
// The first stage opens the side menu under its tutorial. On a phone held upright the menu's
// column runs down into the middle, where a centred panel would cover half of its items and
// leave cut pieces peeking out; the panel then stands under the menu's last row instead, where
// the bottom bar leaves it room, and in the middle otherwise.
#include "engine/behaviour.h"

namespace numbox {

class ClearOfMenu : public engine::Behaviour {
 public:
  ENGINE_KIND(ClearOfMenu, engine::Behaviour);
  void awake() override { apply(); }
  // Late, so a menu opened by a delayed call this frame moves the panel in the same frame,
  // before its buttons are next hit-tested.
  void late_update(float) override { apply(); }
  void apply();

  // UI units between the menu's last row and the panel, and between the panel and the bottom
  // bar's controls.
  static constexpr float kGap = 30;
};

}  // namespace numbox
