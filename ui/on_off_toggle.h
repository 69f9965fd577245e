#pragma once
// An on/off setting with two controls, one shown while it is on and one while it is off; a tap
// on either flips it. Stored inverted (0 = on) and written back as 0 or 1 when the screen starts.
// Sound, vibration and large text are settings of this one component.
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
    bool (*stored)(engine::World&);          // the setting as saved
    void (*store)(engine::World&, bool on);  // writes it
    float first_check_delay = 0;             // after the screen starts; 0 is before its first frame
    bool needs_open_window = false;  // a tap flips it only while a window or the menu is open
    const char* tap_line = nullptr;  // logged on every tap
    void (*apply)(engine::World&, bool on) = nullptr;  // what the setting does beyond its controls
  };
  explicit OnOffToggle(const Def& def) : needsOpenWindow(def.needs_open_window), def_(def) {}

  void start() override;

  void Load();   // the stored setting, then Apply
  void Apply();  // writes the setting, shows its control, applies it
  void Flip();   // a tap on either control

  bool is_on() const { return on_; }

  engine::Ref<engine::GameObject> OnControl;
  engine::Ref<engine::GameObject> OffControl;
  // A screen without a board (the title) flips at once.
  bool needsOpenWindow;

 private:
  Def def_;
  bool on_ = true;  // as read or about to be written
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

// Large text (absent: off): every text a player reads grows at once, the layout with it.
class LargeTextOnOff : public OnOffToggle {
 public:
  LargeTextOnOff();
  ENGINE_KIND(LargeTextOnOff, OnOffToggle);
  void LargeTextOnOffReSet() { Flip(); }
  bool large() const { return is_on(); }
};

}  // namespace numbox
