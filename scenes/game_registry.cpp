#include "scenes/game_registry.h"

#include "engine/world.h"

namespace numbox {

void register_game(engine::World& world) { (void)world; }

}  // namespace numbox
