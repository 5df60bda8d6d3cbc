#include "core/text/date_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/values/no_value.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// String-table ids: the month names follow 1609, the weekday names 1621.
constexpr int kMonthNameBase = 0x0649;
constexpr int kWeekdayNameBase = 0x0655;

constexpr double kMinDateTime = -693593.0;           // 1 January 0001
constexpr double kMaxDateTimeExclusive = 2958466.0;  // 1 January 10000
constexpr int64_t kMsPerDay = 86400000;

void AddPart(std::string& text, const std::string& part) {
  text += part;
  text += ' ';
}

}  // namespace

std::string DateTimePartsText(int32_t Weekday, int32_t Year, int32_t Month, int32_t Minute, int32_t Hour,
                              int32_t Day) {
  std::string text;
  if (Weekday >= 1 && Weekday <= 7) AddPart(text, LoadStr(kWeekdayNameBase + Weekday));
  if (Day != NoValueInt) AddPart(text, std::to_string(Day));
  if (Month >= 1 && Month <= 12) AddPart(text, LoadStr(kMonthNameBase + Month));
  if (Year != NoValueInt) AddPart(text, std::to_string(Year));
  if (Hour != NoValueInt) {
    text += std::to_string(Hour);
    if (Minute != NoValueInt) text += ':';
  }
  if (Minute != NoValueInt) {
    if (Minute >= 0 && Minute < 10) text += '0';
    text += std::to_string(Minute);
  }
  return TrimRightSpaces(text);
}

std::string DateTimeText(bool WithWeekday, bool WithTime, double DateTime) {
  if (!(DateTime >= kMinDateTime && DateTime < kMaxDateTimeExclusive)) return {};
  using namespace std::chrono;
  // The day is the integral part; the time of day is the fraction's magnitude,
  // also for dates before 1900.
  const double whole = std::trunc(DateTime);
  int64_t ms = std::llround(std::fabs(DateTime - whole) * static_cast<double>(kMsPerDay));
  int64_t dayNumber = static_cast<int64_t>(whole);
  if (ms >= kMsPerDay) {  // rounded up to midnight
    ms -= kMsPerDay;
    ++dayNumber;
  }
  const sys_days date = sys_days(year(1899) / December / 30) + days(dayNumber);
  const year_month_day ymd(date);
  if (!ymd.ok()) return {};
  const int32_t dayOfWeek = WithWeekday ? static_cast<int32_t>(weekday(date).c_encoding()) + 1 : NoValueInt;
  const int32_t hour = WithTime ? static_cast<int32_t>(ms / 3600000) : NoValueInt;
  const int32_t minute = WithTime ? static_cast<int32_t>(ms / 60000 % 60) : NoValueInt;
  return DateTimePartsText(dayOfWeek, int(ymd.year()), static_cast<int32_t>(unsigned(ymd.month())), minute, hour,
                           static_cast<int32_t>(unsigned(ymd.day())));
}

}  // namespace hqz
