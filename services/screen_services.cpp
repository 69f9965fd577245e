/*
 * Assembles a screen's service components on one object and copies their configuration from the
 * settings. The returned struct holds plain pointers to components that live on that object, so
 * they are valid only as long as it is. The ranking part is separate so that a screen can add it
 * alone.
 */
#include "services/screen_services.h"

#include "core/game_settings.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/ads.h"
#include "services/ad_banners.h"
#include "services/ads_orvo_controller.h"
#include "services/googleleaderboard_simple.h"
#include "services/gpgs_ids.h"
#include "services/gpgs_login.h"
#include "services/orvo_ads_placement.h"

namespace numbox {

ScreenServices build_screen_services(engine::World& world, engine::GameObject* parent) {
  const ServiceSettings& s = settings(world).services;
  engine::GameObject& holder = world.create("Services", parent);
  ScreenServices out;

  out.ads = &holder.add<AdsOrvoController>();
  out.ads->orvoadsgameId = s.orvoadsgameId;
  out.ads->XadLevel = s.XadLevel;
  out.ads->adviewcount = s.adviewcount;

  // The banner and the OrvoAdsScript below are not in the returned struct; nothing here hands them
  // to the caller.
  auto& banner = holder.add<AdMgr>();
  banner.adbannerview = s.adbannerview;
  banner.adUnitId = s.bannerAdUnit;

  holder.add<OrvoAdsScript>().gameId = s.orvoadsgameId;
  out.placements = &holder.add<OrvoAdsPlacement>();
  out.placements->ADRewardGem = s.ADRewardGem;
  // OrvoAdsPlacement::start() initialises the ads with this id, so it must be set before start()
  // runs.
  out.placements->gameId = s.orvoadsgameId;

  out.login = &holder.add<GPGSManager>();
  out.ranking = &add_ranking(holder);
  return out;
}

GoogleleaderboardSimple& add_ranking(engine::GameObject& holder) {
  auto& ranking = holder.add<GoogleleaderboardSimple>();
  const engine::World& world = holder.world();
  // These are copies, so a later change to the settings does not reach the component.
  ranking.packageName = settings(world).services.packageName;
  ranking.ID_leaderBoard_Stage = GPGSIds::leaderboard_level(world);
  ranking.ID_leaderBoard_Perfect = GPGSIds::leaderboard_continuous_perfect(world);
  return ranking;
}

bool ads_can_show(engine::World& world) {
  const platform::Ads* ads = world.platform().ads;
  return ads != nullptr && ads->is_supported();
}

}  // namespace numbox
