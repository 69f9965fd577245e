// The solver's answers played through the real game: the headless runner must clear each sampled
// shipped stage with the stars and moves the solver promised, and end any other walk as the
// shared walk rules say.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/levels/rng.h"
#include "core/levels/solver.h"
#include "core/rules/stage.h"
#include "core/rules/walk.h"
#include "tests/levels/run_command.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"

namespace {

using levels_test::quoted;
using numbox::rules::Stage;

// The lessons, then a spread over the whole catalogue.
std::vector<int> sample(int stages) {
  std::vector<int> numbers;
  for (int n = 1; n <= stages; n += n < 12 ? 1 : 17) numbers.push_back(n);
  if (numbers.back() != stages) numbers.push_back(stages);
  return numbers;
}

// A fresh store opens the tutorial window on stage 1; it is closed before the walk.
std::string script(int number, const std::string& letters) {
  return number == 1 ? "tap:TutoCloseBtn " + letters : letters;
}

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    runner_ = levels_test::bin_dir() / "app" / "numbox";
    if (!std::filesystem::exists(runner_)) NUMBOX_MISSING() << "no headless runner at " << runner_;
    std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBmap.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    catalogue_ = numbox::rules::read_catalogue_text(text.str(), "DBmap.json");
    ASSERT_TRUE(catalogue_.error.empty()) << catalogue_.error;
    ASSERT_GT(catalogue_.records.size(), 2u);
  }

  const Stage& stage(int number) {
    const auto& read = catalogue_.records[static_cast<std::size_t>(number)];
    EXPECT_TRUE(read.stage) << read.error;
    return *read.stage;
  }

  // One run of the game on stage `number` with a fresh store: the runner's report, or null
  // (with the failure noted) when the runner did not finish cleanly.
  nlohmann::json play(int number, const std::string& letters) {
    const std::string prefs = scratch_.file("prefs-" + std::to_string(++runs_) + ".db");
    const auto ran = levels_test::run(
        quoted(runner_.string()) + " --headless --data " + quoted(NUMBOX_DATA_DIR) + " --prefs " +
            quoted(prefs) + " --stage " + std::to_string(number) + " --play " + quoted(letters),
        scratch_.path() / "stderr.txt");
    const auto report = nlohmann::json::parse(ran.out, nullptr, false);
    if (ran.status != 0 || !report.is_object()) {
      ADD_FAILURE() << "runner exit " << ran.status << "\n" << ran.out << ran.err.substr(0, 4000);
      return nullptr;
    }
    return report;
  }

  std::filesystem::path runner_;
  numbox::rules::Catalogue catalogue_;
  ScratchDir scratch_;
  int runs_ = 0;
};

TEST_F(Replay, SolverBestWalksClearShippedStagesAsPromised) {
  for (int number : sample(static_cast<int>(catalogue_.records.size()) - 1)) {
    SCOPED_TRACE("stage " + std::to_string(number));
    const Stage& s = stage(number);
    const auto solution = numbox::levels::solve(s);
    ASSERT_TRUE(solution.solvable);
    const auto report = play(number, script(number, numbox::levels::walk_letters(solution.best)));
    ASSERT_FALSE(report.is_null());
    EXPECT_EQ(report.value("scene", ""), "ProtoType");
    EXPECT_EQ(report.value("SetStageNum", -1), number);
    EXPECT_EQ(report.value("GameStep", -1), 1);
    EXPECT_EQ(report.value("StageStarNum", -1), solution.best_stars);
    EXPECT_EQ(report.value("currentMoveCount", -1), static_cast<int>(solution.best.size()));
    EXPECT_EQ(report.value("LimtMoveCount", -1), s.move_chance);
    EXPECT_EQ(report.value("PlayerNumber", -1), s.numbers[static_cast<std::size_t>(s.end)]);
  }
}

TEST_F(Replay, WanderingWalksEndAsTheWalkRulesSay) {
  // Random swipes past the allowance: mismatches, runs out of moves, edges refused.
  numbox::levels::Rng rng(4242);
  const int last = static_cast<int>(catalogue_.records.size()) - 1;
  for (int round = 0; round < 6; ++round) {
    const int number = rng.range(1, last);
    SCOPED_TRACE("stage " + std::to_string(number));
    const Stage& s = stage(number);
    std::vector<numbox::rules::Dir> walk;
    for (int i = 0; i < s.move_chance + 2; ++i)
      walk.push_back(numbox::rules::kDirs[rng.range(0, 3)]);
    auto expected = numbox::rules::start_walk(s);
    for (auto dir : walk) numbox::rules::step(s, expected, dir);

    const auto report = play(number, script(number, numbox::levels::walk_letters(walk)));
    ASSERT_FALSE(report.is_null());
    EXPECT_EQ(report.value("GameStep", -1), static_cast<int>(expected.result));
    EXPECT_EQ(report.value("PlayerNumber", -1), expected.number);
    EXPECT_EQ(report.value("StageStarNum", -1), expected.stars);
    EXPECT_EQ(report.value("currentMoveCount", -1), expected.moves);
  }
}

}  // namespace
