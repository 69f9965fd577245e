// Sign-in, the ranking flow, stage achievements from a clear, and the game's own services kept
// on the device.
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "save/saved_keys.h"
#include "services/googleleaderboard_simple.h"
#include "services/gpgs_login.h"
#include "services/local_game_services.h"
#include "services_world.h"
#include "ui/service_screens.h"

namespace {

using namespace services_test;
using numbox::GoogleleaderboardSimple;
namespace keys = numbox::keys;

// The instance is dereferenced unchecked, so call this only once the stage screen is ready.
GoogleleaderboardSimple& ranking(StageWorld& s) {
  return *GoogleleaderboardSimple::instance(s.world());
}

// Stages 0, 2 and 201 have no entry in the table and must report nothing, while 1, 110 and 200
// each report their own id, with the stage padded to three digits.
TEST(Achievements, OnlyTheTableStagesReportAndEachAtFullProgress) {
  StageWorld s(line_stages(2), at(2, AdsScript::None, ServicesMode::Accept));
  ASSERT_TRUE(s.ready());
  s.run(0.1);  // the screen's own sign-in answers
  struct Case {
    int stage;
    const char* id;  // nullptr: none
  };
  for (const Case& c :
       {Case{2, nullptr}, Case{201, nullptr}, Case{0, nullptr}, Case{200, "placeholder_ach200"},
        Case{1, "placeholder_ach001"}, Case{110, "placeholder_ach110"}}) {
    SCOPED_TRACE(c.stage);
    // One world serves all the cases and its progress list keeps growing, so each case measures
    // from the size just before its own call.
    const std::size_t before = s.host().game_services().progress().size();
    ranking(s).Achievement_Stage(c.stage);
    const auto& p = s.host().game_services().progress();
    ASSERT_EQ(p.size(), before + (c.id != nullptr ? 1 : 0));
    if (c.id != nullptr) {
      EXPECT_EQ(p.back().achievement, c.id);
      EXPECT_EQ(p.back().percent, 100.0);
    }
  }
}

// Goes the whole way from the four swipes to the report, where the test above calls
// Achievement_Stage directly. Stage 10 is used because it has an achievement of its own.
TEST(Achievements, AClearOpeningItsWindowKeepsTheStageAndReportsItsAchievement) {
  StageWorld s(line_stages(10), at(10, AdsScript::None, ServicesMode::Accept));
  ASSERT_TRUE(s.ready());
  s.steps(kClear);
  // The clear needs time to play out before its window opens, and the save and the report are
  // looked at only after that.
  s.run(1.0);
  ASSERT_EQ(gm(s)->GameStep, numbox::rules::GameStep::Cleared);
  const auto& p = s.host().game_services().progress();
  // Exactly one entry: the clear may not report the same achievement twice.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].achievement, "placeholder_ach010");
  EXPECT_EQ(s.saved().get(keys::kBestStage), 10);
  EXPECT_EQ(s.saved().get(keys::kStage), 10);
}

TEST(Ranking, SignedInBothScoresGoThenTheBoardOpens) {
  StageWorld s(line_stages(8), at(7, AdsScript::None, ServicesMode::Accept));
  ASSERT_TRUE(s.ready());
  // Written after the screen is ready, so the 4 expected below can arrive only if the number is
  // read from the save when the ranking is asked for.
  s.saved().set(keys::kBestPerfectNum, 4);
  ranking(s).RankButtonClick();
  EXPECT_TRUE(s.host().game_services().scores().empty());  // the answer comes later
  s.run(0.1);
  // The order matters here: the stage score, 7 for the stage being played, comes first, and the
  // saved perfect count of 4 second.
  const auto& scores = s.host().game_services().scores();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].board, "placeholder_lb_stg");
  EXPECT_EQ(scores[0].score, 7);
  EXPECT_EQ(scores[1].board, "placeholder_lb_pfc");
  EXPECT_EQ(scores[1].score, 4);
  const auto& calls = s.host().game_services().calls();
  // At least three calls are required first, so that stepping back three from the end stays inside
  // the list.
  ASSERT_GE(calls.size(), 3u);
  // Only the last three calls are compared, as the list may begin with others such as the sign-in.
  // Both scores must go before the board opens, so that it can show them.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"score", "score", "leaderboards"}));
  EXPECT_TRUE(s.host().logged("Login"));
  EXPECT_TRUE(s.host().logged("나와라리더보드"));
}

// The world refuses sign-in by default, so the flow must stop at the log line: no score is sent
// and no leaderboard screen opens.
TEST(Ranking, RefusedOnlyLogsTheFailure) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  ranking(s).RankButtonClick();
  s.run(0.1);
  EXPECT_TRUE(s.host().logged("Login Fail !!"));
  EXPECT_FALSE(s.host().logged("나와라리더보드"));
  EXPECT_TRUE(s.host().game_services().scores().empty());
  EXPECT_EQ(s.host().game_services().leaderboard_screens(), 0);
}

