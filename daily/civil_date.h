#pragma once
// Civil dates of the proleptic Gregorian calendar as day numbers (days since 1970-01-01), so
// "the day after" and "a day already played" are plain integer comparisons.
#include <optional>
#include <string>
#include <string_view>

namespace numbox::daily {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

int day_number(CivilDate date);
CivilDate date_of_day(int day_number);

// "YYYY-MM-DD", a real date from 1970 to 9999; nothing for anything else.
std::optional<CivilDate> parse_date(std::string_view text);
std::string date_text(CivilDate date);

// The day a moment falls on where the clock's zone is `utc_offset_seconds` east of UTC.
int local_day(long long utc_seconds, long long utc_offset_seconds);

}  // namespace numbox::daily
