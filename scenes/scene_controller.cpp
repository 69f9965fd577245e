/*
 * Changes scenes in two hops: a request stores its target, the scene being left and a wait time in
 * the world's game context, then loads the loading scene, whose controller reads the target back
 * and loads it. The context must therefore be filled before the loading scene's controller is
 * made.
 */
#include "scenes/scene_controller.h"

#include <algorithm>
#include <cctype>

#include "context/game_context.h"
#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

float& Constants::LOADING_SCENE_WAIT_TIME(engine::World& world) {
  return game(world).loadingSceneWaitTime;
}

std::string& SceneController::scene(engine::World& world) {
  return game(world).loadingTarget;
}

std::string& SceneController::previousScene(engine::World& world) {
  return game(world).previousScene;
}

void SceneController::LoadLevel(engine::World& world, const std::string& sceneName,
                                float loadingSceneWaitTime) {
  std::string target = sceneName;  // may be previousScene itself, about to change
  Constants::LOADING_SCENE_WAIT_TIME(world) = loadingSceneWaitTime;
  previousScene(world) = world.scene_name();
  scene(world) = std::move(target);
  world.load_scene_async(Constants::LOADING_SCENE_NAME);
}

// An empty name counts as blank too, since all_of holds for an empty range. Going back records the
// scene being left as the new previous one: after A to B, this returns to A, and a second call
// leads to B again.
void SceneController::LoadPreviousScene(engine::World& world, float loadSceneDelayTime) {
  const std::string& previous = previousScene(world);
  const bool blank = std::all_of(previous.begin(), previous.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    world.log().error("There is currently no any previous scene yet");
    return;
  }
  LoadLevel(world, previous, loadSceneDelayTime);
}

LoadingSceneController::LoadingSceneController(engine::World& world) : world_(world) {
  LoadScene();
}

void LoadingSceneController::LoadScene() {
  load_ = world_.load_scene_async(scene(world_));
  load_->allow_activation = true;
}

void LoadingSceneDemo::LoadScene(const std::string& sceneName) {
  SceneController::LoadLevel(world(), sceneName, requiredCustomDelay ? 1.0f : 0.0f);
  // Logged after LoadLevel, so the name is that of the scene being left now.
  world().log().plain("Previous Scene name was : " + SceneController::previousScene(world()));
}

void LoadingSceneDemo::LoadPreviousScene() {
  SceneController::LoadPreviousScene(world(), 0);
}

}  // namespace numbox
