/*
 * Keeps the viewer's options as fields of one record and hands them out as plain values. The
 * constructor creates the fields from the constant tables, wires their change handlers and sets
 * the defaults; loading and saving then go through the record under one window name and store. A
 * change in a field runs through Changed, which refreshes the bound controls and then calls
 * OnOptionChange. Numbers are checked against their table's limits both after loading and on
 * reading, so callers get a value in range.
 */
#include "controls/icons/bmp_view_options.h"

#include <iterator>

#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

struct TNumberOption {
  const char* Name;
  TCpText Caption;
  TCpText Hint;
  uint8_t Min, Max, Default;
};

constexpr TNumberOption kColumns{"PF_Columns", "Liczba kolumn"_cp, "Liczba kolumn"_cp, 1, 10, 2};
constexpr TNumberOption kItemSize{"PF_ItemSize", "Rozmiar elementu"_cp, "Rozmiar elementu"_cp, 20, 40, 20};

struct TSwitchOption {
  const char* Name;
  TCpText Caption;
  bool Default;
};

// The order is shared with the member lists in the constructor and in SetDefaults, which pair
// entries by position; a new switch needs a place in all three.
constexpr TSwitchOption kSwitches[] = {
    {"PF_ShowFileName", "Pokazuj nazwę pliku"_cp, true}, {"PF_ShowFileExt", "Pokazuj rozszerzenie pliku"_cp, true},
    {"PF_LowerCase", "Małe litery"_cp, false},           {"PF_ShowIcons", "Pokazuj ikony"_cp, false},
    {"PF_ShowBitMaps", "Pokazuj mapy bitowe"_cp, true},
};

// An empty field fails whatever integer it reads as, so both a cleared and an out-of-range number
// lead to the default.
bool InRange(const TCustomQKField& field, const TNumberOption& option) {
  const int32_t value = field.GetAsInteger();
  return !field.IsEmpty() && value >= option.Min && value <= option.Max;
}

}  // namespace

HQZ_DEFINE_CLASS(TBmpViewOptions, TComponent)

TBmpViewOptions::TBmpViewOptions() {
  SetName("BmpViewOptions");
  record_ = CreateComponent<TQKDBRecord>("R_Options");
  auto join = [this](TCustomQKField* field, std::string_view caption) {
    field->SetCaption(std::string(caption));
    field->SetStoreEnabled(true);
    field->SetRecord(record_);
    return field;
  };
  path_ = join(CreateComponent<TDataStringField>("PF_Path"), "Folder");
  auto number = [&](const TNumberOption& option) {
    auto* field = CreateComponent<TDataByteField>(option.Name);
    field->SetMinValue(option.Min);
    field->SetMaxValue(option.Max);
    field->Increment = 1;
    field->SetBtnStyle(btnsSpin);
    field->SetHint(std::string(option.Hint));
    // option refers to kColumns or kItemSize, which live as long as the program, so the handler
    // may keep the reference after the constructor ends.
    field->OnChange = [this, &option](TCustomQKField& sender) {
      // A cleared number is the default again.
      if (sender.IsEmpty()) sender.SetAsInteger(option.Default);
      Changed(sender);
    };
    return join(field, option.Caption);
  };
  columns_ = number(kColumns);
  itemSize_ = number(kItemSize);
  TCustomQKField** const switches[] = {&showFileName_, &showFileExt_, &lowerCase_, &showIcons_, &showBitMaps_};
  // Checks the lengths only; two members swapped in the list would still compile, and their
  // getters would read each other's field.
  static_assert(std::size(switches) == std::size(kSwitches));
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    TCustomQKField* field = join(CreateComponent<TDataBooleanField>(kSwitches[i].Name), kSwitches[i].Caption);
    field->OnChange = [this](TCustomQKField& sender) { Changed(sender); };
    *switches[i] = field;
  }
  // Comes last, as it writes through all the field pointers; OnOptionChange is still empty here,
  // so no listener hears of it.
  SetDefaults();
}

TBmpViewOptions::~TBmpViewOptions() { record_->LinkObject(nullptr); }

std::string TBmpViewOptions::Folder() const { return path_->GetAsString(); }
int TBmpViewOptions::Columns() const {
  return InRange(*columns_, kColumns) ? columns_->GetAsInteger() : kColumns.Default;
}
int TBmpViewOptions::ItemSize() const {
  return InRange(*itemSize_, kItemSize) ? itemSize_->GetAsInteger() : kItemSize.Default;
}
bool TBmpViewOptions::ShowFileName() const { return showFileName_->GetAsBoolean(); }
bool TBmpViewOptions::ShowFileExt() const { return showFileExt_->GetAsBoolean(); }
bool TBmpViewOptions::LowerCase() const { return lowerCase_->GetAsBoolean(); }
bool TBmpViewOptions::ShowIcons() const { return showIcons_->GetAsBoolean(); }
bool TBmpViewOptions::ShowBitMaps() const { return showBitMaps_->GetAsBoolean(); }

void TBmpViewOptions::SetDefaults() {
  path_->SetAsString(std::string());
  columns_->SetAsInteger(kColumns.Default);
  itemSize_->SetAsInteger(kItemSize.Default);
  TCustomQKField* const switches[] = {showFileName_, showFileExt_, lowerCase_, showIcons_, showBitMaps_};
  for (size_t i = 0; i < std::size(kSwitches); ++i) switches[i]->SetAsBoolean(kSwitches[i].Default);
}

void TBmpViewOptions::LoadSettings() {
  // Stored settings are outside input: what does not read stays as it was.
  TMessageBoxesSwitch quiet(false);
  try {
    record_->LoadSettings(kBmpViewWindowName, kBmpViewOptionsStore);
  } catch (const Exception&) {
  }
  // Runs after a failed load too, since a stored number may lie outside the limits: a column count
  // of 25 becomes 2.
  if (!InRange(*columns_, kColumns)) columns_->SetAsInteger(kColumns.Default);
  if (!InRange(*itemSize_, kItemSize)) itemSize_->SetAsInteger(kItemSize.Default);
  for (int32_t i = 0; i < record_->GetFieldCount(); ++i) record_->GetField(i)->RefreshControls(false, false);
}

void TBmpViewOptions::Changed(TCustomQKField& field) {
  // Values set in code show in the bound controls too.
  field.RefreshControls(false, false);
  // The refresh comes first, so the listener runs once the controls have been told; without the
  // test, calling an empty function would throw.
  if (OnOptionChange) OnOptionChange(field);
}

void TBmpViewOptions::SaveSettings() const { record_->SaveSettings(kBmpViewWindowName, kBmpViewOptionsStore); }

}  // namespace hqz
