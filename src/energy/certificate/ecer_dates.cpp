/*
 * Checks, prints, parses and extends certificate dates held as day counts, with values outside the
 * calendar range turned into no value before they are printed or returned as an expiry date.
 */
#include "energy/certificate/ecer_dates.h"

#include <chrono>
#include <cmath>

#include "core/text/date_text.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr double kFirstDay = -693593.0;  // 1 January 0001
constexpr double kEndDay = 2958466.0;    // 1 January 10000
constexpr std::chrono::months kValidity{120};
const std::chrono::sys_days kDayZero{std::chrono::year(1899) / std::chrono::December / 30};

}  // namespace

double CalendarDateOrNoValue(double date) { return date >= kFirstDay && date < kEndDay ? date : kNoValueFloat; }

std::string ECerDateText(double date) { return ShortDateText(CalendarDateOrNoValue(date)); }

bool ParseECerDate(std::string_view text, double& date) {
  if (IsBlankStr(text)) {
    date = kNoValueFloat;
    return true;
  }
  return ParseShortDate(text, date);
}

double TenYearsLess1Day(double date) {
  if (IsNoValueFloat(CalendarDateOrNoValue(date)) || date <= 0) return kNoValueFloat;
  using namespace std::chrono;
  // The time of day is split off for the calendar arithmetic and added back to the result.
  const double whole = std::floor(date);
  const year_month_day start(kDayZero + days(static_cast<int64_t>(whole)));
  year_month_day end = start + kValidity;
  // 29 February 2024 plus 120 months names no day in 2034, so it becomes 28 February, and the
  // result is 27 February 2034.
  if (!end.ok()) end = year_month_day(end.year() / end.month() / last);
  const double result = static_cast<double>((sys_days(end) - kDayZero).count()) - 1.0 + (date - whole);
  return CalendarDateOrNoValue(result);
}

}  // namespace hqz
