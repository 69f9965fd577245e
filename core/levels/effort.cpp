/*
 * Measures how much searching a stage costs a player who tries moves depth-first, once for any
 * clear and once for a perfect one. The stage is turned into a board of neighbours and cell masks,
 * shared by all searches. Each aim is searched under eight orders of directions, each with a table
 * of its own, which records positions on the current line and those that failed. The counts of
 * positions entered are averaged per aim and turned into bits.
 */
#include "core/levels/effort.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "core/levels/bits.h"
#include "core/levels/position_table.h"
#include "core/rules/contact_rule.h"
#include "core/rules/walk.h"

namespace numbox::levels {

namespace {

using rules::Dir;

// Clockwise from Up; an order starts at one of these and turns one way or the other.
constexpr Dir kRound[] = {Dir::Up, Dir::Right, Dir::Down, Dir::Left};

enum class Aim { Clear, Perfect };

// The board as the search reads it: neighbours by direction, and what each cell holds.
struct Board {
  // Held by reference, so the stage must outlive the board.
  const rules::Stage& stage;
  std::vector<std::array<int, 4>> next;  // by kRound index, -1 off the board
  // One bit per cell, so the masks can hold a board of at most 64 cells.
  std::uint64_t star_cells = 0;
  std::uint64_t box_cells = 0;  // Plus and Minus boxes
  int door_col = 0, door_row = 0;

  explicit Board(const rules::Stage& s) : stage(s), next(static_cast<std::size_t>(s.cells())) {
    door_col = s.column_of(s.end);
    door_row = s.row_of(s.end);
    for (int cell = 0; cell < s.cells(); ++cell) {
      for (int d = 0; d < 4; ++d) {
        next[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)] =
            rules::neighbour(s, cell, kRound[d]).value_or(-1);
      }
      // The start and the door stay out of the masks, so walking back over the start takes
      // nothing.
      if (cell == s.start || cell == s.end) continue;
      box_cells |= std::uint64_t{1} << cell;
      if (rules::gives_star(s, cell)) star_cells |= std::uint64_t{1} << cell;
    }
  }

  // Columns plus rows apart: the fewest moves to the door, since a step goes to a neighbouring
  // cell.
  int to_door(int cell) const {
    return std::abs(stage.column_of(cell) - door_col) + std::abs(stage.row_of(cell) - door_row);
  }
  int number(int cell) const { return stage.numbers[static_cast<std::size_t>(cell)]; }
};

// Each step works on its own copy, so backing up needs no undoing.
struct Position {
  int cell;
  int number;
  int moves;
  int stars;
  std::uint64_t taken;
  std::int64_t plus_left;   // sum of the Plus boxes not taken
  std::int64_t minus_left;  // sum of the Minus boxes not taken
};

// Marks in the table beside a hopeless position's moves left (0 or more).
constexpr std::int32_t kOnLine = -2;
// Lower than any count of moves left, so the hopeless test does not match it and the position is
// explored again when met off the line.
constexpr std::int32_t kOpen = -3;  // explored, not hopeless (a clear lies on, or the line cut it)

// Hopeless is a failure that may be remembered. Cut is one that leaned on the current line or the
// budget, so another line might still succeed from the same position.
enum class Outcome { Found, Hopeless, Cut };

class Search {
 public:
  Search(const Board& board, Aim aim, const std::array<int, 4>& order, std::uint64_t budget)
      : board_(board), aim_(aim), order_(order), budget_(budget) {}

  Outcome run(const Position& start) {
    bool fresh = false;
    // The start is on the line as well, so coming back to it with no box taken closes a loop.
    table_.insert(start.taken, start.cell, kOnLine, fresh);
    positions_ = 1;
    return expand(start);
  }
  std::uint64_t positions() const { return positions_; }
  bool over_budget() const { return over_; }

 private:
  int allowance() const { return board_.stage.move_chance; }

  // Counts every star not yet taken as collected and the door as reached in the given moves; the
  // line is dropped when even that misses the perfect grade.
  bool perfect_in_reach(const Position& at, int moves_to_door) const {
    const int stars = at.stars + std::popcount(board_.star_cells & ~at.taken);
    return rules::is_perfect_score(rules::stage_score(allowance(), stars, moves_to_door));
  }

  // Whether the boxes left can still bring the number to the door's.
  bool gap_closable(const Position& at) const {
    // With the door at 5 and the number at 2 the gap is 3: it passes with Plus boxes worth 4 left,
    // and fails with 2. The sums are 64 bits wide so that many large boxes do not overflow.
    const std::int64_t gap = std::int64_t{board_.number(board_.stage.end)} - at.number;
    return gap <= at.plus_left && gap >= at.minus_left;
  }

