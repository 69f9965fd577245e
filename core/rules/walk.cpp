/*
 * Plays swipes on a plain WalkState: step finds the neighbouring cell, enter applies what lies
 * there, and count adds the move. The order matters: enter sees the moves before this step, and
 * count may then replace its result when the allowance is passed. Bonus steps are taken as zero.
 */
#include "core/rules/walk.h"

namespace numbox::rules {

std::optional<Dir> dir_from_letter(char letter) {
  for (Dir dir : kDirs) {
    if (dir_letter(dir) == letter) return dir;
  }
  return std::nullopt;
}

bool walkable(const Stage& stage) {
  const auto inside = [&](int cell) { return cell >= 0 && cell < stage.cells(); };
  // Rows are known to be positive before the division, which bounds the board without multiplying:
  // 5 rows allow 12 columns.
  return stage.cols >= 1 && stage.rows >= 1 && stage.rows <= 5 &&
         stage.cols <= kMaxWalkCells / stage.rows &&
         static_cast<int>(stage.numbers.size()) == stage.cells() && inside(stage.start) &&
         inside(stage.end);
}

WalkState start_walk(const Stage& stage) {
  WalkState state;
  state.cell = stage.start;
  // A stage that cannot be walked keeps number 0, since its start may have no entry to read.
  if (walkable(stage)) state.number = stage.numbers[static_cast<std::size_t>(stage.start)];
  return state;
}

bool gives_star(const Stage& stage, int cell) {
  // Only a Plus or Minus box shows and hands out its star; the player's and the door's never do.
  if (cell == stage.start || cell == stage.end) return false;
  for (int star : stage.stars) {
    if (star == cell) return true;
  }
  return false;
}

std::optional<int> neighbour(const Stage& stage, int cell, Dir dir) {
  // Working in columns and rows keeps Left from wrapping onto another row. With 4 columns, cell 6
  // is column 2, row 1, and Up leads to 10.
  const auto to =
      neighbour({stage.cols - 1, stage.rows - 1}, {stage.column_of(cell), stage.row_of(cell)}, dir);
  if (!to) return std::nullopt;
  return to->row * stage.cols + to->col;
}

StepOutcome enter(const Stage& stage, WalkState& state, int cell) {
  // The cell must be 0 to 63; a plain int 1 could not be shifted that far.
  const std::uint64_t bit = std::uint64_t{1} << cell;
  state.cell = cell;
  // The player's own box started here and a taken box is gone: there is nothing to touch.
  if (cell == stage.start || (state.taken & bit) != 0) return StepOutcome::Moved;
  const int number = stage.numbers[static_cast<std::size_t>(cell)];
  const BoxKind kind = kind_of_cell(cell, stage.start, stage.end, number);
  if (kind == BoxKind::Door) {
    state.result = door_reached(state.number, number, state.moves, stage.move_chance, 0);
    return StepOutcome::Door;
  }
  const Taken taken = take(state.number, state.stars, number, gives_star(stage, cell));
  state.number = taken.number;
  state.stars = taken.stars;
  state.taken |= bit;
  return StepOutcome::Took;
}

void count(const Stage& stage, WalkState& state) {
  // With 10 moves allowed, the tenth keeps its result and the eleventh becomes OutOfMoves.
  const Counted counted = count_step(state.moves, stage.move_chance, 0, state.result);
  state.moves = counted.moves;
  state.result = counted.result;
}

StepOutcome step(const Stage& stage, WalkState& state, Dir dir) {
  // A refused swipe leaves the state untouched.
  if (state.result != GameStep::None || !walkable(stage)) return StepOutcome::Refused;
  const auto to = neighbour(stage, state.cell, dir);
  if (!to) return StepOutcome::Refused;
  const StepOutcome outcome = enter(stage, state, *to);
  count(stage, state);
  return outcome;
}

}  // namespace numbox::rules
