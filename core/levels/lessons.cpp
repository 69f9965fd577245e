/*
 * Judges a solved stage against the idea it should carry, reading its sides, its numbers and the
 * solver's list of clears, and changes nothing. The generator's evaluate asks once the allowance
 * is final and drops the candidate on false. Some lessons look at the board alone; others need
 * every perfect clear to show the idea, so they rely on a complete solution with a perfect clear
 * in it: without one their loops find no objection and pass.
 */
#include "core/levels/lessons.h"

#include <bit>
#include <cstdlib>

namespace numbox::levels {

namespace {

struct BoxCount {
  int plus = 0;
  int minus = 0;
  int zero = 0;
};

// Start and door are left out, so a negative door does not count as a Minus box.
BoxCount count_boxes(const Stage& stage) {
  BoxCount count;
  for (int cell = 0; cell < stage.cells(); ++cell) {
    if (cell == stage.start || cell == stage.end) continue;
    const int n = stage.numbers[static_cast<std::size_t>(cell)];
    if (n > 0) ++count.plus;
    if (n < 0) ++count.minus;
    if (n == 0) ++count.zero;
  }
  return count;
}

int first_cell_with(const Stage& stage, bool (*wanted)(int)) {
  for (int cell = 0; cell < stage.cells(); ++cell) {
    if (cell != stage.start && cell != stage.end &&
        wanted(stage.numbers[static_cast<std::size_t>(cell)])) {
      return cell;
    }
  }
  return -1;
}

// Clears with more stars than asked count too; -1 means no clear has enough.
int fewest_moves_with_stars(const Solution& solution, int stars) {
  int fewest = -1;
  for (const Clear& clear : solution.clears) {
    if (clear.stars >= stars && (fewest < 0 || clear.moves < fewest)) fewest = clear.moves;
  }
  return fewest;
}

}  // namespace

bool teaches(Lesson lesson, const Stage& stage, const Solution& solution) {
  const BoxCount boxes = count_boxes(stage);
  const int door = stage.numbers[static_cast<std::size_t>(stage.end)];
  // Column plus row distance, the least moves any walk to the door can take.
  const int straight = std::abs(stage.column_of(stage.start) - stage.column_of(stage.end)) +
                       std::abs(stage.row_of(stage.start) - stage.row_of(stage.end));
  switch (lesson) {
    case Lesson::None:
      return true;
    case Lesson::Sum:
      // Plain sums: no Minus or zero box anywhere.
      return boxes.minus == 0 && boxes.zero == 0;
    case Lesson::Minus: {
      if (boxes.minus != 1 || boxes.zero != 0) return false;
      // Exactly one negative box is certain here, so the search cannot return -1, which would be
      // an invalid shift.
      const std::uint64_t bit = std::uint64_t{1}
                                << first_cell_with(stage, [](int n) { return n < 0; });
      for (const Clear& clear : solution.clears) {
        if (rules::is_perfect_score(clear.score) && (clear.taken & bit) == 0) return false;
      }
      return true;
    }
    case Lesson::Zero:
      for (int cell = 0; cell < stage.cells(); ++cell) {
        if (stage.numbers[static_cast<std::size_t>(cell)] == 0 && rules::gives_star(stage, cell)) {
          // The loop also visits start and door, so a zero there needs a real zero box besides.
          return boxes.zero >= 1;
        }
      }
      return false;
    case Lesson::Decoy:
      return solution.fewest_moves > straight;
    case Lesson::Tight:
      // With a quickest three-star clear of 6 moves, only an allowance of 7 passes.
      return fewest_moves_with_stars(solution, 3) + 1 == stage.move_chance;
    case Lesson::StepBack:
      // A walk that never returns to a cell takes a box with every step but the last.
      for (const Clear& clear : solution.clears) {
        // Five boxes in 6 moves means no cell was entered twice, so one such perfect clear refuses
        // the stage; 7 moves would show a return.
        if (rules::is_perfect_score(clear.score) && clear.moves == std::popcount(clear.taken) + 1) {
          return false;
        }
      }
      return true;
    case Lesson::NegativeDoor:
      return door <= 0;
    case Lesson::TallBoard:
      return stage.rows == 5;
    case Lesson::TwoMinus:
      for (const Clear& clear : solution.clears) {
        if (!rules::is_perfect_score(clear.score)) continue;
        int minus = 0;
        for (int cell = 0; cell < stage.cells(); ++cell) {
          minus +=
              (clear.taken >> cell & 1) != 0 && stage.numbers[static_cast<std::size_t>(cell)] < 0;
        }
        if (minus < 2) return false;
      }
      return true;
    case Lesson::WideBoard:
      return stage.cols == 6;
    case Lesson::MinusStar:
      for (int star : stage.stars) {
        if (rules::gives_star(stage, star) && stage.numbers[static_cast<std::size_t>(star)] < 0) {
          return true;
        }
      }
      return false;
    case Lesson::LongWay:
      // Each detour adds two moves, so this asks for at least two: from a distance of 3, no clear
      // under 7.
      return solution.fewest_moves >= straight + 4;
    case Lesson::DoorInside: {
      const int col = stage.column_of(stage.end), row = stage.row_of(stage.end);
      return col > 0 && row > 0 && col + 1 < stage.cols && row + 1 < stage.rows;
    }
  }
  return false;
}

}  // namespace numbox::levels
