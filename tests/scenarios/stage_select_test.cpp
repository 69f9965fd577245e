// Going back for stars and a hint when stuck: a stage below the progress played again from the
// stage select raises its best stars and leaves the progress where it was; the hint points along
// the solver's best walk, is paid once, is refused with too few gems, and on a lost position
// offers Retry for nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "core/levels/solver.h"
#include "core/rules/stage.h"
#include "engine/ui/label.h"
#include "save/saved_keys.h"
#include "tests/scenarios/play.h"
#include "tests/support/stage_world.h"
#include "ui/hint.h"

namespace {

using namespace around;
namespace keys = numbox::keys;

numbox::levels::Solution shipped_solution(int stage) {
  std::ifstream in(std::string(NUMBOX_DATA_DIR) + "/DBmap.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const numbox::rules::Catalogue c = numbox::rules::read_catalogue_text(text, "DBmap.json");
  return numbox::levels::solve(*c.records[std::size_t(stage)].stage);
}

testing_support::TestWorldOptions from_the_title() {
  testing_support::TestWorldOptions o;
  o.first_scene = "OpennigScene";
  return o;
}

TEST(StageSelect, AStageReplayedForStarsRaisesItsBestAndKeepsTheProgress) {
  TestWorld w(from_the_title());
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "OpennigScene"; }));
  // A player at stage 12 (after the first start's own writes).
  w.saved().set(keys::kCurStage, 12);
  w.saved().set(keys::kStage, 11);
  w.saved().set(keys::kBestStar(3), 1);
  w.run(1);
  tap(w, "StagesBtn");
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "StageSelect"; }));
  w.run(0.5);
  const std::vector<std::string> controls = numbox::visible_controls(w.world());
  const auto has = [&](const char* name) {
    return std::find(controls.begin(), controls.end(), name) != controls.end();
  };
  EXPECT_TRUE(has("StageItem3"));
  EXPECT_TRUE(has("StageItem12"));   // the next one is there to play
  EXPECT_FALSE(has("StageItem13"));  // past it, locked
  tap(w, "StageItem3");
  ASSERT_TRUE(stage_ready(w));
  EXPECT_EQ(gm(w)->currentStage, 3);
  w.run(0.5);
  swipes(w, numbox::levels::walk_letters(shipped_solution(3).best));
  w.run(4);
  EXPECT_EQ(gm(w)->GameStep.get(), numbox::rules::GameStep::Cleared);
  EXPECT_EQ(gm(w)->StageStarNum.get(), 3);
  EXPECT_EQ(w.saved().get(keys::kBestStar(3)), 3);
  EXPECT_EQ(w.saved().get(keys::kCurStage), 12);
  EXPECT_EQ(w.saved().get(keys::kStage), 11);
  tap(w, "NextBtn");
  ASSERT_TRUE(run_until(w, [&] { return w.world().scene_name() == "StageSelect"; }));
}

TEST(Hint, PointsAlongTheBestWalkIsPaidOnceAndIsRefusedWithTooFewGems) {
  for (const int gems : {10, 1}) {
    SCOPED_TRACE(gems);
    TestWorld w;
    ASSERT_TRUE(stage_ready(w));
    // Stage 5 with `gems`, set after the first start's own writes.
    w.saved().set(keys::kCurStage, 5);
    w.saved().set(keys::kTutoLevel, 1);
    w.saved().set(keys::kGemNumSave, gems);
    w.world().load_scene("ProtoType");
    w.run(0.1);
    ASSERT_TRUE(stage_ready(w));
    w.run(1);
    tap(w, "HintBtn");
    w.run(0.2);
    tap(w, "HintBtn");  // again on the same position
    w.run(0.2);
    const numbox::HintController* hint = numbox::HintController::instance(w.world());
    ASSERT_NE(hint, nullptr);
    if (gems >= hint->Price) {
      const auto best = shipped_solution(5).best;
      EXPECT_EQ(hint->shown(), std::string(1, numbox::rules::dir_letter(best.front())));
      EXPECT_EQ(w.saved().get(keys::kGemNumSave), gems - hint->Price);
      swipes(w, std::string(1, numbox::rules::dir_letter(best.front())));
      w.run(0.1);
      EXPECT_EQ(hint->shown(), "none");  // gone with the step
    } else {
      EXPECT_EQ(hint->shown(), "none");
      EXPECT_EQ(w.saved().get(keys::kGemNumSave), gems);
      EXPECT_TRUE(hint->Message->object().active_in_hierarchy());
    }
  }
}

TEST(Hint, OnALostPositionOffersRetryForNothing) {
  // Right, right clears (1 + 1 at a door of 2); up onto the zero, then right onto the 5, and
  // no walk of the four moves left comes back down to 2.
  const std::string r = testing_support::StageWorld::record(3, 2, 0, 2, 6, "1,1,2,0,5,0", "1,3,5");
  testing_support::StageWorld s({r, r, r}, {.stage = 2});
  ASSERT_TRUE(s.ready());
  s.saved().set(keys::kGemNumSave, 10);
  s.run(0.5);
  s.steps("U R");
  ASSERT_TRUE(s.host().tap("HintBtn"));
  s.host().play_finger();
  s.run(0.2);
  const numbox::HintController* hint = numbox::HintController::instance(s.world());
  EXPECT_EQ(hint->shown(), "none");
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), 10);
  EXPECT_TRUE(s.host().tap("HintRetryBtn"));
}

}  // namespace
