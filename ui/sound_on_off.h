#pragma once
// The sound setting: two controls, one shown while sound plays and one while it is muted; either
// one flips the setting. Stored inverted under "SoundOn" (0 = plays).
#include "engine/behaviour.h"

namespace engine {
class GameObject;
}

namespace numbox {

class SoundOnOff : public engine::Behaviour {
 public:
  const char* kind() const override { return "SoundOnOff"; }
  void start() override;

  void SoundOnOffReSet();
  void SoundCheck();

  engine::GameObject* Btn_SoundOn = nullptr;
  engine::GameObject* Btn_SoundOff = nullptr;

  bool sounds() const { return Sounds; }

 private:
  int Soundnum = 0;
  bool Sounds = true;
};

}  // namespace numbox
