/*
 * Picks the title from the game manager's step on each enabling; a step that is not one of the
 * three endings reads as paused, and without a label or a game manager the text stays as it was.
 */
#include "ui/result_title.h"

#include "core/game_manager.h"
#include "engine/ui/label.h"

namespace numbox {

void ResultTitle::on_enable() {
  const GameManager* gm = GameManager::instance.get();
  if (title == nullptr || gm == nullptr) return;
  switch (static_cast<rules::GameStep>(gm->GameStep)) {
    case rules::GameStep::Cleared:
      title->set_text("Stage clear!");
      break;
    case rules::GameStep::Mismatch:
      title->set_text("Not the door's number");
      break;
    case rules::GameStep::OutOfMoves:
      title->set_text("Out of moves");
      break;
    default:
      title->set_text("Paused");
      break;
  }
}

}  // namespace numbox
