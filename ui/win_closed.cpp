/*
 * Closes the tutorial window: CloseWin saves kTutoLevel as 1, closes the window through
 * GameManager, and closes the menu only if it is open.
 */
#include "ui/win_closed.h"

#include "core/game_manager.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "ui/menu_set_controller.h"

namespace numbox {

void WinClosed::CloseWin() {
  saves(world()).set(keys::kTutoLevel, 1);
  if (GameManager* gm = GameManager::instance(world())) gm->CloseWin();
  MenuSetController* menu = MenuSetController::instance(world());
  if (menu != nullptr && menu->MenuOn) menu->MenuClose();
}

}  // namespace numbox
