#pragma once
// Registers the game's scenes (in list order) and object templates with a world.
namespace engine {
class World;
}

namespace numbox {

void register_game(engine::World& world);

}  // namespace numbox
