/*
 * Generates a short catalogue from a fixed seed and checks it as a whole and stage by stage. One
 * list, made once for the suite, feeds the tests, which compare it with fresh generations, solve
 * its stages again, hold them against the lesson plan and send them through the catalogue writer
 * and reader. The tests only read that list, so they can run in any order.
 */
#include "core/levels/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "core/levels/check.h"
#include "core/levels/lessons.h"
#include "core/rules/stage.h"
#include "tools/levels/catalogue_writer.h"

namespace {

using numbox::levels::generate;
using numbox::levels::GeneratedStage;
using numbox::rules::Stage;

constexpr int kCount = 14;  // the first ideas and their practice

// Record zero goes in first, so stage n lands at record n: the 14 stages fill records 1 to 14.
// Only each stage is written; its lesson and solution are left out.
std::string text_of(const std::vector<GeneratedStage>& stages) {
  std::vector<Stage> records{numbox::levels::record_zero()};
  for (const auto& g : stages) records.push_back(g.stage);
  return numbox::levels::catalogue_json(records);
}

class Generator : public ::testing::Test {
 protected:
  // Seed 7 must match the seed in the repeat test below, which expects equal text.
  static void SetUpTestSuite() { stages_ = new std::vector<GeneratedStage>(generate(kCount, 7)); }
  static void TearDownTestSuite() { delete stages_; }
  static std::vector<GeneratedStage>* stages_;
};
std::vector<GeneratedStage>* Generator::stages_ = nullptr;

TEST_F(Generator, TheSameSeedGivesTheSameCatalogue) {
  EXPECT_EQ(text_of(generate(kCount, 7)), text_of(*stages_));
  EXPECT_NE(text_of(generate(kCount, 8)), text_of(*stages_));
}

TEST_F(Generator, EveryStageIsFairKeepsTheDesignRulesAndIsUnlikeTheOthers) {
  std::vector<Stage> stages;
  std::vector<numbox::levels::StageFigures> figures;
  for (const auto& g : *stages_) {
    stages.push_back(g.stage);
    figures.push_back(numbox::levels::stage_figures(g.stage));
  }
  // Both lists are filled in one loop, so the figures at an index belong to the stage at that
  // index.
  for (const auto& [number, fault] : numbox::levels::design_faults(stages, figures)) {
    ADD_FAILURE() << "stage " << number << ": " << fault;
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < stages_->size(); ++i) {
    const GeneratedStage& g = (*stages_)[i];
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    EXPECT_EQ(g.stage.name, std::to_string(i + 1));
    EXPECT_TRUE(numbox::levels::shape_faults(g.stage).empty());
    // Solved afresh rather than read from g.solution, so fairness does not rest on the generator's
    // own answer.
    const auto solution = numbox::levels::solve(g.stage);
    EXPECT_TRUE(numbox::levels::fairness_faults(g.stage, solution).empty());
    EXPECT_EQ(solution.most_stars, 3);
    // A set's insert reports false for a key already present, so two stages sharing a likeness key
    // fail here.
    EXPECT_TRUE(seen.insert(numbox::levels::likeness_key(g.stage)).second);
  }
}

TEST_F(Generator, EachStageTeachesWhatThePlanSays) {
  EXPECT_EQ((*stages_)[0].stage, numbox::levels::stage_one());
  for (std::size_t i = 0; i < stages_->size(); ++i) {
    const GeneratedStage& g = (*stages_)[i];
    const int number = static_cast<int>(i) + 1;
    SCOPED_TRACE("stage " + std::to_string(number));
    EXPECT_EQ(g.lesson, numbox::levels::plan_for(number).lesson);
    EXPECT_TRUE(numbox::levels::teaches(g.lesson, g.stage, g.solution));
    // No Minus box before the stage that introduces it.
    if (number < numbox::levels::introduced_at(numbox::levels::Lesson::Minus)) {
      for (int n : g.stage.numbers) EXPECT_GT(n, 0);
    }
  }
}

TEST_F(Generator, WrittenCatalogueReadsBackAsGenerated) {
  const auto catalogue = numbox::rules::read_catalogue_text(text_of(*stages_), "DBmap.json");
  ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;
  ASSERT_EQ(catalogue.records.size(), stages_->size() + 1);
  EXPECT_EQ(catalogue.records[0].stage, numbox::levels::record_zero());
  for (std::size_t i = 0; i < stages_->size(); ++i) {
    // Stops the test before the next line dereferences a stage that failed to read.
    ASSERT_TRUE(catalogue.records[i + 1].stage) << catalogue.records[i + 1].error;
    EXPECT_EQ(*catalogue.records[i + 1].stage, (*stages_)[i].stage);
  }
}

}  // namespace
