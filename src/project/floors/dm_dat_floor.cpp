/*
 * Links one floor at a time to the record R_Data and turns edits of its fields into checks,
 * recalculations and repaints. The constructor makes the catalogue first, then hooks its events,
 * then builds the record, because the later steps use the earlier ones. A selection in the
 * catalogue either takes the controls' input or links the new item and recalculates it. Changes of
 * the symbol, heights and storey kind also lead to a recalculation, while the two remaining text
 * inputs only start a check. The record merely points at the floor, so it is unlinked before the
 * module or its catalogue lets floors go.
 */
#include "project/floors/dm_dat_floor.h"

#include "catalog/cats/custom_cat.h"
#include "core/base/exception.h"
#include "core/messages/message_ids.h"
#include "project/common/field_defs.h"
#include "project/floors/dat_floor.h"
#include "project/global/dat_global.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_list.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatFloor, TCatDataModule)

namespace {

TDM_DatFloor* current = nullptr;

constexpr int32_t kSymbolLength = TCustomDatBuildPart::kTreeSymbolLength, kDescriptionLength = 512;
constexpr TBuildPartCatTexts kFloorCat = {.Caption = "Kondygnacje"_cp,
                                          .OpenTitle = "Otwórz kondygnacje"_cp,
                                          .StoreTitle = "Zachowaj kondygnacje"_cp,
                                          .Filter = "Wszystkie pliki (*.*)|*.*|Kondygnacje (*.pko)|*.pko"_cp,
                                          .DefaultExt = "pko"_cp,
                                          .TypeCaption = "Kondygnacja"_cp,
                                          .TypeId = 1,
                                          .WithLookUp = true};
constexpr uint32_t kMsgRoomAboveStorey = MakeMessageId(kLevelCodeError, kStrRoomAboveStorey);

using K = TFieldKind;

// A level or height of the floor in m: its typed value, the value in force
// and the formula text.
constexpr TFieldDef Height(const char* name, const char* value, const char* defaultValue, const char* formula,
                           TCpText caption, double min) {
  // The three heights share the upper bound of 1000 m and two decimals, and only the minimum
  // differs: a floor level may lie below zero (-1000), while a storey or room height starts at
  // 0.3.
  return {.Name = name,
          .Value = value,
          .Default = defaultValue,
          .Formula = formula,
          .Caption = caption,
          .Units = "m"_cp,
          .Min = min,
          .Max = 1000,
          .Decimals = 2,
          .Vars = TFieldVars::Dim};
}

}  // namespace

TDM_DatFloor* DM_DatFloor() { return current; }

TDM_DatFloor::TDM_DatFloor() : slot_(ProjectModules().Floors, *this) {
  SetName("DM_DatFloor");
  // The catalogue makes its new items through this function, so each one starts as a floor without
  // inputs.
  catalogue_ = std::make_unique<TBuildPartCatalogue>(
      *this, kFloorCat, []() -> std::unique_ptr<TCatItem> { return std::make_unique<TDatFloor>(); });
  LUp_Types = &catalogue_->Types();
  SetUpCatEvents();
  BuildRecords();
  // Set last, so DM_DatFloor() does not return this module to code that runs while it is still
  // being built.
  current = this;
}

TDM_DatFloor::~TDM_DatFloor() {
  // Cleared only if it still points here, so that a module made later stays reachable.
  if (current == this) current = nullptr;
  // The catalogue is a member and is destroyed after this body, so the record must let go of its
  // linked floor while that floor still exists.
  data_->LinkObject(nullptr);
}

void TDM_DatFloor::SetUpCatEvents() {
  TCat& cat = Cat();
  cat.OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool takeData) {
    CatItemSelChange(sender, item, takeData);
  };
  cat.OnGetDataFromControls = [this](TCustomCat&, TCatItem* item, bool showErrMsg, bool validate, bool& modified,
                                     bool& result) {
    // The event passes modified before result, the method takes them the other way round. Its
    // validate flag becomes mode 1 or 0, so mode 2 is reached only by a direct call.
    CatGetDataFromControls(item, result, modified, validate ? 1 : 0, showErrMsg);
  };
}

