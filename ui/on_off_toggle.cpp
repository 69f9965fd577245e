/*
 * Runs several on/off settings through one component: each subclass hands the base a Def of plain
 * function pointers that read, store and apply its setting. Load fills on_ from the store, Flip
 * inverts it, and both end in Show, which switches the two controls and calls the setting's
 * effect.
 */
#include "ui/on_off_toggle.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "save/motion_choice.h"
#include "save/saved_state.h"
#include "ui/large_text.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// One switch for the whole app: it stays muted in screens without this toggle.
void pause_audio(engine::World& world, bool on) {
  if (auto* device = world.platform().device) device->set_audio_paused(!on);
}

// A protected setting: absent reads as on; a value that fails its check reads as the store says.
template <const keys::Protected<int>& Key>
bool protected_on(engine::World& world) {
  SavedState saved = saves(world);
  return !saved.has(Key) || saved.get(Key) == keys::kSettingOn;
}
// The key is a template argument so that each setting yields a function with the plain signature
// Def holds; a key passed at run time would not fit.
template <const keys::Protected<int>& Key>
void store_protected(engine::World& world, bool on) {
  saves(world).set(Key, on ? keys::kSettingOn : keys::kSettingOff);
}

void store_large_text(engine::World& world, bool on) {
  saves(world).set(keys::kLargeText, on ? keys::kSettingOn : keys::kSettingOff);
}

bool motion_reduced(engine::World& world) {
  return world.reduced_motion();
}
}  // namespace

void OnOffToggle::start() {
  if (def_.first_check_delay > 0) {
    invoke(&OnOffToggle::Load, def_.first_check_delay);
  } else {
    Load();
  }
}

void OnOffToggle::Load() {
  on_ = def_.stored(world());
  // Writing back at start makes an implied value explicit: an absent sound key reads as on and is
  // then stored as on.
  if (def_.written_at_start) {
    Apply();
  } else {
    Show();
  }
}

void OnOffToggle::Apply() {
  def_.store(world(), on_);
  Show();
}

void OnOffToggle::Show() {
  show(OnControl.get(), on_);
  show(OffControl.get(), !on_);
  // Called from here and not from Apply, so a setting that is only loaded, never written, takes
  // effect too.
  if (def_.apply != nullptr) def_.apply(world(), on_);
}

void OnOffToggle::Flip() {
  // Logged before the window test, so a tap that is then ignored still leaves its line.
  if (def_.tap_line != nullptr) world().log().plain(def_.tap_line);
  if (needsOpenWindow) {
    const GameManager* gm = GameManager::instance(world());
    if (gm == nullptr || !gm->WindowOn) return;
  }
  on_ = !on_;
  Apply();
}

// The Def is filled by position: no delay, no open window needed, no tap line. written_at_start
// keeps its default, true.
SoundOnOff::SoundOnOff()
    : OnOffToggle(Def{protected_on<keys::kSoundOn>, store_protected<keys::kSoundOn>, 0, false,
                      nullptr, pause_audio}) {}

VibrateOnOff::VibrateOnOff()
    : OnOffToggle(Def{protected_on<keys::kVibrateOn>, store_protected<keys::kVibrateOn>,
                      kFirstCheckDelay, true, "진동온오프염", nullptr}) {}

LargeTextOnOff::LargeTextOnOff()
    : OnOffToggle(Def{large_text_stored, store_large_text, 0, false, nullptr, apply_large_text}) {}

// The last false keeps start-up from storing the device's wish as if the player had chosen it.
MotionOnOff::MotionOnOff()
    : OnOffToggle(Def{motion_reduced, choose_reduced_motion, 0, false, nullptr, nullptr, false}) {}

void MotionOnOff::update(float) {
  // Load only shows here, as written_at_start is false, so following a change stores nothing.
  if (reduced() != world().reduced_motion()) Load();
}

}  // namespace numbox
