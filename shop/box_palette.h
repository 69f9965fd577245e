#pragma once
// The palette boxes are dressed in: the stage controller's colours while it runs, else the
// configured ones (a box made where no stage runs).
#include "core/game_settings.h"

namespace engine {
class World;
}

namespace numbox {

Palette box_palette(const engine::World& world);

// The skin in use, as the protected store holds it (0 when missing or failing its check).
int selected_skin(engine::World& world);

}  // namespace numbox
