#pragma once
// Builds the pause control under `parent`, at the bottom-left corner: it opens the result
// window, which shows its paused variant while the stage has no result.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class GameManager;

engine::GameObject& build_pause_button(engine::World& world, GameManager& gm,
                                       engine::GameObject& parent);

}  // namespace numbox
