// Whole flows of the shipped game from a fresh install: clears, failures, the perfect streak,
// the first stage's tutorial and menu, the vibration setting, and a data reset.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "engine/ui/label.h"
#include "play.h"
#include "save/encrypted_player_prefs.h"
#include "save/gem_set_controller.h"
#include "save/saved_keys.h"
#include "tests/support/texts.h"
#include "ui/menu_set_controller.h"
#include "ui/on_off_toggle.h"
#include "ui/text_keys.h"
#include "ui/win_clear_manager.h"

namespace {

using namespace around;
namespace keys = numbox::keys;
namespace text = numbox::text;
using testing_support::text_of;

// The window is looked up again on each call and dereferenced without a null check, so the scene
// must have its game manager and window object. Call it again after a stage change rather than
// keeping the reference.
numbox::WinClearManager& window(TestWorld& w) {
  return *gm(w)->WinObj->get<numbox::WinClearManager>();
}

// Matches the whole name among the visible controls, so a control that exists but is hidden counts
// as absent.
bool has_control(TestWorld& w, const std::string& name) {
  const auto names = numbox::visible_controls(w.world());
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A fresh install up to the first stage with its tutorial closed (which folds the menu too).
void past_the_tutorial(TestWorld& w) {
  // A failed ASSERT returns from this helper alone; the test that called it carries on with its
  // next statement.
  ASSERT_TRUE(tutorial_closed(w));
  ASSERT_FALSE(gm(w)->WindowOn);
}

// Plays to the end of the stage and lets the window show its stars, grade and streak.
void play_out(TestWorld& w, const char* moves) {
  swipes(w, moves);
  w.run(3.0);
}

// Checks the same clear twice: just after the window opens, when the gems are already paid, and
// three seconds later, when the stars and grade have appeared. A fresh install holds 1 gem and a
// perfect clear pays 3, so 1 + 3 = 4.
TEST(Scenario, AFreshInstallClearsStageOneAndHoldsFourGems) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  EXPECT_EQ(w.saved().get(keys::kOpenNum, -100), 1);
  EXPECT_EQ(w.saved().get(keys::kGamePlaySpeed), 1.0f);
  EXPECT_EQ(numbox::GemSetController::instance(w.world())->GemNumlbl->text(), "1");

  swipes(w, kPerfectStage1);
  ASSERT_EQ(gm(w)->GameStep, numbox::rules::GameStep::Cleared);
  w.run(0.05);  // the credit lands as the window opens, before any star
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 4);
  EXPECT_EQ(numbox::GemSetController::instance(w.world())->GemNumlbl->text(), "4");
  // This label shows the reward for this clear, not the balance: 3 here, while the wallet shows 4.
  EXPECT_EQ(window(w).RewardGiftGemNumlbl->text(), "x 3" + text_of(w.world(), text::kGemWord));
  EXPECT_FALSE(window(w).SpritStar1->active_self());

  w.run(3.0);
  EXPECT_TRUE(window(w).SpritStar3->active_self());
  EXPECT_EQ(window(w).WinTitle->text(), text_of(w.world(), text::kClearTitle));
  EXPECT_EQ(window(w).ClearRankLabel->text(), text_of(w.world(), text::kGradePerfect));
  EXPECT_EQ(window(w).Num_Perfect->text(), "1");
  EXPECT_EQ(window(w).Num_BestPerfect->text(), "1");
  for (const char* c : {"NextBtn", "RetryBtn", "ShopBtn", "HomeBtn"}) {
    EXPECT_TRUE(has_control(w, c)) << c;
  }
  EXPECT_FALSE(has_control(w, "SkipVideoBtn"));
}

// The mismatch comes from walking left over the +2 box: 1 + 2 = 3 reaches a door that wants 5,
// hence the 3 and 5 in the window. The failure still pays one gem, 1 + 1 = 2.
TEST(Scenario, AFailureHoldsTwoGemsEndsTheStreakAndOffersTheSkip) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  play_out(w, kMismatchStage1);
  ASSERT_EQ(gm(w)->GameStep, numbox::rules::GameStep::Mismatch);
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 2);
  // The fallback of -1 differs from the expected 0, so a missing entry can't pass for a streak
  // that was stored as ended.
  EXPECT_EQ(w.saved().get(keys::kPerfectNum, -1), 0);
  EXPECT_EQ(w.saved().get(keys::kReloadCount, -1), 1);
  EXPECT_EQ(window(w).RewardGiftGemNumlbl->text(), "x 1" + text_of(w.world(), text::kGemWord));
  EXPECT_EQ(window(w).Num_P->text(), "3");
  EXPECT_EQ(window(w).Num_D->text(), "5");
  EXPECT_EQ(window(w).FailWhyLabel->text(), text_of(w.world(), text::kReasonMismatch));
  EXPECT_FALSE(has_control(w, "NextBtn"));

  ASSERT_TRUE(tap_for_next_stage(w, "SkipVideoBtn"));
  EXPECT_EQ(gm(w)->currentStage, 2);
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 2) << "a skip pays nothing";
}