// Needs the catalogue, whose two tree-list fields are taken over at the end. The global data
// module may be absent; the fields then keep the captions and ranges given here.
void TDM_DatFloor::BuildRecords() {
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  TQKDBRecord& r = *data_;
  PF_Symbol = AddTableField(*this, r,
                            {.Name = "PF_Symbol",
                             .Kind = K::String,
                             .Value = "Symbol",
                             .Caption = "Symbol"_cp,
                             .Flags = kFieldUpperCase,
                             .MaxLength = kSymbolLength});
  UseTreeSymbolCheck(*PF_Symbol);
  PF_Ti = AddTableField(
      *this, r, {.Name = "PF_Ti", .Value = "TihmH", .Caption = "!^q!~!-int"_cp, .Units = "°C"_cp, .Flags = kFieldResult});
  PF_LikeItemDisplaySymbol = AddTableField(*this, r,
                                           {.Name = "PF_LikeItemDisplaySymbol",
                                            .Kind = K::String,
                                            .Value = "D_LikeItemDisplaySymbol",
                                            .Caption = "Jak kondygnacja"_cp,
                                            .MaxLength = kSymbolLength});
  PF_Description = AddTableField(*this, r,
                                 {.Name = "PF_Description",
                                  .Kind = K::String,
                                  .Value = "D_Description",
                                  .Default = "Description",
                                  .Caption = "Opis"_cp,
                                  .MaxLength = kDescriptionLength});

  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  // The cast is unchecked, so a definition passed here must produce a float field.
  const auto addHeight = [&](const TFieldDef& def) {
    return static_cast<TPropertyFloatField*>(AddTableField(*this, r, def));
  };
  PF_DefFloorLevel = addHeight(
      Height("PF_DefFloorLevel", "D_FloorLevel", "FloorLevel", "D_ForFloorLevel", "Rzędna podłogi"_cp, -1000));
  PF_DefHK = addHeight(Height("PF_DefHK", "D_Hk", "Hk", "D_ForHk", "Wysokość kondygnacji H"_cp, 0.3));
  PF_DefHS = addHeight(Height("PF_DefHS", "D_Hs", "Hs", "D_ForHs", "Domyślna wysokość pomieszczeń H!-i"_cp, 0.3));
  // The room height has a text check of its own, because its limit is another field, the storey
  // height, and not a fixed number.
  PF_DefHS->OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                 uint8_t& result, bool& useDefaultProc) {
    PF_DefHSCheckText(sender, showErrMsg, text, result, useDefaultProc);
  };
  PF_Storey =
      static_cast<TPropertyLookUpField*>(AddTableField(*this, r,
                                                       {.Name = "PF_Storey",
                                                        .Kind = K::LookUp,
                                                        .Value = "D_Storey",
                                                        .Default = "Storey",
                                                        .Caption = "Kondygnacja"_cp,
                                                        .LookUp = GlobalLookUp<&TDM_DatGlobalHQZ::LUp_Storey>}));
  if (global) {
    // The global data's fields are the source of the level's caption and
    // range and of the storey kind's caption.
    PF_DefFloorLevel->SetInherOptions(InherBit(io_Caption) | InherBit(io_Units) | InherBit(io_Cat));
    // With a source field the level's range comes from the global data, and the -1000 to 1000
    // given above serves only without it.
    PF_DefFloorLevel->SetInherNumOptions(
        static_cast<TInherNumOptions>(InherBit(io_MinValue) | InherBit(io_MaxValue) | InherBit(io_NumFp)));
    PF_DefFloorLevel->SetSourceField(global->PF_DefFloorLevel);
    PF_Storey->SetInherOptions(InherBit(io_Caption));
    PF_Storey->SetSourceField(global->PF_DefStorey);
  }
  // These inputs affect the floor's results or what the tables show, so a change goes through the
  // recalculation with a repaint.
  const auto recalc = [this](TCustomQKField&) { RecalcCurrentLightRefresh(); };
  for (TCustomQKField* f :
       std::initializer_list<TCustomQKField*>{PF_Symbol, PF_DefFloorLevel, PF_DefHK, PF_DefHS, PF_Storey})
    f->OnChange = recalc;
  // A reference symbol or a description needs no recalculation here: the floor is checked and the
  // description's controls are shown again.
  const auto check = [this](TCustomQKField&) {
    CheckCurrent();
    PF_Description->RefreshControls(false, false);
  };
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{PF_LikeItemDisplaySymbol, PF_Description})
    f->OnChange = check;

  PF_Fh = AddTableField(
      *this, r,
      {.Name = "PF_Fh", .Value = "C_Fh", .Caption = "Powierzchnia o regulowanej temperaturze"_cp, .Flags = kFieldResult});
  PF_Vh = AddTableField(
      *this, r,
      {.Name = "PF_Vh", .Value = "C_Vh", .Caption = "Kubatura o regulowanej temperaturze"_cp, .Flags = kFieldResult});
  // Result fields that no member points to. Each is named after its value, so "QTh" gives PF_QTh,
  // and renaming a value here renames its field too.
  for (const char* value :
       {"Qhginsth", "Qhgaddh", "QTh",     "QTlh",   "Qfhh", "HTbtr", "QRH",    "QHL",   "QHL_Fh", "QHL_Vh", "Qprad",
        "Qrad",     "Qdefrad", "QHEAddQ", "QallHE", "Qdef", "Qh_GJ", "Qh_kWh", "EA_MJ", "EA_kWh", "EV_MJ",  "EV_kWh"}) {
    const std::string name = std::string("PF_") + value;
    AddTableField(*this, r, {.Name = name.c_str(), .Value = value, .Flags = kFieldResult});
  }

  PF_TLSymbol = catalogue_->PF_TLSymbol;
  PF_TLDescription = catalogue_->PF_TLDescription;
}

