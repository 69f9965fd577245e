#pragma once
// The loading screen's controller on the toolkit's slider: the bar follows the load, which
// activates as soon as it is ready.
#include <memory>
#include <string>

#include "engine/behaviour.h"

namespace engine {
class SceneLoad;
class Slider;
}  // namespace engine

namespace numbox {

class LoadingSceneNGUI : public engine::Behaviour {
 public:
  ENGINE_KIND(LoadingSceneNGUI, engine::Behaviour);
  void start() override;
  void NextLoadLevel();

  std::string nextSecneName;
  engine::Slider* _LoadingBar = nullptr;

 private:
  engine::Sequence LoadScene();
  std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace numbox
