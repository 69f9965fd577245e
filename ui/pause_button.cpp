#include "ui/pause_button.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "ui/text_keys.h"
#include "ui/captioned_button.h"
#include "ui/pictures.h"
#include "ui/ui_factory.h"

namespace numbox {

engine::GameObject& build_pause_button(engine::World& world, GameManager& gm,
                                       engine::GameObject& parent) {
  const engine::Vec2 corner{0, 0};
  engine::GameObject& at = ui::node(world, &parent, "PauseAnchor", {160, 200}, &corner);
  engine::Button& b = ui::captioned_button(world, &at, "PauseBtn", pictures::kRoundButton,
                                           {200, 200}, {0, 0}, text::kPause, {1, 1, 1, 1});
  b.bind(gm, &GameManager::WinOpen);
  ui::caption_box(b, {140, 70});
  return at;
}

}  // namespace numbox