// Here too sign-in is refused, so name and picture come back as empty optionals and not as empty
// strings.
TEST(Login, SignedOutThereIsNoNameNorPictureAndSignOutChangesNothing) {
  StageWorld s(line_stages(2), at(2));
  ASSERT_TRUE(s.ready());
  engine::GameObject& o = s.world().create("Login");
  auto& login = o.add<numbox::GoogleloginSimple>();
  s.run(0.1);
  EXPECT_FALSE(login.bLogin);
  EXPECT_FALSE(login.GetNameGPGS().has_value());
  EXPECT_FALSE(login.GetImageGPGS().has_value());
  login.LogoutGPGS();
  // LogoutGPGS must not pass the request on to the service while nobody is signed in.
  EXPECT_EQ(s.host().game_services().sign_outs(), 0);
}

TEST(Login, AcceptedThePlayerIsKnownUntilSignOut) {
  StageWorld s(line_stages(2), at(2, AdsScript::None, ServicesMode::Accept));
  ASSERT_TRUE(s.ready());
  EXPECT_TRUE(s.world().find_first<numbox::GPGSManager>()->bLogin);  // the screen's own sign-in
  engine::GameObject& o = s.world().create("Login");
  auto& login = o.add<numbox::GoogleloginSimple>();
  s.run(0.1);
  // Already signed in, so this component asked nothing and its own flag stays down.
  EXPECT_FALSE(login.bLogin);
  // One attempt in total, the screen's own: the added component found the player signed in and did
  // not ask again.
  EXPECT_EQ(s.host().game_services().sign_in_attempts(), 1);
  // An empty optional never equals a string, so this comparison also proves that a name is
  // present.
  EXPECT_EQ(login.GetNameGPGS(), "Player");
  EXPECT_EQ(login.GetImageGPGS(), "avatar");
  login.LogoutGPGS();
  EXPECT_EQ(s.host().game_services().sign_outs(), 1);
  EXPECT_FALSE(login.bLogin);
  EXPECT_FALSE(login.GetNameGPGS().has_value());
}

// --- the game's own services ---------------------------------------------------------------

numbox::LocalGameServices& local(StageWorld& s) {
  // The cast succeeds only in a world started with ServicesMode::Local; the other modes put a
  // different service behind the same pointer.
  auto* l = dynamic_cast<numbox::LocalGameServices*>(s.world().platform().game_services);
  EXPECT_NE(l, nullptr);
  return *l;
}

// Follows one record from the ranking button through the stored best to the text on the screen,
// then closes the screen and checks that the board is free again.
TEST(LocalServices, TheBoardKeepsTheBestWithItsDateAndTheRankingScreenShowsIt) {
  StageWorld s(line_stages(8), at(6, AdsScript::None, ServicesMode::Local));
  ASSERT_TRUE(s.ready());
  // The base is the first second of 2027, one past the 1798761599 tested below as 2026-12-31.
  // Forty days on, January takes 31 and leaves 9, which gives February 10.
  s.host().device().set_now_seconds(1798761600 + 86400 * 40);  // 2027-02-10
  s.saved().set(keys::kBestPerfectNum, 2);
  ranking(s).RankButtonClick();
  s.run(0.1);
  const auto best = local(s).best("placeholder_lb_stg");
  EXPECT_TRUE(best.has);
  EXPECT_EQ(best.score, 6);
  // A lower score later keeps the best and its date.
  s.host().device().set_now_seconds(1798761600 + 86400 * 41);
  // A day later a 3 is sent against the stored 6. Had it replaced the record, or only refreshed
  // its time, the date would read 2027-02-11.
  ranking(s).SendBoard(3, "placeholder_lb_stg");
  EXPECT_EQ(local(s).best("placeholder_lb_stg").score, 6);
  EXPECT_EQ(numbox::date_text(local(s).best("placeholder_lb_stg").seconds), "2027-02-10");

  engine::GameObject* screen = s.world().find(numbox::kRankingScreen);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(gm(s)->WindowOn);
  // Looks up the row first and the label inside it, because the rows use the same label names.
  auto text_of = [&](const char* row, const char* name) {
    return screen->find_child(row)->find_child(name)->get<engine::Label>()->text();
  };
  // Row 0 carries the stage board with 6, and row 1 the perfect count with the 2 saved above.
  EXPECT_EQ(text_of("BoardRow0", "BoardBest"), "6");
  EXPECT_EQ(text_of("BoardRow0", "BoardDate"), "2027-02-10");
  EXPECT_EQ(text_of("BoardRow1", "BoardBest"), "2");
  ASSERT_TRUE(s.host().tap("ScreenCloseBtn"));
  s.host().play_finger();
  s.run(0.1);
  EXPECT_EQ(s.world().find(numbox::kRankingScreen), nullptr);
  EXPECT_FALSE(gm(s)->WindowOn);
}

