/*
 * Gathers the box colours from the running stage controller, or from the settings when there is
 * none.
 */
#include "shop/box_palette.h"

#include "core/game_manager.h"
#include "save/saved_state.h"

namespace numbox {

Palette box_palette(const engine::World& world) {
  const GameManager* gm = GameManager::instance(world);
  if (gm == nullptr) return settings(world).palette;
  // Copied field by field: a colour added to Palette has to be added here too, or it keeps its
  // default during a stage.
  Palette p;
  p.ColorPlayer = gm->ColorPlayer;
  p.TextColorPlayer = gm->TextColorPlayer;
  p.ColorDoor = gm->ColorDoor;
  p.TextColorDoor = gm->TextColorDoor;
  p.ColorPlus = gm->ColorPlus;
  p.TextColorPlus = gm->TextColorPlus;
  p.ColorMinus = gm->ColorMinus;
  p.TextColorMinus = gm->TextColorMinus;
  p.ColorStar = gm->ColorStar;
  p.ColorWall = gm->ColorWall;
  p.ColorFloor = gm->ColorFloor;
  return p;
}

int selected_skin(engine::World& world) {
  return saves(world).get(keys::kSelectTileID);
}

}  // namespace numbox
