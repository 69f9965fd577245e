#pragma once
// The stage screen "ProtoType": board camera and board, HUD, result window, tutorial anchor, fade.
namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kStageScene = "ProtoType";
void build_prototype_scene(engine::World& world);

}  // namespace numbox
