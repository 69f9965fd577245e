#pragma once
// The rule of a contact and of the move allowance: small pure functions that the stage's
// behaviours and the stage tool's solver both call, so the two never drift apart.
#include <algorithm>
#include <climits>
#include <cstdint>

namespace numbox::rules {

// The result code of a stage.
enum class GameStep : int { None = 0, Cleared = 1, OutOfMoves = 2, Mismatch = 3 };

enum class BoxKind { Player, Door, Plus, Minus, Floor };

// A numbered box that is neither the player nor the door: Plus above 0, Minus at 0 or below.
constexpr BoxKind kind_of_number(int number) {
  return number > 0 ? BoxKind::Plus : BoxKind::Minus;
}

// The player's number after taking a box. 32-bit and wrapping, so no total is undefined.
constexpr int take_box(int player, int box) {
  return static_cast<int>(static_cast<unsigned>(player) + static_cast<unsigned>(box));
}

// Reaching the door decides the stage on the numbers alone.
constexpr GameStep door_result(int player, int door) {
  return player == door ? GameStep::Cleared : GameStep::Mismatch;
}

// The player may take exactly limit + bonus steps; the one after that fails the stage.
constexpr bool out_of_moves(int moves, int limit, int bonus) {
  return std::int64_t{moves} > std::int64_t{limit} + bonus;
}
constexpr bool at_last_move(int moves, int limit, int bonus) {
  return std::int64_t{moves} == std::int64_t{limit} + bonus;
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
