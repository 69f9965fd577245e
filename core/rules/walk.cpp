/*
 * Plays a stage as plain values: a WalkState and a direction go in, a Step comes out. next_step
 * works on copies and leaves its input alone, so a caller can try a move without taking it; step
 * commits the counted state.
 */
#include "core/rules/walk.h"

namespace numbox::rules {

std::optional<Dir> dir_from_letter(char letter) {
  for (Dir dir : kDirs) {
    if (dir_letter(dir) == letter) return dir;
  }
  return std::nullopt;
}

// The order matters: rows is known to be at least 1 before the division, and the division bounds
// the board before cells() multiplies, so the product cannot overflow. With 5 rows, 64 / 5 allows
// 12 columns.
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

std::optional<int> neighbour(const Stage& stage, int cell, Dir dir) {
  const auto to =
      neighbour({stage.cols - 1, stage.rows - 1}, {stage.column_of(cell), stage.row_of(cell)}, dir);
  if (!to) return std::nullopt;
  return to->row * stage.cols + to->col;
}

Step next_step(const Stage& stage, const WalkState& state, Dir dir, int bonus) {
  Step step;
  if (state.result != GameStep::None || !walkable(stage)) return step;
  const auto to = neighbour(stage, state.cell, dir);
  if (!to) return step;
  // walkable has held the board to 64 cells, so the shift stays below the width of the mask.
  const std::uint64_t bit = std::uint64_t{1} << *to;
  WalkState& s = step.entered;
  s = state;
  s.cell = *to;
  step.cell = *to;
  step.outcome = StepOutcome::Moved;
  // The player's own box started here and a taken box is gone: there is nothing to touch.
  if (*to != stage.start && (state.taken & bit) == 0) {
    step.box = stage.numbers[static_cast<std::size_t>(*to)];
    if (kind_of_cell(*to, stage.start, stage.end, step.box) == BoxKind::Door) {
      step.outcome = StepOutcome::Door;
      // s.moves does not yet include this step; door_reached adds it. With an allowance of 10,
      // equal numbers clear at 9 moves and fail at 10.
      s.result = door_reached(s.number, step.box, s.moves, stage.move_chance, bonus);
    } else {
      step.outcome = StepOutcome::Took;
      step.star = gives_star(stage, *to);
      const Taken taken = take(s.number, s.stars, step.box, step.star);
      s.number = taken.number;
      s.stars = taken.stars;
      s.taken |= bit;
    }
  }
  // `entered` keeps the old move count, and only this copy is charged. Taking a box as the tenth
  // step of 10 leaves `entered` undecided at 9 moves and `counted` at 10 with OutOfMoves.
  step.counted = s;
  const Counted counted = count_step(s.moves, stage.move_chance, bonus, s.result);
  step.counted.moves = counted.moves;
  step.counted.result = counted.result;
  return step;
}

StepOutcome step(const Stage& stage, WalkState& state, Dir dir) {
  const Step next = next_step(stage, state, dir);
  if (next.outcome != StepOutcome::Refused) state = next.counted;
  return next.outcome;
}

}  // namespace numbox::rules
