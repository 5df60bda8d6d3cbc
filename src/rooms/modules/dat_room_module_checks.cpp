// What a room's data and result checks ask of the rooms module: whether a
// room stream is being read, the states of the editor's fields for the
// checked room and the ids and captions of their fields. The energy-need
// options, the jump to an item's cause and the WT2008 list window belong to
// modules and windows that install them themselves.
//
// The check of the room's own records (CheckRoomRecords) is not installed
// as the rooms' CheckRecords yet: the room record still checks every field
// it holds as required, the free texts and the shown-only fields among them,
// and during the check (under the room's update lock) the computed defaults
// such as V and Cm have no value, so every room of a filled-in project would
// fail. It is installed once the record's fields carry their own rules.
#include "core/messages/message_ids.h"
#include "project/global/dat_global.h"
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

}  // namespace

void TDM_DatRoom::PrepareFieldsFor(const TDatRoom& room) {
  const bool heated = room.IsHeatedPart(), cooled = room.IsCooledPart();
  const bool selectRad = (room.RoomFlags & TDatRoom::kSelectRad) != 0;
  const auto field = [this](const char* name) { return records_->Field(name); };
  for (const char* name : {"PF_CoolingType", "PF_TiC", "PF_ScheduleC"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(cooled);
  if (TCustomQKField* f = field("PF_ScheduleH")) f->SetVisibleQuiet(heated);
  if (TCustomQKField* f = field("PF_Vtype")) f->SetReadOnly(!heated);
  if (TCustomQKField* f = field("PF_SelectRad")) f->SetEnabled(heated && !room.GetHasLoadShares());
  if (TCustomQKField* f = field("PF_Ti")) f->SetReadOnly(!heated);
  for (const char* name : {"PF_QHEAddQProc", "PF_QHEAddQ"})
    if (TCustomQKField* f = field(name)) f->SetRequired(selectRad);
  for (const char* name : {"PF_ZType", "PF_Z", "PF_QintSymbolCRC32", "PF_Qint"})
    if (TCustomQKField* f = field(name)) f->SetVisibleQuiet(false);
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
}

bool TDM_DatRoom::CheckRoomRecords(TDatRoom& room) {
  const std::string symbol = room.GetDisplaySymbol();
  const auto msg = static_cast<int32_t>(kMsgRoomField);
  bool ok = records_->R_Data().CheckValuesOf(&room, kRoomRecordsPlace, true, msg, symbol, false, false);
  if (TDatRoomVentSystem* system = room.GetRoomVentSystem())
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
}

}  // namespace hqz
