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
    const char* line;  // after "settings.json: \"services\": ", before "; its defaults stand"
  };
  for (const Case& c : {
           Case{R"({"ads": {"orvoadsgameId": "12345"}})",
                R"("ads": "orvoadsgameId" is not 7 decimal digits)"},
           Case{R"({"ads": {"ADRewardGem": -1}})", R"("ads": "ADRewardGem" is below 0)"},
           Case{R"({"ads": {"adviewcount": "2"}})", R"("ads": "adviewcount" is not an integer)"},
           Case{R"({"ads": 3})", R"("ads" is not an object)"},
           Case{R"({"game_services": {"GPGSIds": {"achievement_level_1": "x"}}})",
                R"("game_services": "GPGSIds" has no "achievement_level_3")"},
           Case{R"({"game_services": {"packageName": 7}})",
                R"("game_services": "packageName" is not a text)"},
           Case{R"({"sharing": {"FACEBOOK_APP_ID": "12"}})",
                R"("sharing": "FACEBOOK_APP_ID" is not 15 decimal digits)"},
           Case{R"([])", "not an object"},
       }) {
    SCOPED_TRACE(c.services);
    numbox::GameSettings settings;
    const numbox::ServiceSettings before = settings.services;
    headless::CapturedLog log;
    const std::string text = std::string(R"({"services": )") + c.services + "}";
    EXPECT_FALSE(numbox::read_settings(text, settings, log));
    // The services line comes first; the missing store section of this bare text says its own.
    // It names the section once, and the part of it that is wrong.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text,
              std::string(R"(settings.json: "services": )") + c.line + "; its defaults stand");
    EXPECT_EQ(settings.services.orvoadsgameId, before.orvoadsgameId);
    EXPECT_EQ(settings.services.ADRewardGem, before.ADRewardGem);
    EXPECT_EQ(settings.services.achievements, before.achievements);
  }
}

}  // namespace
