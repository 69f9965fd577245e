#include "scenes/game_registry.h"

#include <memory>

#include "base/pictures.h"
#include "context/game_context.h"
#include "engine/world.h"
#include "save/overlay_prefs.h"
#include "scenes/auto_move.h"
#include "scenes/box_templates.h"
#include "scenes/effect_templates.h"
#include "scenes/flow_scenes.h"
#include "scenes/prototype_scene.h"
#include "scenes/scene_controller.h"
#include "scenes/stage_select_scene.h"
#include "scenes/start_scene.h"
#include "services/local_game_services.h"
#include "shop/shop_scene.h"
#include "ui/data_notice.h"
#include "ui/keyboard_focus.h"
#include "ui/service_screens.h"
#include "ui/spoken_words.h"

namespace numbox {

void register_game(engine::World& world) {
  register_game_with(world, StartPlan{});
}

void register_game_with(engine::World& world, const StartPlan& plan) {
  // Everything the game has one of starts afresh with this world: a new run remembers nothing.
  world.set_context(std::make_unique<GameContext>());
  install_data_notice(world);
  install_keyboard_focus(world);
  install_narration(world);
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
  // The scene and stage are taken once as asked; later visits of the first scene go on from the
  // progress, at the title.
  auto first = std::make_shared<StartPlan>(plan);
  // List order is the scene order: the first scene comes first.
  world.scenes().add(kStartScene, [first](engine::World& w) {
    build_start_scene(w, *first);
    first->stage.reset();
    first->scene = kTitleScene;
  });
  world.scenes().add(kOpeningScene, build_opening_scene);
  world.scenes().add(kLoadingScene, build_loading_scene);
  world.scenes().add(kTitleScene, build_title_scene);
  world.scenes().add(kStageScene, build_prototype_scene);
  world.scenes().add(kShopScene, build_shop_scene);
  world.scenes().add(kStageSelectScene, build_stage_select_scene);
  auto attract = std::make_shared<AttractRun>();
  world.scenes().add(kAttractScene,
                     [attract](engine::World& w) { build_attract_scene(w, *attract); });
  register_box_templates(world);
  register_effect_templates(world);
  register_ui_templates(world);
  register_shop_templates(world);
}

}  // namespace numbox
