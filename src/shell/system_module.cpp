/*
 * Sets up the shared module object and moves the program options and the table font between
 * records and the settings store. The constructor builds lookups and records, applies defaults,
 * and last of all publishes some of them through the shell and lookup globals; the destructor
 * withdraws them. Loading goes through one reader that turns a failed or refused read into false,
 * so that LoadConfig can fall back. The printing and calendar calls pass to installed interfaces
 * and do nothing without one. A single program-wide instance is kept here, made on request and
 * freed explicitly.
 */
#include "shell/system_module.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "core/base/exception.h"
#include "core/drawing/drawing_globals.h"
#include "core/messages/message_box.h"
#include "core/text/date_text.h"
#include "records/binding/record.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "records/lookups/system_lookups.h"
#include "records/tables/search_replace.h"
#include "shell/shell_globals.h"
#include "shell/system_fonts.h"
#include "shell/system_seams.h"

namespace hqz {
namespace {

// Loading and saving must name the same store and the same paths, or saved options would not be
// found again.
constexpr int kUserFamilyStore = 1;
constexpr char kConfigPath[] = "Config";
constexpr char kTableFontPath[] = "TabFont";

std::unique_ptr<TDM_System> programModule;

// The record's settings under Path, read for Obj (none: the record's own
// values). False when the reading raised or left a stored field with a
// value that field refuses; no box is shown meanwhile.
bool ReadSettings(TQKDBRecord& record, TStreamableObject* obj, const std::string& path) {
  TMessageBoxesSwitch quiet(false);
  bool whole = true;
  auto read = [&] {
    // Loading and checking share one callback, so that with an Obj the fields are checked while
    // the record is still working on that object.
    record.LoadSettings(path, kUserFamilyStore);
    for (int32_t i = 0; i < record.GetFieldCount(); ++i)
      if (TCustomQKField* field = record.GetField(i);
          field && field->GetStoreEnabled() && !field->CheckCurrentText(false))
        whole = false;
  };
  try {
    if (obj)
      record.DoFor(obj, read);
    else
      read();
  } catch (const Exception&) {
    // Some fields may already have been overwritten by now, so the caller has to reset them or
    // drop the object it read into.
    return false;
  }
  return whole;
}

// Today in the local time zone, as days since 30 December 1899.
double Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // The C calendar counts years from 1900 and months from 0, hence the two additions. The result
  // is a whole number of days: 1 January 1900 gives 2.
  const year_month_day day{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return static_cast<double>((sys_days(day) - sys_days(year(1899) / December / 30)).count());
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_System, TComponent)

TDM_System::TDM_System() {
  SetName("DM_System");
  BuildLookUps();
  BuildConfig();
  BuildFonts();
  BuildListRecords();
  SetConfigDefaults();
  SearchReplace().ReadOptions();
  // These globals receive plain pointers, so they are set only after the members have been built.
  ShellGlobals().ErrMsgLevels = errMsgLevels_;
  ShellGlobals().DefaultErrMsgLevels = defErrMsgLevels_;
  LookUpGlobals().DefaultColumnsRecord = catLookTreeListColumns_;
}

TDM_System::~TDM_System() {
  // Each global is cleared only if it still points at this module's object, since a module made
  // later may have put its own there.
  if (ShellGlobals().ErrMsgLevels == errMsgLevels_) ShellGlobals().ErrMsgLevels = nullptr;
  if (ShellGlobals().DefaultErrMsgLevels == defErrMsgLevels_) ShellGlobals().DefaultErrMsgLevels = nullptr;
  if (LookUpGlobals().DefaultColumnsRecord == catLookTreeListColumns_) LookUpGlobals().DefaultColumnsRecord = nullptr;
  // Records let go of their linked objects here, while they still exist; as owned components they
  // outlast this body.
  for (TQKDBRecord* record :
       {config_, fonts_, errListConfig_, catTreeListColumns_, catLookTreeListColumns_, standardFiles_})
    record->LinkObject(nullptr);
}

void TDM_System::LoadConfig() {
  if (!ReadSettings(*config_, nullptr, kConfigPath)) SetConfigDefaults();
  // Read into a copy, so that the table font changes only when it reads whole.
  TFontObject font;
  font.Font() = DrawingGlobals().TableFont;
  if (ReadSettings(*fonts_, &font, kTableFontPath)) SetTableFont(font.Font());
}

void TDM_System::SaveConfig() const {
  config_->SaveSettings(kConfigPath, kUserFamilyStore);
  TFontObject font(DrawingGlobals().TableFont);
  fonts_->DoFor(&font, [&] { fonts_->SaveSettings(kTableFontPath, kUserFamilyStore); });
}

void TDM_System::SyncSharedFonts() {
  SetTableFont(DrawingGlobals().StandardFont);
  if (ISystemPrinting* printing = SystemPrinting()) printing->ResetPrintFont();
}

void TDM_System::WritePrintSettings(TObjectStream& stream) {
  if (ISystemPrinting* printing = SystemPrinting()) printing->WritePrintSettings(stream);
}

void TDM_System::ReadPrintSettings(TObjectStream& stream) {
  if (ISystemPrinting* printing = SystemPrinting()) printing->ReadPrintSettings(stream);
}

void TDM_System::PickDate(TCustomQKField& field) {
  ICalendarWindow* calendar = CalendarWindow();
  if (!calendar) return;
  double date = 0;
  if (!ParseShortDate(field.GetText(), date)) date = Today();
  if (calendar->PickDate(date))
    field.SetText(ShortDateText(date));
  else
    field.SetText({});
}

TDM_System* DM_System() { return programModule.get(); }

TDM_System& CreateSystemModule() {
  // DM_System() still returns null while the constructor runs, because the pointer is assigned
  // only after it finishes.
  if (!programModule) programModule = std::make_unique<TDM_System>();
  return *programModule;
}

void FreeSystemModule() { programModule.reset(); }

}  // namespace hqz
