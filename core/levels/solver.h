#pragma once
// Exact search of a stage as played: every walk within the allowance, merged by (cell, taken
// boxes), which fix the player's number and stars. The stage tool and the attract mode share it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/stage.h"
#include "core/rules/walk.h"

namespace numbox::levels {

using rules::Dir;
using rules::Stage;

// A set of taken boxes with which the door clears, and the fewest moves that reach it so.
struct Clear {
  std::uint64_t taken = 0;
  int moves = 0;
  int stars = 0;
  int score = 0;
};

struct Solution {
  bool playable = false;  // the walk can play the stage at all
  bool complete = true;   // false when the search passed its budget
  bool solvable = false;  // a clear within the allowance
  int fewest_moves = 0;   // of any clear
  int most_stars = 0;     // of any clear
  int best_score = 0;     // stars x 6 + allowance - moves, the result window's grading
  bool perfect = false;   // best_score earns the top grade
  std::vector<Dir> best;  // one walk to the best score: most stars, then fewest moves
  int best_stars = 0;
  std::size_t states = 0;   // distinct (cell, taken) states within the allowance
  std::size_t visits = 0;   // states expanded over all the layers
  bool chances = false;     // made with the random player's chances (SolveBudget::chances)
  double clear_chance = 0;  // a player picking each swipe at random among the board's ways clears
  double perfect_chance = 0;
  double difficulty = 0;      // -log2(clear_chance): bits of luck a random player would need
  std::vector<Clear> clears;  // every clearing set of taken boxes, in order of discovery
};

// Past either bound the search stops and says it is incomplete. Positions are revisited once per
// move that can reach them, so a long allowance on a small board costs visits, not states.
struct SolveBudget {
  std::size_t max_states = 1'000'000;   // distinct (cell, taken) states: about 50 MB
  std::size_t max_visits = 40'000'000;  // states expanded, counting each again in every layer
  // The chances of a random player need every state again in every layer it can be reached in;
  // without them each state is expanded once and clear_chance, perfect_chance and difficulty
  // stay 0 (everything else is the same).
  bool chances = true;
};

// `first_steps`: the directions the first swipe may take, one bit per Dir value (all by default),
// to ask what a stage allows after a given opening.
inline constexpr unsigned kAnyFirstStep = 0xF;
Solution solve(const Stage& stage, SolveBudget budget = {}, unsigned first_steps = kAnyFirstStep);

constexpr unsigned dir_bit(Dir dir) {
  return 1u << static_cast<unsigned>(dir);
}
// The same from a position partway through a walk (the hint): the walk on from `start`, with
// `bonus` steps granted beyond the allowance; the best walk is the rest of the way.
Solution solve_from(const Stage& stage, const rules::WalkState& start, int bonus,
                    SolveBudget budget = {}, unsigned first_steps = kAnyFirstStep);

// The walk as letters, space separated as the headless runner reads it ("U R R D").
std::string walk_letters(const std::vector<Dir>& walk);

}  // namespace numbox::levels
