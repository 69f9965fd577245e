/*
 * Provides leaderboards and achievements from the game's own saves. Reports are written as short
 * texts under per-board and per-stage keys; the show methods read them back through best() and
 * UnlockTime(), turn the times into dates and hand the rows to the screens' callbacks. Text that
 * cannot be read counts as no record, so a later report can replace it. LocalServicesHolder owns
 * the service and lends the platform a plain pointer to it for as long as the holder lives.
 */
#include "services/local_game_services.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/game_settings.h"
#include "daily/daily_board.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"
#include "services/gpgs_ids.h"

namespace numbox {

namespace {

// Times are kept from 1970 to the end of year 9999: a date the screens can write.
constexpr long long kLastSecond = 253402300799;

// The whole text must be one number in range: an empty text, "12x" and an overflowing value all
// fail. seconds may have been written even on failure, so callers must not use it then.
bool a_time(const char* p, const char* end, long long& seconds) {
  const auto r = std::from_chars(p, end, seconds);
  return r.ec == std::errc() && r.ptr == end && seconds >= 0 && seconds <= kLastSecond;
}

// A board record: "<score> <seconds>".
bool parse_best(const std::string& text, long long& score, long long& seconds) {
  const char* p = text.data();
  const char* end = text.data() + text.size();
  auto r = std::from_chars(p, end, score);
  // The end is tested before the character is read, since the text may stop after the score. "1200
  // 86400" gives score 1200 and leaves "86400" for a_time(); a second space would make it fail.
  if (r.ec != std::errc() || r.ptr == end || *r.ptr != ' ') return false;
  return a_time(r.ptr + 1, end, seconds);
}

// Without a device the time is 0, which is a valid record time and shows as 1970-01-01.
long long now(engine::World& world) {
  const platform::Device* device = world.platform().device;
  return device != nullptr ? device->now_seconds() : 0;
}

}  // namespace

std::string date_text(long long seconds) {
  // Days to a civil date (proleptic Gregorian), so no time-zone table is needed. Kept within the
  // calendar's years so the sums below stay in range.
  seconds = std::clamp(seconds, -kLastSecond, kLastSecond);
  // Division rounds toward zero, so negative times are shifted first to land on the earlier day:
  // -1 gives day -1, not 0. The added 719468 counts days from 0000-03-01; starting years in March
  // puts the leap day last.
  long long z = (seconds >= 0 ? seconds : seconds - 86399) / 86400 + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // An era is 400 years, or 146097 days. For 0 seconds, z is 719468, era 4 and doe 135080, which
  // gives yoe 369.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  // Months count from March as 0. Continuing from 0 seconds, doy 306 gives mp 10 and so January;
  // January and February belong to the next civil year, hence 369 + 1600 + 1 = 1970.
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return engine::padded_text(y, 4) + "-" + engine::padded_text(m, 2) + "-" +
         engine::padded_text(d, 2);
}

// Any identifier that is neither the daily nor the level board falls to slot 1, so report_score()
// must reject unknown ones before it writes.
LocalGameServices::Record LocalGameServices::board_key(const std::string& board) const {
  if (board == daily::kDailyStreakBoard) return keys::kLocalBoard(2);
  return keys::kLocalBoard(board == GPGSIds::leaderboard_level(world_) ? 0 : 1);
}

LocalGameServices::Record LocalGameServices::achievement_key(int stage) {
  return keys::kLocalAchievement(stage);
}

// The result goes through answers_ instead of a direct call to done; an empty done is accepted.
void LocalGameServices::answer(Done done, bool ok) {
  answers_.push([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void LocalGameServices::sign_in(Done done) {
  signed_in_ = true;
  answer(std::move(done), true);
}

std::string LocalGameServices::user_name() const {
  return signed_in_ ? settings(world_).services.localPlayerName : std::string();
}

std::string LocalGameServices::user_picture() const {
  return signed_in_ ? screens_.player_picture : std::string();
}

// A missing key gives an empty Best silently, an unreadable one gives it with a warning.
LocalGameServices::Best LocalGameServices::best(const std::string& board) const {
  Best b;
  if (!saves(world_).has(board_key(board))) return b;
  const std::string text = saves(world_).get(board_key(board));
  b.has = parse_best(text, b.score, b.seconds);
  if (!b.has) Unreadable(board_key(board).name, text, "the board shows no record");
  return b;
}

bool LocalGameServices::UnlockTime(int stage, long long& seconds) const {
  if (!saves(world_).has(achievement_key(stage))) return false;
  const std::string when = saves(world_).get(achievement_key(stage));
  if (when.empty()) return false;  // one that fails its check has said so itself
  if (a_time(when.data(), when.data() + when.size(), seconds)) return true;
  Unreadable(achievement_key(stage).name, when, "the achievement shows as locked");
  return false;
}

void LocalGameServices::Unreadable(const std::string& key, const std::string& text,
                                   const char* now) const {
  // Screens read the same records again and again, so each pair of key and damaged text is
  // reported once; different damage under the same key is reported anew.
  if (text.empty() || !said_.insert(key + '\n' + text).second) return;
  world_.log().warning("\"" + key + "\": the saved record \"" + text.substr(0, 40) +
                       "\" cannot be read (a time from 1970 to 9999 is wanted); " + now);
}

void LocalGameServices::report_score(const std::string& board, long long score, Done done) {
  const bool known = board == GPGSIds::leaderboard_level(world_) ||
                     board == GPGSIds::leaderboard_continuous_perfect(world_) ||
                     board == daily::kDailyStreakBoard;
  if (known) {
    last_scores_[board] = score;
    const Best old = best(board);
    // An equal score writes nothing, so the date stays that of the first time it was reached:
    // after a best of 12, another 12 is ignored and 13 replaces both score and time.
    if (!old.has || score > old.score) {
      saves(world_).set(board_key(board),
                        std::to_string(score) + " " + std::to_string(now(world_)));
    }
  }
  answer(std::move(done), known);
}

void LocalGameServices::report_progress(const std::string& achievement, double percent, Done done) {
  const int stage = GPGSIds::stage_of_achievement(world_, achievement);
  // Stage 0 marks an unknown identifier, answered with false. A known one at 50 percent is
  // answered with true although nothing is saved.
  const bool known = stage != 0;
  // Only a full report unlocks; an unlocked one keeps its first date, a damaged one is replaced.
  long long first = 0;
  if (known && percent >= 100.0 && !UnlockTime(stage, first)) {
    saves(world_).set(achievement_key(stage), std::to_string(now(world_)));
  }
  answer(std::move(done), known);
}

std::vector<std::string> LocalGameServices::unlocked() const {
  std::vector<std::string> ids;
  for (int stage : kAchievementStages) {
    long long seconds = 0;
    // The dereference relies on every stage in kAchievementStages having an identifier;
    // achievement_for_stage() returns nullptr for others.
    if (UnlockTime(stage, seconds)) ids.push_back(*GPGSIds::achievement_for_stage(world_, stage));
  }
  return ids;
}

void LocalGameServices::show_leaderboards() {
  std::vector<BoardRow> rows;
  // The table below holds pointers to strings, so this one needs a named string that outlives the
  // loop.
  const std::string daily = daily::kDailyStreakBoard;
  const std::pair<const std::string*, Board> boards[] = {
      {&GPGSIds::leaderboard_level(world_), Board::Stage},
      {&GPGSIds::leaderboard_continuous_perfect(world_), Board::PerfectStreak},
      {&daily, Board::DailyStreak}};
  for (const auto& [id, board] : boards) {
    const Best b = best(*id);
    // A board without a record still gets its row, with an empty date.
    rows.push_back({board, b.has, b.score, b.has ? date_text(b.seconds) : std::string()});
  }
  if (screens_.ranking) screens_.ranking(settings(world_).services.localPlayerName, rows);
}

void LocalGameServices::show_achievements() {
  std::vector<AchievementCell> cells;
  for (int stage : kAchievementStages) {
    AchievementCell c;
    c.stage = stage;
    long long seconds = 0;
    c.unlocked = UnlockTime(stage, seconds);
    if (c.unlocked) c.date = date_text(seconds);
    cells.push_back(c);
  }
  if (screens_.achievements) screens_.achievements(cells);
}

void LocalServicesHolder::awake() {
  // The platform keeps a plain pointer to the service, so its owner has to outlast the scene that
  // created it.
  object().set_persistent(true);
  services_ = std::make_unique<LocalGameServices>(world(), std::move(screens_));
  if (world().platform().game_services == nullptr) {
    world().platform().game_services = services_.get();
  }
}

void LocalServicesHolder::on_destroy() {
  // Cleared only if it is still this service: otherwise another one would be unregistered, and
  // without the clearing the platform would keep a dangling pointer.
  if (world().platform().game_services == services_.get()) {
    world().platform().game_services = nullptr;
  }
}

void install_local_game_services(engine::World& world, LocalScreens screens) {
  // A service that is already registered wins, and the given screens are then dropped.
  if (world.platform().game_services != nullptr) return;
  world.create("LocalGameServices").add<LocalServicesHolder>(std::move(screens));
}

}  // namespace numbox
