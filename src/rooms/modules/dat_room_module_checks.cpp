// What a room's data and result checks ask of the rooms module: whether a
// room stream is being read, the states of the editor's fields for the
// checked room, the check of the room's own records and the ids and
// captions of their fields. The energy-need options, the jump to an item's
// cause and the WT2008 list window belong to modules and windows that
// install them themselves.
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "project/buildparts/build_part_globals.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

namespace {

// The place of the room's own records and the header of a failing field
// (room symbol, field caption).
constexpr uint16_t kRoomRecordsPlace = 190;
constexpr uint32_t kMsgRoomField = MakeMessageId(kLevelCodeError, 1132);
// The building type whose rooms have no night set-back.
constexpr int32_t kBuildingTypeWithoutSetBack = 100;

// The fields the editor's states are set on for a room, in PreparedField's order.
enum TPreparedField : size_t {
  pfCoolingType, pfTiC, pfScheduleC, pfScheduleH, pfVtype, pfSelectRad, pfTi, pfQHEAddQProc, pfQHEAddQ,
  pfHeatImpairmentdT, pfHeatingTime, pfA, pfP, pfZType, pfZ, pfQintSymbolCRC32, pfQint, pfPreparedCount
};
constexpr const char* kPreparedFieldNames[pfPreparedCount] = {
    "PF_CoolingType", "PF_TiC", "PF_ScheduleC", "PF_ScheduleH", "PF_Vtype", "PF_SelectRad",
    "PF_Ti", "PF_QHEAddQProc", "PF_QHEAddQ", "PF_HeatImpairmentdT", "PF_HeatingTime", "PF_A",
    "PF_P", "PF_ZType", "PF_Z", "PF_QintSymbolCRC32", "PF_Qint"};

}  // namespace

TCustomQKField* TDM_DatRoom::PreparedField(size_t which) {
  if (preparedFields_.empty())
    for (const char* name : kPreparedFieldNames) preparedFields_.push_back(records_->Field(name));
  return preparedFields_[which];
}

void TDM_DatRoom::PrepareFieldsFor(const TDatRoom& room) {
  const bool heated = room.IsHeatedPart(), cooled = room.IsCooledPart();
  const bool selectRad = room.GetSelectRad();
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const bool en12831 = BuildPartIsEN12831();
  const auto field = [this](TPreparedField which) { return PreparedField(which); };
  for (TPreparedField which : {pfCoolingType, pfTiC, pfScheduleC})
    if (TCustomQKField* f = field(which)) f->SetVisibleQuiet(cooled);
  if (TCustomQKField* f = field(pfScheduleH)) f->SetVisibleQuiet(heated);
  if (TCustomQKField* f = field(pfVtype)) f->SetReadOnly(!heated);
  if (TCustomQKField* f = field(pfSelectRad)) f->SetEnabled(heated && !room.GetHasLoadShares());
  if (TCustomQKField* f = field(pfTi)) f->SetReadOnly(!heated);
  for (TPreparedField which : {pfQHEAddQProc, pfQHEAddQ})
    if (TCustomQKField* f = field(which)) f->SetRequired(selectRad);
  // The night set-back's temperature drop and heating-up time count only
  // where a set-back is computed for the room.
  room.GetFrh();
  const int32_t setBackKind = room.GetHeatImpairment();
  const bool setBack = heated && en12831 && !IsNoValueInt(setBackKind) && setBackKind != 0 &&
                       room.FrhState != 3 && room.GetBuildingType() != kBuildingTypeWithoutSetBack;
  for (TPreparedField which : {pfHeatImpairmentdT, pfHeatingTime})
    if (TCustomQKField* f = field(which)) f->SetVisibleQuiet(setBack);
  // The area and perimeter of a floor on the ground.
  const bool ground = room.GetHasPG() && global && global->IsEN12831OrCalcE0();
  for (TPreparedField which : {pfA, pfP})
    if (TCustomQKField* f = field(which)) f->SetVisibleQuiet(ground);
  for (TPreparedField which : {pfZType, pfZ, pfQintSymbolCRC32, pfQint})
    if (TCustomQKField* f = field(which)) f->SetVisibleQuiet(false);
  // The balance record shows the fields of the room's system type.
  if (TDM_DatVent* vent = DM_DatVent())
    vent->ShowTypeGroup(room.GetVtypeVisible(), {&records_->R_VBalance()}, true);
}

void TDM_DatRoom::InstallCheckHooks() {
  TRoomCheckHooks& hooks = RoomCheckHooks();
  // Rooms read from a stream (a paste among them) are not yet where they
  // will stay: they adopt nothing and their share sums wait.
  hooks.PasteState = [this] { return stream_.StreamBusy(); };
  hooks.BeginCheck = [this](TDatRoom& room, bool prepareFields) {
    ++RecordsGlobals().RefreshSuspend;
    if (prepareFields) PrepareFieldsFor(room);
  };
  hooks.EndCheck = [this](TDatRoom& /*room*/) {
    if (const TDatRoom* edited = CurrentRoom()) PrepareFieldsFor(*edited);
    --RecordsGlobals().RefreshSuspend;
  };
  hooks.FieldId = [this](const char* name) {
    const TCustomQKField* f = records_->Field(name);
    return f ? static_cast<int32_t>(f->GetGlobalId()) : 0;
  };
  hooks.SelectRadCaption = [this] {
    const TCustomQKField* f = records_->Field("PF_SelectRad");
    return f ? f->GetCaption() : std::string();
  };
  hooks.CheckRecords = [this](TDatRoom& room) { return CheckRoomRecords(room); };
}

bool TDM_DatRoom::CheckRoomRecords(TDatRoom& room) {
  const std::string symbol = room.GetDisplaySymbol();
  const auto msg = static_cast<int32_t>(kMsgRoomField);
  // The file keeps the inputs' texts: their values are evaluated before they
  // are checked, also by the check that follows the opening of a project. In
  // a run the room's notice right before its check has evaluated them.
  TDatRoomVentSystem* system = room.GetRoomVentSystem();
  if (RunMode() == 0) {
    records_->R_Data().RecalculateFormulasOf(&room);
    if (system) records_->R_VBalance().RecalculateFormulasOf(system);
  }
  bool ok = records_->R_Data().CheckValuesOf(&room, kRoomRecordsPlace, true, msg, symbol, false, false);
  if (system)
    ok = records_->R_VBalance().CheckValuesOf(system, kRoomRecordsPlace, true, msg, symbol, false, false) && ok;
  return ok;
}

// The module's answers go with it; the windows' stay theirs.
void TDM_DatRoom::RemoveCheckHooks() {
  TRoomCheckHooks& hooks = RoomCheckHooks();
  hooks.PasteState = nullptr;
  hooks.BeginCheck = nullptr;
  hooks.EndCheck = nullptr;
  hooks.FieldId = nullptr;
  hooks.SelectRadCaption = nullptr;
  hooks.CheckRecords = nullptr;
}

}  // namespace hqz
