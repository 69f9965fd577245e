/*
 * Works out the figures a designer judges stages by, and turns them into counts and fault texts.
 * For one stage it combines the solver's clears with searches of its own: the shortest tour of the
 * stars, the cells that lie on some clear, and text keys that are equal for boards alike up to a
 * turn or a mirror. Across a catalogue, the stages and their figures run in parallel, and a
 * stage's place in the list, counted from 1, is its number. The keys then reveal repeats, and the
 * effort bits reveal spikes and blocks that fail to climb.
 */
#include "core/levels/figures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

#include "base/sort.h"
#include "core/levels/position_table.h"
#include "core/rules/contact_rule.h"

namespace numbox::levels {

namespace {

int distance(const Stage& stage, int a, int b) {
  return std::abs(stage.column_of(a) - stage.column_of(b)) +
         std::abs(stage.row_of(a) - stage.row_of(b));
}

// Fewest moves from the start over the three star boxes to the door, never onto the door before.
int star_tour(const Stage& stage) {
  // The tour is a breadth-first search over pairs of cell and collected stars. It looks at neither
  // the box numbers nor the allowance, so its length may belong to a walk that does not clear the
  // stage.
  std::vector<int> stars;
  for (int cell = 0; cell < stage.cells(); ++cell) {
    if (rules::gives_star(stage, cell)) stars.push_back(cell);
  }
  if (stars.empty()) return -1;
  const int all = (1 << stars.size()) - 1;
  const auto mask_of = [&](int cell) {
    const auto at = std::find(stars.begin(), stars.end(), cell);
    return at == stars.end() ? 0 : 1 << (at - stars.begin());
  };
  // The star mask fills the low bits of a state's index: with three stars, cell 5 holding the
  // first and third is 5 * 8 + 5 = 45.
  const std::size_t states = static_cast<std::size_t>(stage.cells()) << stars.size();
  std::vector<int> seen(states, -1);
  std::vector<std::pair<int, int>> queue{{stage.start, 0}};
  seen[static_cast<std::size_t>(stage.start) << stars.size()] = 0;
  for (std::size_t at = 0; at < queue.size(); ++at) {
    // Copied out of the queue, because adding to it below may move its elements.
    const auto [cell, mask] = queue[at];
    const int moves = seen[(static_cast<std::size_t>(cell) << stars.size()) | mask];
    for (Dir dir : rules::kDirs) {
      const auto to = rules::neighbour(stage, cell, dir);
      if (!to) continue;
      // The queue runs in order of moves, so the first arrival with all stars is the shortest. An
      // earlier arrival is dropped, which keeps the tour from passing through the door.
      if (*to == stage.end) {
        if (mask == all) return moves + 1;
        continue;
      }
      const int next = mask | mask_of(*to);
      auto& mark = seen[(static_cast<std::size_t>(*to) << stars.size()) | next];
      if (mark >= 0) continue;
      mark = moves + 1;
      queue.emplace_back(*to, next);
    }
  }
  // Some star or the door cannot be reached without crossing the door first.
  return -1;
}

// A cell and a direction under one of the eight symmetries of a board of cols x rows: bit 2
// swaps the axes (the board's sides swap too), then bit 0 mirrors the columns, bit 1 the rows.
struct Symmetry {
  int t;
  int cols, rows;  // of the board it is applied to
  int new_cols() const { return (t & 4) ? rows : cols; }
  int new_rows() const { return (t & 4) ? cols : rows; }
  // The swap must come before the mirrors, which use the new sides. On a 4 x 3 board with t = 5,
  // cell 6 (column 2, row 1) swaps to column 1, row 2, mirrors to column 1 of 3, and becomes cell
  // 7.
  int cell(int index) const {
    int c = index % cols, r = index / cols;
    if (t & 4) std::swap(c, r);
    if (t & 1) c = new_cols() - 1 - c;
    if (t & 2) r = new_rows() - 1 - r;
    return r * new_cols() + c;
  }
};

// The mark before each value keeps neighbours apart, so 1 and 23 do not read like 12 and 3.
void put(std::string& key, char mark, int value) {
  key += mark;
  key += std::to_string(value);
}

// Writes the stage out under all eight symmetries and keeps the smallest text. Stages that are
// images of each other yield the same eight texts, hence the same smallest one. The order is that
// of text, not of numbers, which is enough for telling equal from different. The fill must map
// cells through the symmetry it is given, or the result would depend on how the board is turned.
template <typename Fill>
std::string least_key(const Stage& stage, Fill fill) {
  std::string best;
  for (int t = 0; t < 8; ++t) {
    const Symmetry s{t, stage.cols, stage.rows};
    std::string key;
    put(key, '#', s.new_cols());
    put(key, 'x', s.new_rows());
    put(key, ' ', s.cell(stage.start));
    put(key, '>', s.cell(stage.end));
    std::vector<int> stars;
    for (int star : stage.stars) stars.push_back(s.cell(star));
    // Sorted after mapping, so the order in which the stage lists its stars leaves no trace in the
    // key.
    engine::sort(stars.begin(), stars.end(), std::less<>());
    key += " *";
    for (int star : stars) put(key, ',', star);
    fill(s, key);
    if (best.empty() || key < best) best = key;
  }
  return best;
}

}  // namespace

// The allowance is not part of the key: two boards that differ in nothing but their move chance
// count as the same.
std::string symmetric_key(const Stage& stage) {
  return least_key(stage, [&](const Symmetry& s, std::string& key) {
    std::vector<int> numbers(stage.numbers.size());
    for (int cell = 0; cell < stage.cells(); ++cell) {
      numbers[static_cast<std::size_t>(s.cell(cell))] =
          stage.numbers[static_cast<std::size_t>(cell)];
    }
    key += " =";
    for (int n : numbers) put(key, ',', n);
  });
}

// Leaves the box numbers out, so two stages with different numbers but the same outline and walk
// share a key. The walk is written as the cells it enters, and ends early at a step off the board.
std::string walk_key(const Stage& stage, const std::vector<Dir>& walk) {
  std::vector<int> cells;
  int at = stage.start;
  for (Dir dir : walk) {
    const auto to = rules::neighbour(stage, at, dir);
    if (!to) break;
    cells.push_back(at = *to);
  }
  return least_key(stage, [&](const Symmetry& s, std::string& key) {
    key += " ~";
    for (int cell : cells) put(key, ',', s.cell(cell));
  });
}

// Counts the cells that some clear within the allowance walks over, door and start included; 0
// when there is none. It searches forward for the fewest moves to each state, then works back for
// the fewest moves from there to a clear.
int cells_on_clears(const Stage& stage, std::size_t max_states) {
  if (!rules::walkable(stage)) return 0;
  // Breadth first over (cell, taken): each state once at its fewest moves, with its successors.
  struct Node {
    rules::WalkState state;
    // -1 stands for a step that is refused, ends the walk without a clear, or leaves no move for
    // another step.
    std::array<std::int32_t, 4> next{-1, -1, -1, -1};  // -2: the step clears
  };
  std::vector<Node> nodes{{rules::start_walk(stage), {}}};
  PositionTable index(1024);
  bool fresh = false;
  index.insert(0, stage.start, 0, fresh);
  bool any_clear = false;
  // Going past the limit ends the search with the states found so far; missing states can lower
  // the count of cells but not raise it.
  for (std::size_t at = 0; at < nodes.size() && nodes.size() <= max_states; ++at) {
    for (int d = 0; d < 4; ++d) {
      // A copy, since the step changes it in place and the list may move when it grows.
      rules::WalkState to = nodes[at].state;
      if (rules::step(stage, to, rules::kDirs[d]) == rules::StepOutcome::Refused) continue;
      if (to.result == rules::GameStep::Cleared) {
        nodes[at].next[static_cast<std::size_t>(d)] = -2;
        any_clear = true;
        continue;
      }
      if (to.result != rules::GameStep::None || to.moves >= stage.move_chance) continue;
      // Offers the next free index; a state already known gives back its old one, so the link
      // leads to the existing node.
      const std::int32_t id =
          index.insert(to.taken, to.cell, static_cast<std::int32_t>(nodes.size()), fresh);
      if (fresh) nodes.push_back({to, {}});
      nodes[at].next[static_cast<std::size_t>(d)] = id;
    }
  }
  if (!any_clear) return 0;
  // Fewest moves from each state to a clear, by rounds until nothing shortens (the graph is
  // small and the moves few).
  constexpr int kFar = 1 << 29;
  std::vector<int> to_clear(nodes.size(), kFar);
  for (bool changed = true; changed;) {
    changed = false;
    // Later nodes lie at least as many moves from the start, so going backwards carries distances
    // towards it quickly. Steps back over emptied cells form loops, which is why one pass may not
    // do.
    for (std::size_t i = nodes.size(); i-- > 0;) {
      int best = to_clear[i];
      for (std::int32_t n : nodes[i].next) {
        if (n == -2) best = std::min(best, 1);
        if (n >= 0) best = std::min(best, to_clear[static_cast<std::size_t>(n)] + 1);
      }
      if (best < to_clear[i]) {
        to_clear[i] = best;
        changed = true;
      }
    }
  }
  std::uint64_t used = std::uint64_t{1} << stage.end;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The shortest clear through this state must fit: 3 moves to reach it and 4 more to the door
    // pass with an allowance of 7, not with 6.
    if (nodes[i].state.moves + to_clear[i] <= stage.move_chance) {
      used |= std::uint64_t{1} << nodes[i].state.cell;
    }
  }
  return std::popcount(used);
}

