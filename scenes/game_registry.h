#pragma once
// Registers the game's scenes (in list order) and object templates with a world.
#include "scenes/start_scene.h"

namespace engine {
class World;
}

namespace numbox {

// The app as a player gets it: the first scene leads to the opening.
void register_game(engine::World& world);
// The same, with the first scene leading where `plan` says (a run of one scene or one stage).
void register_game_with(engine::World& world, const StartPlan& plan);

}  // namespace numbox
