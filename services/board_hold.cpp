#include "services/board_hold.h"

#include "core/game_manager.h"
#include "engine/game_object.h"

namespace numbox {

namespace {
bool shown(const engine::GameObject* o) {
  return o != nullptr && o->active_in_hierarchy();
}
}  // namespace

void hold_board(engine::World& world) {
  if (GameManager* gm = GameManager::instance(world)) gm->SetWindowOn(true);
}

void release_board(engine::World& world) {
  GameManager* gm = GameManager::instance(world);
  if (gm == nullptr) return;
  // A video that ends over the result window, the tutorial or the open side menu (its backdrop
  // shows while it is open) must not free the board under it.
  const engine::GameObject* menu_backdrop =
      gm->MenuSet != nullptr ? gm->MenuSet->find_child("DisSet") : nullptr;
  gm->SetWindowOn(shown(gm->WinObj) || shown(gm->Wins) || shown(menu_backdrop));
}

}  // namespace numbox
