// The result window: its four variants, the gems it credits, the star schedule, the grade and
// the perfect-clear streak.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/state_report.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "platform/prefs.h"
#include "save/encrypted_player_prefs.h"
#include "save/saved_keys.h"
#include "tests/support/stage_world.h"
#include "tests/support/texts.h"
#include "ui/clear_grade.h"
#include "ui/text_keys.h"
#include "ui/win_clear_manager.h"

namespace {

using testing_support::StageWorld;
namespace keys = numbox::keys;
namespace text = numbox::text;
using testing_support::text_of;

// Three identical records of a 4 x 2 board: start in cell 0 with number 1, door in cell 7 with
// number 9, ten moves, stars in cells 1, 2 and 3. A single board is enough because finish() sets
// the outcome directly and no test walks it; the further records give a clear a next stage to
// advance to.
std::vector<std::string> corridor() {
  const std::string r = StageWorld::record(4, 2, 0, 7, 10, "1,0,0,0,0,0,0,9", "1,2,3");
  return {r, r, r};
}

// Dereferences without a check, so the stage must already own its window object. The tests take
// this reference before finish() opens the window and keep it across the opening.
numbox::WinClearManager& window(StageWorld& s) {
  return *s.gm().WinObj->get<numbox::WinClearManager>();
}

// Opens the window as the stage controller does at the end of a stage, the walk standing as
// given; `player` and `door` are the numbers a wrong door shows.
void finish(StageWorld& s, int game_step, int stars, int limit, int moves, int player = 1,
            int door = 9) {
  numbox::GameManager& gm = s.gm();
  // Works on copies of the stage and the walk, then hands both back through PlayStage. Fields not
  // set here keep the values of the loaded corridor.
  numbox::rules::Stage stage = gm.Play().stage();
  stage.move_chance = limit;
  // The door's number lives in the board's own cell list at index `end`, which is 7 for the
  // corridor, so a mismatch shows this value in place of the record's 9.
  stage.numbers[static_cast<std::size_t>(stage.end)] = door;
  numbox::rules::WalkState at = gm.Play().now();
  // Step numbers as the tests pass them: 0 is still playing and gives the paused window, 1
  // cleared, 2 out of moves, 3 a wrong number at the door.
  at.result = static_cast<numbox::rules::GameStep>(game_step);
  at.stars = stars;
  at.moves = moves;
  at.number = player;
  // The outcome has to be in place before WinOpen, since the opening itself picks the variant and
  // pays the gems.
  gm.PlayStage(stage, at);
  gm.WinOpen();
}

// Asks about the whole hierarchy: a star that is active itself but sits under a hidden set counts
// as not shown. Null counts as not shown too.
bool shown(engine::GameObject* o) {
  return o != nullptr && o->active_in_hierarchy();
}

std::vector<std::string> controls(StageWorld& s) {
  return numbox::visible_controls(s.world());
}
bool has(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The cases sit on both sides of each grade boundary: 19 against 18, 15 against 14, 11 against 10.
// The first row is 3 * 6 + (10 - 6) = 22; the last is 0 * 6 + (3 - 4) = -1, so a negative score
// still gets the lowest grade.
TEST(Grade, SixPointsAStarPlusTheStepsLeftOver) {
  const struct {
    int stars, limit, moves;
    const char* grade;
  } cases[] = {
      {3, 10, 6, text::kGradePerfect},  // 22
      {0, 25, 6, text::kGradePerfect},  // 19
      {1, 16, 4, text::kGradeGreat},    // 18
      {0, 20, 5, text::kGradeGreat},    // 15
      {2, 6, 4, text::kGradeGood},      // 14
      {0, 11, 0, text::kGradeGood},     // 11
      {1, 7, 3, text::kGradeClear},     // 10
      {0, 3, 4, text::kGradeClear},     // -1
  };
  for (const auto& c : cases) {
    const int score = numbox::rules::stage_score(c.limit, c.stars, c.moves);
    EXPECT_STREQ(numbox::grade_key(score), c.grade) << "score " << score;
  }
}

TEST(ResultWindow, AClearedStageRevealsStarsOnTheirOwnDelaysThenGradeThenStreak) {
  StageWorld s(corridor());
  ASSERT_TRUE(s.ready());
  s.run(0.1);
  // Read after the first frames, so that the later comparison measures the window's payment alone
  // and not what start-up stored.
  const int gems = s.saved().get(keys::kGemNumSave);
  numbox::WinClearManager& w = window(s);
  // 2 * 6 + (10 - 6) = 16 falls in the 15 to 18 band, which is Great and therefore not a perfect
  // clear.
  finish(s, 1, 2, 10, 6);  // score 16
  // No frame has run since finish(), so the credit cannot depend on the reveal or on the player
  // waiting for it.
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), gems + 3) << "paid as it opens";
  EXPECT_EQ(w.WinTitle->text(), text_of(s.world(), text::kClearTitle));
  EXPECT_TRUE(shown(w.ClearSet));
  EXPECT_FALSE(shown(w.FailSet));
  EXPECT_FALSE(shown(w.PauseSet));

