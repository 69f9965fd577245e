#pragma once
// The player's dailies: the last day whose result counted, that result, and the streak of days in
// a row with a cleared daily. One result counts per day, the first clear or failure; a day at or
// before the last counted one (a later try, or a clock set back) is practice and changes nothing.
#include <string>

namespace numbox::daily {

struct DailyRecord {
  int day = -1;  // day number of the last counted daily; -1 before the first
  bool cleared = false;
  int stars = 0;
  int moves = 0;
  int limit = 0;
  int streak = 0;  // as of `day`
  int best_streak = 0;
  friend bool operator==(const DailyRecord&, const DailyRecord&) = default;
};

// Whether a result on `day` counts.
bool counts(const DailyRecord& record, int day);
// Whether the day's daily has been played for the record already.
bool played(const DailyRecord& record, int day);
// The streak as it stands on `day`: a day missed since the last cleared one ends it; a clock set
// back before the last counted day leaves it as it was.
int streak_on(const DailyRecord& record, int day);
// The record after a result on `day` that counts.
DailyRecord with_result(const DailyRecord& record, int day, bool cleared, int stars, int moves,
                        int limit);

}  // namespace numbox::daily