TEST(Scenario, TwoPerfectClearsInARowGiveStreakTwoAndBestTwo) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  play_out(w, kPerfectStage1);
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  w.run(0.5);
  ASSERT_FALSE(gm(w)->WindowOn) << "past stage 1 the menu starts folded";
  play_out(w, kPerfectStage2);
  ASSERT_EQ(gm(w)->GameStep, numbox::rules::GameStep::Cleared);
  EXPECT_EQ(w.saved().get(keys::kPerfectNum), 2);
  EXPECT_EQ(w.saved().get(keys::kBestPerfectNum), 2);
  EXPECT_EQ(window(w).Num_Perfect->text(), "2");
  EXPECT_EQ(window(w).Num_BestPerfect->text(), "2");
  // One gem from the install and three for each perfect clear: 1 + 3 + 3 = 7.
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 7);
}

// The two retries fall on either side of the score limit: 21 keeps the streak of 2, 8 drops it to
// 0. The best streak stays at 2 throughout, as it doesn't follow the running one down.
TEST(Scenario, ARetryAfterAHighScoreKeepsTheStreakAndOneAfterALowScoreEndsIt) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  play_out(w, kPerfectStage1);
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  w.run(0.5);
  play_out(w, kPerfectStage2);
  ASSERT_EQ(w.saved().get(keys::kPerfectNum), 2);

  ASSERT_TRUE(tap_for_next_stage(w, "RetryBtn"));  // score 21 at the retry
  EXPECT_EQ(w.saved().get(keys::kReloadCount), 1);
  w.run(0.5);
  play_out(w, kPerfectStage2);
  // Stage 2 has now been cleared perfectly twice, yet the streak is 2 and not 3: a perfect clear
  // after a retry adds nothing.
  EXPECT_EQ(w.saved().get(keys::kPerfectNum), 2) << "kept, not extended";
  EXPECT_EQ(window(w).Num_Perfect->text(), "2");
  EXPECT_EQ(w.saved().get(keys::kBestPerfectNum), 2);

  // Stage 3, paused at once and retried: score 8, the streak ends.
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  w.run(0.5);
  tap(w, "PauseBtn");
  EXPECT_EQ(window(w).WinTitle->text(), text_of(w.world(), text::kPauseTitle));
  EXPECT_TRUE(has_control(w, "CloseBtn"));
  ASSERT_TRUE(tap_for_next_stage(w, "RetryBtn"));
  EXPECT_EQ(w.saved().get(keys::kPerfectNum, -1), 0);
  EXPECT_EQ(w.saved().get(keys::kBestPerfectNum), 2);
}

TEST(Scenario, StageOneShowsTheTutorialAndOpensTheMenu) {
  Game g;
  TestWorld& w = g.w;
  // Waits for the stage only; past_the_tutorial would close the very tutorial this test looks at.
  ASSERT_TRUE(stage_ready(w));
  EXPECT_NE(w.world().find("TutoCloseBtn"), nullptr);
  w.run(0.5);
  numbox::MenuSetController& menu = *numbox::MenuSetController::instance(w.world());
  EXPECT_TRUE(menu.MenuOn);
  EXPECT_TRUE(menu.DisSet->active_self());
  EXPECT_TRUE(has_control(w, "MenuRetryBtn"));
  // The same swipe is made again once the tutorial is closed and counts as a move there, which
  // shows that it is being held back here and is not simply an impossible step.
  swipe(w, Dir::Down);
  EXPECT_EQ(gm(w)->currentMoveCount, 0) << "the tutorial and the menu hold the board";

  tap(w, "TutoCloseBtn");
  w.run(0.5);
  EXPECT_FALSE(menu.MenuOn) << "closing the tutorial folds the menu";
  EXPECT_FALSE(menu.DisSet->active_self());
  EXPECT_FALSE(has_control(w, "MenuRetryBtn"));
  EXPECT_EQ(w.saved().get(keys::kTutoLevel), 1);
  swipe(w, Dir::Down);
  EXPECT_EQ(gm(w)->currentMoveCount, 1);

  // Stage 1 again, tutorial seen: no tutorial, and the menu stays closed as on any other stage.
  tap(w, "PauseBtn");
  ASSERT_TRUE(tap_for_next_stage(w, "RetryBtn"));
  w.run(0.5);
  EXPECT_EQ(w.world().find("TutoCloseBtn"), nullptr);
  // The instance is fetched anew because the retry started the stage again; the menu reference
  // above belongs to the earlier run of it.
  EXPECT_FALSE(numbox::MenuSetController::instance(w.world())->MenuOn);
  EXPECT_FALSE(gm(w)->WindowOn);
  swipe(w, Dir::Down);
  // The count is 1 and not 2, since a retry starts the moves from zero.
  EXPECT_EQ(gm(w)->currentMoveCount, 1);
}

