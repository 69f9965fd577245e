// Rating, the share message and the two share addresses with their escaping.
#include <string>

#include "core/game_settings.h"
#include "engine/world.h"
#include "services/fb_share_m.h"
#include "services/googleleaderboard_simple.h"
#include "services_world.h"
#include "ui/share_notice.h"

namespace {

using namespace services_test;
using numbox::EscapeURL;
using numbox::FBShareM;

// Checks the escaping of texts and the addresses and messages built from them, down to what the
// device or the share sheet is handed. The address tests call the static builders of FBShareM on a
// BareWorld, while the rest use a full stage screen and read the opened addresses or sent messages
// from the host. Expected addresses are mostly put together from the settings, so a changed
// setting doesn't break them.
TEST(Escaping, SpacesPlusReservedMarksAndNonAsciiBytesInLowerCaseHex) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Escaping works byte by byte on UTF-8: "é" is the two bytes c3 a9 and gives two escapes. A
  // space becomes "+", which is why a real plus sign has to become %2b.
  for (const Case& c : {
           Case{"a b", "a+b"},
           Case{"Tom & Jerry", "Tom+%26+Jerry"},
           Case{"é", "%c3%a9"},
           Case{"숫자", "%ec%88%ab%ec%9e%90"},
           Case{"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
                "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24"
                "%2c%7b%7d%7c%5e%5b%5d%60"},
           Case{"\t\x7f", "%09%7f"},
           Case{"AZaz09-_.~*()", "AZaz09-_.~*()"},
           Case{"", ""},
       }) {
    EXPECT_EQ(EscapeURL(c.in), c.out) << c.in;
  }
}

// A world without the game: the built-in settings.
struct BareWorld {
  // The options have to be complete when the member w is constructed, so a lambda fills them
  // inside the initializer list.
  BareWorld()
      : w([] {
          testing_support::TestWorldOptions o;
          o.register_game = false;
          return o;
        }()) {}
  testing_support::TestWorld w;
};

TEST(ShareAddresses, TwitterWithAnEmptyTextStillSendsTheTextKeyAndTheLanguage) {
  BareWorld b;
  const engine::World& world = b.w.world();
  const std::string base = numbox::settings(world).services.TWITTER_ADDRESS;
  // The text key stays with nothing after its equals sign, and the language still follows.
  EXPECT_EQ(FBShareM::TwitterAddress(world, "", "kor"), base + "?text=&lang=kor");
  EXPECT_EQ(FBShareM::TwitterAddress(world, "hi there", "kor"), base + "?text=hi+there&lang=kor");
}

TEST(ShareAddresses, FacebookNamesEveryValueInOrderEachEscaped) {
  BareWorld b;
  const engine::World& world = b.w.world();
  const numbox::ServiceSettings& s = numbox::settings(world).services;
  // An unescaped "&" in "a&b" would end the name and start a new key; as %26 it stays part of the
  // value.
  EXPECT_EQ(FBShareM::FacebookAddress(world, "l k", "a&b", "c", "d", "p/q", "r"),
            s.FACEBOOK_URL + "?app_id=" + s.FACEBOOK_APP_ID +
                "&link=l+k&name=a%26b&caption=c&description=d&picture=p%2fq&redirect_uri=r");
}

TEST(ShareAddresses, TheControlsOpenTheirAddressesThroughTheDevice) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  engine::GameObject& o = s.world().create("Share");
  auto& share = o.add<FBShareM>();
  share.OnBtnFaceBook();
  share.OnBtnTwitter();
  const auto& opened = s.host().device().opened_urls();
  // Both addresses must be there before they are indexed, in the order of the two calls.
  ASSERT_EQ(opened.size(), 2u);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(opened[0].rfind(numbox::settings(s.world()).services.FACEBOOK_URL + "?app_id=", 0), 0u);
  // The "&" on either side pins the whole value, with its spaces sent as plus signs.
  EXPECT_NE(opened[0].find("&description=My+Description+Message&"), std::string::npos);
  EXPECT_EQ(opened[1], FBShareM::TwitterAddress(
                           s.world(), numbox::settings(s.world()).services.shareLink, "kor"));
}

TEST(Rating, TheStorePageAddressIsThePackageUnescaped) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  auto& ranking = *numbox::GoogleleaderboardSimple::instance(s.world());
  // The space shows the difference from the share addresses: it stays as it is here, where
  // EscapeURL would give "a+b".
  ranking.packageName = "org.example.a b";
  ranking.RateUs();
  EXPECT_EQ(s.host().device().opened_urls().back(), "market://details?id=org.example.a b");
}

TEST(ShareLink, SendsTheRecommendationAndSaysSoWhenItWasOnlyCopied) {
  for (platform::ShareOutcome outcome :
       {platform::ShareOutcome::Sheet, platform::ShareOutcome::Copied}) {
    StageWorld s(line_stages(2), at(2));
    ASSERT_TRUE(s.ready());
    // Set before ShareLink(), because the outcome decides whether the notice appears.
    s.host().sharing().set_outcome(outcome);
    auto& ranking = *numbox::GoogleleaderboardSimple::instance(s.world());
    ranking.ShareLink();
    const auto& sent = s.host().sharing().sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, "Amazing Game");
    // The package name follows the store address directly, with no separator added between them.
    EXPECT_EQ(sent[0].text, "I play this new cool game - " +
                                numbox::settings(s.world()).services.storeWebAddress +
                                ranking.packageName);
    const bool copied = outcome == platform::ShareOutcome::Copied;
    s.run(0.1);
    EXPECT_EQ(s.world().find("ShareNotice") != nullptr, copied);
    // Together with the 0.1 s above this passes the notice's full time, so a shown notice must
    // have removed itself. After Sheet there was none to begin with.
    s.run(numbox::kShareNoticeSeconds);
    EXPECT_EQ(s.world().find("ShareNotice"), nullptr);
  }
}

}  // namespace
