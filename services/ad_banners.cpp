/*
 * Starts a screen's ads when its behaviours start: one banner goes up after a short delay if
 * switched on, the other is polled for until ready, and the content interface is initialised.
 * Where the platform has no ads, nothing is shown.
 */
#include "services/ad_banners.h"

#include "engine/world.h"
#include "platform/ads.h"

namespace numbox {

void AdMgr::start() {
  invoke(&AdMgr::BannerCheck, kCheckDelay);
}

void AdMgr::BannerCheck() {
  if (!adbannerview) return;
  RequestBannerAd();
  ShowBannerAd();
}

void AdMgr::RequestBannerAd() {
  banner_view = true;
}

void AdMgr::ShowBannerAd() {
  platform::Ads* ads = world().platform().ads;
  if (banner_view && ads != nullptr) ads->show_network_banner(adUnitId);
}

void BannerAds::start() {
  if (platform::Ads* ads = world().platform().ads) ads->initialize(gameID, testMode);
  start_sequence(ShowBannerWhenReady());
}

// Checks every half second and ends after the first banner shown, or at once when there are no
// ads.
engine::Sequence BannerAds::ShowBannerWhenReady() {
  for (;;) {
    platform::Ads* ads = world().platform().ads;
    if (ads == nullptr) co_return;
    // The readiness test names "banner" whatever placement is shown.
    if (ads->is_ready("banner")) {
      ads->show_banner(bannerPlacement);
      co_return;
    }
    co_await engine::wait_seconds(kRetry);
  }
}

void OrvoAdsScript::start() {
  if (platform::Ads* ads = world().platform().ads) ads->initialize_content(gameId, testMode);
}

}  // namespace numbox
