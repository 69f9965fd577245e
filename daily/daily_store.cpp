/*
 * Maps the daily record to saved keys, one per field, with the day's key standing for the presence
 * of the whole record.
 */
#include "daily/daily_store.h"

#include "save/save_batch.h"
#include "save/saved_keys.h"
#include "save/saved_state.h"

namespace numbox::daily {

DailyRecord load_record(engine::World& world) {
  const SavedState s = saves(world);
  DailyRecord r;
  // Without a saved day the default record goes back, whose day of -1 lets a first result on day 0
  // or later count.
  if (!s.has(keys::kDailyDay)) return r;
  r.day = s.get(keys::kDailyDay, -1);
  r.cleared = s.get(keys::kDailyCleared) == 1;
  r.stars = s.get(keys::kDailyStars);
  r.moves = s.get(keys::kDailyMoves);
  r.limit = s.get(keys::kDailyLimit);
  r.streak = s.get(keys::kDailyStreak);
  r.best_streak = s.get(keys::kDailyBestStreak);
  return r;
}

void store_record(engine::World& world, const DailyRecord& r) {
  // The day's result is one event: a kill leaves all of it or none.
  const SaveBatch result(world);
  // The batch above lives until the function returns, so every set must stay within this scope.
  SavedState s = saves(world);
  s.set(keys::kDailyDay, r.day);
  s.set(keys::kDailyCleared, r.cleared ? 1 : 0);
  s.set(keys::kDailyStars, r.stars);
  s.set(keys::kDailyMoves, r.moves);
  s.set(keys::kDailyLimit, r.limit);
  s.set(keys::kDailyStreak, r.streak);
  s.set(keys::kDailyBestStreak, r.best_streak);
}

}  // namespace numbox::daily
