#pragma once
// The pop of a result-window star, played every time the star is switched on.
#include "engine/behaviour.h"
#include "engine/tween.h"

namespace numbox {

class StarView : public engine::Behaviour {
 public:
  ENGINE_KIND(StarView, engine::Behaviour);
  void on_enable() override;

  engine::TweenId mySequence{};

  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopTime = 0.12f;
  static constexpr float kSettleTime = 0.1f;
};

}  // namespace numbox
