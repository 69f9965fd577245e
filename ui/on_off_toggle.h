#pragma once
// An on/off setting with two controls, one shown while it is on and one while it is off; a tap
// on either flips it. Stored inverted (0 = on) and written back as 0 or 1 when the screen starts.
// Sound, vibration, large text and reduced motion are settings of this one component.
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
    // False: only a tap writes it (absent, it follows something else, as motion the device).
    bool written_at_start = true;
  };
  explicit OnOffToggle(const Def& def) : needsOpenWindow(def.needs_open_window), def_(def) {}

  void start() override;

  void Load();   // the stored setting, then Apply (or Show, for one written only by a tap)
  void Apply();  // writes the setting, then Show
  void Show();   // shows its control, applies it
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

// Reduced motion: the world's reduced_motion(), the device's wish until a tap stores the
// player's own; until then the control follows that wish as it changes.
class MotionOnOff : public OnOffToggle {
 public:
  MotionOnOff();
  ENGINE_KIND(MotionOnOff, OnOffToggle);
  void update(float) override;
  void MotionOnOffReSet() { Flip(); }
  bool reduced() const { return is_on(); }
};

}  // namespace numbox
