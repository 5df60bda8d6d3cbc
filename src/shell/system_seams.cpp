/*
 * Keeps the installed printing and calendar interfaces in two unowned pointers, null at first, and
 * returns the previous one on each install so that a caller can put it back.
 */
#include "shell/system_seams.h"

#include <utility>

namespace hqz {
namespace {
ISystemPrinting* installedPrinting = nullptr;
ICalendarWindow* installedCalendar = nullptr;
}  // namespace

ISystemPrinting* InstallSystemPrinting(ISystemPrinting* printing) { return std::exchange(installedPrinting, printing); }

ICalendarWindow* InstallCalendarWindow(ICalendarWindow* calendar) { return std::exchange(installedCalendar, calendar); }

ISystemPrinting* SystemPrinting() { return installedPrinting; }

ICalendarWindow* CalendarWindow() { return installedCalendar; }

}  // namespace hqz
