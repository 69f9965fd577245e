#pragma once
// The game's mark, which the screens around play share.
#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

// The game's mark: three boxes, a Plus, a Minus and the player's, over the word "numbox".
// `scale` 1 is the title's size; the mark is about 700 x 480 UI units there.
engine::GameObject& build_mark(engine::World& world, engine::GameObject& parent,
                               engine::Vec2 offset, float scale);

}  // namespace numbox
