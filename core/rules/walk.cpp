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
  return stage.cols >= 1 && stage.rows >= 1 && stage.rows <= 5 &&
         stage.cols <= kMaxWalkCells / stage.rows &&
         static_cast<int>(stage.numbers.size()) == stage.cells() && inside(stage.start) &&
         inside(stage.end);
}

WalkState start_walk(const Stage& stage) {
  WalkState state;
  state.cell = stage.start;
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

StepOutcome step(const Stage& stage, WalkState& state, Dir dir) {
  if (state.result != GameStep::None || !walkable(stage)) return StepOutcome::Refused;
  int col = stage.column_of(state.cell);
  int row = stage.row_of(state.cell);
  switch (dir) {
    case Dir::Up:
      ++row;
      break;
    case Dir::Down:
      --row;
      break;
    case Dir::Left:
      --col;
      break;
    case Dir::Right:
      ++col;
      break;
  }
  if (col < 0 || col >= stage.cols || row < 0 || row >= stage.rows) return StepOutcome::Refused;
  const int cell = row * stage.cols + col;
  const std::uint64_t bit = std::uint64_t{1} << cell;
  state.cell = cell;

  StepOutcome outcome = StepOutcome::Moved;
  if (cell == stage.start) {
    // The player's own box started here; there is nothing to touch.
  } else if (cell == stage.end) {
    state.result = door_result(state.number, stage.numbers[static_cast<std::size_t>(stage.end)]);
    outcome = StepOutcome::Door;
  } else if ((state.taken & bit) == 0) {
    state.number = take_box(state.number, stage.numbers[static_cast<std::size_t>(cell)]);
    state.taken |= bit;
    if (gives_star(stage, cell)) ++state.stars;
    outcome = StepOutcome::Took;
  }

  ++state.moves;
  if (out_of_moves(state.moves, stage.move_chance, 0)) state.result = GameStep::OutOfMoves;
  return outcome;
}

}  // namespace numbox::rules
