// The program options: the fields of R_Config, their defaults, and the
// arithmetic of the options window's hint-time track bar.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/base/core_globals.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "core/views/progress.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_picture.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The kind decides which field class MakeOptionField creates and whether the value lives in the
// field or in CoreGlobals().
enum class TOptionKind {
  Boolean,           // kept by the field
  Integer,           // kept by the field
  ShowHints,         // the program-wide hint switch
  ReadHintCharPS,    // the program-wide reading speed of hints
  MinHintHidePause,  // the program-wide minimum hint time, in seconds
};

// Min and Max both 0 mean no limits: BuildConfig sets a range only where Max is above Min.
struct TOption {
  const char* Name;
  TCpText Caption;
  TOptionKind Kind;
  int32_t Default;  // 0 or 1 for Booleans
  int32_t Min = 0, Max = 0;
  TCpText Units = ""_cp;
};

// In record order.
constexpr TOption kOptions[] = {
    {"PF_DataAutoSave", "Zachowuj plik danych"_cp, TOptionKind::Boolean, 0},
    {"PF_CompressDataFiles", "Kompresuj plik z danymi do obliczeń"_cp, TOptionKind::Boolean, 0},
    {"PF_CompressResFiles", "Kompresuj plik z wynikami obliczeń"_cp, TOptionKind::Boolean, 0},
    {"PF_ConfigAutoSave", "Zachowuj parametry programu"_cp, TOptionKind::Boolean, 1},
    {"PF_DeskTopAutoSave", "Zachowuj układ okien"_cp, TOptionKind::Boolean, 1},
    {"PF_BackUpData", "Twórz kopię zapasową"_cp, TOptionKind::Boolean, 1},
    {"PF_TimerDataAutoSave", "Zachowuj dane co"_cp, TOptionKind::Boolean, 1},
    {"PF_SaveDataBeforeCalc", "Zachowuj dane przed rozpoczęciem obliczeń"_cp, TOptionKind::Boolean, 1},
    {"PF_AutoSaveTime", "Czas między automatycznym zachowywaniem"_cp, TOptionKind::Integer, 15, 1, 120, "min"_cp},
    {"PF_StatusLine", "Linię stanu"_cp, TOptionKind::Boolean, 1},
    {"PF_StatusLineHint", "Podpowiedzi w linii stanu"_cp, TOptionKind::Boolean, 1},
    {"PF_ShowHints", "Podpowiedzi do elementów wskazanych przez kursor"_cp, TOptionKind::ShowHints, 1},
    {"PF_ReadHintCharPS", "Liczba zanków czytanych na sekundę"_cp, TOptionKind::ReadHintCharPS, 40, 10, 80},
    {"PF_MinHintHidePause", "Minimalny czas wywietlania podpowiedzi"_cp, TOptionKind::MinHintHidePause, 5, 1, 60,
     "s"_cp},
    {"PF_ResDataSynchro", "Synchronizacja danych i wyników"_cp, TOptionKind::Boolean, 0},
    {"PF_FormPDFModeEnabled", ""_cp, TOptionKind::Boolean, 0},
};

// Returns the first row of the kind, so it is meaningful only for kinds that have a single row,
// such as the two hint times. The result of the search is not checked: a kind passed here must
// have a row in kOptions.
const TOption& OptionOf(TOptionKind kind) {
  return *std::find_if(std::begin(kOptions), std::end(kOptions), [kind](const TOption& o) { return o.Kind == kind; });
}

constexpr int64_t kMsPerSecond = 1000;

