/*
 * Converts between dates, day numbers and date text. Both conversions count years from 1 March,
 * which puts the leap day last, so the month formula needs no leap test. Parsing does its own
 * range checks; day_number does none.
 */
#include "daily/civil_date.h"

#include <charconv>

#include "engine/number_text.h"

namespace numbox::daily {
namespace {

constexpr bool leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int days_in_month(int y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Rounds down where plain division truncates toward zero: -1 by 86400 gives -1, so a second before
// the epoch falls on the day before.
long long floor_div(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

// The era arithmetic of H. Hinnant's days_from_civil and civil_from_days.
int day_number(CivilDate d) {
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate date_of_day(int n) {
  const int z = n + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  // Leap days come out before the division by 365: the era's last day, 146096, becomes 145999 and
  // gives year 399, not 400.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::optional<CivilDate> parse_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, value);
    // Parsing stops at the first non-digit, so "1x" is refused here; a minus sign parses but fails
    // the ranges below.
    if (error != std::errc() || end != first + length) return std::nullopt;
    return value;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d || *y < 1970 || *m < 1 || *m > 12) return std::nullopt;
  // Comes after the month check, because days_in_month indexes its table with the month.
  if (*d < 1 || *d > days_in_month(*y, *m)) return std::nullopt;
  return CivilDate{*y, *m, *d};
}

std::string date_text(CivilDate d) {
  return engine::padded_text(d.year, 4) + "-" + engine::padded_text(d.month, 2) + "-" +
         engine::padded_text(d.day, 2);
}

int local_day(long long utc_seconds, long long utc_offset_seconds) {
  return static_cast<int>(floor_div(utc_seconds + utc_offset_seconds, 86400));
}

}  // namespace numbox::daily
