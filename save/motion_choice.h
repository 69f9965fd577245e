#pragma once
// The player's choice of reduced motion, kept under "ReduceMotion" and handed to the world, whose
// reduced_motion() every motion asks. Without a stored choice the device's wish decides.
namespace engine {
class World;
}

namespace numbox {

// The stored choice into the world; a damaged one reads as none, with a line naming the key.
void load_motion_choice(engine::World& world);
// The player's choice: stored, and in effect at once.
void choose_reduced_motion(engine::World& world, bool reduced);

}  // namespace numbox
