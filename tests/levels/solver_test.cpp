#include "core/levels/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/levels/rng.h"
#include "core/rules/walk.h"
#include "tests/levels/stage_fixture.h"

namespace {

using levels_test::board;
using numbox::levels::Solution;
using numbox::levels::solve;
using numbox::rules::GameStep;
using numbox::rules::Stage;
using numbox::rules::WalkState;

// Replays a walk and returns the end state.
WalkState replay(const Stage& stage, const std::vector<numbox::rules::Dir>& walk) {
  WalkState state = numbox::rules::start_walk(stage);
  for (auto dir : walk) {
    EXPECT_NE(numbox::rules::step(stage, state, dir), numbox::rules::StepOutcome::Refused);
  }
  return state;
}

struct Known {
  const char* what;
  Stage stage;
  bool solvable;
  int fewest_moves;
  int most_stars;
  int best_score;
  const char* best;  // the one best walk, where it is unique
};

// Boards small enough to solve by hand.
const Known kKnown[] = {
    // P=1 +2 D=3 in a row: straight through.
    {"straight", board(3, 1, 0, 2, 4, {1, 2, 3}, {1}), true, 2, 1, 8, "R R"},
    // The +2 the door asks for lies behind the door: 1 + 2 = 3 looks right but cannot be had.
    {"box behind the door", board(3, 1, 0, 1, 9, {1, 3, 2}, {2}), false, 0, 0, 0, ""},
    // Around a 2x2 the sums are 1+0 and 1+5: only the way over the zero box clears.
    {"only over the zero", board(2, 2, 0, 3, 4, {1, 0, 5, 1}, {1, 2}), true, 2, 1, 8, "R U"},
    // +1 +1 P=1 D=3: both boxes, then back over the emptied cells and the start.
    {"back over emptied cells", board(4, 1, 2, 3, 5, {1, 1, 1, 3}, {0, 1}), true, 5, 2, 12,
     "L L R R R"},
    // The same one move short: the door comes on the step after the allowance.
    {"door after the allowance", board(4, 1, 2, 3, 4, {1, 1, 1, 3}, {0, 1}), false, 0, 0, 0, ""},
    // The quick way (+2) leaves the stars; the starred way round over the top row is longer.
    {"stars or speed", board(3, 2, 0, 2, 6, {1, 2, 3, 1, 1, 0}, {3, 4}), true, 2, 2, 14, "U R R D"},
};

TEST(Solver, HandMadeBoardsHaveTheirKnownAnswers) {
  for (const Known& k : kKnown) {
    SCOPED_TRACE(k.what);
    const Solution s = solve(k.stage);
    ASSERT_TRUE(s.playable);
    ASSERT_TRUE(s.complete);
    EXPECT_EQ(s.solvable, k.solvable);
    if (!k.solvable) {
      EXPECT_TRUE(s.clears.empty());
      EXPECT_TRUE(s.best.empty());
      continue;
    }
    EXPECT_EQ(s.fewest_moves, k.fewest_moves);
    EXPECT_EQ(s.most_stars, k.most_stars);
    EXPECT_EQ(s.best_score, k.best_score);
    EXPECT_EQ(numbox::levels::walk_letters(s.best), k.best);
    const WalkState end = replay(k.stage, s.best);
    EXPECT_EQ(end.result, GameStep::Cleared);
    EXPECT_EQ(end.stars, s.best_stars);
  }
}

TEST(Solver, EveryClearOfTheZeroBoardTakesTheZeroBox) {
  const Solution s = solve(kKnown[2].stage);
  ASSERT_FALSE(s.clears.empty());
  for (const auto& clear : s.clears) EXPECT_NE(clear.taken & (1u << 1), 0u);
}

TEST(Solver, PerfectNeedsAScoreAbove18) {
  // Three stars on a row of zero boxes: 18 + allowance - moves, with 4 moves needed.
  const auto row = [](int allowance) {
    return board(5, 1, 0, 4, allowance, {2, 0, 0, 0, 2}, {1, 2, 3});
  };
  EXPECT_FALSE(solve(row(4)).perfect);  // 18 + 4 - 4
  EXPECT_EQ(solve(row(4)).best_score, 18);
  EXPECT_TRUE(solve(row(5)).perfect);  // 18 + 5 - 4
  EXPECT_EQ(solve(row(5)).best_score, 19);
}

// Every swipe sequence within the allowance, by brute force: the answers the solver must match.
struct Reference {
  bool solvable = false;
  int fewest = 1 << 30;
  int most_stars = -1;
  int best_score = -(1 << 30);
  double clear_chance = 0;
};

void explore(const Stage& stage, const WalkState& state, double chance, Reference& ref) {
  if (state.result == GameStep::Cleared) {
    ref.solvable = true;
    ref.fewest = std::min(ref.fewest, state.moves);
    ref.most_stars = std::max(ref.most_stars, state.stars);
    ref.best_score = std::max(
        ref.best_score, numbox::rules::stage_score(stage.move_chance, state.stars, state.moves));
    ref.clear_chance += chance;
    return;
  }
  if (state.result != GameStep::None || state.moves == stage.move_chance) return;
  WalkState next[4];
  int ways = 0;
  for (auto dir : numbox::rules::kDirs) {
    next[ways] = state;
    if (numbox::rules::step(stage, next[ways], dir) != numbox::rules::StepOutcome::Refused) ++ways;
  }
  for (int w = 0; w < ways; ++w) explore(stage, next[w], chance / ways, ref);
}

TEST(Solver, MatchesBruteForceOnRandomSmallBoards) {
  numbox::levels::Rng rng(20261222);
  int solvable = 0;
  for (int round = 0; round < 300; ++round) {
    const int cols = rng.range(1, 4), rows = rng.range(1, 3);
    if (cols * rows < 2) continue;
    Stage stage = board(cols, rows, 0, 0, rng.range(1, 7), {});
    for (int i = 0; i < cols * rows; ++i) stage.numbers.push_back(rng.range(-2, 3));
    stage.start = rng.range(0, cols * rows - 1);
    do stage.end = rng.range(0, cols * rows - 1);
    while (stage.end == stage.start);
    for (int k = 0; k < 3; ++k) stage.stars.push_back(rng.range(0, cols * rows - 1));
    SCOPED_TRACE(testing::Message() << "round " << round);

    Reference ref;
    explore(stage, numbox::rules::start_walk(stage), 1.0, ref);
    const Solution s = solve(stage);
    ASSERT_EQ(s.solvable, ref.solvable);
    EXPECT_NEAR(s.clear_chance, ref.clear_chance, 1e-9);
    if (!ref.solvable) continue;
    ++solvable;
    EXPECT_EQ(s.fewest_moves, ref.fewest);
    EXPECT_EQ(s.most_stars, ref.most_stars);
    EXPECT_EQ(s.best_score, ref.best_score);
    EXPECT_EQ(s.perfect, ref.best_score > 18);
    // Our own base-2 logarithm (the same on every build) keeps to 1e-7 of the library one.
    EXPECT_NEAR(s.difficulty, -std::log2(ref.clear_chance), 1e-7);
    const WalkState end = replay(stage, s.best);
    EXPECT_EQ(end.result, GameStep::Cleared);
    EXPECT_EQ(numbox::rules::stage_score(stage.move_chance, end.stars, end.moves), s.best_score);
  }
  EXPECT_GT(solvable, 30);  // the sample must exercise clears, not only dead ends
}

TEST(Solver, ReportsAnIncompleteSearchInsteadOfAWrongAnswer) {
  // An open 5x5 board with a long allowance has far more states than this budget.
  Stage stage = board(5, 5, 0, 24, 20, std::vector<int>(25, 1), {1, 2, 3});
  stage.numbers[24] = 1000;
  const Solution s = solve(stage, {1000});
  EXPECT_FALSE(s.complete);
  EXPECT_FALSE(s.solvable);
}

}  // namespace
