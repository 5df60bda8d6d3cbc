// What a room's data and result checks ask of the rooms module: whether a
// room stream is being read, the states of the editor's fields for the
// checked room, the check of the room's own records and the ids and
// captions of their fields. The energy-need options, the jump to an item's
// cause and the WT2008 list window belong to modules and windows that
// install them themselves.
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

}  // namespace

void TDM_DatRoom::PrepareFieldsFor(const TDatRoom& room) {
  const bool heated = room.IsHeatedPart(), cooled = room.IsCooledPart();
  const bool selectRad = room.GetSelectRad();
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const bool en12831 = BuildPartIsEN12831();
  const auto field = [this](const char* name) { return records_->Field(name); };
  for (const char* name : {"PF_CoolingType", "PF_TiC", "PF_ScheduleC"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(cooled);
  if (TCustomQKField* f = field("PF_ScheduleH")) f->SetVisibleQuiet(heated);
  if (TCustomQKField* f = field("PF_Vtype")) f->SetReadOnly(!heated);
  if (TCustomQKField* f = field("PF_SelectRad")) f->SetEnabled(heated && !room.GetHasLoadShares());
  if (TCustomQKField* f = field("PF_Ti")) f->SetReadOnly(!heated);
  for (const char* name : {"PF_QHEAddQProc", "PF_QHEAddQ"})
    if (TCustomQKField* f = field(name)) f->SetRequired(selectRad);
  // The night set-back's temperature drop and heating-up time count only
  // where a set-back is computed for the room.
  room.GetFrh();
  const int32_t setBackKind = room.GetHeatImpairment();
  const bool setBack = heated && en12831 && !IsNoValueInt(setBackKind) && setBackKind != 0 &&
                       room.FrhState != 3 && room.GetBuildingType() != kBuildingTypeWithoutSetBack;
  for (const char* name : {"PF_HeatImpairmentdT", "PF_HeatingTime"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(setBack);
  // The area and perimeter of a floor on the ground.
  const bool ground = room.GetHasPG() && global && global->IsEN12831OrCalcE0();
  for (const char* name : {"PF_A", "PF_P"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(ground);
  for (const char* name : {"PF_ZType", "PF_Z", "PF_QintSymbolCRC32", "PF_Qint"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(false);
  // The balance record shows the fields of the room's system type.
  if (TDM_DatVent* vent = DM_DatVent())
    vent->ShowTypeGroup(room.GetVtypeVisible(), {&records_->R_VBalance()}, true);
}

void TDM_DatRoom::InstallCheckHooks() {
  TRoomCheckHooks& hooks = RoomCheckHooks();
  // Rooms read from a stream (a paste among them) are not yet where they
  // will stay: they adopt nothing and their share sums wait.
  hooks.PasteState = [this] { return stream_.StreamBusy(); };
  hooks.BeginCheck = [this](TDatRoom& room) {
    ++RecordsGlobals().RefreshSuspend;
    PrepareFieldsFor(room);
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
  // are checked, also by the check that follows the opening of a project.
  TDatRoomVentSystem* system = room.GetRoomVentSystem();
  records_->R_Data().RecalculateFormulasOf(&room);
  if (system) records_->R_VBalance().RecalculateFormulasOf(system);
  bool ok = records_->R_Data().CheckValuesOf(&room, kRoomRecordsPlace, true, msg, symbol, false, false);
  if (system)
    ok = records_->R_VBalance().CheckValuesOf(system, kRoomRecordsPlace, true, msg, symbol, false, false) && ok;
  return ok;
}

// The module's answers go with it; the windows' stay theirs.
void TDM_DatRoom::RemoveCheckHooks() {
  TRoomCheckHooks& hooks = RoomCheckHooks();
  hooks.PasteState = nullptr;
  hooks.BeginCheck = hooks.EndCheck = nullptr;
  hooks.FieldId = nullptr;
  hooks.SelectRadCaption = nullptr;
  hooks.CheckRecords = nullptr;
}

}  // namespace hqz
