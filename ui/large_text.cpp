/*
 * Reads the large text setting straight from the preference store and turns an on/off choice into
 * the world's text scale.
 */
#include "ui/large_text.h"

#include <string>
#include <variant>

#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"

namespace numbox {

bool large_text_stored(engine::World& world) {
  const platform::PreferenceStore* prefs = world.platform().prefs;
  const std::string_view name = keys::kLargeText.name;
  const platform::PrefValue* value = prefs->find(name);
  const int* stored = value != nullptr ? std::get_if<int>(value) : nullptr;
  if (stored != nullptr && (*stored == keys::kSettingOn || *stored == keys::kSettingOff)) {
    return *stored == keys::kSettingOn;
  }
  // A value of another type, or a number that is neither setting, ends here with the warning; a
  // key that is simply absent and undamaged reads as off silently.
  if (value != nullptr || prefs->damaged(name)) {
    world.log().warning("\"" + std::string(name) +
                        "\": the saved setting cannot be read; large text reads as off");
  }
  return false;
}

void apply_large_text(engine::World& world, bool on) {
  world.set_text_scale(on ? kLargeTextScale : 1.0f);
}

}  // namespace numbox