StageFigures stage_figures(const Stage& stage, SolveBudget budget) {
  return stage_figures(stage, solve(stage, budget), budget);
}

// Takes a solution already at hand, so a caller that has solved the stage need not do it twice.
// Without effort, those figures keep their defaults.
StageFigures stage_figures(const Stage& stage, Solution solution, SolveBudget budget, bool effort) {
  StageFigures f;
  f.solution = std::move(solution);
  if (effort) f.effort = human_effort(stage);
  f.star_tour = star_tour(stage);
  for (const Clear& clear : f.solution.clears) {
    if (!rules::is_perfect_score(clear.score)) continue;
    // Compares lengths, not paths: any perfect clear with three stars that is as short as the tour
    // counts. A tour of -1 matches no clear.
    if (clear.stars == 3 && clear.moves == f.star_tour) f.star_tour_perfects = true;
    if (clear.moves == f.solution.fewest_moves) f.fewest_perfects = true;
  }
  // An allowance of 9 with a fewest clear of 7 gives a slack of 2; an unsolvable stage gets 0.
  f.slack = f.solution.solvable ? stage.move_chance - f.solution.fewest_moves : 0;
  f.cells_used = cells_on_clears(stage, budget.max_states);
  if (f.solution.perfect) {
    // Collects the first steps that bring the player nearer to the door. The stage goes against
    // instinct when there is no such step, or when the solve given these directions finds no
    // perfect clear.
    unsigned nearer = 0;
    for (Dir dir : rules::kDirs) {
      const auto to = rules::neighbour(stage, stage.start, dir);
      if (to && distance(stage, *to, stage.end) < distance(stage, stage.start, stage.end)) {
        nearer |= dir_bit(dir);
      }
    }
    SolveBudget plain = budget;
    plain.chances = false;
    f.against_instinct = nearer == 0 || !solve(stage, plain, nearer).perfect;
  }
  f.board_key = symmetric_key(stage);
  // The key's walk from the search without chances, whose best walk among equals may differ
  // from the one with them: the generator and the check must name the same walk.
  SolveBudget plain = budget;
  plain.chances = false;
  f.walk_key = walk_key(stage, f.solution.chances ? solve(stage, plain).best : f.solution.best);
  return f;
}

