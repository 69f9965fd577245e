/*
 * Puts an icon button on an anchor node under the caller's parent and ties its press to the game
 * manager's WinOpen.
 */
#include "ui/pause_button.h"

#include "base/pictures.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "ui/captioned_button.h"
#include "ui/text_keys.h"
#include "ui/ui_factory.h"

namespace numbox {

engine::GameObject& build_pause_button(engine::World& world, GameManager& gm,
                                       engine::GameObject& parent) {
  // The anchor sits 165 across and 220 up from this corner; the caller gets the anchor back, not
  // the button.
  const engine::Vec2 corner{0, 0};
  engine::GameObject& at = ui::node(world, &parent, "PauseAnchor", {165, 220}, &corner);
  engine::Button& b = ui::icon_button(world, &at, "PauseBtn", 170, {1, 1, 1, 1},
                                      pictures::kPauseIcon, ui::kInk, text::kPause);
  b.bind(gm, &GameManager::WinOpen);
  return at;
}

}  // namespace numbox
