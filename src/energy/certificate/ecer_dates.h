#pragma once
// The certificate's dates: days since 30 December 1899 (the fraction the
// time of day), shown and typed in the short date form "dd.mm.yyyy"
// whatever the locale.
#include <string>
#include <string_view>

namespace hqz {

// Date as stored, or no value for NaN, infinities and days outside the
// years 1..9999.
double CalendarDateOrNoValue(double date);
// The short date text; blank without a value.
std::string ECerDateText(double date);
// A typed date: a blank text gives no value, a readable one its day; false,
// Date untouched, for a text that names no day.
bool ParseECerDate(std::string_view text, double& date);
// 120 calendar months after Date (the day clipped to the month's length)
// less one day; no value unless Date is a calendar date above 0.
double TenYearsLess1Day(double date);

}  // namespace hqz
