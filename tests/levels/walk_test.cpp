#include "core/rules/walk.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/levels/stage_fixture.h"

namespace {

using levels_test::board;
using numbox::rules::Dir;
using numbox::rules::GameStep;
using numbox::rules::StepOutcome;
using numbox::rules::WalkState;

// Plays letters from the start; stops at the first refused swipe.
WalkState play(const numbox::rules::Stage& stage, const std::string& letters) {
  WalkState state = numbox::rules::start_walk(stage);
  for (char letter : letters) {
    if (numbox::rules::step(stage, state, *numbox::rules::dir_from_letter(letter)) ==
        StepOutcome::Refused) {
      break;
    }
  }
  return state;
}

// One row: +1 +1 P=1 D=3, a star on each box.
const auto kRow = board(4, 1, 2, 3, 9, {1, 1, 1, 3}, {0, 1, 3});

TEST(Walk, SteppingBackOntoAnEmptiedCellChangesNothing) {
  WalkState state = play(kRow, "LL");
  ASSERT_EQ(state.number, 3);
  ASSERT_EQ(state.stars, 2);
  const WalkState before = state;
  EXPECT_EQ(numbox::rules::step(kRow, state, Dir::Right), StepOutcome::Moved);
  EXPECT_EQ(state.number, before.number);
  EXPECT_EQ(state.stars, before.stars);
  EXPECT_EQ(state.taken, before.taken);
  EXPECT_EQ(state.moves, before.moves + 1);
  // Back and forth over both emptied cells and the start: still nothing taken twice.
  state = play(kRow, "LLRLRRL");
  EXPECT_EQ(state.number, 3);
  EXPECT_EQ(state.stars, 2);
  EXPECT_EQ(state.result, GameStep::None);
}

TEST(Walk, DoorDecidesOnTheNumbersAndEndsTheStage) {
  struct Case {
    const char* letters;
    int allowance;
    GameStep result;
    int moves;
  };
  const Case cases[] = {
      {"LLRRR", 5, GameStep::Cleared, 5},     // door on the last allowed step
      {"LLRRR", 4, GameStep::OutOfMoves, 4},  // the allowance spent off the door
      {"LRRR", 9, GameStep::Mismatch, 3},     // door with 2 instead of 3
      {"R", 9, GameStep::Mismatch, 1},
      {"LLRRRL", 9, GameStep::Cleared, 5},  // no step after the door
      {"LLLLL", 3, GameStep::None, 2},      // off the board is refused, not counted
  };
  for (const Case& c : cases) {
    auto stage = kRow;
    stage.move_chance = c.allowance;
    const WalkState state = play(stage, c.letters);
    EXPECT_EQ(state.result, c.result) << c.letters << " within " << c.allowance;
    EXPECT_EQ(state.moves, c.moves) << c.letters << " within " << c.allowance;
  }
}

TEST(Walk, TheLastAllowedStepOffTheDoorFailsTheStage) {
  auto stage = kRow;
  stage.move_chance = 2;
  WalkState state = play(stage, "L");
  EXPECT_EQ(state.result, GameStep::None);
  EXPECT_EQ(numbox::rules::step(stage, state, Dir::Left), StepOutcome::Took);
  EXPECT_EQ(state.result, GameStep::OutOfMoves);
  EXPECT_EQ(state.moves, 2);
  EXPECT_EQ(numbox::rules::step(stage, state, Dir::Right), StepOutcome::Refused);
  // With a bonus step granted the same step leaves the stage open.
  state = play(stage, "L");
  const numbox::rules::Step next = numbox::rules::next_step(stage, state, Dir::Left, 1);
  EXPECT_EQ(next.entered.moves, 1) << "entered, not yet counted";
  EXPECT_EQ(next.counted.moves, 2);
  EXPECT_EQ(next.counted.result, GameStep::None);
}

// The one call tells the whole step: where it goes, what it meets and the state at both moments.
TEST(Walk, TheNextStepSaysWhatASwipeDoesWithoutChangingTheState) {
  const WalkState state = play(kRow, "L");  // on the first +1, 2 in hand
  const numbox::rules::Step took = numbox::rules::next_step(kRow, state, Dir::Left);
  EXPECT_EQ(took.outcome, StepOutcome::Took);
  EXPECT_EQ(took.cell, 0);
  EXPECT_EQ(took.box, 1);
  EXPECT_TRUE(took.star);
  EXPECT_EQ(took.entered.number, 3);
  EXPECT_EQ(took.entered.stars, 2);
  EXPECT_EQ(took.counted.moves, 2);
  const numbox::rules::Step back = numbox::rules::next_step(kRow, state, Dir::Right);
  EXPECT_EQ(back.outcome, StepOutcome::Moved) << "onto the start: nothing to touch";
  EXPECT_EQ(back.counted.number, 2);
  const numbox::rules::Step door = numbox::rules::next_step(kRow, play(kRow, "LLRR"), Dir::Right);
  EXPECT_EQ(door.outcome, StepOutcome::Door);
  EXPECT_EQ(door.box, 3);
  EXPECT_EQ(door.entered.result, GameStep::Cleared) << "decided as the door is met";
  EXPECT_EQ(door.entered.moves, 4);
  EXPECT_EQ(door.counted.moves, 5);
  const numbox::rules::Step over = numbox::rules::next_step(kRow, door.counted, Dir::Left);
  EXPECT_EQ(over.outcome, StepOutcome::Refused) << "the stage is over";
  EXPECT_EQ(state, play(kRow, "L")) << "asking changes nothing";
}

TEST(Walk, OnlyPlusAndMinusBoxesHandOutStars) {
  // Stars listed on the start and on the door are never collected; a zero box's star is.
  const auto stage = board(3, 1, 0, 2, 5, {4, 0, 4}, {0, 1, 2});
  EXPECT_FALSE(numbox::rules::gives_star(stage, 0));
  EXPECT_TRUE(numbox::rules::gives_star(stage, 1));
  EXPECT_FALSE(numbox::rules::gives_star(stage, 2));
  const WalkState state = play(stage, "RR");
  EXPECT_EQ(state.result, GameStep::Cleared);
  EXPECT_EQ(state.stars, 1);
}

TEST(Walk, BoardsTheGameCannotBuildAreRefused) {
  const numbox::rules::Stage broken[] = {
      board(2, 6, 0, 1, 5, std::vector<int>(12, 1)),  // six rows
      board(3, 1, 0, 3, 5, {1, 1, 1}),                // door outside
      board(3, 1, 0, 2, 5, {1, 1}),                   // too few numbers
      board(0, 1, 0, 0, 5, {}),
  };
  for (const auto& stage : broken) {
    EXPECT_FALSE(numbox::rules::walkable(stage));
    WalkState state = numbox::rules::start_walk(stage);
    EXPECT_EQ(numbox::rules::step(stage, state, Dir::Right), StepOutcome::Refused);
  }
}

}  // namespace
