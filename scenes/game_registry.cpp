#include "scenes/game_registry.h"

#include "engine/world.h"
#include "save/encrypted_player_prefs.h"
#include "scenes/box_templates.h"
#include "scenes/prototype_scene.h"
#include "scenes/start_scene.h"

namespace numbox {

void register_game(engine::World& world) {
  EncryptedPlayerPrefs::Bind(world.platform().prefs, &world.random(), &world.log());
  // List order is the scene order: the first scene comes first.
  world.scenes().add(kStartScene, build_start_scene);
  world.scenes().add(kStageScene, build_prototype_scene);
  register_box_templates(world);
  register_ui_templates(world);
}

}  // namespace numbox
