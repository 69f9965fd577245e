#pragma once
// Builds the stage screen's result window (hidden) under `parent`: the cleared, failed and
// paused groups driven by WinClearManager, and the controls for next stage, retry, shop, home,
// resume and, on a failure, the stage-skip video.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class GameManager;

engine::GameObject& build_result_window(engine::World& world, GameManager& gm,
                                        engine::GameObject& parent);

}  // namespace numbox
