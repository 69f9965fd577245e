#pragma once
// A box's number label on the UI layer: shows the box's current number, follows the box on
// screen and pulses on a contact.
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace engine {
class Camera;
class GameObject;
class Label;
}  // namespace engine

namespace numbox {

class CharacterAttribute;

class CharacterUI : public engine::Behaviour {
 public:
  ENGINE_KIND(CharacterUI, engine::Behaviour);

  void awake() override;
  void update(float dt) override;
  // Placed after the tweens, so the label sits on its box in the very frame the box moves.
  void late_update(float dt) override;

  void AniGet();
  void TweenReset();
  void Die();

  engine::Ref<engine::Label> Num;  // made by the HUD
  engine::Ref<engine::GameObject> HeadUpPosition;
  CharacterAttribute* attribute = nullptr;
  engine::TweenId mySequence{};

  // Height of a number as a share of its box's width on screen.
  static constexpr float kNumberShare = 0.5f;

 private:
  std::string number_text() const;

  // What the label's place and size were worked out from: while it stays, so do they.
  struct Projected {
    const engine::Label* label = nullptr;
    const engine::Camera* board = nullptr;
    const engine::Camera* ui = nullptr;
    std::uint64_t anchor = 0, board_eye = 0, ui_eye = 0, placed = 0;
    float board_size = 0, ui_size = 0;
    engine::Vec2 screen{};
    bool operator==(const Projected&) const = default;
  };
  Projected projected_;
};

}  // namespace numbox