  // Each level spends one move, so the recursion goes no deeper than the allowance.
  Outcome expand(const Position& at) {
    bool cut = false;
    for (int d : order_) {
      if (over_) return Outcome::Cut;
      const int to = board_.next[static_cast<std::size_t>(at.cell)][static_cast<std::size_t>(d)];
      if (to < 0) continue;
      const int moves = at.moves + 1;
      if (moves > allowance()) continue;
      if (to == board_.stage.end) {
        // A wrong number makes the door a move not taken: it is neither counted as a position nor
        // a reason to call the failure Cut.
        if (at.number != board_.number(to)) continue;
        if (aim_ == Aim::Perfect &&
            !rules::is_perfect_score(rules::stage_score(allowance(), at.stars, moves))) {
          continue;
        }
        ++positions_;
        return Outcome::Found;
      }
      Position next = at;
      next.cell = to;
      next.moves = moves;
      const std::uint64_t bit = std::uint64_t{1} << to;
      // A box changes the number on the first visit; later the cell is just floor. A zero box is
      // taken too and sets its bit, though neither sum changes.
      if ((board_.box_cells & bit) != 0 && (at.taken & bit) == 0) {
        const int n = board_.number(to);
        next.number = rules::take_box(at.number, n);
        next.taken |= bit;
        if (n > 0) next.plus_left -= n;
        if (n < 0) next.minus_left -= n;
        if ((board_.star_cells & bit) != 0) ++next.stars;
      }
      const int dist = board_.to_door(to);
      if (moves + dist > allowance() || !gap_closable(next)) continue;
      if (aim_ == Aim::Perfect && !perfect_in_reach(next, moves + dist)) continue;
      const int left = allowance() - moves;
      bool fresh = false;
      // The key is the taken boxes and the cell, so these must fix everything about a position
      // except its moves, which the mark accounts for.
      std::int32_t& mark = table_.insert(next.taken, to, kOnLine, fresh);
      if (!fresh) {
        if (mark == kOnLine) {
          cut = true;
          continue;
        }
        // A position that failed with 5 moves left is skipped with 3 but tried again with 6.
        if (mark >= left) continue;  // hopeless before with as many moves left or more
        mark = kOnLine;
      }
      if (++positions_ > budget_) {
        over_ = true;
        return Outcome::Cut;
      }
      const Outcome outcome = expand(next);
      if (outcome == Outcome::Found) return outcome;
      // Looked up again: the slot may have moved while the table grew.
      bool again = false;
      std::int32_t& after = table_.insert(next.taken, to, kOnLine, again);
      if (outcome == Outcome::Hopeless) {
        // Kept with the moves left, since more moves might yet bring a clear.
        after = left;
      } else {
        // The cut passes up to the caller as well, so no position above is marked hopeless on the
        // strength of it.
        after = kOpen;
        cut = true;
      }
    }
    return cut ? Outcome::Cut : Outcome::Hopeless;
  }

  const Board& board_;
  Aim aim_;
  std::array<int, 4> order_;
  std::uint64_t budget_;
  PositionTable table_;
  std::uint64_t positions_ = 0;
  bool over_ = false;
};

}  // namespace

// A stage that cannot be walked, or allows no move, returns the defaults: complete, nothing found,
// zero bits.
Effort human_effort(const rules::Stage& stage, EffortBudget budget) {
  Effort effort;
  if (!rules::walkable(stage) || stage.move_chance < 1) return effort;
  const Board board(stage);
  Position start{stage.start, board.number(stage.start), 0, 0, 0, 0, 0};
  for (int cell = 0; cell < stage.cells(); ++cell) {
    if ((board.box_cells & (std::uint64_t{1} << cell)) == 0) continue;
    const int n = board.number(cell);
    (n > 0 ? start.plus_left : start.minus_left) += n;
  }
  for (Aim aim : {Aim::Clear, Aim::Perfect}) {
    std::uint64_t total = 0;
    bool found = false;
    for (int first = 0; first < 4; ++first) {
      // A turn of 3 is one step back modulo 4: from 1 it gives 1, 0, 3, 2, which is Right, Up,
      // Left, Down.
      for (int turn : {1, 3}) {
        const std::array<int, 4> order{first, (first + turn) % 4, (first + 2 * turn) % 4,
                                       (first + 3 * turn) % 4};
        // A new search for each order, so marks left by one order do not shorten the next.
        Search search(board, aim, order, budget.max_positions);
        // The run stands left of the "or" so that it still happens, and is counted, once an
        // earlier order has found a clear.
        found = search.run(start) == Outcome::Found || found;
        // The positions entered up to the limit still join the total, so the mean of an incomplete
        // effort is a lower bound.
        if (search.over_budget()) effort.complete = false;
        total += search.positions();
      }
    }
    // Four first directions times two turns. Each run counts its start, so the mean is at least 1.
    const std::uint64_t mean = total / 8;
    if (aim == Aim::Clear) {
      effort.clears = found;
      effort.clear_positions = mean;
      effort.clear_bits = log2_bits(mean);
    } else {
      effort.perfects = found;
      effort.perfect_positions = mean;
      effort.perfect_bits = log2_bits(mean);
    }
  }
  return effort;
}

}  // namespace numbox::levels
