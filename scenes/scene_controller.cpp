#include "scenes/scene_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/world.h"
#include "platform/log.h"

namespace numbox {

void SceneController::LoadLevel(engine::World& world, const std::string& sceneName,
                                float loadingSceneWaitTime) {
  std::string target = sceneName;  // may be previousScene itself, about to change
  Constants::LOADING_SCENE_WAIT_TIME = loadingSceneWaitTime;
  previousScene = world.scene_name();
  scene = std::move(target);
  world.load_scene_async(Constants::LOADING_SCENE_NAME);
}

void SceneController::LoadPreviousScene(engine::World& world, float loadSceneDelayTime) {
  const bool blank = std::all_of(previousScene.begin(), previousScene.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    world.log().error("There is currently no any previous scene yet");
    return;
  }
  LoadLevel(world, previousScene, loadSceneDelayTime);
}

void SceneController::Reset() {
  scene.clear();
  previousScene.clear();
  Constants::LOADING_SCENE_WAIT_TIME = 1.0f;
}

LoadingSceneController::LoadingSceneController(engine::World& world) : world_(world) {
  LoadScene();
}

void LoadingSceneController::LoadScene() {
  load_ = world_.load_scene_async(scene);
  load_->allow_activation = true;
}

void LoadingSceneDemo::LoadScene(const std::string& sceneName) {
  SceneController::LoadLevel(world(), sceneName, requiredCustomDelay ? 1.0f : 0.0f);
  world().log().plain("Previous Scene name was : " + SceneController::previousScene);
}

void LoadingSceneDemo::LoadPreviousScene() {
  SceneController::LoadPreviousScene(world(), 0);
}

}  // namespace numbox
