// Rewarded placements: the gem video and the stage-skip video of the placement interface, and
// the plain video that waits for its placement.
#include <algorithm>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/world.h"
#include "save/gem_set_controller.h"
#include "save/saved_keys.h"
#include "services/orvo_ads_placement.h"
#include "services_world.h"
#include "ui/menu_set_controller.h"

namespace {

using namespace services_test;
using numbox::OrvoAdsPlacement;
namespace keys = numbox::keys;

// Dereferenced unchecked like the other helpers' instances, so the screen must be ready before
// this is called.
OrvoAdsPlacement& placement(StageWorld& s) {
  return *s.world().find_first<OrvoAdsPlacement>();
}

// Asks the state report's list of visible controls, so a control that exists but is hidden counts
// as not visible.
bool visible(StageWorld& s, const std::string& control) {
  const auto names = numbox::visible_controls(s.world());
  return std::find(names.begin(), names.end(), control) != names.end();
}

// The amount comes from the save, so a payment shows here only once it has been stored.
int gems(StageWorld& s) {
  return s.saved().get(keys::kGemNumSave);
}

// A failed video pays the same 3 gems as a finished one, and only a skipped one pays nothing. In
// all three cases the button goes away and the board is released.
TEST(GemVideo, AFinishedOrFailedVideoPaysAndEveryResultHidesTheControl) {
  struct Case {
    AdsScript ads;
    int paid;
    const char* logged;  // empty: nothing
  };
  for (const Case& c :
       {Case{AdsScript::Finished, 3, ""}, Case{AdsScript::Failed, 3, "Video failed to show"},
        Case{AdsScript::Skipped, 0, "The player skipped the video - DO NOT REWARD!"}}) {
    SCOPED_TRACE(static_cast<int>(c.ads));
    StageWorld s(line_stages(2), at(2, c.ads));  // ADRewardGem 3 in the settings
    ASSERT_TRUE(s.ready());
    s.run(0.1);
    ASSERT_TRUE(visible(s, "AdGemBtn"));
    // Payment is measured as a difference, so the test does not depend on how many gems the player
    // starts with.
    const int before = gems(s);
    ASSERT_TRUE(s.host().tap("AdGemBtn"));
    s.host().play_finger();
    s.run(0.5);
    EXPECT_EQ(gems(s) - before, c.paid);
    EXPECT_FALSE(visible(s, "AdGemBtn"));
    EXPECT_FALSE(gm(s)->WindowOn);
    // Looks at the first character: an empty text ends at once, and then no log line is demanded.
    if (*c.logged != 0) {
      EXPECT_TRUE(s.host().logged(c.logged));
    }
    EXPECT_EQ(placements(s), std::vector<std::string>{"rewardedVideo"});
  }
}

// The menu's backdrop still fades for a moment after it closes; a video that ends then lets the
// board go all the same.
TEST(GemVideo, AVideoEndingAsTheMenuClosesLetsTheBoardGo) {
  StageWorld s(line_stages(2), at(2, AdsScript::Failed));
  ASSERT_TRUE(s.ready());
  numbox::MenuSetController& menu = *numbox::MenuSetController::instance(s.world());
  menu.MenuOpen();
  s.run(1.0);
  menu.MenuClose();
  // Kept short so that the video starts while the backdrop is still fading; a longer wait would
  // miss the case this test is for.
  s.run(0.1);
  ASSERT_TRUE(visible(s, "AdGemBtn"));
  ASSERT_TRUE(s.host().tap("AdGemBtn"));
  s.host().play_finger();
  s.run(1.0);
  EXPECT_FALSE(gm(s)->WindowOn);
  // A released flag alone would not show that swipes reach the board, so a step is made and must
  // be counted.
  s.steps("R");
  EXPECT_EQ(gm(s)->currentMoveCount, 1);
}

TEST(GemVideo, ABuildWhoseAdsCanNeverShowHasNoGemVideoControl) {
  StageWorld s(line_stages(2), at(2, AdsScript::None));
  ASSERT_TRUE(s.ready());
  // The object itself must be missing; asking the list of visible controls would also pass for one
  // that is merely hidden.
  EXPECT_EQ(s.world().find_any("AdGemBtn"), nullptr);
}

// Differs from the skip through AdsOrvoController, where a failed video leaves the player on the
// stage: here a failure moves from 2 to 3 just as a finished video does.
TEST(RewardedSkip, FinishedAndFailedSkipTheStageSkippedStays) {
  struct Case {
    AdsScript ads;
    int stage_after;
  };
  for (const Case& c :
       {Case{AdsScript::Finished, 3}, Case{AdsScript::Failed, 3}, Case{AdsScript::Skipped, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.ads));
    StageWorld s(line_stages(4), at(2, c.ads));
    ASSERT_TRUE(s.ready());
    // Taken before the video is asked for, as the skip replaces the screen and its GameManager.
    const engine::ObjectId before = numbox::game(s.world()).gameManager.object_id();
    placement(s).ShowAdReward();
    EXPECT_TRUE(gm(s)->WindowOn);
    if (c.stage_after == 3) {
      ASSERT_TRUE(next_screen(s, before));
      s.run(1.0);
    } else {
      s.run(1.0);
      EXPECT_EQ(numbox::game(s.world()).gameManager.object_id(), before);
    }
    EXPECT_EQ(gm(s)->currentStage, c.stage_after);
    EXPECT_FALSE(gm(s)->WindowOn);
    // Compared with a bool, so it also demands that the failure line is absent when the video
    // finished or was skipped.
    EXPECT_EQ(s.host().logged("Video failed to show"), c.ads == AdsScript::Failed);
  }
}

// The script would finish any video, so only the placement's content can be what stops it. Both
// rewarded calls must then neither request a video nor hold the board.
TEST(RewardedSkip, NoShowableContentDoesNothingAtAll) {
  for (platform::PlacementContent content :
       {platform::PlacementContent::None, platform::PlacementContent::Other}) {
    StageWorld s(line_stages(2), at(2, AdsScript::Finished));
    ASSERT_TRUE(s.ready());
    s.host().ads().set_content("rewardedVideo", content);
    placement(s).ShowAdReward();
    placement(s).ShowAdRewardGem();
    s.run(1.0);
    EXPECT_FALSE(gm(s)->WindowOn);
    EXPECT_TRUE(placements(s).empty());
  }
}

TEST(PlainVideo, WaitsForItsPlacementAsLongAsTheScreenLivesThenShowsOnce) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  headless::StubAds& ads = s.host().ads();
  placement(s).ShowAd();
  // Nothing is supported yet, and half a minute of waiting must neither show a video nor make the
  // component give up.
  s.run(30.0);
  EXPECT_TRUE(placements(s).empty());
  ads.set_supported(true);
  ads.set_ready("video", true);
  // A single retry interval is enough once the placement is ready.
  s.run(OrvoAdsPlacement::kRetry + 0.01);
  EXPECT_EQ(placements(s), std::vector<std::string>{"video"});
  // The further 5 s span later retries, which must not show the video a second time.
  s.run(5.0);
  EXPECT_EQ(placements(s).size(), 1u);
  EXPECT_FALSE(gm(s)->WindowOn);  // the plain video never holds the board
}

}  // namespace
