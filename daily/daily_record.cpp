/*
 * Decides which results enter the record and how the streak moves, working only on the values
 * passed in; loading and storing are left to the caller.
 */
#include "daily/daily_record.h"

#include <algorithm>

namespace numbox::daily {

bool counts(const DailyRecord& record, int day) {
  return day > record.day;
}

bool played(const DailyRecord& record, int day) {
  return record.day >= 0 && day <= record.day;
}

int streak_on(const DailyRecord& record, int day) {
  if (!record.cleared) return 0;
  // A streak of 4 on day 10 still stands on day 11, which can extend it; on day 12 it reads 0.
  return day <= record.day + 1 ? record.streak : 0;
}

DailyRecord with_result(const DailyRecord& record, int day, bool cleared, int stars, int moves,
                        int limit) {
  if (!counts(record, day)) return record;
  DailyRecord next = record;
  next.day = day;
  next.cleared = cleared;
  next.stars = cleared ? stars : 0;
  next.moves = moves;
  next.limit = limit;
  // Days in a row: the day before cleared and counted carries its streak on.
  if (!cleared) {
    next.streak = 0;
  } else {
    // Clearing day 11 after a cleared day 10 turns 4 into 5; after a failure or a gap it restarts
    // at 1.
    next.streak = record.cleared && record.day == day - 1 ? record.streak + 1 : 1;
  }
  next.best_streak = std::max(record.best_streak, next.streak);
  return next;
}

}  // namespace numbox::daily
