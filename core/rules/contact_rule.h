#pragma once
// The rule of a contact and of the move allowance: small pure functions that the stage's
// behaviours and the stage tool's solver both call, so the two never drift apart.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/rules/box_kind.h"

namespace numbox::rules {

// The result code of a stage.
enum class GameStep : int { None = 0, Cleared = 1, OutOfMoves = 2, Mismatch = 3 };

// The player's number after taking a box. 32-bit and wrapping, so no total is undefined.
constexpr int take_box(int player, int box) {
  return static_cast<int>(static_cast<unsigned>(player) + static_cast<unsigned>(box));
}

// Reaching the door decides the stage on the numbers alone.
constexpr GameStep door_result(int player, int door) {
  return player == door ? GameStep::Cleared : GameStep::Mismatch;
}

// The player may take exactly limit + bonus steps.
constexpr bool out_of_moves(int moves, int limit, int bonus) {
  return std::int64_t{moves} > std::int64_t{limit} + bonus;
}
constexpr bool at_last_move(int moves, int limit, int bonus) {
  return std::int64_t{moves} == std::int64_t{limit} + bonus;
}

// The door, met by the step now under way after `moves` counted ones. The door decides on the
// numbers; but a step past the allowance fails the stage once it is counted, so the door it
// reaches never reads as a clear (nor pays as one) first.
constexpr GameStep door_reached(int player, int door, int moves, int limit, int bonus) {
  return out_of_moves(moves + 1, limit, bonus) ? GameStep::OutOfMoves : door_result(player, door);
}

// A completed step counted: the steps so far and the result it leaves. The step past the
// allowance fails the stage, whatever it met on the way; so does the last allowed step when it
// ends off the door, since no step after it could still clear (a bonus step is granted before).
struct Counted {
  int moves;
  GameStep result;
};
constexpr Counted count_step(int moves, int limit, int bonus, GameStep result) {
  const int counted = moves + 1;
  const bool spent = out_of_moves(counted, limit, bonus) ||
                     (at_last_move(counted, limit, bonus) && result == GameStep::None);
  return {counted, spent ? GameStep::OutOfMoves : result};
}

// The skip control appears once more than half the allowance is used (bonus steps aside).
constexpr bool skip_offered(int moves, int limit) {
  return static_cast<float>(limit) * 0.5f < static_cast<float>(moves);
}

// A finished stage's score: stars count six, every move left over one.
constexpr int stage_score(int limit, int stars, int moves) {
  // Wide sums, clamped: a catalogue's allowance at the top of int must not wrap.
  return static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{limit} + 6 * std::int64_t{stars} - moves, INT_MIN, INT_MAX));
}
constexpr bool is_perfect_score(int score) {
  return score > 18;
}

}  // namespace numbox::rules
