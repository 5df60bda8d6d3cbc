/*
 * Runs the life of the room-group module and keeps its records and the item error list in step
 * with the group linked to R_Data. The constructor builds the parts in turn and publishes the
 * module through DM_DatRoomGroup last. RecalcCurrent notifies the linked group, has CheckCurrent
 * check its input, recalculates it and checks the results. The linked group is the state these
 * methods share, and without one checking and recalculating do nothing.
 */
#include "project/groups/dm_dat_room_group.h"

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/objects/streamable.h"
#include "project/buildparts/build_part_globals.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "shell/errors_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatRoomGroup, TCatDataModule)

namespace {

TDM_DatRoomGroup* g_module = nullptr;  // not owned

// CalcPhase while a calculation run is in progress.
constexpr int32_t kCalcRunning = 1;

constexpr TBuildPartCatTexts kGroupCat = {.Caption = "Grupy pomieszczeń"_cp,
                                          .OpenTitle = "Otwórz grupy pomieszczeń"_cp,
                                          .StoreTitle = "Zachowaj grupy pomieszczeń"_cp,
                                          .Filter = "Wszystkie pliki (*.*)|*.*|Grupy pomieszczeń (*.pgr)|*.pgr"_cp,
                                          .DefaultExt = "bzo"_cp,
                                          .TypeCaption = "Grupa"_cp,
                                          .TypeId = 0};

}  // namespace

TDM_DatRoomGroup* DM_DatRoomGroup() { return g_module; }

TRoomGroupHooks& RoomGroupHooks() {
  static TRoomGroupHooks hooks;
  return hooks;
}

bool TDM_DatRoomGroup::CalculationRunning() { return CoreGlobals().CalcPhase == kCalcRunning; }

TDM_DatRoomGroup::TDM_DatRoomGroup() : slot_(ProjectModules().Groups, *this) {
  SetName("DM_DatRoomGroup");
  catalogue_ = std::make_unique<TBuildPartCatalogue>(*this, kGroupCat,
                                                     []() -> std::unique_ptr<TCatItem> { return CatGetNewItem(); });
  LUp_Types = &catalogue_->Types();
  BuildLookUps();
  BuildRecords();
  BuildBalance();
  BuildHandlers();
  // Set last, so DM_DatRoomGroup still answers as before while the look-ups, records and handlers
  // are being built.
  g_module = this;
}

TDM_DatRoomGroup::~TDM_DatRoomGroup() {
  // A module that has meanwhile been replaced as the current one must not clear its successor's
  // pointer.
  if (g_module == this) g_module = nullptr;
  LinkGroup(nullptr);
}

TCustomQKField* TDM_DatRoomGroup::Field(const std::string& name) const {
  // The first record with the name wins, so a name used in R_Data hides the same name in the other
  // two.
  for (const TQKDBRecord* record : {data_, dataVent_, dataEo2025_})
    if (TCustomQKField* f = record->FindField(name)) return f;
  return nullptr;
}

TDatRoomGroup* TDM_DatRoomGroup::GetCurrentGroup() const { return ClassCast<TDatRoomGroup>(data_->LinkedObject()); }

void TDM_DatRoomGroup::LinkGroup(TDatRoomGroup* group) { data_->LinkObject(group); }

void TDM_DatRoomGroup::PushRecords() {
  for (TQKDBRecord* record : {data_, dataVent_, dataEo2025_, dataEo13790_}) record->PushLinkedObject();
}

void TDM_DatRoomGroup::PopRecords() {
  // Reverse of the order in PushRecords, so R_Data, pushed first, is restored last.
  for (TQKDBRecord* record : {dataEo13790_, dataEo2025_, dataVent_, data_}) record->PopLinkedObject();
}

void TDM_DatRoomGroup::CheckCurrent() {
  TDatRoomGroup* group = GetCurrentGroup();
  if (!group || InUse()) return;
  const TRoomGroupRecordsScope records;
  // Guards unwind in reverse: the busy mark goes first, then the error level is updated, and only
  // then do the records get their links back.
  TFinally refresh([] { UpdateItemErrorLevel(); });
  const TCatModuleBusy busy(*this);
  AllControlsAccept(false);
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckObject(group, true);
}

void TDM_DatRoomGroup::CheckCurrentResults() {
  TDatRoomGroup* group = GetCurrentGroup();
  if (!group) return;
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckLinesItem(group, false);
}

void TDM_DatRoomGroup::RecalcCurrent() {
  TDatRoomGroup* group = GetCurrentGroup();
  if (!group || InUse() || CalculationRunning()) return;
  // Declared after the early return and before the work, so a refused call refreshes nothing,
  // while a started one refreshes even when an exception passes.
  TFinally refresh([&] {
    UpdateItemErrorLevel();
    if (BuildPartIsEN12831()) {
      RefreshBalance(true);
      balance_->InvalidateViews();
      balanceLabelShown_ = balance_->GetCount() > 0;
      if (OnBalanceLabel) OnBalanceLabel(balanceLabelShown_);
    }
    RefreshViews();
  });
  group->NotifyChanged();
  CheckCurrent();
  group->Recalc();
  if (TDatHeatGains* gains = group->HeatGains()) gains->SetCalcState(true);
  CheckCurrentResults();
}

std::unique_ptr<TDatRoomGroup> TDM_DatRoomGroup::CatGetNewItem() { return std::make_unique<TDatRoomGroup>(); }

void TDM_DatRoomGroup::Clear() {
  LinkGroup(nullptr);
  Cat().Clear();
}

void TDM_DatRoomGroup::DetachTables() {
  balance_->SetUndoList(nullptr);
  balance_->SetRedoList(nullptr);
}

TRoomGroupRecordsScope::TRoomGroupRecordsScope() : module_(DM_DatRoomGroup()) {
  // The module is remembered from construction, so the pop reaches the one that was pushed; it
  // must outlive the scope.
  if (module_) module_->PushRecords();
}

TRoomGroupRecordsScope::~TRoomGroupRecordsScope() {
  if (module_) module_->PopRecords();
}

}  // namespace hqz
