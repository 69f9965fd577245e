// The services part of the settings file: placeholders ship, and a damaged value names its field
// and leaves every setting as it was.
#include <gtest/gtest.h>

#include <string>

#include "backends/native/captured_log.h"
#include "core/game_settings.h"

namespace {

TEST(ServiceSettings, ADamagedValueNamesItsFieldAndChangesNothing) {
  struct Case {
    const char* services;
    const char* named;
  };
  for (const Case& c : {
           Case{R"({"ads": {"orvoadsgameId": "12345"}})", "orvoadsgameId"},
           Case{R"({"ads": {"ADRewardGem": -1}})", "ADRewardGem"},
           Case{R"({"ads": {"adviewcount": "2"}})", "adviewcount"},
           Case{R"({"game_services": {"GPGSIds": {"achievement_level_1": "x"}}})",
                "achievement_level_3"},
           Case{R"({"sharing": {"FACEBOOK_APP_ID": "12"}})", "FACEBOOK_APP_ID"},
           Case{R"([])", "services"},
       }) {
    SCOPED_TRACE(c.services);
    const numbox::ServiceSettings before = numbox::settings().services;
    headless::CapturedLog log;
    const std::string text = std::string(R"({"services": )") + c.services + "}";
    EXPECT_FALSE(numbox::load_settings(text, log));
    // The services line comes first; the missing store section of this bare text says its own.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find(c.named), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(numbox::settings().services.orvoadsgameId, before.orvoadsgameId);
    EXPECT_EQ(numbox::settings().services.ADRewardGem, before.ADRewardGem);
    EXPECT_EQ(numbox::settings().services.achievements, before.achievements);
  }
}

}  // namespace
