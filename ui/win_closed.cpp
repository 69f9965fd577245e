#include "ui/win_closed.h"

#include "core/game_manager.h"
#include "save/encrypted_player_prefs.h"

namespace numbox {

void WinClosed::CloseWin() {
  EncryptedPlayerPrefs::SetInt("TutoLevel", 1);
  if (GameManager* gm = GameManager::instance.get()) gm->CloseWin();
}

}  // namespace numbox
