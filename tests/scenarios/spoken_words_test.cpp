// The game in words for a screen reader: the board's cells, each step and result as the live
// region says them, and every control named by its caption, in both languages.
#include "ui/spoken_words.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/scenarios/play.h"

namespace {

using namespace around;
using Lines = std::vector<std::string>;

TEST(SpokenWords, TheBoardEachStepAndTheClearInWords) {
  Game g;
  ASSERT_TRUE(tutorial_closed(g.w));
  engine::World& world = g.w.world();
  numbox::take_narration(world);
  // Stage 1: the player in the top row's right, the door at its left; a star on each box below.
  EXPECT_EQ(numbox::spoken_board(world),
            (std::vector<Lines>{{"door 5", "+2", "you, 1"}, {"+1, star", "+1, star", "+2, star"}}));
  swipes(g.w, kPerfectStage1);
  g.w.run(1.0);
  EXPECT_EQ(numbox::take_narration(world),
            (Lines{"down, number 3, move 1 of 7", "left, number 4, move 2 of 7",
                   "left, number 5, move 3 of 7", "up, number 5, move 4 of 7",
                   "stage clear, three stars"}));
  EXPECT_EQ(numbox::spoken_board(world),
            (std::vector<Lines>{{"you, 5", "+2", "empty"}, {"empty", "empty", "empty"}}));
  EXPECT_TRUE(numbox::take_narration(world).empty());  // each line is said once

  const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(world));
  EXPECT_EQ(words["lang"], "en");
  EXPECT_EQ(words["focus"], "NextBtn");
  std::map<std::string, std::string> named;
  for (const auto& c : words["controls"]) {
    named[c["name"]] = c["words"];
    EXPECT_GT(c["w"].get<double>(), 0);
  }
  EXPECT_EQ(named["NextBtn"], "Next stage");
  EXPECT_EQ(named["HomeBtn"], "Home");
  EXPECT_EQ(words["board"].size(), 2u);
}

TEST(SpokenWords, KoreanTextsAndAFailureSaid) {
  ScratchDir dir;
  testing_support::TestWorldOptions o = known_stages(dir);
  o.language = "ko";
  TestWorld w(o);
  ASSERT_TRUE(tutorial_closed(w));
  numbox::take_narration(w.world());
  swipes(w, kMismatchStage1);
  w.run(1.0);
  const Lines said = numbox::take_narration(w.world());
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], "왼쪽, 숫자 3, 7번 중 1번째");
  EXPECT_EQ(said[2], "숫자 3, 문은 5");
  const nlohmann::json words = nlohmann::json::parse(numbox::accessibility_json(w.world()));
  EXPECT_EQ(words["lang"], "ko");
  for (const auto& c : words["controls"]) {
    const std::string text = c["words"];
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << text;
  }
}

}  // namespace
