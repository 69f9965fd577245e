#pragma once
// The start-up gate of the first scene: once the start-up work is done and the texts are ready,
// it loads SceneName directly.
#include <optional>
#include <string>

#include "core/scene_names.h"
#include "engine/behaviour.h"

namespace numbox {

class StartupManager : public engine::Behaviour {
 public:
  ENGINE_KIND(StartupManager, engine::Behaviour);
  void start() override;

  std::string SceneName = kOpeningScene;
  // Set by a run that plays one stage: the stage to play, saved before the scene loads.
  std::optional<int> stage;

 private:
  engine::Sequence Run();
};

}  // namespace numbox