  // Settings: stars at 0.4, 0.8 and 1.2 s, the grade 0.4 s after the last star, the streak
  // 0.4 s after the grade.
  struct Probe {
    double at;
    bool star1, star2, grade, streak;
  };
  // Each probe lies 0.05 s before or after an expected reveal. With two stars the last comes at
  // 0.8 s, so the grade is due at 1.2 s and the streak at 1.6 s; the third star's slot at 1.2 s
  // stays empty.
  const Probe probes[] = {{0.35, false, false, false, false}, {0.45, true, false, false, false},
                          {0.85, true, true, false, false},   {1.15, true, true, false, false},
                          {1.25, true, true, true, false},    {1.55, true, true, true, false},
                          {1.65, true, true, true, true},     {3.0, true, true, true, true}};
  double now = 0;
  for (const Probe& p : probes) {
    // Probe times count from the opening, while run() takes a duration, so only the difference is
    // played: 0.35 s first, then 0.10 s, then 0.40 s.
    s.run(p.at - now);
    now = p.at;
    EXPECT_EQ(shown(w.SpritStar1), p.star1) << p.at;
    EXPECT_EQ(shown(w.SpritStar2), p.star2) << p.at;
    EXPECT_FALSE(shown(w.SpritStar3)) << p.at;
    EXPECT_EQ(shown(&w.ClearRankLabel->object()), p.grade) << p.at;
    EXPECT_EQ(shown(w.PerfectNumSet), p.streak) << p.at;
  }
  EXPECT_EQ(w.ClearRankLabel->text(), text_of(s.world(), text::kGradeGreat));
  EXPECT_EQ(w.Num_Perfect->text(), "0");
  // The default of -1 tells a stored 0 from a missing entry: a clear below Perfect must write the
  // ended streak.
  EXPECT_EQ(s.saved().get(keys::kPerfectNum, -1), 0);
}

TEST(ResultWindow, AStarPopsFromOneToAboveAndSettlesBack) {
  StageWorld s(corridor());
  numbox::WinClearManager& w = window(s);
  finish(s, 1, 1, 10, 6);
  // The first star appears at 0.4 s; 0.06 s later it is caught in mid-pop, above its resting size.
  s.run(0.4 + 0.06);
  const float mid = w.SpritStar1->local_scale().x;
  EXPECT_GT(mid, 1.05f);
  EXPECT_LE(mid, 1.3f);
  s.run(0.5);
  EXPECT_FLOAT_EQ(w.SpritStar1->local_scale().x, 1.0f);
}

// The grade waits on the last star, so with no star there is nothing to wait for. Score 15 is also
// the lowest Great.
TEST(ResultWindow, WithoutStarsTheGradeComesAtOnce) {
  StageWorld s(corridor());
  numbox::WinClearManager& w = window(s);
  finish(s, 1, 0, 20, 5);  // score 15
  s.run(0.05);
  EXPECT_TRUE(shown(&w.ClearRankLabel->object()));
  EXPECT_EQ(w.ClearRankLabel->text(), text_of(s.world(), text::kGradeGreat));
}

