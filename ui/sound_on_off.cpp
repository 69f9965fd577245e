/*
 * Keeps the saved sound setting, the two controls and the device's audio in step. Both start and a
 * tap set Soundnum first and then call SoundCheck, which applies and saves it.
 */
#include "ui/sound_on_off.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

void SoundOnOff::start() {
  // With nothing saved yet sound starts on, and SoundCheck then writes that default.
  Soundnum = world().platform().prefs->has_key(keys::kSoundOn)
                 ? EncryptedPlayerPrefs::GetInt(keys::kSoundOn)
                 : keys::kSettingOn;
  SoundCheck();
}

void SoundOnOff::SoundCheck() {
  // Any value other than kSettingOn counts as off and is saved back as kSettingOff.
  const bool on = Soundnum == keys::kSettingOn;
  EncryptedPlayerPrefs::SetInt(keys::kSoundOn, on ? keys::kSettingOn : keys::kSettingOff);
  Sounds = on;
  show(Btn_SoundOn, on);
  show(Btn_SoundOff, !on);
  // One switch for the whole app: it stays muted in screens without this toggle.
  if (auto* device = world().platform().device) device->set_audio_paused(!on);
}

void SoundOnOff::SoundOnOffReSet() {
  Soundnum = Sounds ? keys::kSettingOff : keys::kSettingOn;
  SoundCheck();
}

}  // namespace numbox
