// Every shipped stage played in the game itself (in process, on the virtual clock): the
// solver's best walk clears it with the stars and moves the solver promised. The runner test
// samples the same through the numbox binary; this one leaves no stage out, in blocks of
// twenty so the blocks run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "core/levels/solver.h"
#include "core/rules/stage.h"
#include "json/json_text.h"
#include "json/json_write.h"
#include "tests/support/stage_world.h"

namespace {

constexpr int kBlock = 20;

class GameReplay : public ::testing::TestWithParam<int> {};

TEST_P(GameReplay, ShippedStagesClearWithTheSolverBestWalk) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBmap.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const numbox::json::JsonText read = numbox::json::parse_json_text(text.str());
  const numbox::json::Value* sheet = numbox::json::member(read.document, "map");
  ASSERT_TRUE(sheet != nullptr && sheet->IsArray()) << read.error;
  std::vector<std::string> records;
  for (const auto& record : sheet->GetArray()) records.push_back(numbox::json::write_json(record));
  const auto catalogue = numbox::rules::read_catalogue(read.document, "DBmap.json");
  const int first = GetParam();
  const int last = std::min(first + kBlock, static_cast<int>(records.size())) - 1;
  if (first > last) GTEST_SKIP() << "the catalogue ends before stage " << first;

  for (int number = first; number <= last; ++number) {
    SCOPED_TRACE("stage " + std::to_string(number));
    const auto& stage = catalogue.records[static_cast<std::size_t>(number)].stage;
    ASSERT_TRUE(stage) << catalogue.records[static_cast<std::size_t>(number)].error;
    const auto solution = numbox::levels::solve(*stage);
    ASSERT_TRUE(solution.solvable);

    // A low frame rate keeps the blocks quick; the game steps alike at any rate.
    testing_support::StageWorld game(records, {.stage = number, .fps = 15});
    ASSERT_TRUE(game.ready());
    EXPECT_EQ(game.gm().SetStageNum, number);
    EXPECT_EQ(game.gm().LimtMoveCount, stage->move_chance);
    game.steps(numbox::levels::walk_letters(solution.best));
    EXPECT_EQ(game.gm().GameStep, numbox::rules::GameStep::Cleared);
    EXPECT_EQ(game.gm().StageStarNum, solution.best_stars);
    EXPECT_EQ(game.gm().currentMoveCount, static_cast<int>(solution.best.size()));
    EXPECT_EQ(game.gm().PlayerNumber, game.gm().ClearNumber);
    if (HasFailure()) break;  // one stage's story is enough to read
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, GameReplay, ::testing::Range(1, 201, kBlock),
                         [](const auto& block) { return "from_" + std::to_string(block.param); });

}  // namespace
