#pragma once
// The player's walk over a stage as the game plays it, one swipe at a time, with no objects:
// the solver and the replay tests step through this instead of a scene.
#include <cstdint>
#include <optional>

#include "base/direction.h"
#include "core/rules/contact_rule.h"
#include "core/rules/stage.h"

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

struct Cell {
  int col = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell a swipe leads to on a board from cell (0, 0) to `last`, or none past its edge
// (refused, and not counted).
constexpr std::optional<Cell> neighbour(Cell last, Cell from, Dir dir) {
  Cell to = from;
  switch (dir) {
    case Dir::Up:
      ++to.row;
      break;
    case Dir::Down:
      --to.row;
      break;
    case Dir::Left:
      --to.col;
      break;
    case Dir::Right:
      ++to.col;
      break;
  }
  if (to.col < 0 || to.col > last.col || to.row < 0 || to.row > last.row) return std::nullopt;
  return to;
}

// A Plus or Minus box entered: its number added to the player's, its star collected.
struct Taken {
  int number;
  int stars;
};
constexpr Taken take(int player, int stars, int box, bool star) {
  return {take_box(player, box), star ? stars + 1 : stars};
}

enum class StepOutcome {
  Refused,  // off the board, the stage already over, or a stage the walk cannot play: not counted
  Moved,    // onto a cell with no box (the start, or a box already taken)
  Took,     // a Plus or Minus box taken
  Door,     // the door reached; the result says how it ended
};

// What one swipe does to a state, asked in one call: refused, or the cell it enters, what it
// meets there, and the state as it meets it (the step under way) and once the step is counted.
// `bonus` steps are granted on top of the stage's allowance.
struct Step {
  StepOutcome outcome = StepOutcome::Refused;
  int cell = -1;        // the cell entered
  int box = 0;          // the number taken (Took) or the door's (Door)
  bool star = false;    // the box taken hands over a star
  WalkState entered{};  // as the step meets its cell
  WalkState counted{};  // the step complete and counted against the allowance
};
Step next_step(const Stage& stage, const WalkState& state, Dir dir, int bonus = 0);

// The neighbour of the player's cell, or none past the board's edge.
std::optional<int> neighbour(const Stage& stage, int cell, Dir dir);

// One swipe taken whole: the state becomes the counted one. A stage already over, or one the
// walk cannot play, refuses every swipe.
StepOutcome step(const Stage& stage, WalkState& state, Dir dir);

// A cell of the stage whose box hands a star to the player when taken.
bool gives_star(const Stage& stage, int cell);

}  // namespace numbox::rules
