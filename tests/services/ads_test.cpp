// The interstitial cadence over stage starts, the stage-skip video and the banners.
#include <string>
#include <vector>

#include "engine/world.h"
#include "save/saved_keys.h"
#include "services/ad_banners.h"
#include "services/ads_orvo_controller.h"
#include "services_world.h"

namespace {

using namespace services_test;
using numbox::AdsOrvoController;
namespace keys = numbox::keys;

// Reads the count from the save, not from the controller's adcount: a retry builds a new screen,
// and the saved number is what carries over from one start to the next.
int ad_count(StageWorld& s) {
  return s.saved().get(keys::kAdCount);
}

// Retries the stage (a counted start) and waits for the new screen and its due interstitial.
void retry(StageWorld& s) {
  // The id has to be taken before the reload, because next_screen knows the new screen by a
  // GameManager id that differs from this one.
  const engine::ObjectId before = numbox::game(s.world()).gameManager.object_id();
  gm(s)->ReloadScene();
  ASSERT_TRUE(next_screen(s, before));
  // The extra 0.05 s carries the clock past the delay, so an interstitial due on this start has
  // been requested by the time the helper returns.
  s.run(AdsOrvoController::kInterstitialDelay + 0.05);
}

// With adviewcount 2 the saved counter runs 1, 2 and then back to 0 on the third start, and that
// third start is the one that asks for a video. Both cases must count alike, and only the list of
// requests may differ.
TEST(AdCadence, EveryThirdCountedStartRequestsAnInterstitialWhetherOrNotItCanShow) {
  struct Case {
    const char* name;
    AdsScript ads;
    std::vector<std::string> shown_at_due;
  };
  for (const Case& c : {Case{"video ready", AdsScript::Finished, {"video"}},
                        Case{"never ready: dropped, not postponed", AdsScript::None, {}}}) {
    SCOPED_TRACE(c.name);
    StageWorld s(line_stages(4), at(3, c.ads));  // XadLevel 3, adviewcount 2 in the settings
    ASSERT_TRUE(s.ready());
    EXPECT_EQ(ad_count(s), 1);  // this screen's own start
    retry(s);
    EXPECT_EQ(ad_count(s), 2);
    EXPECT_TRUE(placements(s).empty());
    retry(s);
    // The return to 0 shows that the third start used up its turn, even in the case where no video
    // was ready.
    EXPECT_EQ(ad_count(s), 0);
    EXPECT_EQ(placements(s), c.shown_at_due);
    s.run(1.0);  // a dropped one never comes later
    EXPECT_EQ(placements(s), c.shown_at_due);
    // Two more starts bring the count to 1 and then 2, one short of the next turn, so the list of
    // requests must not grow.
    retry(s);
    retry(s);
    EXPECT_EQ(ad_count(s), 2);
    EXPECT_EQ(placements(s), c.shown_at_due);
    EXPECT_FALSE(gm(s)->WindowOn);  // the finished video let the board go
  }
}

// Stage 2 lies below XadLevel 3, so a start there must leave the saved counter as it is.
TEST(AdCadence, StartsBelowTheFirstAdStageNeitherCountNorReset) {
  StageWorld s(line_stages(4), at(2));
  ASSERT_TRUE(s.ready());
  // A key that was never written and a stored 0 are both accepted here, as either means that
  // nothing was counted.
  EXPECT_FALSE(s.saved().has(keys::kAdCount) && ad_count(s) != 0);
  // With 2 saved, a start that counted would be the third and bring the number to 0, as would a
  // reset. Only a start that leaves the counter alone ends with 2.
  s.saved().set(keys::kAdCount, 2);
  retry(s);
  EXPECT_EQ(ad_count(s), 2);
  EXPECT_EQ(AdsOrvoController::instance(s.world())->adcount, 0);
}

// If the planted 2 were believed, the retry would be the third start and leave 0; if the earlier 1
// survived, it would leave 2. A result of 1 means the count began again from nothing.
TEST(AdCadence, ATamperedCounterCountsFromZero) {
  StageWorld s(line_stages(4), at(3));
  ASSERT_TRUE(s.ready());
  s.host().prefs().set_int(keys::kAdCount.name, 2);  // behind the protected store's back
  retry(s);
  EXPECT_EQ(ad_count(s), 1);
}

TEST(AdCadence, ASecondControllerOnTheScreenRemovesItself) {
  StageWorld s(line_stages(2), at(1));
  ASSERT_TRUE(s.ready());
  // The first controller is remembered so that the later comparison shows it is still the
  // instance, and not replaced by the newcomer.
  AdsOrvoController* first = AdsOrvoController::instance(s.world());
  engine::GameObject& extra = s.world().create("SecondAds");
  extra.add<AdsOrvoController>();
  s.run(0.1);
  EXPECT_EQ(AdsOrvoController::instance(s.world()), first);
  EXPECT_EQ(s.world().find("SecondAds"), nullptr);
}

// The default script has no video to offer, so the skip goes from stage 2 to 3 with no placement
// requested.
TEST(StageSkip, WithoutAVideoTheStageIsSkippedAtOnce) {
  StageWorld s(line_stages(4), at(2));
  ASSERT_TRUE(s.ready());
  const engine::ObjectId before = numbox::game(s.world()).gameManager.object_id();
  AdsOrvoController::instance(s.world())->ShowRewardedAd_Sikp();
  ASSERT_TRUE(next_screen(s, before));
  EXPECT_EQ(gm(s)->currentStage, 3);
  EXPECT_TRUE(placements(s).empty());
}

TEST(StageSkip, OnlyAFinishedVideoSkipsAndItSkipsOnceAtNormalSpeed) {
  struct Case {
    AdsScript ads;
    int stage_after;
  };
  for (const Case& c :
       {Case{AdsScript::Finished, 3}, Case{AdsScript::Skipped, 2}, Case{AdsScript::Failed, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.ads));
    StageWorld s(line_stages(4), at(2, c.ads));
    ASSERT_TRUE(s.ready());
    // Half speed is set on purpose: the next screen must run at 1.0, which would prove nothing if
    // the clock had been at 1.0 all along.
    s.world().clock().speed = 0.5f;
    const engine::ObjectId before = numbox::game(s.world()).gameManager.object_id();
    AdsOrvoController::instance(s.world())->ShowRewardedAd_Sikp();
    EXPECT_TRUE(gm(s)->WindowOn);  // the video covers the board
    s.run(2.0);
    EXPECT_EQ(placements(s), std::vector<std::string>{"rewardedVideo"});
    if (c.stage_after == 3) {
      ASSERT_TRUE(next_screen(s, before));
      // The further 2 s leave time for a second skip to show itself; if the result were handled
      // twice, the stage would be 4 and not 3.
      s.run(2.0);
      EXPECT_EQ(gm(s)->currentStage, 3);
      EXPECT_EQ(s.saved().get(keys::kCurStage), 3);  // advanced once, not twice
      EXPECT_EQ(s.world().clock().speed, 1.0f);
    } else {
      // The same GameManager id means that no new screen was built, so the player is still on the
      // stage where the video began.
      EXPECT_EQ(numbox::game(s.world()).gameManager.object_id(), before);
      EXPECT_FALSE(gm(s)->WindowOn);
      s.step(StageWorld::Dir::Right);  // the input is live again
      EXPECT_EQ(gm(s)->currentMoveCount, 1);
    }
  }
}

TEST(StageSkip, AVideoEndingOverTheResultWindowKeepsTheBoardHeld) {
  StageWorld s(line_stages(4), at(2, AdsScript::Skipped));
  ASSERT_TRUE(s.ready());
  // Copies the current walk state, changes only its result and plays the stage from that copy, so
  // the result window can open without walking the board to a loss.
  numbox::rules::WalkState out = gm(s)->Play().now();
  out.result = numbox::rules::GameStep::OutOfMoves;
  gm(s)->PlayStage(gm(s)->Play().stage(), out);
  gm(s)->WinOpen();
  AdsOrvoController::instance(s.world())->ShowRewardedAd_Sikp();
  s.run(0.5);
  // The skipped video must not release the hold, since the result window is still open above the
  // board.
  EXPECT_TRUE(gm(s)->WindowOn);
}

TEST(Banners, TheNetworkBannerComesOnlyWhereTheScreenAsksForIt) {
  for (bool wanted : {false, true}) {
    StageWorld s(line_stages(2), at(2));
    ASSERT_TRUE(s.ready());
    engine::GameObject& o = s.world().create("BannerScreen");
    auto& banner = o.add<numbox::AdMgr>();
    banner.adbannerview = wanted;
    banner.adUnitId = "unit";
    s.run(numbox::AdMgr::kCheckDelay + 0.05);
    const auto& requested = s.host().ads().network_banners();
    // Counts only the id given above, so banners requested under other ids cannot change the
    // outcome.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "unit"), wanted ? 1 : 0);
  }
}

TEST(Banners, TheServiceBannerWaitsForTheBannerPlacementHoweverLong) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  headless::StubAds& ads = s.host().ads();
  ads.set_supported(true);
  engine::GameObject& o = s.world().create("BannerScreen");
  auto& banner = o.add<numbox::BannerAds>();
  banner.bannerPlacement = "bottom";
  // The ads are supported by now but the placement is not ready, so 10 s of waiting must bring no
  // banner.
  s.run(10.0);
  EXPECT_TRUE(ads.banners().empty());
  ads.set_ready("banner", true);
  // One retry interval after the placement becomes ready is enough for the banner to appear.
  s.run(numbox::BannerAds::kRetry + 0.01);
  EXPECT_EQ(ads.banners(), std::vector<std::string>{"bottom"});
  // Several more seconds show that the retries end with the first banner and do not stack a second
  // one.
  s.run(5.0);
  EXPECT_EQ(ads.banners().size(), 1u);
}

}  // namespace
