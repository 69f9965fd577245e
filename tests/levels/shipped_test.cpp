// The catalogue the game ships: as many stages as the settings play, and the first ones each
// teach the idea their place on the curve stands for.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/levels/curve.h"
#include "core/levels/lessons.h"
#include "core/levels/rng.h"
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

TEST(ShippedCatalogue, FirstStagesTeachOneIdeaEach) {
  const auto catalogue = numbox::rules::read_catalogue_text(shipped("DBmap.json"), "DBmap.json");
  ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;
  numbox::levels::Rng unused(0);
  for (int number = 1; number <= 10; ++number) {
    const auto lesson = numbox::levels::profile_for(number, unused).lesson;
    SCOPED_TRACE("stage " + std::to_string(number) + ": " + numbox::levels::lesson_name(lesson));
    ASSERT_NE(lesson, numbox::levels::Lesson::None);
    ASSERT_GT(catalogue.records.size(), static_cast<std::size_t>(number));
    const auto& stage = catalogue.records[static_cast<std::size_t>(number)].stage;
    ASSERT_TRUE(stage);
    EXPECT_TRUE(numbox::levels::teaches(lesson, *stage, numbox::levels::solve(*stage)));
  }
}

}  // namespace
