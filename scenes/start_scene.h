#pragma once
// The first scene (list position 0): start-up work, then the stage screen.
namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kStartScene = "Start";
void build_start_scene(engine::World& world);

}  // namespace numbox
