#pragma once
// The player's larger text setting: read from its plain key (absent or unreadable: off) and
// applied to the world's text scale, which every label's size and box follow at once.
namespace engine {
class World;
}

namespace numbox {

// How much larger every text a player reads is drawn with the setting on.
inline constexpr float kLargeTextScale = 1.3f;

// The stored setting; a value that is neither on nor off reads as off with a line naming the key.
bool large_text_stored(engine::World& world);
void apply_large_text(engine::World& world, bool on);
// At start-up, before the first screen is built.
inline void apply_stored_large_text(engine::World& world) {
  apply_large_text(world, large_text_stored(world));
}

}  // namespace numbox
