#pragma once
// Builds the stage screen's side menu (switched off) under `parent`, at the top-left corner: the
// menu button with its two strokes, the backdrop, and five items: sound, vibration, retry, shop
// and home.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

class GameManager;

engine::GameObject& build_side_menu(engine::World& world, GameManager& gm,
                                    engine::GameObject& parent);

}  // namespace numbox
