#pragma once
// The loading screen's controller with a two-second minimum: the bar shows the load's progress
// until it is ready, then the time shown; the next scene comes in no sooner than 2 s.
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Label;
class SceneLoad;
class Slider;
}  // namespace engine

namespace numbox {

class Loading_between_scenes : public engine::Behaviour {
 public:
  ENGINE_KIND(Loading_between_scenes, engine::Behaviour);
  void start() override;
  void update(float dt) override;

  std::string nextSecneName;
  engine::Ref<engine::Label> loadingText;
  engine::Slider* slider = nullptr;
  bool IsDone = false;
  float fTime = 0;
  std::shared_ptr<engine::SceneLoad> async_operation;

  static constexpr float kMinimumSeconds = 2.0f;

 private:
  engine::Sequence LoadScene();
};

// The scene the loading screen is to load: the stored "NextSecneName", or the title when that
// names no scene (the opening always writes it first, so this is a damaged or foreign store).
std::string requested_scene(engine::World& world);

}  // namespace numbox