// ---- the current floor ----

TDatFloor* TDM_DatFloor::GetCurrentFloor() const { return dynamic_cast<TDatFloor*>(data_->LinkedObject()); }

bool TDM_DatFloor::ControlsAccept(bool showErrMsg) const { return data_->AllControlsAccept(showErrMsg); }

void TDM_DatFloor::RefreshViews() { data_->RefreshViews(-1, false); }

void TDM_DatFloor::PushRecords() { data_->PushLinkedObject(); }

void TDM_DatFloor::PopRecords() { data_->PopLinkedObject(); }

// Does nothing without a floor or while InUse() holds. Without the errors module the controls are
// still asked and the error level is still updated.
void TDM_DatFloor::CheckCurrent() {
  TDatFloor* floor = GetCurrentFloor();
  if (!floor || InUse()) return;
  PushRecords();
  // Restores the pushed link however the scope is left. Since end is declared before busy, busy is
  // destroyed first, and the pop and the error level update run after it has ended.
  TFinally end([this] {
    PopRecords();
    UpdateItemErrorLevel();
  });
  const TCatModuleBusy busy(*this);
  // The answer is ignored: the check below runs even when a control refuses its input, and no
  // message is shown.
  ControlsAccept(false);
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckObject(floor, true);
}

void TDM_DatFloor::RecalcCurrent() {
  ItemChanged(
      GetCurrentFloor(), [this] { CheckCurrent(); }, [this] { RefreshViews(); });
}

void TDM_DatFloor::RecalcCurrentLightRefresh() {
  TDatFloor* floor = GetCurrentFloor();
  if (!floor) return;
  WithContentRefresh([&] {
    // The children are marked before the floor is recalculated. The hook is tested first because
    // calling an empty std::function throws.
    if (const auto& live = FloorRoomsHooks().LiveCalculation; live && live()) floor->RefreshChildren(true);
    RecalcCurrent();
  });
}

void TDM_DatFloor::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool takeData) {
  if (takeData) {
    const TCatModuleBusy busy(*this);
    // The flag can only be raised here: a catalogue that was modified stays so, even if this input
    // changes nothing.
    const bool wasModified = sender.GetModified();
    bool modified = wasModified;
    if (sender.GetDataFromControls(nullptr, modified, false, false)) sender.SetModified(wasModified || modified);
    return;
  }
  // Outside the view, select and edit modes a selection leaves the record's link as it is.
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  if (!newItem) {
    data_->LinkObject(nullptr);
    return;
  }
  {
    // The block ends busy before RecalcCurrent() runs, since CheckCurrent() returns at once while
    // InUse() holds.
    const TCatModuleBusy busy(*this);
    data_->LinkObject(newItem);
  }
  RecalcCurrent();
}

void TDM_DatFloor::CatGetDataFromControls(TCatItem* item, bool& result, bool& modified, int32_t validateMode,
                                          bool showErrMsg) {
  // A null item keeps the present link, so the input goes to the floor already shown.
  if (item) data_->LinkObject(item);
  if (validateMode == 2) {
    result = ControlsAccept(showErrMsg);
    return;
  }
  // Result is written only on refusal or in mode 2; otherwise the caller's value stands, so it
  // must be set beforehand.
  if (validateMode == 1 && !ControlsAccept(showErrMsg)) {
    result = false;
    return;
  }
  if (validateMode != 0 && validateMode != 1) return;
  // A change is found by comparing the texts of the fields before and after posting. Input that
  // leaves the same text does not count, and a modified flag that came in true stays true.
  const std::string before = data_->GetFieldsText(false, false, 0, "\t", "");
  data_->PostControlInputs();
  modified = modified || data_->GetFieldsText(false, false, 0, "\t", "") != before;
}

void TDM_DatFloor::SaveSettings() const { catalogue_->SaveSettings(); }

void TDM_DatFloor::PF_DefHSCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                                     bool& useDefaultProc) {
  // The typed text is compared with the storey height field: a room height of 3.2 under a storey
  // height of 3.0 draws message 1131.
  CheckNotAbove(sender, showErrMsg, text, *PF_DefHK, kMsgRoomAboveStorey, true, result, useDefaultProc);
}

// ---- stages ----

void TDM_DatFloor::Clear() {
  // Unlinked first, as clearing the catalogue may destroy the floor the record points to.
  data_->LinkObject(nullptr);
  Cat().Clear();
}

}  // namespace hqz
