#pragma once
// The shop screen itself: its fade-in, the way on to the stage and the way back to the title.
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
  void GoHome();  // the home button and the back key: through the first scene to the title

  engine::Sprite* m_Fade = nullptr;
  float m_fDuration = 1.0f;
  // The cover's opacity in the shop's first frame.
  static constexpr float kFirstCover = 0.5f;

 private:
  engine::Sequence FadeIn();
  bool leaving_ = false;
};

}  // namespace numbox
