/*
 * Spaces interstitial videos by a saved counter, and plays the rewarded and stage-skip videos.
 * AdCheck() advances the counter and, once it is full, resets it and schedules the interstitial,
 * which passes through ShowVideoAd() to Show(). Show() gives the platform a callback that leads to
 * one of two result handlers; both lower the video cover, and the skip handler also moves to the
 * next stage.
 */
#include "services/ads_orvo_controller.h"

#include "context/game_context.h"
#include "core/game_manager.h"
#include "engine/single_instance.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox {

AdsOrvoController* AdsOrvoController::instance(const engine::World& world) {
  return game(world).ads.get();
}

platform::Ads* AdsOrvoController::ads() const {
  return world().platform().ads;
}

void AdsOrvoController::awake() {
  engine::claim_single_instance(game(world()).ads, *this);
}

void AdsOrvoController::start() {
  // Only the instance held by the game context after awake() starts the ads and touches the saved
  // counter.
  if (instance(world()) != this) return;
  if (platform::Ads* a = ads(); a != nullptr && a->is_supported()) {
    a->initialize(orvoadsgameId, false);
  }
  // Plain, behind the protected store's back: until the first cadence write it reads as 0 there.
  SavedState saved = saves(world());
  if (saved.has(keys::kAdCountPlain)) {
    adcount = saved.get(keys::kAdCountPlain);
  } else {
    adcount = 0;
    saved.set(keys::kAdCountPlain, 0);
  }
}

void AdsOrvoController::AdCheck() {
  const int c = saves(world()).get(keys::kAdCount);
  adcount = c;
  const GameManager* gm = GameManager::instance(world());
  // Below XadLevel just the visible adcount is cleared; the saved count stays and goes on from
  // there later.
  if (gm == nullptr || gm->currentStage < XadLevel) {
    adcount = 0;
    return;
  }
  // With adviewcount 3, saved counts 0, 1 and 2 step up to 3, and the fourth call resets and
  // schedules: one video per adviewcount + 1 calls.
  if (c < adviewcount) {
    saves(world()).set(keys::kAdCount, c + 1);
    adcount = c + 1;
    return;
  }
  saves(world()).set(keys::kAdCount, 0);
  adcount = 0;
  invoke(&AdsOrvoController::ShowInterstitialAd, kInterstitialDelay);
}

void AdsOrvoController::ShowInterstitialAd() {
  ShowVideoAd();
}

void AdsOrvoController::ShowVideoAd() {
  platform::Ads* a = ads();
  // Not ready: dropped, not postponed (the counter is already back at 0).
  if (a == nullptr || !a->is_ready(kVideo)) return;
  // Raised only after the ready check, since the result handler is what lowers it; raised earlier,
  // a missing video would leave the board covered.
  cover_board(world(), GameManager::Cover::Video, true);
  Show(kVideo, &AdsOrvoController::OnAdsShowResultCallBack);
}

void AdsOrvoController::ShowRewardedAd() {
  platform::Ads* a = ads();
  if (a == nullptr || !a->is_ready(kRewardedVideo)) return;
  Show(kRewardedVideo, &AdsOrvoController::OnAdsShowResultCallBack);
}

void AdsOrvoController::ShowInterstitialAd_video() {
  ShowRewardedAd();
}

void AdsOrvoController::ShowRewardedAd_Sikp() {
  platform::Ads* a = ads();
  if (a != nullptr && a->is_ready(kRewardedVideo)) {
    cover_board(world(), GameManager::Cover::Video, true);
    Show(kRewardedVideo, &AdsOrvoController::OnAdsShowResultCallBack_Skip);
    return;
  }
  // Without a video to watch the stage is skipped all the same.
  if (GameManager* gm = GameManager::instance(world())) gm->NextScene();
}

// Callers must have checked ads() for null, as it is used here unchecked.
void AdsOrvoController::Show(const char* placement,
                             void (AdsOrvoController::*handler)(platform::ShowResult)) {
  engine::Ref<AdsOrvoController> self(this);
  ads()->show(placement, [self, handler](platform::ShowResult result) {
    if (AdsOrvoController* c = self.get()) (c->*handler)(result);
  });
}

void AdsOrvoController::OnAdsShowResultCallBack(platform::ShowResult result) {
  cover_board(world(), GameManager::Cover::Video, false);
  if (result == platform::ShowResult::Finished) world().log().plain("광고 잘~봤다!!");
}

void AdsOrvoController::OnAdsShowResultCallBack_Skip(platform::ShowResult result) {
  cover_board(world(), GameManager::Cover::Video, false);
  // The cover is already down by now, so an unfinished video frees the board too but does not skip
  // the stage.
  if (result != platform::ShowResult::Finished) return;
  if (GameManager* gm = GameManager::instance(world())) gm->NextScene();
  world().clock().speed = 1.0f;
}

}  // namespace numbox
