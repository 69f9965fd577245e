#include "scenes/title_screen.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/log.h"
#include "scenes/prototype_scene.h"

namespace numbox {

void TitleScreen::PlayGame() {
  world().load_scene(kStageScene);
}

void TitleScreen::GoShopScene() {
  world().load_scene(kShopScene);
}

void ControlRow::update(float) {
  if (object().children().size() != laid_out_) arrange();
}

void ControlRow::arrange() {
  std::size_t shown = 0;
  for (engine::GameObject* c : object().children()) shown += c->active_self() ? 1 : 0;
  float x = -spacing * (static_cast<float>(shown) - 1) * 0.5f;
  for (engine::GameObject* c : object().children()) {
    if (!c->active_self()) continue;
    c->set_local_position({x, 0, 0});
    x += spacing;
  }
  laid_out_ = object().children().size();
}

}  // namespace numbox
