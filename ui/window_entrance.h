#pragma once
// A window comes in over the board rather than covering it at once: it fades and grows into
// place, so the move that opened it is seen, and once it stands the board behind it is held
// still (nothing under a window is drawn again until it closes).
#include "engine/behaviour.h"
#include "engine/tween.h"

namespace numbox {

class WindowEntrance : public engine::Behaviour {
 public:
  ENGINE_KIND(WindowEntrance, engine::Behaviour);
  void on_enable() override;
  void on_disable() override;

  static constexpr float kSeconds = 0.22f;
  // Seen from its first frame, and pressable then: a control fully faded takes no taps.
  static constexpr float kFromAlpha = 0.25f;
  static constexpr float kFromScale = 0.94f;

 private:
  engine::TweenId entrance_{};
};

}  // namespace numbox
