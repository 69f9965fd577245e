// The catalogue the game ships: as many stages as the settings play, and the first ones each
// teach the idea their place on the curve stands for.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/levels/curve.h"
#include "core/levels/generator.h"
#include "core/levels/lessons.h"
#include "core/rules/stage.h"

namespace {

std::string shipped(const char* name) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedCatalogue, HoldsEveryStageTheSettingsPlay) {
  const auto settings = nlohmann::json::parse(shipped("settings.json"));
  const int total = settings.at("stage").at("TotalStageNum").get<int>();
  const auto catalogue = numbox::rules::read_catalogue_text(shipped("DBmap.json"), "DBmap.json");
  ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;
  EXPECT_EQ(total, 200);
  // Past the last stage the game draws records 1 to TotalStageNum - 1, so record
  // TotalStageNum is the last one it ever reads.
  EXPECT_GE(static_cast<int>(catalogue.records.size()), total + 1);
}

TEST(ShippedCatalogue, StageOneStaysAndEveryPlannedStageTeachesItsIdea) {
  const auto catalogue = numbox::rules::read_catalogue_text(shipped("DBmap.json"), "DBmap.json");
  ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;
  ASSERT_GT(catalogue.records.size(), 100u);
  ASSERT_TRUE(catalogue.records[0].stage && catalogue.records[1].stage);
  EXPECT_EQ(*catalogue.records[0].stage, numbox::levels::record_zero());
  EXPECT_EQ(*catalogue.records[1].stage, numbox::levels::stage_one());
  int introductions = 0;
  for (int number = 1; number < static_cast<int>(catalogue.records.size()); ++number) {
    const auto plan = numbox::levels::plan_for(number);
    if (plan.lesson == numbox::levels::Lesson::None) continue;
    SCOPED_TRACE("stage " + std::to_string(number) + " " + numbox::levels::role_name(plan.role) +
                 " " + numbox::levels::lesson_name(plan.lesson));
    const auto& stage = catalogue.records[static_cast<std::size_t>(number)].stage;
    ASSERT_TRUE(stage);
    EXPECT_TRUE(numbox::levels::teaches(plan.lesson, *stage, numbox::levels::solve(*stage)));
    if (plan.role == numbox::levels::Role::Intro) ++introductions;
  }
  // New ideas keep coming through the first hundred stages.
  EXPECT_GE(introductions, 10);
  EXPECT_GT(numbox::levels::introduced_at(numbox::levels::Lesson::DoorInside), 80);
}

}  // namespace