TEST(ResultWindow, TheFailedVariantsSayWhyCreditOneGemAndEndTheStreak) {
  const struct {
    int game_step;
    const char* reason;
    bool numbers;
  } cases[] = {{2, text::kReasonOutOfMoves, false}, {3, text::kReasonMismatch, true}};
  for (const auto& c : cases) {
    StageWorld s(corridor());
    s.run(0.1);
    // Starts from a running streak so that the 0 expected below proves a reset.
    s.saved().set(keys::kPerfectNum, 5);
    const int gems = s.saved().get(keys::kGemNumSave);
    numbox::WinClearManager& w = window(s);
    finish(s, c.game_step, 0, 10, 11, -4, 9);
    s.run(0.5);
    EXPECT_EQ(w.WinTitle->text(), text_of(s.world(), text::kFailTitle));
    EXPECT_EQ(w.FailWhyLabel->text(), text_of(s.world(), c.reason));
    EXPECT_EQ(w.FailLabel->text(), text_of(s.world(), text::kFailMessage));
    EXPECT_EQ(shown(w.FailNumSet), c.numbers);
    if (c.numbers) {
      EXPECT_EQ(w.Num_P->text(), "-4");
      EXPECT_EQ(w.Num_D->text(), "9");
    }
    EXPECT_EQ(s.saved().get(keys::kGemNumSave), gems + 1);
    EXPECT_EQ(w.RewardGiftGemNumlbl->text(), "x 1" + text_of(s.world(), text::kGemWord));
    EXPECT_EQ(s.saved().get(keys::kPerfectNum, -1), 0);
    // 1 marks the stage as reached by a retry, the value that keeps a later perfect clear from
    // lengthening a running streak.
    EXPECT_EQ(s.saved().get(keys::kReloadCount, -1), 1);
    const auto names = controls(s);
    EXPECT_TRUE(has(names, "SkipVideoBtn") && has(names, "RetryBtn") && has(names, "HomeBtn"));
    EXPECT_FALSE(has(names, "NextBtn"));

    // Every opening pays again.
    s.gm().WinClose();
    // Reopens on the outcome finish() left in the controller, with no new PlayStage, and brings
    // the total to two gems.
    s.gm().WinOpen();
    EXPECT_EQ(s.saved().get(keys::kGemNumSave), gems + 2);
  }
}

// The fail window's skip speaks of a video only in a build whose ads service can show one; in
// ours (no ads) it skips at once and says so.
TEST(ResultWindow, TheSkipCaptionSaysWhatTheSkipDoesInThisBuild) {
  const struct {
    headless::AdsScript ads;
    const char* language;
    const char* caption;  // its key
  } cases[] = {
      {headless::AdsScript::None, "en", text::kSkipStage},
      {headless::AdsScript::None, "ko", text::kSkipStage},
      {headless::AdsScript::Finished, "en", text::kSkipVideo},
      {headless::AdsScript::Finished, "ko", text::kSkipVideo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.caption);
    testing_support::StageWorldOptions o;
    o.ads = c.ads;
    o.language = c.language;
    // The ads script and the language go in at construction, so the stage screen is built under
    // them; the expected caption is looked up in the same world and so in the same language.
    StageWorld s(corridor(), o);
    ASSERT_TRUE(s.ready());
    finish(s, 3, 0, 10, 11);
    s.run(0.5);
    engine::GameObject* skip = s.gm().WinObj->find_child("SkipVideoBtn");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(shown(skip));
    EXPECT_EQ(skip->find_child("Caption")->get<engine::Label>()->text(),
              text_of(s.world(), c.caption));
  }
}

