#pragma once
// The player's walk over a stage as the game plays it, one swipe at a time, with no objects:
// the solver and the replay tests step through this instead of a scene.
#include <cstdint>
#include <optional>

#include "core/rules/contact_rule.h"
#include "core/rules/stage.h"
#include "engine/direction.h"

namespace numbox::rules {

// Up grows the row (z), Right grows the column (x): the direction a swipe or a key gives.
using Dir = engine::Direction;
inline constexpr Dir kDirs[] = {Dir::Up, Dir::Down, Dir::Left, Dir::Right};

constexpr char dir_letter(Dir dir) {
  switch (dir) {
    case Dir::Up:
      return 'U';
    case Dir::Down:
      return 'D';
    case Dir::Left:
      return 'L';
    case Dir::Right:
      return 'R';
  }
  return '?';
}
std::optional<Dir> dir_from_letter(char letter);

// The taken boxes are one bit per cell, so a walk covers boards of up to this many cells.
inline constexpr int kMaxWalkCells = 64;

struct WalkState {
  int cell = 0;
  int number = 0;           // the player's running total
  int moves = 0;            // completed steps
  std::uint64_t taken = 0;  // bit per cell whose box has been taken
  int stars = 0;
  GameStep result = GameStep::None;
  friend bool operator==(const WalkState&, const WalkState&) = default;
};

// Whether the walk can play this stage at all: a board of 1 to 5 rows and up to kMaxWalkCells
// cells, one number per cell, start and door inside it.
bool walkable(const Stage& stage);

// The player on the start cell with its number; nothing taken.
WalkState start_walk(const Stage& stage);

enum class StepOutcome {
  Refused,  // off the board, the stage already over, or a stage the walk cannot play: not counted
  Moved,    // onto a cell with no box (the start, or a box already taken)
  Took,     // a Plus or Minus box taken
  Door,     // the door reached; the result says how it ended
};

// One swipe. The contact happens during the step and the step is counted after it, so a door
// reached on the step after the allowance still ends as OutOfMoves.
StepOutcome step(const Stage& stage, WalkState& state, Dir dir);

// A cell of the stage whose box hands a star to the player when taken.
bool gives_star(const Stage& stage, int cell);

}  // namespace numbox::rules
