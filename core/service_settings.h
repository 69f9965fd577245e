#pragma once
// Settings of the ads, game services and sharing: per-screen numbers and the publisher's account
// values. The shipped account values are placeholders; a release replaces them in settings.json.
#include <array>
#include <string>
#include <string_view>

#include "json/rapidjson.h"

namespace numbox {

// The stages whose first clear unlocks an achievement, in the order of their identifiers.
inline constexpr std::array<int, 23> kAchievementStages{1,   3,   5,   10,  20,  30,  40,  50,
                                                        60,  70,  80,  90,  100, 110, 120, 130,
                                                        140, 150, 160, 170, 180, 190, 200};

struct ServiceSettings {
  // Ads of the stage screen.
  int XadLevel = 3;
  int adviewcount = 2;
  bool adbannerview = true;
  int ADRewardGem = 3;
  std::string orvoadsgameId = "0000000";  // 7 decimal digits
  bool bannerTestMode = true;
  std::string bannerAdUnit;

  // Game services: the 23 achievements (by stage, as kAchievementStages) and two leaderboards.
  std::string packageName = "org.numbox.game";
  std::array<std::string, 23> achievements;
  std::string leaderboard_level;
  std::string leaderboard_continuous_perfect;
  std::string localPlayerName = "Player";

  // Rating and sharing.
  std::string storeDetailsAddress = "market://details?id=";
  std::string storeWebAddress;  // the store's public page, ending in "id="
  std::string FACEBOOK_APP_ID;  // 15 decimal digits
  std::string FACEBOOK_URL;
  std::string TWITTER_ADDRESS;
  std::string shareLink, shareName, shareCaption, shareDescription = "My Description Message",
                                                  sharePicture, shareRedirect;
  std::string twitterLanguage = "kor";
};

// The identifier's name in the table of identifiers: "achievement_level_10".
std::string achievement_name(int stage);

// Reads the "services" object of the settings file over `out`; an error text naming the field,
// empty on success.
std::string read_service_settings(const json::Value& services, ServiceSettings& out);

}  // namespace numbox
