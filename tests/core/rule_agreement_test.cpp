// Random walks on random stages, played through the game's scenes and through the pure rule side
// by side: after every swipe the screen shows the rule's state, the player's box on its cell
// with its number, the boxes still standing and the result's window. The allowance of a stage is
// chosen from where its walk first meets the door, so the door is reached at the allowance and
// past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/character_attribute.h"
#include "core/game_manager.h"
#include "core/rules/stage.h"
#include "core/rules/walk.h"
#include "core/swipe_simple_cst.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "tests/support/stage_world.h"
#include "ui/win_clear_manager.h"

namespace {

using numbox::rules::Dir;
using numbox::rules::GameStep;
using numbox::rules::Stage;
using numbox::rules::StepOutcome;
using numbox::rules::WalkState;
using testing_support::StageWorld;

std::string joined(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i)
    text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

// How the allowance stands to the step that first reaches the door.
enum class Allowance { DoorAtTheLast, DoorOnePast, Loose };

struct Trial {
  Stage stage;
  std::vector<Dir> walk;
  Allowance allowance = Allowance::Loose;
};

// Where the walk first reaches the door: the step (from 1, or 0 when it never does) and the
// player's number on arrival.
struct DoorVisit {
  int step = 0;
  int number = 0;
};
DoorVisit door_visit(Stage stage, const std::vector<Dir>& walk) {
  stage.move_chance = static_cast<int>(walk.size()) + 1;
  WalkState state = numbox::rules::start_walk(stage);
  for (const Dir dir : walk) {
    const int number = state.number;
    if (numbox::rules::step(stage, state, dir) == StepOutcome::Door) return {state.moves, number};
  }
  return {};
}

// With `matching`, the door's number is the one the player brings, so the door would clear.
Trial make_trial(std::mt19937& rng, Allowance allowance, bool matching) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (;;) {
    Trial t;
    t.allowance = allowance;
    Stage& s = t.stage;
    s.cols = pick(1, 5);
    s.rows = pick(s.cols == 1 ? 2 : 1, 4);
    const int cells = s.cols * s.rows;
    s.start = pick(0, cells - 1);
    do {
      s.end = pick(0, cells - 1);
    } while (s.end == s.start);
    for (int i = 0; i < cells; ++i) s.numbers.push_back(pick(-5, 9));
    // Three cells with stars, the player's and the door's among the candidates.
    std::vector<int> order(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int i = 0; i < 3; ++i) s.stars.push_back(order[static_cast<std::size_t>(i % cells)]);
    const int length = pick(3, 3 * cells + 3);
    for (int i = 0; i < length; ++i) t.walk.push_back(numbox::rules::kDirs[pick(0, 3)]);

    const DoorVisit door = door_visit(s, t.walk);
    if (matching && door.step != 0) s.numbers[static_cast<std::size_t>(s.end)] = door.number;
    switch (allowance) {
      case Allowance::DoorAtTheLast:
        if (door.step == 0) continue;
        s.move_chance = door.step;
        break;
      case Allowance::DoorOnePast:
        if (door.step == 0) continue;
        s.move_chance = door.step - 1;
        break;
      case Allowance::Loose:
        s.move_chance = pick(1, length);
        break;
    }
    return t;
  }
}

// The game's board as the pure state reads it: the player's cell and the cells whose box stands.
struct Board {
  int cell = -1;
  std::set<int> standing;
};

Board board_of(StageWorld& game, const Stage& stage) {
  Board b;
  const auto cell_at = [&](const engine::GameObject& o) {
    const engine::Vec3 p = o.world_position();
    return static_cast<int>(std::lround(p.z)) * stage.cols + static_cast<int>(std::lround(p.x));
  };
  b.cell = cell_at(game.mover().object());
  for (const char* tag : {"Plus", "Minus"}) {
    // Number labels carry their box's tag too; the boxes are the ones with a record.
    for (engine::GameObject* box : game.world().find_with_tag(tag)) {
      if (box->get<numbox::CharacterAttribute>() != nullptr) b.standing.insert(cell_at(*box));
    }
  }
  return b;
}

std::set<int> standing_of(const Stage& stage, const WalkState& state) {
  std::set<int> cells;
  for (int i = 0; i < stage.cells(); ++i) {
    if (i != stage.start && i != stage.end && (state.taken & (std::uint64_t{1} << i)) == 0) {
      cells.insert(i);
    }
  }
  return cells;
}

class RuleAgreement : public ::testing::TestWithParam<int> {};

TEST_P(RuleAgreement, TheGameStepsAsThePureRuleOnRandomWalks) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  const Allowance kinds[] = {Allowance::DoorAtTheLast, Allowance::DoorOnePast, Allowance::Loose};
  for (const Allowance kind : kinds) {
    for (int repeat = 0; repeat < 2; ++repeat) {
      const Trial t = make_trial(rng, kind, repeat == 0);
      const Stage& stage = t.stage;
      std::string letters;
      for (const Dir d : t.walk) letters += numbox::rules::dir_letter(d);
      SCOPED_TRACE(std::to_string(stage.cols) + "x" + std::to_string(stage.rows) + " start " +
                   std::to_string(stage.start) + " door " + std::to_string(stage.end) +
                   " allowance " + std::to_string(stage.move_chance) + " boxes " +
                   joined(stage.numbers) + " stars " + joined(stage.stars) + " walk " + letters);

      const std::string record =
          StageWorld::record(stage.cols, stage.rows, stage.start, stage.end, stage.move_chance,
                             joined(stage.numbers), joined(stage.stars));
      StageWorld game({record, record}, {.stage = 1, .fps = 30});
      ASSERT_TRUE(game.ready());
      WalkState state = numbox::rules::start_walk(stage);
      ASSERT_EQ(game.gm().PlayerNumber, state.number);

      for (std::size_t i = 0; i < t.walk.size(); ++i) {
        SCOPED_TRACE("after swipe " + std::to_string(i + 1));
        numbox::rules::step(stage, state, t.walk[i]);
        game.step(t.walk[i]);
        const numbox::GameManager& gm = game.gm();
        ASSERT_EQ(gm.Play().now(), state);
        const Board board = board_of(game, stage);
        ASSERT_EQ(board.cell, state.cell);
        ASSERT_EQ(game.mover().object().get<numbox::CharacterAttribute>()->Num, state.number);
        ASSERT_EQ(board.standing, standing_of(stage, state));
        ASSERT_EQ(gm.WindowOn, state.result != GameStep::None);
        if (state.result != GameStep::None) {
          // The window shows what the rule decided, even where the door came first.
          const auto& window = *gm.WinObj->get<numbox::WinClearManager>();
          ASSERT_EQ(window.ClearSet->active_self(), state.result == GameStep::Cleared);
          ASSERT_EQ(window.FailSet->active_self(), state.result != GameStep::Cleared);
          // The window takes the touches from here on: a swipe over it is a tap on its buttons.
          break;
        }
      }
      switch (kind) {
        case Allowance::DoorAtTheLast:
          EXPECT_NE(state.result, GameStep::OutOfMoves) << "the door on the last step decides";
          if (repeat == 0) {
            EXPECT_EQ(state.result, GameStep::Cleared) << "with the door's own number";
          }
          break;
        case Allowance::DoorOnePast:
          EXPECT_EQ(state.result, GameStep::OutOfMoves) << "the allowance spent before the door";
          break;
        case Allowance::Loose:
          break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RuleAgreement, ::testing::Values(1, 2, 3, 4),
                         [](const auto& seed) { return "seed_" + std::to_string(seed.param); });

}  // namespace
