/*
 * Converts between day numbers, counted from 30 December 1899 with the time of day as a fraction,
 * and date texts. The long form splits the number into calendar parts and joins the wanted ones,
 * with month and weekday names from the string table; the short form is dd.mm.yyyy and can be
 * parsed back. Numbers outside the years 1 to 9999 give an empty text.
 */
#include "core/text/date_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// String-table ids: the month names follow 1609, the weekday names 1621.
constexpr int kMonthNameBase = 0x0649;
// The parts count from 1, so the base ids themselves are not used: December is 1609 + 12 = 1621
// and the first weekday 1622.
constexpr int kWeekdayNameBase = 0x0655;

constexpr double kMinDateTime = -693593.0;           // 1 January 0001
constexpr double kMaxDateTimeExclusive = 2958466.0;  // 1 January 10000
constexpr int64_t kMsPerDay = 86400000;

constexpr std::chrono::sys_days kDayZero = std::chrono::sys_days(std::chrono::year(1899) / std::chrono::December / 30);

// Digits only, 1..MaxDigits of them.
bool ReadNumber(std::string_view s, size_t maxDigits, int& value) {
  // The length limit, at most 4 in the calls here, also keeps the sum below from overflowing an
  // int.
  if (s.empty() || s.size() > maxDigits) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

void AddPart(std::string& text, const std::string& part) {
  text += part;
  text += ' ';
}

}  // namespace

// Note the parameter order: minute, hour, day. A part that is the no-value marker, or a weekday or
// month out of range, is left out. Hour 9 with minute 7 gives "9:07", hour 9 alone "9", minute 7
// alone "07".
std::string DateTimePartsText(int32_t weekday, int32_t year, int32_t month, int32_t minute, int32_t hour, int32_t day) {
  std::string text;
  if (weekday >= 1 && weekday <= 7) AddPart(text, LoadStr(kWeekdayNameBase + weekday));
  if (day != kNoValueInt) AddPart(text, std::to_string(day));
  if (month >= 1 && month <= 12) AddPart(text, LoadStr(kMonthNameBase + month));
  if (year != kNoValueInt) AddPart(text, std::to_string(year));
  if (hour != kNoValueInt) {
    text += std::to_string(hour);
    if (minute != kNoValueInt) text += ':';
  }
  if (minute != kNoValueInt) {
    if (minute >= 0 && minute < 10) text += '0';
    text += std::to_string(minute);
  }
  // AddPart leaves a space after each part, which is one too many when no time follows.
  return TrimRightSpaces(text);
}

std::string DateTimeText(bool withWeekday, bool withTime, double dateTime) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused as well.
  if (!(dateTime >= kMinDateTime && dateTime < kMaxDateTimeExclusive)) return {};
  using namespace std::chrono;
  // The day is the integral part; the time of day is the fraction's magnitude,
  // also for dates before 1900.
  const double whole = std::trunc(dateTime);
  // For -1.25 the day is -1 and the fraction 0.25, which is 06:00 on 29 December 1899.
  int64_t ms = std::llround(std::fabs(dateTime - whole) * static_cast<double>(kMsPerDay));
  int64_t dayNumber = static_cast<int64_t>(whole);
  if (ms >= kMsPerDay) {  // rounded up to midnight
    ms -= kMsPerDay;
    // Adding one is right for negative numbers too, as the time of day runs forward there: just
    // short of -2, the day is -1 and the time almost midnight, so the next day is 0.
    ++dayNumber;
  }
  const sys_days date = sys_days(year(1899) / December / 30) + days(dayNumber);
  const year_month_day ymd(date);
  if (!ymd.ok()) return {};
  // c_encoding counts from Sunday = 0, the parts from Sunday = 1; a Saturday gives 7.
  const int32_t dayOfWeek = withWeekday ? static_cast<int32_t>(weekday(date).c_encoding()) + 1 : kNoValueInt;
  const int32_t hour = withTime ? static_cast<int32_t>(ms / 3600000) : kNoValueInt;
  // Seconds are cut off, not rounded: 45059000 ms is 12:30.
  const int32_t minute = withTime ? static_cast<int32_t>(ms / 60000 % 60) : kNoValueInt;
  return DateTimePartsText(dayOfWeek, int(ymd.year()), static_cast<int32_t>(unsigned(ymd.month())), minute, hour,
                           static_cast<int32_t>(unsigned(ymd.day())));
}

std::string ShortDateText(double date) {
  if (!(date >= kMinDateTime && date < kMaxDateTimeExclusive)) return {};
  const std::chrono::year_month_day ymd(kDayZero + std::chrono::days(static_cast<int64_t>(std::floor(date))));
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
  return text;
}

// Takes day.month or day.month.year, with spaces around it trimmed; date is set only on success.
bool ParseShortDate(std::string_view text, double& date) {
  const std::string trimmed = TrimStr(text);
  const std::string_view s = trimmed;
  const size_t dot1 = s.find('.');
  if (dot1 == std::string_view::npos) return false;
  const size_t dot2 = s.find('.', dot1 + 1);
  int day = 0, month = 0, year = 0;
  if (!ReadNumber(s.substr(0, dot1), 2, day)) return false;
  if (dot2 == std::string_view::npos) {
    if (!ReadNumber(s.substr(dot1 + 1), 2, month)) return false;
    using namespace std::chrono;
    // Without a second dot the year is the current one by the system clock.
    year = int(year_month_day(floor<days>(system_clock::now())).year());
  } else {
    const std::string_view yearText = s.substr(dot2 + 1);
    if (!ReadNumber(s.substr(dot1 + 1, dot2 - dot1 - 1), 2, month) || !ReadNumber(yearText, 4, year)) return false;
    // The number of digits decides, not the value: "24" means 2024, while "0024" stays the year
    // 24.
    if (yearText.size() <= 2) year += 2000;
  }
  if (year < 1) return false;
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  // Refuses days and months the calendar lacks, such as 31.4 or 29.2 outside a leap year.
  if (!ymd.ok()) return false;
  // 1.1.1900 gives 2, being two days after day zero.
  date = static_cast<double>((std::chrono::sys_days(ymd) - kDayZero).count());
  return true;
}

}  // namespace hqz
