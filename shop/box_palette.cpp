/*
 * Looks up the current box colours and the selected skin's id anew on each call, keeping no copy.
 */
#include "shop/box_palette.h"

#include "core/game_manager.h"
#include "save/saved_state.h"

namespace numbox {

Palette box_palette(const engine::World& world) {
  const GameManager* gm = GameManager::instance(world);
  return gm != nullptr ? gm->palette : settings(world).palette;
}

int selected_skin(engine::World& world) {
  return saves(world).get(keys::kSelectTileID);
}

}  // namespace numbox
