#pragma once
// The game's side of the keyboard focus: one focus for every screen, kept across scenes, ringed
// in the game's picture, and the arrows left to the board while a stage is played.
#include <string>

namespace engine {
class World;
}

namespace numbox {

void install_keyboard_focus(engine::World& world);

// The focused control's object name, or empty.
std::string focused_control(const engine::World& world);

}  // namespace numbox
