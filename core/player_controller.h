#pragma once
// The contact rules of a numbered box: the player's box takes Plus and Minus boxes it enters,
// adding their numbers and stars, and ends the stage at the door.
#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class CharacterAttribute;

class PlayerController : public engine::Behaviour {
 public:
  ENGINE_KIND(PlayerController, engine::Behaviour);

  void awake() override;
  void start() override;
  void on_overlap_begin(engine::GameObject& other) override;

  void PlaySet();
  void AniGet();
  void AniGetRe();
  virtual void Die();
  void DeletObject();
  void Destory();
  void ShowEffect();

  bool dead = false;
  engine::GameObject* StarObject = nullptr;
  engine::GameObject* IconDum = nullptr;
  CharacterAttribute* attribute = nullptr;

  // Plus boxes taken one after another: each sounds a step higher.
  int plus_run = 0;

  // Delay before the label is made, so the HUD stands when the boxes ask for labels.
  static constexpr float kPlaySetDelay = 0.1f;
};

}  // namespace numbox
