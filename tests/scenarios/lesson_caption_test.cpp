// The line under the board on a stage that introduces an idea: the idea's text in the player's
// language on that stage, nothing on the others; the board stays uncovered.
#include "ui/lesson_caption.h"

#include <gtest/gtest.h>

#include "core/levels/curve.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "save/saved_keys.h"
#include "tests/scenarios/play.h"
#include "ui/text_keys.h"

namespace {

using namespace around;

TEST(LessonCaption, EveryIntroductionButTheTutorialsHasItsLineAndNoOtherStage) {
  int lines = 0;
  for (int stage = 1; stage <= 200; ++stage) {
    const auto plan = numbox::levels::plan_for(stage);
    const bool introduces = plan.role == numbox::levels::Role::Intro && stage != 1;
    EXPECT_EQ(!numbox::lesson_caption_key(stage, stage).empty(), introduces) << stage;
    lines += introduces;
  }
  EXPECT_EQ(lines, 12);
  // A record drawn at random past the last stage introduces nothing.
  EXPECT_TRUE(numbox::lesson_caption_key(206, 6).empty());
}

TEST(LessonCaption, ShowsTheIdeaOnItsStageInThePlayersLanguage) {
  struct Case {
    const char* language;
    int stage;
    const char* text;  // empty: no line
  };
  const Case cases[] = {
      {"en", 6, "A box below zero\ntakes away from your number."},
      {"ko", 6, "0보다 작은 상자는\n내 숫자를 줄여요."},
      {"en", 11, "One move to spare:\nplan the whole walk first."},
      {"en", 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " stage " + std::to_string(c.stage));
    TestWorld w;
    w.device().set_language(c.language);
    ASSERT_TRUE(stage_ready(w));
    w.saved().set(numbox::keys::kCurStage, c.stage);
    ASSERT_TRUE(leave_for_next_stage(w, [&] { w.world().load_scene("ProtoType"); }));
    w.run(0.5);
    engine::GameObject* line = w.world().find_any("LessonCaption");
    ASSERT_NE(line, nullptr);
    if (*c.text == '\0') {
      EXPECT_FALSE(line->active_in_hierarchy());
      continue;
    }
    EXPECT_TRUE(line->active_in_hierarchy());
    EXPECT_EQ(line->get<engine::Label>()->text(), c.text);
    // A caption, not a window: the board takes swipes.
    EXPECT_FALSE(gm(w)->WindowOn);
  }
}

}  // namespace
