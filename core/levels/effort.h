#pragma once
// The human-effort difficulty: how many positions a methodical player looks at before finding a
// clear, and before finding a perfect one.
//
// The player tries the moves depth-first in a fixed order of directions and backs up from a line
// that is plainly lost: never onto the door with the wrong number (nor, aiming at the perfect
// grade, with too few stars or moves left), never where the door is out of reach of the moves
// left, not on once the boxes left cannot make up the gap to the door's number (nor the stars
// left the perfect score), and never back into a position already on the line or found hopeless
// before with as many moves left. Each position entered counts once. The count is averaged over
// the eight orders that start at each direction and turn either way round, so a stage and its
// mirror images or rotations measure alike; the difficulty is log2 of that mean, in bits.
#include <cstdint>

#include "core/rules/stage.h"

namespace numbox::levels {

struct EffortBudget {
  std::uint64_t max_positions = 200'000;  // per order and aim; past it the search gives up
};

struct Effort {
  bool complete = true;                 // every search ended within the budget
  bool clears = false;                  // some order found a clear
  bool perfects = false;                // some order found a perfect clear
  std::uint64_t clear_positions = 0;    // mean over the orders, rounded down
  std::uint64_t perfect_positions = 0;  // the same aimed at the perfect grade
  double clear_bits = 0;                // log2 of the means
  double perfect_bits = 0;
};

Effort human_effort(const rules::Stage& stage, EffortBudget budget = {});

}  // namespace numbox::levels
