/*
 * Loads the saved vibration setting a moment after start and flips it on a tap; both paths set
 * Vibratenum and end in VibrateCheck, which saves it and shows the matching control.
 */
#include "ui/vibrate_on_off.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"

namespace numbox {

namespace {
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
}  // namespace

void VibrateOnOff::start() {
  invoke(&VibrateOnOff::FirstCheck, kFirstCheckDelay);
}

void VibrateOnOff::FirstCheck() {
  Vibratenum = world().platform().prefs->has_key(keys::kVibrateOn)
                   ? EncryptedPlayerPrefs::GetInt(keys::kVibrateOn)
                   : keys::kSettingOn;
  VibrateCheck();
}

// Any value other than kSettingOn counts as off and is written back as kSettingOff, so an odd
// saved value is normalised at the first check.
void VibrateOnOff::VibrateCheck() {
  const bool on = Vibratenum == keys::kSettingOn;
  EncryptedPlayerPrefs::SetInt(keys::kVibrateOn, on ? keys::kSettingOn : keys::kSettingOff);
  Vibrates = on;
  show(Btn_VibrateOn, on);
  show(Btn_VibrateOff, !on);
}

void VibrateOnOff::VibrateOnOffReSet() {
  world().log().plain("진동온오프염");
  const GameManager* gm = GameManager::instance.get();
  if (needsOpenWindow && (gm == nullptr || !gm->WindowOn)) return;
  Vibratenum = Vibrates ? keys::kSettingOff : keys::kSettingOn;
  VibrateCheck();
}

}  // namespace numbox
