#pragma once
// The two banners of a screen: one of the mobile ads network (AdMgr) and one of the ads
// service (BannerAds), which waits until the service has a banner ready. Neither is ever hidden
// by the game; each lasts as long as its screen.
#include <string>

#include "engine/behaviour.h"

namespace numbox {

class AdMgr : public engine::Behaviour {
 public:
  ENGINE_KIND(AdMgr, engine::Behaviour);
  void start() override;

  void BannerCheck();
  void RequestBannerAd();
  void ShowBannerAd();

  bool adbannerview = false;
  std::string adUnitId;
  bool banner_view = false;  // requested from the network

  static constexpr float kCheckDelay = 0.05f;
};

class BannerAds : public engine::Behaviour {
 public:
  ENGINE_KIND(BannerAds, engine::Behaviour);
  void start() override;

  std::string bannerPlacement = "banner";
  bool testMode = true;
  std::string gameID;

  static constexpr float kRetry = 0.5f;

 private:
  engine::Sequence ShowBannerWhenReady();
};

// Starts the ads service's placement-content interface for the gem videos of the screen.
class OrvoAdsScript : public engine::Behaviour {
 public:
  ENGINE_KIND(OrvoAdsScript, engine::Behaviour);
  void start() override;

  std::string gameId;
  bool testMode = false;
};

}  // namespace numbox
