#pragma once
// The loading screen's controller with real progress (the bar follows the load and jumps to 1
// at 0.9) or simulated progress (steps of the bar; at 1 the F key loads the scene).
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "scenes/scene_controller.h"

namespace engine {
class GameObject;
class Label;
class SceneLoad;
class Slider;
}  // namespace engine

namespace numbox {

class LoadRequestedScene : public engine::Behaviour {
 public:
  ENGINE_KIND(LoadRequestedScene, engine::Behaviour);
  void start() override;

  void LoadLevel();
  void LoadRequestedScenee();

  engine::Ref<engine::GameObject> loadingScreenBG;
  engine::Slider* progBar = nullptr;
  engine::Ref<engine::Label> loadingText;
  bool isFackeLoadingBar = false;
  float fakeIncrement = 0.1f;
  float fakeTiming = 0.1f;
  std::shared_ptr<engine::SceneLoad> ao;
  std::unique_ptr<LoadingSceneController> loadingSC;

  const std::string& requested() const { return nextSecneName; }

 private:
  engine::Sequence RealProgress();
  engine::Sequence FakeProgress();
  std::string nextSecneName;
};

}  // namespace numbox
