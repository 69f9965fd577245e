#pragma once
// The shop screen itself: its fade-in and the way back to the stage.
#include "engine/behaviour.h"

namespace engine {
class Sprite;
}

namespace numbox {

class ShopManager : public engine::Behaviour {
 public:
  ENGINE_KIND(ShopManager, engine::Behaviour);

  void start() override;
  void update(float dt) override;  // the back key
  void GoPlayScene();

  engine::Sprite* m_Fade = nullptr;
  float m_fDuration = 1.0f;

 private:
  engine::Sequence FadeIn();
  bool leaving_ = false;
};

}  // namespace numbox
