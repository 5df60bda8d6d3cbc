#pragma once
// Dates and times as Polish texts.
// A date and time is a double of days since 30 December 1899, the time of day
// in its fraction, as the program's files store it.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// The parts that have a value (not NoValueInt) joined by blanks: the weekday
// name (1..7, Sunday first), the day, the month name in the genitive (1..12),
// the year, then the hour, ":" and the minute in two digits ("Poniedziałek 5
// Stycznia 2009 14:05"). A weekday or month outside its range is left out.
std::string DateTimePartsText(int32_t weekday, int32_t year, int32_t month, int32_t minute, int32_t hour, int32_t day);

// DateTime as a text of DateTimePartsText, with the weekday and with the hour
// and minute only when asked. Empty for a value outside the years 1..9999.
std::string DateTimeText(bool withWeekday, bool withTime, double dateTime);

// The day of Date in the program's short date format "dd.mm.yyyy" (the time of
// day dropped); empty for a value outside the years 1..9999.
std::string ShortDateText(double date);
// A text in the short date format as the day it names (no time of day): the
// day and the month of one or two digits, the year of up to four digits (one
// or two digits mean 2000 and more) or left out with its dot (this year).
// False, with Date untouched, for any other text or a day that does not exist.
bool ParseShortDate(std::string_view text, double& date);

}  // namespace hqz
