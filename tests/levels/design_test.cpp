// The stage designer's own pieces: the logarithm that is the same on every build, the
// human-effort measure on boards whose count is known, a stage made from a seed, and the check's
// budget.
#include <gtest/gtest.h>

#include <cmath>

#include "core/levels/bits.h"
#include "core/levels/check.h"
#include "core/levels/effort.h"
#include "core/levels/generator.h"
#include "stage_fixture.h"

namespace {

using numbox::levels::human_effort;
using numbox::rules::Stage;

TEST(Bits, IntegerLogarithmKeepsToTheLibrarysAndIsExactAtPowersOfTwo) {
  for (std::uint64_t n : {1ull, 2ull, 1024ull, 1ull << 40, 1ull << 63}) {
    EXPECT_EQ(numbox::levels::log2_bits(n), std::log2(static_cast<double>(n))) << n;
  }
  for (std::uint64_t n : {3ull, 5ull, 7ull, 1000ull, 123456789ull, ~0ull}) {
    EXPECT_NEAR(numbox::levels::log2_bits(n), std::log2(static_cast<double>(n)), 1e-7) << n;
  }
  for (double p : {1.0, 0.5, 0.3, 1e-9, 0.999}) {
    EXPECT_NEAR(numbox::levels::chance_bits(p), -std::log2(p), 1e-7) << p;
  }
}

// The same board turned about its middle column.
Stage mirrored(const Stage& s) {
  Stage m = s;
  const auto flip = [&](int cell) {
    return s.row_of(cell) * s.cols + s.cols - 1 - s.column_of(cell);
  };
  for (int cell = 0; cell < s.cells(); ++cell) {
    m.numbers[static_cast<std::size_t>(flip(cell))] = s.numbers[static_cast<std::size_t>(cell)];
  }
  m.start = flip(s.start);
  m.end = flip(s.end);
  for (int& star : m.stars) star = flip(star);
  return m;
}

TEST(Effort, ACorridorCostsOnePositionPerCellInEveryOrder) {
  // P1 +1* +1* +1* door 4: the only way is right; stepping back never reaches the door in time.
  const Stage corridor = levels_test::board(5, 1, 0, 4, 5, {1, 1, 1, 1, 4}, {1, 2, 3});
  const auto effort = human_effort(corridor);
  EXPECT_TRUE(effort.complete);
  EXPECT_TRUE(effort.clears);
  EXPECT_TRUE(effort.perfects);
  EXPECT_EQ(effort.clear_positions, 5u);
  EXPECT_EQ(effort.perfect_positions, 5u);
  // Four moves and all three stars score 6 x 3 + 4 - 4 = 18: no perfect clear exists.
  Stage tight = corridor;
  tight.move_chance = 4;
  EXPECT_FALSE(human_effort(tight).perfects);
  EXPECT_TRUE(human_effort(tight).clears);
}

TEST(Effort, TheDoorWithTheWrongNumberAndAHopelessGapAreNeverTried) {
  // Row 0: P1, the door 3, +5; row 1: +2, 0, +9. The door beside the start is not tried with 1,
  // nor +9 once the +2 has closed the gap; every order then looks at 4 positions (the start, the
  // +2, the zero or the start again, the door).
  const Stage stage = levels_test::board(3, 2, 0, 1, 3, {1, 3, 5, 2, 0, 9}, {3, 4, 5});
  const auto effort = human_effort(stage);
  EXPECT_TRUE(effort.complete);
  EXPECT_TRUE(effort.clears);
  EXPECT_EQ(effort.clear_positions, 4u);
  EXPECT_FALSE(effort.perfects);  // three moves and at most three stars score 18
}

TEST(Effort, AStageAndItsMirrorMeasureAlike) {
  const Stage stage =
      levels_test::board(4, 3, 0, 11, 9, {2, 1, -1, 3, 2, 0, 1, -2, 1, 3, 1, 6}, {2, 5, 9});
  const auto a = human_effort(stage), b = human_effort(mirrored(stage));
  EXPECT_EQ(a.clear_positions, b.clear_positions);
  EXPECT_EQ(a.perfect_positions, b.perfect_positions);
}

TEST(Design, ASeedGivesOneFairStageWithinTheLimitAndTheBand) {
  const numbox::levels::EffortBand band{4, 7};
  const numbox::levels::BoardLimit limit{5, 5};
  const auto a = numbox::levels::design_stage(20270104, band, limit);
  const auto b = numbox::levels::design_stage(20270104, band, limit);
  EXPECT_EQ(a.stage, b.stage);
  EXPECT_TRUE(a.in_band);
  EXPECT_GE(a.effort.perfect_bits, band.min_bits);
  EXPECT_LE(a.effort.perfect_bits, band.max_bits);
  EXPECT_LE(a.stage.cols, limit.max_cols);
  EXPECT_LE(a.stage.rows, limit.max_rows);
  EXPECT_TRUE(numbox::levels::check_stage(a.stage).empty());
  EXPECT_NE(numbox::levels::design_stage(20270105, band, limit).stage, a.stage);
}

TEST(Check, AStageTooLargeToSearchSaysSoInsteadOfRunningOn) {
  // An allowance of 1000 on an open board: the search's budget ends it.
  std::vector<int> numbers(25, 1);
  numbers[24] = 7;
  Stage huge = levels_test::board(5, 5, 0, 24, 1000, numbers, {1, 2, 3});
  numbox::levels::SolveBudget budget;
  budget.max_visits = 200'000;
  const auto solution = numbox::levels::solve(huge, budget);
  EXPECT_FALSE(solution.complete);
  const auto faults = numbox::levels::fairness_faults(huge, solution);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("too large to check"), std::string::npos) << faults[0];
}

}  // namespace
