#pragma once
// The shape of a board the game can build: its size, one number per cell, start and door on the
// board and apart, three star cells. The board builder and the stage tool's check both apply it;
// the tool asks besides that every star lies on a box that can hand it over.
#include <string>
#include <vector>

#include "core/rules/stage.h"

namespace numbox::rules {

// The most cells a board has (and the walk of the solver takes).
inline constexpr int kMaxBoardCells = 64;

// What keeps the board from being built as meant, each as "\"field\": what is wrong"; empty when
// nothing does.
std::vector<std::string> shape_faults(const Stage& stage);

// Stars the player can never collect: off the board, on the start or the door, listed twice.
// Empty when the board itself does not fit (shape_faults says why).
std::vector<std::string> star_faults(const Stage& stage);

}  // namespace numbox::rules