TEST(ResultWindow, ThePausedVariantPaysNothingAndLeavesTheStreak) {
  StageWorld s(corridor());
  s.run(0.1);
  s.saved().set(keys::kPerfectNum, 4);
  const int gems = s.saved().get(keys::kGemNumSave);
  numbox::WinClearManager& w = window(s);
  finish(s, 0, 0, 10, 0);
  // Two seconds is past the reveal times of a cleared window, so a late reward or streak change
  // would show up in the checks below.
  s.run(2.0);
  EXPECT_EQ(w.WinTitle->text(), text_of(s.world(), text::kPauseTitle));
  EXPECT_TRUE(shown(w.PauseSet));
  EXPECT_FALSE(shown(w.PlayRewardSet));
  EXPECT_EQ(s.saved().get(keys::kGemNumSave), gems);
  EXPECT_EQ(s.saved().get(keys::kPerfectNum), 4);
  const auto names = controls(s);
  EXPECT_TRUE(has(names, "CloseBtn") && has(names, "RetryBtn") && has(names, "ShopBtn"));
  EXPECT_FALSE(has(names, "NextBtn") || has(names, "SkipVideoBtn"));
  ASSERT_TRUE(s.host().tap("CloseBtn"));
  s.host().play_finger();
  EXPECT_FALSE(s.gm().WindowOn);
  EXPECT_FALSE(s.gm().WinObj->active_self());
}

// With no reload record or a 0, a perfect clear adds one: 4 becomes 5. After a retry (1) a running
// 3 stays 3, but an ended 0 restarts at 1. A value such as 7 leaves the stored 3 alone. The best
// rises only when the streak passes it. `field` is kept apart from `stored` because they can
// differ: the restart stores 1 while the window's own PerfectNum is 0.
TEST(ResultWindow, APerfectClearKeepsTheStreakByHowTheStageWasReached) {
  const std::optional<int> absent;
  const struct {
    const char* name;
    std::optional<int> streak, reload, best;
    bool tampered_streak;
    int field, stored, shown, best_after;
  } cases[] = {
      {"first perfect ever", absent, absent, absent, false, 1, 1, 1, 1},
      {"no reload record", 4, absent, 4, false, 5, 5, 5, 5},
      {"after a retry, streak ended", 0, 1, 3, false, 0, 1, 1, 3},
      {"after a retry, streak running", 3, 1, 3, false, 3, 3, 3, 3},
      {"reached by advancing", 3, 0, 3, false, 4, 4, 4, 4},
      {"a reload value of neither kind", 3, 7, 5, false, 0, 3, 3, 5},
      {"a tampered streak counts from 0", 9, 0, absent, true, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    StageWorld s(corridor());
    s.run(0.1);
    auto put = [&](const keys::Protected<int>& key, std::optional<int> v) {
      // Removing first clears whatever start-up stored, so an absent value means a missing entry
      // and not a leftover one.
      s.saved().remove(key);
      if (v) s.saved().set(key, *v);
    };
    put(keys::kPerfectNum, c.streak);
    put(keys::kReloadCount, c.reload);
    // Has to follow put(), which writes through the protected store; the raw write then replaces 9
    // with 8. The streak reads as 0 and the clear makes it 1.
    put(keys::kBestPerfectNum, c.best);
    // Changed behind the store's back: the check record no longer matches.
    if (c.tampered_streak) s.host().prefs().set_int(keys::kPerfectNum.name, *c.streak - 1);
    numbox::WinClearManager& w = window(s);
    finish(s, 1, 3, 10, 6);  // score 22
    // With three stars the last comes at 1.2 s, the grade at 1.6 s and the streak at 2.0 s, so by
    // now all the texts are filled in.
    s.run(3.0);
    EXPECT_EQ(w.ClearRankLabel->text(), text_of(s.world(), text::kGradePerfect)) << c.name;
    EXPECT_EQ(w.PerfectNum, c.field) << c.name;
    EXPECT_EQ(s.saved().get(keys::kPerfectNum), c.stored) << c.name;
    EXPECT_EQ(w.Num_Perfect->text(), std::to_string(c.shown)) << c.name;
    EXPECT_EQ(s.saved().get(keys::kBestPerfectNum), c.best_after) << c.name;
    EXPECT_EQ(w.Num_BestPerfect->text(), std::to_string(c.best_after)) << c.name;
    // The clear saved the advance too: the next stage is reached by advancing.
    EXPECT_EQ(s.saved().get(keys::kReloadCount, -1), 0) << c.name;
    // The controller still holds the stage just cleared; only the saved entry has moved on by one.
    EXPECT_EQ(s.saved().get(keys::kCurStage), s.gm().currentStage + 1) << c.name;
  }
}

}  // namespace
