#include "context/game_context.h"

namespace numbox {

GameContext& game(engine::World& world) {
  if (auto* context = engine::kind_cast<GameContext>(world.context())) return *context;
  auto made = std::make_unique<GameContext>();
  GameContext& context = *made;
  world.set_context(std::move(made));
  return context;
}

const GameContext& game(const engine::World& world) {
  // A world the game never registered with reads as an empty context.
  if (const auto* context = engine::kind_cast<const GameContext>(world.context())) return *context;
  static const GameContext kNone;
  return kNone;
}

}  // namespace numbox
