#pragma once
// Scene changes through the loading scene: LoadLevel remembers the target and the scene it leaves,
// then loads "LoadingScene" in the background; the loading screen's controller loads the target.
// The two names and the wait live in the world's game context, beside its scene list.
#include <memory>
#include <string>

#include "core/scene_names.h"
#include "engine/behaviour.h"

namespace engine {
class SceneLoad;
class World;
}  // namespace engine

namespace numbox {

struct Constants {
  static constexpr const char* LOADING_SCENE_NAME = kLoadingScene;
  static float& LOADING_SCENE_WAIT_TIME(engine::World& world);
};

class SceneController {
 public:
  static std::string& scene(engine::World& world);
  static std::string& previousScene(engine::World& world);

  static void LoadLevel(engine::World& world, const std::string& sceneName,
                        float loadingSceneWaitTime);
  // Back to the scene left by the last LoadLevel, through the loading scene; an error line and
  // no change when there is none.
  static void LoadPreviousScene(engine::World& world, float loadSceneDelayTime);
};

// Made on request: its construction starts a background load of SceneController::scene that
// activates the moment it is ready.
class LoadingSceneController : public SceneController {
 public:
  explicit LoadingSceneController(engine::World& world);
  void LoadScene();
  const std::shared_ptr<engine::SceneLoad>& load() const { return load_; }

 private:
  engine::World& world_;
  std::shared_ptr<engine::SceneLoad> load_;
};

// A scene's way into the loading scene, with the last scene named on the log.
class LoadingSceneDemo : public engine::Behaviour {
 public:
  ENGINE_KIND(LoadingSceneDemo, engine::Behaviour);
  void LoadScene(const std::string& sceneName);
  void LoadPreviousScene();
  bool requiredCustomDelay = true;
};

}  // namespace numbox
