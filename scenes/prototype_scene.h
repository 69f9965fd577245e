#pragma once
// The stage screen "ProtoType": board camera and board, HUD, result window, tutorial anchor, fade.
#include "core/scene_names.h"

namespace engine {
class World;
}

namespace numbox {

class GameManager;

void build_prototype_scene(engine::World& world);
// The back key on the stage: opens the paused window, or closes it.
void toggle_pause(GameManager& gm);

}  // namespace numbox