// The median effort of the stages around each one, leaving the stage itself out so that a spike
// does not hide itself.
std::vector<double> neighbour_medians(const std::vector<StageFigures>& figures) {
  const int n = static_cast<int>(figures.size());
  std::vector<double> out(figures.size(), 0);
  for (int i = 0; i < n; ++i) {
    // The window holds eleven stages and slides inwards at the ends: of 100 stages, index 98 first
    // gets 93 to 99, then 89 to 99, which leaves ten neighbours.
    int lo = std::max(0, i - 5);
    int hi = std::min(n - 1, lo + 10);
    lo = std::max(0, hi - 10);
    std::vector<double> around;
    for (int j = lo; j <= hi; ++j) {
      if (j != i) around.push_back(figures[static_cast<std::size_t>(j)].effort.perfect_bits);
    }
    // A lone stage has no neighbours and keeps a median of 0.
    if (around.empty()) continue;
    engine::sort(around.begin(), around.end(), std::less<>());
    const std::size_t m = around.size() / 2;
    out[static_cast<std::size_t>(i)] =
        around.size() % 2 ? around[m] : (around[m - 1] + around[m]) / 2;
  }
  return out;
}

// Needs a figure for each stage, in the same order.
CatalogueFigures catalogue_figures(const std::vector<Stage>& stages,
                                   const std::vector<StageFigures>& figures) {
  CatalogueFigures c;
  c.stages = static_cast<int>(stages.size());
  std::map<std::string, int> boards, walks;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const StageFigures& f = figures[i];
    if (number != kStarLessonStage) {
      c.star_tour_perfects += f.star_tour_perfects;
      c.fewest_perfects += f.fewest_perfects;
    }
    // The first stage with a key claims it and each later one counts, so three equal boards make
    // two repeats.
    if (!boards.emplace(f.board_key, number).second) ++c.symmetric_repeats;
    // Counts repeated boards as well when their walks match, unlike design_faults, which reports a
    // walk just for a new board.
    if (!walks.emplace(f.walk_key, number).second) ++c.walk_repeats;
    const int pct = f.cells_used_pct(stages[i]);
    c.few_cells_used += pct <= 40;
    c.under_min_cells += pct < kMinCellsUsedPct;
    c.loose_allowances += number > kSlackFreeStages && f.slack > kMaxSlack;
  }
  const auto medians = neighbour_medians(figures);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i].effort.perfect_bits - medians[i] >= kSpikeBits) {
      c.spikes.push_back(static_cast<int>(i) + 1);
    }
  }
  // Blocks of ten from stage 1; the last may be shorter, so 23 stages make blocks of 10, 10 and 3.
  for (std::size_t first = 0; first < figures.size(); first += 10) {
    std::vector<double> block;
    for (std::size_t i = first; i < std::min(first + 10, figures.size()); ++i) {
      block.push_back(figures[i].effort.perfect_bits);
    }
    engine::sort(block.begin(), block.end(), std::less<>());
    const std::size_t m = block.size() / 2;
    const double median = block.size() % 2 ? block[m] : (block[m - 1] + block[m]) / 2;
    // An equal median counts as flat too. The comparison is with the block just before, even a
    // flat one: medians of 5.0, 4.8 and 4.9 flag the second block but not the third.
    if (!c.block_medians.empty() && median <= c.block_medians.back()) {
      c.flat_blocks.push_back(static_cast<int>(first) + 1);
    }
    c.block_medians.push_back(median);
  }
  return c;
}

