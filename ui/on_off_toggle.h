#pragma once
// An on/off setting with two controls, one shown while it is on and one while it is off; a tap
// on either flips it. Stored inverted under its protected key (0 = on) and written back as 0 or 1
// when the screen starts. Sound and vibration are the two settings of this one component.
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "save/saved_keys.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class OnOffToggle : public engine::Behaviour {
 public:
  struct Def {
    keys::Protected<int> key;
    float first_check_delay = 0;     // after the screen starts; 0 is before its first frame
    bool needs_open_window = false;  // a tap flips it only while a window or the menu is open
    const char* tap_line = nullptr;  // logged on every tap
    void (*apply)(engine::World&, bool on) = nullptr;  // what the setting does beyond its controls
  };
  explicit OnOffToggle(const Def& def) : needsOpenWindow(def.needs_open_window), def_(def) {}

  void start() override;

  void Load();   // the stored setting (absent: on), then Apply
  void Apply();  // writes the setting, shows its control, applies it
  void Flip();   // a tap on either control

  bool is_on() const { return on_; }

  engine::Ref<engine::GameObject> OnControl;
  engine::Ref<engine::GameObject> OffControl;
  // A screen without a board (the title) flips at once.
  bool needsOpenWindow;

 private:
  Def def_;
  int num_ = keys::kSettingOn;  // as read or about to be written
  bool on_ = true;
};

// Sound: applied at once by pausing or resuming all of the app's audio.
class SoundOnOff : public OnOffToggle {
 public:
  SoundOnOff();
  ENGINE_KIND(SoundOnOff, OnOffToggle);
  void SoundOnOffReSet() { Flip(); }
  void SoundCheck() { Apply(); }
  bool sounds() const { return is_on(); }
};

// Vibration: read by the stage controller on every contact; on a stage a tap counts only while
// a window or the side menu is open.
class VibrateOnOff : public OnOffToggle {
 public:
  VibrateOnOff();
  ENGINE_KIND(VibrateOnOff, OnOffToggle);
  void VibrateOnOffReSet() { Flip(); }
  void FirstCheck() { Load(); }
  void VibrateCheck() { Apply(); }
  bool vibrates() const { return is_on(); }
  static constexpr float kFirstCheckDelay = 0.1f;
};

}  // namespace numbox
