/*
 * Applies the player's text size, then runs a sequence that waits first for the start-up loader
 * and next for the texts before it leaves the scene.
 */
#include "scenes/startup_manager.h"

#include "core/start_loader.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "ui/large_text.h"
#include "ui/localization_manager.h"

namespace numbox {

void StartupManager::start() {
  // Every screen, the first included, is drawn at the player's text size.
  apply_stored_large_text(world());
  start_sequence(Run());
}

engine::Sequence StartupManager::Run() {
  const StartLoader* work = world().find_first<StartLoader>();
  // With no loader in the world there is nothing to wait for.
  co_await engine::wait_until([work] { return work == nullptr || work->done(); });
  const engine::World* w = &world();
  co_await engine::wait_until([w] {
    // Looked up again at each check; a missing manager counts as ready.
    const LocalizationManager* texts = LocalizationManager::instance(*w);
    return texts == nullptr || texts->isReady;
  });
  if (stage) saves(world()).set(keys::kCurStage, *stage);
  world().load_scene(SceneName);
}

}  // namespace numbox
