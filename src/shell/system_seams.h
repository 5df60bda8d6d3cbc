#pragma once
// What the system module asks of windows and modules built above the shell's
// engine: the printing module (its print font, its settings in project files
// and the spreadsheet save dialog) and the calendar window. The program
// installs them at start-up; tests install their own. Without one the module
// does without: nothing is reset, written, read or shown.
#include <string>

namespace hqz {

class TObjectStream;

class ISystemPrinting {
 public:
  // The print font becomes a copy of the base table font.
  virtual void ResetPrintFont() = 0;
  // The printing settings kept in a project file.
  virtual void WritePrintSettings(TObjectStream& stream) = 0;
  virtual void ReadPrintSettings(TObjectStream& stream) = 0;
  // The spreadsheet save dialog, preset with FileName; true with the name
  // chosen in it in FileName.
  virtual bool SelectSpreadsheetFile(std::string& fileName) = 0;

 protected:
  ~ISystemPrinting() = default;
};

// The calendar window "Kalendarz".
class ICalendarWindow {
 public:
  // Shown on Date (days since 30 December 1899); true with the day chosen
  // in it in Date, false when it was closed without a choice.
  virtual bool PickDate(double& date) = 0;

 protected:
  ~ICalendarWindow() = default;
};

// Not owned; null removes it. Each returns the one installed before.
ISystemPrinting* InstallSystemPrinting(ISystemPrinting* printing);
ICalendarWindow* InstallCalendarWindow(ICalendarWindow* calendar);
ISystemPrinting* SystemPrinting();
ICalendarWindow* CalendarWindow();

}  // namespace hqz
