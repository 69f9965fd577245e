#pragma once
// The game's side of the keyboard focus: one focus for every screen, kept across scenes, ringed
// in the game's picture, and the arrows left to the board while a stage is played.
#include <string>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace numbox {

void install_keyboard_focus(engine::World& world);

// The focused control, or null; its object name, or empty.
const engine::Button* focused_button(const engine::World& world);
std::string focused_control(const engine::World& world);

}  // namespace numbox
