#pragma once
// The stage screen's ads: the interstitial cadence over stage starts, the interstitial and plain
// rewarded videos, and the stage-skip video.
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "platform/ads.h"

namespace engine {
class World;
}

namespace numbox {

class AdsOrvoController : public engine::Behaviour {
 public:
  ENGINE_KIND(AdsOrvoController, engine::Behaviour);

  // The one of this world (context/game_context.h); null when there is none.
  static AdsOrvoController* instance(const engine::World& world);

  void awake() override;
  void start() override;

  void AdCheck();
  void ShowInterstitialAd();
  void ShowVideoAd();
  void ShowRewardedAd();
  void ShowInterstitialAd_video();
  void ShowRewardedAd_Sikp();

  std::string orvoadsgameId;
  int XadLevel = 0;
  int adviewcount = 0;
  int adcount = 0;

  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";
  static constexpr float kInterstitialDelay = 0.1f;

 private:
  void OnAdsShowResultCallBack(platform::ShowResult result);
  void OnAdsShowResultCallBack_Skip(platform::ShowResult result);
  // Shows `placement` with one of the handlers above; a result that arrives after this screen
  // has ended is dropped.
  void Show(const char* placement, void (AdsOrvoController::*handler)(platform::ShowResult));
  platform::Ads* ads() const;
};

}  // namespace numbox
