#pragma once
// The first scene (list position 0): the first-run checker, the texts, the start-up work and the
// gate that leaves for the opening, or for the scene (and stage) a run asks for. The opening
// belongs to the app's start: every later visit (Home) leads to the title.
#include <optional>
#include <string>

#include "core/scene_names.h"

namespace engine {
class World;
}

namespace numbox {

struct StartPlan {
  std::string scene = kOpeningScene;  // where the gate leads on the first visit
  std::optional<int> stage;           // saved as the stage to play on the first visit
};

void build_start_scene(engine::World& world, const StartPlan& plan);

}  // namespace numbox
