#pragma once
// Templates of the pooled contact burst ("Effects/Burst") and of the title's background blocks
// ("Bg/Prob1" ... "Bg/Prob6").
namespace engine {
class World;
}

namespace numbox {

void register_effect_templates(engine::World& world);

// The contact burst: a few shards in the box's colour, flying out and shrinking, off after this.
inline constexpr float kBurstSeconds = 0.5f;

}  // namespace numbox
