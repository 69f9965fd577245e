/*
 * Runs the window shown when a stage is paused, cleared or failed, and writes what the result
 * changes in the save. on_enable is the entry: it hides the sections, reads the game step and
 * takes the pause, daily or ordinary path. An ordinary result settles progress and streak first,
 * then pays gems through PlayReward; a daily one goes through DailyEnd and touches neither the
 * perfect streak nor the gems. After a clear, StarView schedules the stars and the grade, which
 * appear later by timed calls. Those calls read members set at opening, so the order of the steps
 * matters.
 */
#include "ui/win_clear_manager.h"

#include <string>

#include "core/game_manager.h"
#include "core/rules/contact_rule.h"
#include "core/sound_cue.h"
#include "daily/civil_date.h"
#include "daily/daily_play.h"
#include "daily/daily_record.h"
#include "daily/daily_share.h"
#include "daily/daily_store.h"
#include "engine/game_object.h"
#include "engine/saturating.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sharing.h"
#include "save/gem_set_controller.h"
#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "ui/clear_grade.h"
#include "ui/localization_manager.h"
#include "ui/share_notice.h"
#include "ui/text_keys.h"

namespace numbox {

namespace {
// These helpers skip null targets, so a window that leaves one of these objects or labels unset
// still goes through the same steps.
void show(engine::GameObject* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
void show(engine::Label* l, bool on) {
  if (l != nullptr) l->object().set_active(on);
}
void say(engine::Label* l, const std::string& text) {
  if (l != nullptr) l->set_text(text);
}
}  // namespace

// The sections are hidden before the step is looked at, so nothing from an earlier opening stays
// up. With no game manager, or at a step that is neither a pause nor a result, they stay hidden.
void WinClearManager::on_enable() {
  show(WinTitle, false);
  show(ClearSet, false);
  show(FailSet, false);
  show(PauseSet, false);
  show(PlayRewardSet, false);
  const GameManager* gm = GameManager::instance(world());
  if (gm == nullptr) return;
  const rules::GameStep step = gm->GameStep;
  if (step == rules::GameStep::None) return PauseWin();
  if (step != rules::GameStep::Cleared && step != rules::GameStep::OutOfMoves &&
      step != rules::GameStep::Mismatch) {
    return;
  }
  // The daily path leaves before the batch, the reward and EndStreak, so a failed daily stage does
  // not end the perfect streak.
  if (gm->GivenStage && daily::daily_play(world()).active) return DailyEnd(step);
  // A finished stage is one event in the save: its reward, stars, streak, the advance and the
  // achievement land together or not at all.
  const SaveBatch finished(world());
  // The batch is a local that lives until on_enable returns, so the gem payment in PlayReward
  // falls inside it. Moving that call out, or narrowing the scope, would split the event.
  if (step == rules::GameStep::Cleared) {
    ClearWin();
    RewardGiftGemNum = kClearReward;
  } else {
    if (step == rules::GameStep::OutOfMoves) {
      FailWin();
    } else {
      FailWinMach();
    }
    EndStreak();
    RewardGiftGemNum = kFailReward;
  }
  show(PlayRewardSet, true);
  PlayReward();
}

void WinClearManager::EndStreak() {
  // A failure ends the streak, and the retry that follows may not extend it.
  PerfectNum = 0;
  saves(world()).set(keys::kPerfectNum, 0);
  // A stored 1 makes PerfectUpdate hold the streak instead of adding to it.
  saves(world()).set(keys::kReloadCount, 1);
}

void WinClearManager::WindReset() {
  show(ClearSet, false);
  show(FailSet, false);
  show(PauseSet, false);
}

void WinClearManager::ClearWin() {
  WindReset();
  // A clear records the stage reached (and reports its achievement), the streak and the advance
  // as its window opens; the window shows them over the next seconds.
  if (GameManager* gm = GameManager::instance(world())) {
    gm->CheckStage();
    gm->SaveGameStage();
    // KeepStreak runs before this window's own StageStarNum is filled in below, which is why it
    // takes its stars from the manager.
    KeepStreak(*gm);
    gm->SaveAdvance();
    const int best = saves(world()).get(keys::kBestStar(gm->currentStage));
    // Only a better result is written, so replaying a three-star stage with one star leaves the
    // three.
    if (gm->StageStarNum > best)
      saves(world()).set(keys::kBestStar(gm->currentStage), gm->StageStarNum.get());
  }
  show(WinTitle, true);
  show(ClearSet, true);
  say(WinTitle, LocalizationManager::G(world(), text::kClearTitle));
  StageStarNum = GameManager::instance(world())->StageStarNum;
  say(ClearLabel, LocalizationManager::G(world(), text::kClearMessage));
  vibrate_if_on(world(), platform::Buzz::Clear);
  StarView();
}

void WinClearManager::FailWin() {
  WindReset();
  show(WinTitle, true);
  show(FailSet, true);
  // The pair of numbers explains a mismatch only; FailWinMach shows and fills it.
  show(FailNumSet, false);
  say(WinTitle, LocalizationManager::G(world(), text::kFailTitle));
  say(FailWhyLabel, LocalizationManager::G(world(), text::kReasonOutOfMoves));
  say(FailLabel, LocalizationManager::G(world(), text::kFailMessage));
  play_sound(world(), platform::Sound::OutOfMoves);
  vibrate_if_on(world(), platform::Buzz::Fail);
}

void WinClearManager::FailWinMach() {
  WindReset();
  show(WinTitle, true);
  show(FailSet, true);
  show(FailNumSet, true);
  say(WinTitle, LocalizationManager::G(world(), text::kFailTitle));
  say(FailWhyLabel, LocalizationManager::G(world(), text::kReasonMismatch));
  const GameManager& gm = *GameManager::instance(world());
  say(Num_P, std::to_string(gm.PlayerNumber));
  say(Num_D, std::to_string(gm.ClearNumber));
  say(FailLabel, LocalizationManager::G(world(), text::kFailMessage));
  vibrate_if_on(world(), platform::Buzz::Fail);  // the door's own sound said it
}

void WinClearManager::PauseWin() {
  show(PauseSet, true);
  show(WinTitle, true);
  say(WinTitle, LocalizationManager::G(world(), text::kPauseTitle));
}

// RewardGiftGemNum must be set before this call, as on_enable does. The label and the sound come
// even without a wallet; only the payment is skipped, with a warning in the log.
void WinClearManager::PlayReward() {
  say(RewardGiftGemNumlbl,
      "x " + std::to_string(RewardGiftGemNum) + LocalizationManager::G(world(), text::kGemWord));
  play_sound(world(), platform::Sound::TallyGem);
  if (GemSetController* wallet = GemSetController::instance(world())) {
    wallet->SaveGemNum(RewardGiftGemNum);
  } else {
    world().log().warning("result window: no gem wallet on this screen; the reward is not paid");
  }
}

// The grade follows the last star shown: with two stars it comes at Star2ViewTime + LankLabelTime.
// StageStarNum has to be copied from the manager before this runs.
void WinClearManager::StarView() {
  // Every delay counts from the opening, not from the star before.
  switch (StageStarNum) {
    case 1:
      invoke(&WinClearManager::Star1ViewEf, Star1ViewTime);
      LdelatTime = Star1ViewTime + LankLabelTime;
      break;
    case 2:
      invoke(&WinClearManager::Star1ViewEf, Star1ViewTime);
      invoke(&WinClearManager::Star2ViewEf, Star2ViewTime);
      LdelatTime = Star2ViewTime + LankLabelTime;
      break;
    case 3:
      invoke(&WinClearManager::Star1ViewEf, Star1ViewTime);
      invoke(&WinClearManager::Star2ViewEf, Star2ViewTime);
      invoke(&WinClearManager::Star3ViewEf, Star3ViewTime);
      LdelatTime = Star3ViewTime + LankLabelTime;
      break;
    default:
      break;
  }
  invoke(&WinClearManager::ClearRankLabelView, LdelatTime);
}

// Each star of the tally sounds a step higher than the one before.
void WinClearManager::Star1ViewEf() {
  show(SpritStar1, true);
  play_sound(world(), platform::Sound::TallyStar, 0);
}
void WinClearManager::Star2ViewEf() {
  show(SpritStar2, true);
  play_sound(world(), platform::Sound::TallyStar, 1);
}
void WinClearManager::Star3ViewEf() {
  show(SpritStar3, true);
  play_sound(world(), platform::Sound::TallyStar, 2);
}

void WinClearManager::DailyEnd(rules::GameStep step) {
  engine::World& w = world();
  const GameManager& gm = *GameManager::instance(w);
  // The member shares its name with the daily namespace; a name before :: is looked up only among
  // namespaces and types, so the calls below still reach the namespace. The flag is set before
  // StarView because ClearRankLabelView reads it later to leave out the perfect streak.
  daily = true;
  const bool cleared = step == rules::GameStep::Cleared;
  // The result is recorded before the record is loaded, so the streak and the best in the line
  // include this play. When it does not count, the line says practice instead.
  const bool counted =
      daily::finish_daily(w, cleared, gm.StageStarNum, gm.currentMoveCount, gm.LimtMoveCount);
  const daily::DailyRecord record = daily::load_record(w);
  const int streak = daily::streak_on(record, daily::daily_play(w).day);
  const std::string line =
      counted
          ? LocalizationManager::G(w, text::kDailyStreak) + " " + std::to_string(streak) + "  " +
                LocalizationManager::G(w, text::kBest) + " " + std::to_string(record.best_streak)
          : LocalizationManager::G(w, text::kDailyPractice);
  if (cleared) {
    WindReset();
    show(WinTitle, true);
    show(ClearSet, true);
    say(WinTitle, LocalizationManager::G(w, text::kDailyCleared));
    StageStarNum = gm.StageStarNum;
    say(ClearLabel, line);
    vibrate_if_on(w, platform::Buzz::Clear);
    StarView();
  } else {
    if (step == rules::GameStep::OutOfMoves) {
      FailWin();
    } else {
      FailWinMach();
    }
    // This replaces the general failure message that FailWin or FailWinMach has just written, so
    // it has to come after them.
    say(FailLabel, line);
  }
  // The day has no next stage (Home is beside Retry), nor a skip.
  show(SkipBtn, false);
  show(NextBtn, false);
  // The row of the gem reward holds the share.
  show(PlayRewardSet, true);
  // Every child is set explicitly, so the gem parts of the row go off in the same pass that turns
  // the share button on.
  for (engine::GameObject* c : PlayRewardSet->children()) c->set_active(c == DailyShareBtn);
}

void WinClearManager::ShareDaily() {
  engine::World& w = world();
  const daily::DailyPlay& play = daily::daily_play(w);
  const GameManager* gm = GameManager::instance(w);
  platform::Sharing* sharing = w.platform().sharing;
  if (gm == nullptr || sharing == nullptr) return;
  const daily::ShareWords words{LocalizationManager::G(w, text::kDailyShare),
                                LocalizationManager::G(w, text::kDailyNotCleared)};
  // A day with no stored outcome is shared as not cleared.
  const std::string text =
      daily::share_text(words, daily::date_of_day(play.day), play.cleared.value_or(false),
                        gm->StageStarNum, gm->currentMoveCount, gm->LimtMoveCount);
  // The notice appears only when the text was copied; other outcomes show nothing here.
  if (sharing->send_text(words.heading, text) == platform::ShareOutcome::Copied) {
    show_share_notice(w);
  }
}

// The streak is settled first, because KeepBestStreak compares the PerfectNum that PerfectUpdate
// or PerfectReset leaves behind.
void WinClearManager::KeepStreak(const GameManager& gm) {
  const int score = rules::stage_score(gm.LimtMoveCount, gm.StageStarNum, gm.currentMoveCount);
  if (rules::is_perfect_score(score)) {
    PerfectUpdate();
  } else {
    PerfectReset();
  }
  KeepBestStreak();
}

void WinClearManager::ClearRankLabelView() {
  const GameManager* gm = GameManager::instance(world());
  if (gm == nullptr) return;
  // Bonus steps are not part of the allowance.
  const int score = rules::stage_score(gm->LimtMoveCount, StageStarNum, gm->currentMoveCount);
  show(ClearRankLabel, true);
  say(ClearRankLabel, LocalizationManager::G(world(), grade_key(score)));
  if (!daily) invoke(&WinClearManager::BestPerfectCheck, PerfectNumSetTime);
}

// The saved reload count decides what a perfect clear does. With no streak saved yet, both the
// streak and the best start at 1. With no reload count saved, the streak grows and the count is
// set to 0. Otherwise 0 extends, so a saved streak of 4 becomes 5, and 1 holds it at 4. The
// addition saturates, so a streak at the integer limit stays there instead of overflowing.
void WinClearManager::PerfectUpdate() {
  engine::World& w = world();
  if (!saves(w).has(keys::kPerfectNum)) {
    PerfectNum = 1;
    saves(world()).set(keys::kPerfectNum, 1);
    saves(world()).set(keys::kBestPerfectNum, 1);
    return;
  }
  const int streak = saves(world()).get(keys::kPerfectNum);
  if (!saves(w).has(keys::kReloadCount)) {
    PerfectNum = engine::add_saturating(streak, 1);
    saves(world()).set(keys::kReloadCount, 0);
    saves(world()).set(keys::kPerfectNum, PerfectNum);
    return;
  }
  const int reload = saves(world()).get(keys::kReloadCount);
  if (reload == 1) {
    // After a retry or a failure the streak holds, or starts at 1 when it had ended.
    PerfectNum = streak;
    if (streak == 0) saves(world()).set(keys::kPerfectNum, 1);
  } else if (reload == 0) {
    PerfectNum = engine::add_saturating(streak, 1);
    saves(world()).set(keys::kPerfectNum, PerfectNum);
  }
}

// Unlike EndStreak, this leaves the reload count alone: if that is 0, the next perfect clear
// counts from 0 to 1.
void WinClearManager::PerfectReset() {
  PerfectNum = 0;
  saves(world()).set(keys::kPerfectNum, 0);
  say(Num_Perfect, "0");
}

// After a reset PerfectNum is 0 and cannot beat a saved best, so the best survives a broken
// streak. A streak of 4 over a best of 3 stores 4.
void WinClearManager::KeepBestStreak() {
  if (saves(world()).has(keys::kBestPerfectNum)) {
    BestPerfectNum = saves(world()).get(keys::kBestPerfectNum);
    if (BestPerfectNum < PerfectNum) {
      BestPerfectNum = PerfectNum;
      saves(world()).set(keys::kBestPerfectNum, PerfectNum);
    }
  } else {
    // With no best saved yet, the current saved streak becomes the first one.
    BestPerfectNum = saves(world()).get(keys::kPerfectNum);
    saves(world()).set(keys::kBestPerfectNum, BestPerfectNum);
  }
}

// Last step of the timed sequence. BestPerfectNum was filled by KeepBestStreak when the window
// opened; the current streak is read back from the save.
void WinClearManager::BestPerfectCheck() {
  show(PerfectNumSet, true);
  say(Num_Perfect, std::to_string(saves(world()).get(keys::kPerfectNum)));
  say(Num_BestPerfect, std::to_string(BestPerfectNum));
}

}  // namespace numbox
