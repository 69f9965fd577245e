/*
 * Maps the stored 0 or 1 to an optional yes or no for the world at load, and on a change writes
 * the store and the world together so that both agree.
 */
#include "save/motion_choice.h"

#include <optional>
#include <string>
#include <variant>

#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

void load_motion_choice(engine::World& world) {
  const platform::PreferenceStore& prefs = *world.platform().prefs;
  const std::string_view name = keys::kReduceMotion.name;
  const platform::PrefValue* stored = prefs.find(name);
  std::optional<bool> choice;
  const int* value = stored != nullptr ? std::get_if<int>(stored) : nullptr;
  // Another number, such as 2, or a value of another type leaves the choice empty and is logged; a
  // key that is merely absent stays silent unless the store reports it damaged.
  if (value != nullptr && (*value == keys::kSettingOn || *value == keys::kSettingOff)) {
    choice = *value == keys::kSettingOn;
  } else if (stored != nullptr || prefs.damaged(name)) {
    world.log().warning("\"" + std::string(name) +
                        "\": the stored setting cannot be read; the device's wish decides until "
                        "the player sets it again");
  }
  world.set_motion_choice(choice);
}

void choose_reduced_motion(engine::World& world, bool reduced) {
  saves(world).set(keys::kReduceMotion, reduced ? keys::kSettingOn : keys::kSettingOff);
  world.set_motion_choice(reduced);
}

}  // namespace numbox