// Clearing stage 3 unlocks a single achievement, so the count reads 1 of 23 and only that cell has
// a fully opaque back.
TEST(LocalServices, TheAchievementGridShowsAllWithTheLockedOnesDimmed) {
  StageWorld s(line_stages(4), at(3, AdsScript::None, ServicesMode::Local));
  ASSERT_TRUE(s.ready());
  s.steps(kClear);
  s.run(1.0);
  ranking(s).ShowAchievement();
  engine::GameObject* screen = s.world().find(numbox::kAchievementScreen);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->find_child("AchievementCount")->get<engine::Label>()->text(), "1 / 23");
  const auto alpha = [&](int stage) {
    return screen->find_child("Achievement" + std::to_string(stage))
        ->find_child("CellBack")
        ->get<engine::Sprite>()
        ->alpha();
  };
  EXPECT_EQ(alpha(3), 1.0f);
  // Stages 5 and 200 have cells although they are locked; they need only be dimmer than 1, so the
  // exact shade can change without breaking the test.
  EXPECT_LT(alpha(5), 1.0f);
  EXPECT_LT(alpha(200), 1.0f);
  EXPECT_EQ(
      screen->find_child("Achievement200")->find_child("CellStage")->get<engine::Label>()->text(),
      "200");
}

// A record is a score, a space and a time in seconds. Anything that does not parse as both must
// count as absent, so that it cannot block later scores.
TEST(LocalServices, ADamagedRecordReadsAsNoRecordAndIsReplacedWhole) {
  StageWorld s(line_stages(4), at(3, AdsScript::None, ServicesMode::Local));
  ASSERT_TRUE(s.ready());
  const auto key = local(s).board_key("placeholder_lb_stg");
  // In turn: nothing at all, a score without a time, a score that is no number, a time missing
  // after the space, and a score too large for 64 bits.
  for (const char* damaged : {"", "12", "x 5", "12 ", "99999999999999999999999 1"}) {
    SCOPED_TRACE(damaged);
    // Written through the protected store, so the text passes the store's check and it is the
    // parsing of the record that has to reject it.
    s.saved().set(key, std::string(damaged));
    EXPECT_FALSE(local(s).best("placeholder_lb_stg").has);
  }
  s.host().prefs().set_string(key.name, "50 1");  // edited outside the game: fails its check
  EXPECT_FALSE(local(s).best("placeholder_lb_stg").has);
  // The 3 is lower than the planted 50. It can become the best only if the damaged record is
  // ignored and not compared.
  ranking(s).SendBoard(3, "placeholder_lb_stg");
  EXPECT_EQ(local(s).best("placeholder_lb_stg").score, 3);
}

TEST(LocalServices, DatesAreCivilDates) {
  EXPECT_EQ(numbox::date_text(0), "1970-01-01");
  // The year 2000 is divisible by 400 and so keeps its leap day, which a plain rule of no leap
  // year at a century would lose.
  EXPECT_EQ(numbox::date_text(951782400), "2000-02-29");
  // The last second of a day must still belong to that day.
  EXPECT_EQ(numbox::date_text(1798761599), "2026-12-31");
  EXPECT_EQ(numbox::date_text(253402300799), "9999-12-31");
  // Past the calendar the end of it is written, with no overflow on the way.
  EXPECT_EQ(numbox::date_text(9223372036854775807), "9999-12-31");
  // The smallest 64-bit value is written as a subtraction because its digits without the sign do
  // not fit a signed 64-bit literal. It must give the same text as the lower limit.
  EXPECT_EQ(numbox::date_text(-9223372036854775807 - 1), numbox::date_text(-253402300799));
}

// A stored time outside the calendar (the smallest 64-bit value overflowed the date) reads as
// no record, with one line naming the key; the next report replaces it.
TEST(LocalServices, ATimeOutsideTheCalendarIsNamedAndReadsAsNoRecord) {
  StageWorld s(line_stages(4), at(3, AdsScript::None, ServicesMode::Local));
  ASSERT_TRUE(s.ready());
  const auto board = local(s).board_key("placeholder_lb_stg");
  const auto achievement = numbox::LocalGameServices::achievement_key(3);
  // The smallest 64-bit value, one second before 1970, and one second past the end of 9999-12-31:
  // the two near values check that the limits are exact.
  for (const char* when : {"-9223372036854775808", "-1", "253402300800"}) {
    SCOPED_TRACE(when);
    // One world serves all three times, so the log is emptied to make the counts below cover this
    // time alone.
    s.host().log().clear();
    s.saved().set(board, std::string("7 ") + when);
    s.saved().set(achievement, std::string(when));
    // Each record is read several times, directly and through both screens, and the second pass
    // repeats it all; still only one line per key may be logged.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_FALSE(local(s).best("placeholder_lb_stg").has);
      EXPECT_TRUE(local(s).unlocked().empty());
      ranking(s).ShowAchievement();
      ranking(s).ShowBoard();
    }
    int board_lines = 0, achievement_lines = 0;
    for (const auto& l : s.host().log().lines()) {
      // The result of starts_with is added as 0 or 1, so each sum is the number of lines that name
      // that key.
      board_lines += l.text.starts_with("\"" + board.name + "\": the saved record");
      achievement_lines += l.text.starts_with("\"" + achievement.name + "\": the saved record");
    }
    EXPECT_EQ(board_lines, 1);
    EXPECT_EQ(achievement_lines, 1);
    ranking(s).Achievement_Stage(3);
    EXPECT_EQ(local(s).unlocked().size(), 1u) << "replaced by the next unlock";
    s.saved().remove(achievement);
  }
}

}  // namespace