// The minimum hint time in milliseconds for a number of seconds, kept
// within the program-wide value's range.
int32_t HintPauseMs(int32_t seconds) {
  // Multiplied in 64 bits because the product can pass the 32-bit range: 3000000 seconds give
  // 3000000000 ms, which is then cut to 2147483647.
  const int64_t ms = static_cast<int64_t>(seconds) * kMsPerSecond;
  return static_cast<int32_t>(
      std::clamp<int64_t>(ms, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The status panel of the progress display follows the status-line option.
void ShowStatusPanel(bool visible) {
  // Without a progress display, or with one that has no status panel, the option changes nothing
  // on screen.
  if (!CoreGlobals().SharedApplProgress) return;
  if (IProgressControl* panel = CoreGlobals().SharedApplProgress->StatusPanel()) panel->SetVisible(visible);
}

// The owner creates the field under the option's name, which is how SetConfigDefaults finds it
// again. The event fields read and write CoreGlobals() directly, so a change made there by other
// code shows in the options at the next read.
TCustomQKField* MakeOptionField(TComponent& owner, const TOption& option) {
  switch (option.Kind) {
    case TOptionKind::Boolean: return owner.CreateComponent<TDataBooleanField>(option.Name);
    case TOptionKind::Integer: return owner.CreateComponent<TDataIntegerField>(option.Name);
    case TOptionKind::ShowHints: {
      auto* field = owner.CreateComponent<TEventBooleanField>(option.Name);
      field->OnGetValue = [](TCustomQKField&, bool& value) { value = CoreGlobals().ShowHints; };
      field->OnSetValue = [](TCustomQKField&, bool value) { CoreGlobals().ShowHints = value; };
      return field;
    }
    case TOptionKind::ReadHintCharPS: {
      auto* field = owner.CreateComponent<TEventIntegerField>(option.Name);
      field->OnGetValue = [](TCustomQKField&, int32_t& value) { value = CoreGlobals().ReadHintCharPS; };
      field->OnSetValue = [](TCustomQKField&, int32_t value) {
        // An emptied field falls back to the table's default, 40, so the no-value never reaches
        // the program-wide setting.
        CoreGlobals().ReadHintCharPS = IsNoValueInt(value) ? OptionOf(TOptionKind::ReadHintCharPS).Default : value;
      };
      return field;
    }
    case TOptionKind::MinHintHidePause: {
      auto* field = owner.CreateComponent<TEventIntegerField>(option.Name);
      field->OnGetValue = [](TCustomQKField&, int32_t& value) {
        // The global is in milliseconds and the field in whole seconds: 5400 ms is read as 5.
        // Reading doesn't write the rounded value back.
        value = static_cast<int32_t>(
            RoundHalfEven(static_cast<double>(CoreGlobals().MinHintHidePause) / static_cast<double>(kMsPerSecond)));
      };
      field->OnSetValue = [](TCustomQKField&, int32_t value) {
        // The no-value is replaced before the conversion, as multiplying it would yield a
        // meaningless time. An emptied field gives 5 seconds, stored as 5000.
        CoreGlobals().MinHintHidePause =
            HintPauseMs(IsNoValueInt(value) ? OptionOf(TOptionKind::MinHintHidePause).Default : value);
      };
      return field;
    }
  }
  // Reached only by a value outside the enumeration, as the switch returns for each kind.
  return nullptr;
}

}  // namespace

// Creates the record and its fields from kOptions, then the hint label and the two change
// handlers. It has to run before SetConfigDefaults and the track bar methods, which use the fields
// it makes.
void TDM_System::BuildConfig() {
  config_ = CreateComponent<TQKDBRecord>("R_Config");
  // The members in the same order as the rows of kOptions; a new option needs an entry at the same
  // place in both.
  TCustomQKField** const slots[] = {&dataAutoSave_,    &compressDataFiles_, &compressResFiles_,  &configAutoSave_,
                                    &deskTopAutoSave_, &backUpData_,        &timerDataAutoSave_, &saveDataBeforeCalc_,
                                    &autoSaveTime_,    &statusLine_,        &statusLineHint_,    &showHints_,
                                    &readHintCharPS_,  &minHintHidePause_,  &resDataSynchro_,    &formPDFModeEnabled_};
  // Compares only the counts. Two swapped entries would still compile and leave members pointing
  // at the wrong fields.
  static_assert(std::size(slots) == std::size(kOptions));
  for (size_t i = 0; i < std::size(kOptions); ++i) {
    const TOption& option = kOptions[i];
    TCustomQKField* field = MakeOptionField(*this, option);
    field->SetCaption(option.Caption);
    // The cast relies on ranges being given to integer options only; a Boolean row with a range
    // would be cast to the wrong class.
    if (option.Max > option.Min) {
      auto* whole = static_cast<TCustomIntegerField*>(field);
      whole->SetMinValue(option.Min);
      whole->SetMaxValue(option.Max);
    }
    field->SetUnits(option.Units);
    field->SetStoreEnabled(true);
    field->SetRecord(config_);
    *slots[i] = field;
  }

  hintsLabel_ = CreateComponent<TLabelField>("PL_Hints");
  hintsLabel_->SetCaption("Czas wyświetlania podpowiedzi"_cp);
  hintsLabel_->SetRecord(config_);

  // Attached after the loop because showHints_ and statusLine_ are filled there. The label is
  // shown only while hints are switched on.
  showHints_->OnChange = [this](TCustomQKField& sender) { hintsLabel_->SetVisible(sender.GetAsBoolean()); };
  statusLine_->OnChange = [](TCustomQKField& sender) { ShowStatusPanel(sender.GetAsBoolean()); };
}

// Goes through the fields rather than the globals, so the hint options reach CoreGlobals() by
// their set events: the minimum time is set as 5 and stored as 5000 ms.
void TDM_System::SetConfigDefaults() {
  for (const TOption& option : kOptions) {
    auto* field = static_cast<TCustomQKField*>(FindComponent(option.Name));
    // ShowHints is the one Boolean option with a kind of its own, so it has to be named here as
    // well.
    if (option.Kind == TOptionKind::Boolean || option.Kind == TOptionKind::ShowHints)
      field->SetAsBoolean(option.Default != 0);
    else
      field->SetAsInteger(option.Default);
  }
}

// The limits come from the field, which got them from the table (10 and 80), so the track bar
// follows a change made there.
int32_t TDM_System::HintTrackBarMin() const { return static_cast<int32_t>(readHintCharPS_->GetMinValue()); }

int32_t TDM_System::HintTrackBarMax() const { return static_cast<int32_t>(readHintCharPS_->GetMaxValue()); }

// The scale is mirrored: a faster reader needs less time, so a higher speed gives a lower
// position. A speed of 40 is position 10 + 80 - 40 = 50, and 80 is position 10.
int32_t TDM_System::HintTrackBarPosition() const {
  return HintTrackBarMin() + HintTrackBarMax() - readHintCharPS_->GetAsInteger();
}

void TDM_System::SetHintTrackBarPosition(int32_t position) {
  // The same mirroring undoes itself: position 50 gives the speed 40 again.
  readHintCharPS_->SetAsInteger(HintTrackBarMin() + HintTrackBarMax() - position);
}

}  // namespace hqz
