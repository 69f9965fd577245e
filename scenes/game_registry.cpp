#include "scenes/game_registry.h"

#include "engine/world.h"
#include "save/encrypted_player_prefs.h"
#include "scenes/box_templates.h"
#include "scenes/prototype_scene.h"
#include "scenes/start_scene.h"
#include "services/local_game_services.h"
#include "ui/pictures.h"
#include "ui/service_screens.h"
#include "shop/shop_scene.h"

namespace numbox {

void register_game(engine::World& world) {
  EncryptedPlayerPrefs::Bind(world.platform().prefs, &world.random(), &world.log());
  // A device without a game-services platform keeps the game's own on the device.
  LocalScreens screens;
  screens.ranking = [&world](const std::string& player, const std::vector<BoardRow>& rows) {
    open_ranking_screen(world, player, rows);
  };
  screens.achievements = [&world](const std::vector<AchievementCell>& cells) {
    open_achievement_screen(world, cells);
  };
  screens.player_picture = pictures::kPlayerIcon;
  install_local_game_services(world, std::move(screens));
  // List order is the scene order: the first scene comes first.
  world.scenes().add(kStartScene, build_start_scene);
  world.scenes().add(kStageScene, build_prototype_scene);
  world.scenes().add(kShopScene, build_shop_scene);
  register_box_templates(world);
  register_ui_templates(world);
  register_shop_templates(world);
}

}  // namespace numbox
