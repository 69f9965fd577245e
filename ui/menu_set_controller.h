#pragma once
// The fold-out side menu of the stage screen. Opening sends the items from their resting point
// out to their anchors while they turn upright and fade in, and turns the menu button's two
// strokes into a cross; closing plays it back. While open it holds the board (WindowOn) and the
// keyboard's focus (its trap), which closing gives back to the menu button.
#include <vector>

#include "engine/behaviour.h"
#include "engine/ease.h"
#include "engine/handle.h"

namespace engine {
class FocusTrap;
class GameObject;
class Sprite;
}  // namespace engine

namespace numbox {

class MenuSetController : public engine::Behaviour {
 public:
  ENGINE_KIND(MenuSetController, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static MenuSetController* instance(const engine::World& world);

  void awake() override;
  void on_enable() override;

  void BtnMenuClick();
  void MenuOpen();
  void MenuClose();
  void MenuEndCheck();
  // Stage 1 shows the menu by itself; every other stage starts with it folded.
  void FirstMenuCheck();

  bool MenuOn = false;
  engine::FocusTrap* Trap = nullptr;
  engine::GameObject* DisSet = nullptr;
  float DisTime = 0.3f;
  engine::GameObject* Pos0 = nullptr;
  engine::GameObject* Pos0_1 = nullptr;
  engine::GameObject* Pos0_2 = nullptr;
  engine::GameObject* Pos1 = nullptr;
  engine::GameObject* Pos2 = nullptr;
  engine::GameObject* Pos3 = nullptr;
  engine::GameObject* Pos4 = nullptr;
  engine::GameObject* Pos5 = nullptr;
  engine::Sprite* Item0 = nullptr;
  engine::Sprite* Item1 = nullptr;
  engine::GameObject* Item2 = nullptr;  // moves and turns; its icons fade
  engine::Sprite* Item2_1 = nullptr;    // vibration on
  engine::Sprite* Item2_2 = nullptr;    // vibration off
  engine::Sprite* Item3 = nullptr;
  engine::Sprite* Item4 = nullptr;
  engine::Sprite* Item5_1 = nullptr;  // menu button strokes
  engine::Sprite* Item5_2 = nullptr;
  // Items a screen adds beyond the five, each with its open anchor; they move as Item1 does.
  struct ExtraItem {
    engine::Sprite* item;
    engine::GameObject* anchor;
  };
  std::vector<ExtraItem> Extras;

  static constexpr float kFirstCheckDelay = 0.1f;
  static constexpr engine::Ease kEase = engine::Ease::QuadOut;

  // One item's movement: to the anchor's world position, to the angle about the screen normal,
  // and (for sprites) to the opacity.
  void MenusOpen(engine::Sprite* sprite, engine::GameObject* anchor);
  void MenusClose(engine::Sprite* sprite, engine::GameObject* anchor);
  void MenuTransformOpen(engine::GameObject* item, engine::GameObject* anchor);
  void MenuTransformClose(engine::GameObject* item, engine::GameObject* anchor);
  void SubIconOpen(engine::Sprite* sprite);
  void SubIconClose(engine::Sprite* sprite);
  void BtnMenu1Open(engine::Sprite* sprite, engine::GameObject* anchor);
  void BtnMenu2Open(engine::Sprite* sprite, engine::GameObject* anchor);
  void BtnMenu1Close(engine::Sprite* sprite, engine::GameObject* anchor);
  void BtnMenu2Close(engine::Sprite* sprite, engine::GameObject* anchor);

 private:
  void Move(engine::GameObject* item, engine::GameObject* anchor, float angle, const float* alpha);
  // The vibration icon of the stored setting, or none for a value that is neither on nor off.
  engine::Sprite* VibrateIcon() const;
};

}  // namespace numbox
