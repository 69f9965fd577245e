#pragma once
// The scenes around play: the opening, the loading screen, the title and the attract mode.
#include "core/scene_names.h"

namespace engine {
class World;
}

namespace numbox {

void build_opening_scene(engine::World& world);
void build_loading_scene(engine::World& world);
void build_title_scene(engine::World& world);

}  // namespace numbox
