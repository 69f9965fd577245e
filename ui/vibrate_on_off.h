#pragma once
// The vibration setting: two controls, one shown while vibration is on and one while it is off.
// A tap flips it only while a window or the side menu is open. Stored inverted under
// "VibrateOn" (0 = on); the stage controller reads it on every contact.
#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class VibrateOnOff : public engine::Behaviour {
 public:
  const char* kind() const override { return "VibrateOnOff"; }
  void start() override;

  void VibrateOnOffReSet();
  void FirstCheck();
  void VibrateCheck();

  engine::GameObject* Btn_VibrateOn = nullptr;
  engine::GameObject* Btn_VibrateOff = nullptr;
  // The stage's toggle sits in windows and the menu; a screen without a board flips at once.
  bool needsOpenWindow = true;

  bool vibrates() const { return Vibrates; }
  static constexpr float kFirstCheckDelay = 0.1f;

 private:
  int Vibratenum = 0;
  bool Vibrates = true;
};

}  // namespace numbox
