#include "ui/on_off_toggle.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "save/saved_state.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// One switch for the whole app: it stays muted in screens without this toggle.
void pause_audio(engine::World& world, bool on) {
  if (auto* device = world.platform().device) device->set_audio_paused(!on);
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
  SavedState saved = saves(world());
  num_ = saved.has(def_.key) ? saved.get(def_.key) : keys::kSettingOn;
  Apply();
}

void OnOffToggle::Apply() {
  const bool on = num_ == keys::kSettingOn;
  saves(world()).set(def_.key, on ? keys::kSettingOn : keys::kSettingOff);
  on_ = on;
  show(OnControl.get(), on);
  show(OffControl.get(), !on);
  if (def_.apply != nullptr) def_.apply(world(), on);
}

void OnOffToggle::Flip() {
  if (def_.tap_line != nullptr) world().log().plain(def_.tap_line);
  if (needsOpenWindow) {
    const GameManager* gm = GameManager::instance(world());
    if (gm == nullptr || !gm->WindowOn) return;
  }
  num_ = on_ ? keys::kSettingOff : keys::kSettingOn;
  Apply();
}

SoundOnOff::SoundOnOff() : OnOffToggle(Def{keys::kSoundOn, 0, false, nullptr, pause_audio}) {}

VibrateOnOff::VibrateOnOff()
    : OnOffToggle(Def{keys::kVibrateOn, kFirstCheckDelay, true, "진동온오프염", nullptr}) {}

}  // namespace numbox
