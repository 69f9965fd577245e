/*
 * Searches a stage breadth first, one swipe per layer, merging walks that stand on the same cell
 * with the same boxes taken. solve hands the opening position to solve_from, which does the work.
 * New states go into nodes, linked to their parents, and a state's index there is its id in the
 * position table and in slot. Clearing swipes are kept apart, and the best one is traced back into
 * a walk.
 */
#include "core/levels/solver.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/levels/bits.h"
#include "core/levels/position_table.h"
#include "core/rules/contact_rule.h"

namespace numbox::levels {

namespace {

using rules::GameStep;
using rules::WalkState;

// A state first reached at its fewest moves, and the swipe that reached it.
struct Node {
  WalkState state;
  std::int32_t parent;
  Dir dir;
};

// The swipe into the door, kept outside nodes because a clear is not expanded further; parent is
// the node it left.
struct ClearOrigin {
  std::int32_t parent;
  Dir dir;
};

// Collects swipes from the door back to the start, then reverses them. The loop stops at the root,
// whose parent is -1 and whose dir is only a filler, not a swipe.
std::vector<Dir> walk_to(const std::vector<Node>& nodes, ClearOrigin origin) {
  std::vector<Dir> walk{origin.dir};
  for (std::int32_t at = origin.parent; nodes[static_cast<std::size_t>(at)].parent >= 0;
       at = nodes[static_cast<std::size_t>(at)].parent) {
    walk.push_back(nodes[static_cast<std::size_t>(at)].dir);
  }
  return {walk.rbegin(), walk.rend()};
}

}  // namespace

std::string walk_letters(const std::vector<Dir>& walk) {
  std::string text;
  for (Dir dir : walk) {
    if (!text.empty()) text += ' ';
    text += rules::dir_letter(dir);
  }
  return text;
}

Solution solve(const Stage& stage, SolveBudget budget, unsigned first_steps) {
  return solve_from(stage, rules::start_walk(stage), 0, budget, first_steps);
}

Solution solve_from(const Stage& scored, const WalkState& start, int bonus, SolveBudget budget,
                    unsigned first_steps) {
  Solution solution;
  solution.playable = rules::walkable(scored);
  solution.chances = budget.chances;
  // This result still has complete set to true, so playable has to be read first.
  if (!solution.playable) return solution;
  // Bonus steps lengthen the walk; the grade still counts against the stage's own allowance.
  Stage stage = scored;
  stage.move_chance += bonus;

  std::vector<Node> nodes{{start, -1, Dir::Up}};
  PositionTable index(4096);
  bool fresh = false;
  index.insert(start.taken, start.cell, 0, fresh);
  PositionTable clear_index(64);  // by the set taken alone
  std::vector<ClearOrigin> clear_origins;

  // The neighbours once, so a swipe off the board is not tried at all.
  std::vector<std::array<int, 4>> neighbours(static_cast<std::size_t>(stage.cells()));
  for (int cell = 0; cell < stage.cells(); ++cell) {
    for (std::size_t d = 0; d < 4; ++d) {
      neighbours[static_cast<std::size_t>(cell)][d] =
          rules::neighbour(stage, cell, rules::kDirs[d]).value_or(-1);
    }
  }

  // Layer by layer, with the chance that a random player stands in each state after k steps;
  // without chances each state is expanded once, at its fewest moves.
  std::vector<std::pair<std::int32_t, double>> layer{{0, 1.0}}, next;
  std::vector<std::int32_t> slot(1, -1);
  // Starting at move 4 with allowance 10 and bonus 2, k runs from 4 to 11: eight more swipes. With
  // the allowance already spent the loop does not run and no clear is found.
  for (int k = start.moves; k < stage.move_chance && !layer.empty() && solution.complete; ++k) {
    next.clear();
    if ((solution.visits += layer.size()) > budget.max_visits) {
      solution.complete = false;
      break;
    }
    for (const auto& [at, chance] : layer) {
      const WalkState from = nodes[static_cast<std::size_t>(at)].state;
      WalkState reached[4];
      Dir dirs[4];
      int ways = 0;
      for (std::size_t d = 0; d < 4; ++d) {
        const Dir dir = rules::kDirs[d];
        const int cell = neighbours[static_cast<std::size_t>(from.cell)][d];
        if (cell < 0 || (k == start.moves && (first_steps & dir_bit(dir)) == 0)) continue;
        WalkState to = from;
        rules::step(stage, to, dir);
        reached[ways] = to;
        dirs[ways++] = dir;
      }
      for (int w = 0; w < ways; ++w) {
        const WalkState& to = reached[w];
        // Only swipes that stay on the board and pass first_steps are counted in ways, so 0.5 in a
        // corner with two ways gives 0.25 to each.
        const double share = chance / ways;
        if (to.result == GameStep::Cleared) {
          const int score = rules::stage_score(scored.move_chance, to.stars, to.moves);
          solution.clear_chance += share;
          if (rules::is_perfect_score(score)) solution.perfect_chance += share;
          // Cell 0 is a constant here, which leaves the taken set alone as the key. A later clear
          // with the same set has added its chance above but gets no second record.
          clear_index.insert(to.taken, 0, static_cast<std::int32_t>(solution.clears.size()), fresh);
          if (fresh) {
            solution.clears.push_back({to.taken, to.moves, to.stars, score});
            clear_origins.push_back({at, dirs[w]});
          }
          continue;
        }
        // A walk that spends the allowance off the door ends there, still one of the states
        // within the allowance; a wrong door ends it outside them.
        if (to.result == GameStep::Mismatch) continue;
        // The id offered is the index the node is about to get, so nodes and slot must both grow
        // on a fresh insert to stay in step with the table.
        const std::int32_t id =
            index.insert(to.taken, to.cell, static_cast<std::int32_t>(nodes.size()), fresh);
        if (fresh) {
          nodes.push_back({to, at, dirs[w]});
          slot.push_back(-1);
          // The layer in hand is still finished before the loop condition stops the search, and
          // the clears found so far are kept.
          if (nodes.size() > budget.max_states) solution.complete = false;
        } else if (!budget.chances) {
          continue;
        }
        // Walks that meet in one state within a layer share one entry: shares of 0.25 and 0.125
        // add up to 0.375.
        auto& place = slot[static_cast<std::size_t>(id)];
        if (place < 0) {
          place = static_cast<std::int32_t>(next.size());
          next.emplace_back(id, share);
        } else {
          next[static_cast<std::size_t>(place)].second += share;
        }
      }
    }
    // Resets just the entries this layer set, so slot holds -1 throughout when the next layer
    // starts, without a pass over all nodes.
    for (const auto& entry : next) slot[static_cast<std::size_t>(entry.first)] = -1;
    layer.swap(next);
  }
  solution.states = nodes.size();

  std::size_t best = 0;
  for (std::size_t i = 0; i < solution.clears.size(); ++i) {
    const Clear& clear = solution.clears[i];
    if (i == 0) {
      solution.fewest_moves = clear.moves;
      solution.most_stars = clear.stars;
    }
    solution.fewest_moves = std::min(solution.fewest_moves, clear.moves);
    solution.most_stars = std::max(solution.most_stars, clear.stars);
    const Clear& held = solution.clears[best];
    // On equal scores more stars win; on a full tie the earlier find stays.
    if (clear.score > held.score || (clear.score == held.score && clear.stars > held.stars)) {
      best = i;
    }
  }
  if (!solution.clears.empty()) {
    solution.solvable = true;
    const Clear& chosen = solution.clears[best];
    solution.best_score = chosen.score;
    solution.best_stars = chosen.stars;
    solution.perfect = rules::is_perfect_score(chosen.score);
    solution.best = walk_to(nodes, clear_origins[best]);
    solution.difficulty = chance_bits(solution.clear_chance);
  }
  return solution;
}

}  // namespace numbox::levels
