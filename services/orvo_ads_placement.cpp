/*
 * Starts the ads service and plays its videos, plain or rewarded. A plain video waits in a
 * sequence until its placement is ready; a rewarded one is tried at once and dropped if no video
 * is there. Both rewarded entries share one path that covers the board, shows the video and passes
 * the result to the handler it was given, which settles the reward and then uncovers the board.
 */
#include "services/orvo_ads_placement.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/log.h"
#include "save/gem_set_controller.h"

namespace numbox {

namespace {
constexpr const char* kSkippedWarning = "The player skipped the video - DO NOT REWARD!";
constexpr const char* kFailedError = "Video failed to show";
}  // namespace

void OrvoAdsPlacement::start() {
  platform::Ads* ads = world().platform().ads;
  if (ads != nullptr && ads->is_supported()) ads->initialize_content(gameId, false);
}

void OrvoAdsPlacement::ShowAd() {
  start_sequence(ShowWhenReady());
}

engine::Sequence OrvoAdsPlacement::ShowWhenReady() {
  // Looks again every kRetry (0.25 s), so a video ready 0.6 s after the call shows at about 0.75
  // s; a missing service is waited for as well.
  for (;;) {
    platform::Ads* ads = world().platform().ads;
    if (ads != nullptr && ads->is_ready(placementId)) {
      if (ads->content(placementId) == platform::PlacementContent::Video) {
        ads->show_content(placementId, {});
      }
      // Ends the wait even when the ready content is not a video; nothing is shown then.
      co_return;
    }
    co_await engine::wait_seconds(kRetry);
  }
}

void OrvoAdsPlacement::ShowAdReward() {
  ShowReward(&OrvoAdsPlacement::HandleShowResult);
}

void OrvoAdsPlacement::ShowAdRewardGem() {
  ShowReward(&OrvoAdsPlacement::HandleShowResultGem);
}

void OrvoAdsPlacement::ShowReward(void (OrvoAdsPlacement::*handler)(platform::ShowResult)) {
  platform::Ads* ads = world().platform().ads;
  // Taken at once, without asking whether the placement is ready.
  if (ads == nullptr || ads->content(placementIdreward) != platform::PlacementContent::Video) {
    return;
  }
  // Covered first: a service may answer before show_content returns.
  cover_board(world(), GameManager::Cover::Video, true);
  // The answer may come after this component is gone; the handle then gives null and the result is
  // dropped.
  engine::Ref<OrvoAdsPlacement> self(this);
  ads->show_content(placementIdreward, [self, handler](platform::ShowResult result) {
    if (OrvoAdsPlacement* p = self.get()) (p->*handler)(result);
  });
}

void OrvoAdsPlacement::HandleShowResult(platform::ShowResult result) {
  GameManager* gm = GameManager::instance(world());
  switch (result) {
    case platform::ShowResult::Failed:
      if (gm != nullptr) gm->NextScene();
      world().log().error(kFailedError);
      break;
    case platform::ShowResult::Skipped:
      world().log().warning(kSkippedWarning);
      break;
    case platform::ShowResult::Finished:
      if (gm != nullptr) gm->NextScene();
      break;
  }
  // Reached on each of the three results, a skip included, or the board would stay covered.
  cover_board(world(), GameManager::Cover::Video, false);
}

void OrvoAdsPlacement::HandleShowResultGem(platform::ShowResult result) {
  GemSetController* wallet = GemSetController::instance(world());
  switch (result) {
    case platform::ShowResult::Failed:
      if (wallet != nullptr) wallet->SaveGemNum(ADRewardGem);
      world().log().error(kFailedError);
      break;
    case platform::ShowResult::Skipped:
      world().log().warning(kSkippedWarning);
      break;
    case platform::ShowResult::Finished:
      if (wallet != nullptr) wallet->SaveGemNum(ADRewardGem);
      break;
  }
  cover_board(world(), GameManager::Cover::Video, false);
  if (wallet != nullptr) wallet->AdGemBtnHide();
}

}  // namespace numbox
