#pragma once
// Rewarded placements: a plain video, a video that skips the stage and one that pays gems. A
// finished and a failed video both pay; only a video the viewer skipped earns nothing.
#include <string>

#include "engine/behaviour.h"
#include "platform/ads.h"

namespace numbox {

class OrvoAdsPlacement : public engine::Behaviour {
 public:
  ENGINE_KIND(OrvoAdsPlacement, engine::Behaviour);
  void start() override;

  void ShowAd();
  void ShowAdReward();
  void ShowAdRewardGem();

  std::string placementId = "video";
  std::string placementIdreward = "rewardedVideo";
  int ADRewardGem = 0;
  std::string gameId;

  static constexpr float kRetry = 0.25f;

 private:
  void HandleShowResult(platform::ShowResult result);
  void HandleShowResultGem(platform::ShowResult result);
  void ShowReward(void (OrvoAdsPlacement::*handler)(platform::ShowResult));
  engine::Sequence ShowWhenReady();
};

}  // namespace numbox
