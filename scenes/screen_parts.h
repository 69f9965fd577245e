#pragma once
// Pieces the screens around play share: the UI camera and the game's mark.
#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace numbox {

// The camera of the UI layer; `clears` for a screen without a board camera under it.
engine::Camera& screen_camera(engine::World& world, int depth, bool clears);

// The game's mark: three boxes, a Plus, a Minus and the player's, over the word "numbox".
// `scale` 1 is the title's size; the mark is about 700 x 480 UI units there.
engine::GameObject& build_mark(engine::World& world, engine::GameObject& parent,
                               engine::Vec2 offset, float scale);

}  // namespace numbox
