#pragma once
// The game in words, for a screen reader: each control's name as its caption says it, the board
// as rows of cells ("+2, star", "door 5", "you, 3", "empty"), and the lines a live region says as
// the game goes: each step ("left, number 3, move 1 of 7") and each result ("stage clear, three
// stars"), in the language of the texts shown.
#include <string>
#include <vector>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace numbox {

// What a screen reader calls the control: its caption, or its picture's word.
std::string spoken_name(const engine::Button& button);

// The board's rows from the top, each cell in words; empty off a stage.
std::vector<std::vector<std::string>> spoken_board(const engine::World& world);

// Keeps the stage's last state and says what changed; made once per world, kept across scenes.
void install_narration(engine::World& world);
// The lines said since the last call.
std::vector<std::string> take_narration(engine::World& world);

// Everything above as one JSON object for the page: "lang", "label" (the canvas' name),
// "controls" (the name a press by name gives it, words, and place in screen pixels, y up, in
// focus order, those scrolled out of sight too, their place cut to what is in sight), "focus" (its
// name), "board" and "said" (taken).
std::string accessibility_json(engine::World& world);

}  // namespace numbox