std::vector<std::string> stage_design_faults(int number, const Stage& stage,
                                             const StageFigures& f) {
  std::vector<std::string> faults;
  if (!f.solution.solvable) return faults;  // the fairness check says so
  if (number != kStarLessonStage) {
    if (f.star_tour_perfects) {
      faults.push_back("\"star\": the shortest tour of the stars (" + std::to_string(f.star_tour) +
                       " moves) earns the perfect grade; the stars must ask for more");
    } else if (f.fewest_perfects) {
      faults.push_back("\"star\": a clear in the fewest moves (" +
                       std::to_string(f.solution.fewest_moves) +
                       ") earns the perfect grade; the perfect walk must differ from the quickest");
    }
  }
  if (f.cells_used_pct(stage) < kMinCellsUsedPct) {
    faults.push_back("\"boxnums\": " + std::to_string(f.cells_used) + " of " +
                     std::to_string(stage.cells()) +
                     " cells lie on a clear within the allowance (at least " +
                     std::to_string(kMinCellsUsedPct) + " % must)");
  }
  if (number > kSlackFreeStages && f.slack > kMaxSlack) {
    faults.push_back("\"movechance\": " + std::to_string(stage.move_chance) + " is " +
                     std::to_string(f.slack) + " moves above the fewest clear (" +
                     std::to_string(f.solution.fewest_moves) + "); at most " +
                     std::to_string(kMaxSlack));
  }
  return faults;
}

// Pairs each fault with its stage number, in stage order, so the caller can add where it stands.
std::vector<std::pair<int, std::string>> design_faults(const std::vector<Stage>& stages,
                                                       const std::vector<StageFigures>& figures) {
  std::vector<std::pair<int, std::string>> faults;
  std::map<std::string, int> boards, walks;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const StageFigures& f = figures[i];
    for (std::string& fault : stage_design_faults(number, stages[i], f)) {
      faults.emplace_back(number, std::move(fault));
    }
    // The map keeps the first stage of each key, so if stages 3, 7 and 9 match, both 7 and 9 name
    // stage 3.
    const auto [board, new_board] = boards.emplace(f.board_key, number);
    if (!new_board) {
      faults.emplace_back(number, "the same board as stage " + std::to_string(board->second) +
                                      " up to a turn or a mirror");
    }
    // Recorded even when the board is a repeat, so that later stages are compared with this walk
    // too. The walk fault itself waits for a new board, so one repeat is not reported twice.
    const auto [walk, new_walk] = walks.emplace(f.walk_key, number);
    if (new_board && !new_walk) {
      faults.emplace_back(number, "the same start, door, stars and best walk as stage " +
                                      std::to_string(walk->second) + " up to a turn or a mirror");
    }
  }
  return faults;
}

}  // namespace numbox::levels
