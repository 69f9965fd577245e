#pragma once
// Builds the gem wallet's display under `parent`, at the top-right corner: the gem and the
// balance, pulsing with every change.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

engine::GameObject& build_gem_counter(engine::World& world, engine::GameObject& parent);

}  // namespace numbox
