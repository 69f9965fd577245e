#include "scenes/start_scene.h"

#include "core/start_loader.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "save/account_ckecker.h"
#include "scenes/full_screen_set.h"
#include "scenes/startup_manager.h"
#include "shop/read_json_tileset.h"
#include "ui/localization_manager.h"
#include "ui/ui_factory.h"

namespace numbox {

void build_start_scene(engine::World& world, const StartPlan& plan) {
  world.begin_build();
  ui::screen_camera(world, 0, true);
  // First of all: a fresh install wipes the store before anything writes to it.
  world.create("AccountCkecker").add<AccountCkecker>();
  world.create("LocalizationManager").add<LocalizationManager>();
  world.create("FullScreenSet").add<FullScreenSet>();
  world.create("Start").add<StartLoader>();
  auto& gate = world.create("StartupManager").add<StartupManager>();
  gate.SceneName = plan.scene;
  gate.stage = plan.stage;
  // The skin catalogue's reader, kept for the run: its fetch starts now, long before the shop.
  ReadJsonTileset::INSTANCE(world);
  world.end_build();
}

}  // namespace numbox
