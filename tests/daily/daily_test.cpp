// The stage of the day: the calendar it counts days by, the rule of counted tries and streaks
// over a run of days (a missed day, a practice try, a clock set back), the stage made from the
// date, and the text a player shares.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/levels/check.h"
#include "daily/civil_date.h"
#include "daily/daily_record.h"
#include "daily/daily_share.h"
#include "daily/daily_stage.h"

namespace {

using numbox::daily::CivilDate;
namespace daily = numbox::daily;

TEST(CivilDate, DayNumbersRoundTripAcrossLeapYearsAndCenturies) {
  const struct {
    const char* text;
    int day;
  } cases[] = {{"1970-01-01", 0},     {"1970-03-01", 59},     {"2000-02-29", 11016},
               {"2000-03-01", 11017}, {"2027-01-04", 20822},  {"2100-03-01", 47541},
               {"2024-12-31", 20088}, {"9999-12-31", 2932896}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto date = daily::parse_date(c.text);
    ASSERT_TRUE(date);
    EXPECT_EQ(daily::day_number(*date), c.day);
    EXPECT_EQ(daily::date_of_day(c.day), *date);
    EXPECT_EQ(daily::date_text(*date), c.text);
  }
  for (int d = 0; d < 40000; d += 7) EXPECT_EQ(daily::day_number(daily::date_of_day(d)), d);
}

TEST(CivilDate, OnlyRealDatesInTheirOneSpellingParse) {
  for (const char* bad : {"2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-04-31",
                          "1969-12-31", "2027-1-04", "2027/01/04", "20270104", "2027-01-04 ",
                          "+027-01-04", "2027-01--4", "", "abcd-ef-gh"}) {
    EXPECT_FALSE(daily::parse_date(bad)) << bad;
  }
  EXPECT_TRUE(daily::parse_date("2028-02-29"));
}

TEST(CivilDate, TheLocalDayFollowsTheClocksZone) {
  const long long late_utc = 20822LL * 86400 + 23 * 3600 + 30 * 60;  // 2027-01-04 23:30 UTC
  EXPECT_EQ(daily::local_day(late_utc, 0), 20822);
  EXPECT_EQ(daily::local_day(late_utc, 9 * 3600), 20823);      // Seoul: already the 5th
  EXPECT_EQ(daily::local_day(late_utc, -5 * 3600), 20822);     // New York
  EXPECT_EQ(daily::local_day(20822LL * 86400, -3600), 20821);  // an hour west of midnight
}

TEST(DailyRecord, TheStreakRisesHoldsOnPracticeAndEndsOnAMissedDayOrAFailure) {
  struct Try {
    int day;
    bool cleared;
    bool counted;      // expected
    int streak_after;  // streak_on(day) after the try
    int best_after;
  };
  const Try tries[] = {
      {100, true, true, 1, 1},    // the first daily
      {101, true, true, 2, 2},    // the next day
      {101, false, false, 2, 2},  // a second try that day: practice, nothing changes
      {102, true, true, 3, 3},
      {99, true, false, 3, 3},   // the clock set back: no counted try, the streak stands
      {104, true, true, 1, 3},   // 103 missed: a new streak
      {105, false, true, 0, 3},  // a failure counts and ends it
      {106, true, true, 1, 3},
  };
  daily::DailyRecord record;
  for (const Try& t : tries) {
    SCOPED_TRACE(t.day);
    EXPECT_EQ(daily::counts(record, t.day), t.counted);
    record = daily::with_result(record, t.day, t.cleared, 3, 5, 7);
    EXPECT_EQ(daily::streak_on(record, t.day), t.streak_after);
    EXPECT_EQ(record.best_streak, t.best_after);
    EXPECT_TRUE(daily::played(record, t.day));
  }
  // The day after the last clear still shows the streak; the one after that does not.
  EXPECT_EQ(daily::streak_on(record, 107), 1);
  EXPECT_EQ(daily::streak_on(record, 108), 0);
}

TEST(DailyStage, TheSameDateGivesTheSameStageAndDatesGiveFairStagesInTheBandWithoutRepeats) {
  const CivilDate first{2027, 1, 1};
  EXPECT_EQ(daily::daily_stage(first).stage, daily::daily_stage(first).stage);
  std::set<std::string> seen;
  int in_band = 0;
  constexpr int kDays = 365;
  for (int d = 0; d < kDays; ++d) {
    const CivilDate date = daily::date_of_day(daily::day_number(first) + d);
    const auto made = daily::daily_stage(date);
    SCOPED_TRACE(daily::date_text(date));
    EXPECT_EQ(made.stage.name, daily::date_text(date));
    EXPECT_TRUE(numbox::levels::check_stage(made.stage).empty());
    EXPECT_LE(made.stage.cols, daily::kDailyBoard.max_cols);
    EXPECT_LE(made.stage.rows, daily::kDailyBoard.max_rows);
    EXPECT_TRUE(seen.insert(numbox::levels::likeness_key(made.stage)).second);
    in_band += made.in_band;
  }
  EXPECT_EQ(in_band, kDays);
}

TEST(DailyShare, TellsTheDayStarsAndMovesWithoutTheRoute) {
  const daily::ShareWords en{"numbox daily", "not cleared"};
  EXPECT_EQ(daily::share_text(en, {2027, 1, 4}, true, 2, 5, 7),
            "numbox daily 2027-01-04\n\u2B50\u2B50\u2606\n"
            "\U0001F7E9\U0001F7E9\U0001F7E9\U0001F7E9\U0001F7E9\u2B1C\u2B1C 5/7\n");
  EXPECT_EQ(daily::share_text(en, {2027, 1, 4}, false, 0, 7, 7),
            "numbox daily 2027-01-04\nnot cleared\n");
}

}  // namespace
