/*
 * Binds to the store installed at the call; a later swap needs a fresh call.
 */
#include "save/saved_state.h"

#include "engine/world.h"

namespace numbox {

SavedState saves(engine::World& world) {
  return SavedState(*world.platform().prefs, protected_prefs(world));
}

}  // namespace numbox
