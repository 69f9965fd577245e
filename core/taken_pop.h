#pragma once
// A taken box does not just vanish: a copy of its look pops (a quick swell, then shrinks away)
// where it stood, while the box itself goes at the end of the frame as the rules say. The copy
// is squashed flat on the floor, so the player's box arriving in that cell rides over it and
// stays in sight (a full-height copy hid it, its number floating on the taken box's colour).
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace numbox {

inline constexpr float kPopSwell = 1.15f;
inline constexpr float kPopUp = 0.07f, kPopAway = 0.13f;
// The copy's height as a share of the box's.
inline constexpr float kPopFlat = 0.35f;

// The name of the copy, for whoever looks for it.
inline constexpr const char* kTakenPop = "TakenPop";

void pop_taken_box(engine::World& world, const engine::GameObject& box);

}  // namespace numbox