// The stored setting runs opposite to its name: 0 means vibration is on and 1 means it is off. A
// fresh install starts at 0.
TEST(Scenario, TheVibrationToggleWorksOnlyWhileAWindowIsOpen) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  numbox::VibrateOnOff& toggle = *w.world().find_first<numbox::VibrateOnOff>();
  EXPECT_EQ(w.saved().get(keys::kVibrateOn, -1), 0);

  toggle.VibrateOnOffReSet();  // nothing open
  EXPECT_TRUE(w.logged("진동온오프염"));
  EXPECT_EQ(w.saved().get(keys::kVibrateOn, -1), 0);
  EXPECT_TRUE(toggle.vibrates());

  swipe(w, Dir::Down);
  const int after_first_box = w.device().vibrations();
  EXPECT_GT(after_first_box, 0) << "a box taken with vibration on";

  tap(w, "MenuBtn");
  w.run(0.5);
  ASSERT_TRUE(gm(w)->WindowOn);
  // The button is named after the current state, so tapping VibrateOnBtn turns vibration off and
  // VibrateOffBtn takes its place.
  tap(w, "VibrateOnBtn");
  EXPECT_EQ(w.saved().get(keys::kVibrateOn), 1);
  EXPECT_FALSE(toggle.vibrates());
  EXPECT_TRUE(has_control(w, "VibrateOffBtn")) << "the off icon is seen at once";
  EXPECT_FALSE(has_control(w, "VibrateOnBtn"));
  // A second tap folds the menu again; while it is open the board takes no swipes.
  tap(w, "MenuBtn");
  w.run(0.5);

  swipe(w, Dir::Left);
  // Without this check the unchanged vibration count below would prove nothing, as a swipe that
  // never moved the player would pass too.
  EXPECT_EQ(gm(w)->currentMoveCount, 2);
  EXPECT_EQ(w.device().vibrations(), after_first_box) << "vibration is off";
}

// The perfect clear first leaves 4 gems, a best streak and stage 2 behind, so the reset has
// something to undo.
TEST(Scenario, ADataResetStartsOverAsAFreshInstall) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  play_out(w, kPerfectStage1);
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  ASSERT_EQ(gm(w)->currentStage, 2);

  ASSERT_TRUE(leave_for_next_stage(w, [&] { gm(w)->DataReset(); }));
  w.run(0.5);
  EXPECT_EQ(gm(w)->currentStage, 1);
  EXPECT_NE(w.world().find("TutoCloseBtn"), nullptr) << "the tutorial comes back";
  EXPECT_EQ(w.saved().get(keys::kGemNumSave), 1);
  // The reset goes straight to stage 1, and the start counter is written only when the first scene
  // is visited, so it is still absent here.
  EXPECT_FALSE(w.saved().has(keys::kOpenNum));
  EXPECT_FALSE(w.saved().has(keys::kBestPerfectNum));

  // The next visit to the first scene takes the first-run path again.
  ASSERT_TRUE(home_to_title(w));
  EXPECT_EQ(w.saved().get(keys::kOpenNum, -100), 1);
}

// Every entry a session leaves in the store belongs to a key of the key table.
TEST(Scenario, EveryStoredEntryIsAKeyOfTheTable) {
  Game g;
  TestWorld& w = g.w;
  past_the_tutorial(w);
  play_out(w, kPerfectStage1);
  ASSERT_TRUE(tap_for_next_stage(w, "NextBtn"));
  w.run(0.5);
  play_out(w, "L L L");
  ASSERT_TRUE(tap_for_next_stage(w, "RetryBtn"));
  w.run(0.5);
  tap(w, "MenuBtn");
  w.run(0.5);
  // Like the vibration button, this one shows the current state: tapping it switches the sound
  // off.
  tap(w, "SoundOnBtn");
  EXPECT_TRUE(w.device().audio_paused());

  for (const platform::PrefEntry& e : w.prefs().entries()) {
    // Reduces a stored name to its base in two steps, first a companion suffix, then a trailing
    // number: "Name12_used_key" becomes "Name12", then "Name". The order matters, as the digits
    // are at the end only once the suffix is gone.
    std::string key = e.key;
    for (const std::string suffix : {"_encryption_check", "_used_key"}) {
      // The strict comparison leaves an entry that is nothing but a suffix whole, so it is
      // reported as unknown instead of shrinking to an empty name.
      if (key.size() > suffix.size() && key.ends_with(suffix))
        key.resize(key.size() - suffix.size());
    }
    while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
    // A table name that itself ends in a digit could never match here, because trailing digits
    // have been stripped from the stored name.
    const bool known = std::any_of(keys::kTable.begin(), keys::kTable.end(),
                                   [&](const keys::SavedKey& k) { return k.name == key; });
    EXPECT_TRUE(known) << e.key;
  }
}

}  // namespace
