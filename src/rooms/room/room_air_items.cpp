/*
 * Supplies the air change, the temperature and the monthly loss of a room's air items. A typed
 * text wins, and while it is blank the item at index 0 of the room's list takes defaults from the
 * room type and the project, the others the base's answer. The role of first item is worked out
 * from the list at each call, so it follows the position and not the object. GetQMonth builds on
 * these getters and on the globals of the month being run.
 */
#include "rooms/room/room_air_items.h"

#include <algorithm>

#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/values/property_formulas.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "records/binding/record.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_values.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatVVent_InRoom, TDatVVentItem, .Code = TDatVVent_InRoom::kClassId)

namespace {

// The room-type values of the minimum air change (EN 12831, PN-B-03406).
constexpr int32_t kTypeNvmin = 2, kTypeNvminOld = 5;
// The place of an air item's messages: the room's ventilation table.
constexpr uint16_t kAirItemErrorPlace = 200;
// The header of a field fault of an air-item row (room symbol, column).
constexpr uint32_t kMsgAirItemField = MakeMessageId(kLevelCodeError, 1163);

}  // namespace

TDatRoom* TDatVVent_InRoom::Room() const { return dynamic_cast<TDatRoom*>(Owner); }

bool TDatVVent_InRoom::IsFirstItem() const {
  const TDatRoom* room = Room();
  return room && room->AirItems().Count() > 0 && room->AirItems().At(0) == this;
}

double TDatVVent_InRoom::GetNVv() const {
  // The text decides, not the number: D_NVv counts only while D_ForNVv is filled.
  if (!IsBlankStr(D_ForNVv)) return D_NVv;
  if (!IsFirstItem()) return TDatVVentItem::GetNVv();
  const TDatRoom* room = Room();
  const auto& read = RoomModuleHooks().RoomTypeValue;
  // The room needs no null test here, because IsFirstItem is true only with a room. An unknown
  // room type or an uninstalled hook gives no value.
  if (!room->FindRoomType() || !read) return kNoValueFloat;
  return read(room->RoomType, BuildPartIsEN12831() ? kTypeNvmin : kTypeNvminOld);
}

double TDatVVent_InRoom::GetTv() const {
  if (!IsBlankStr(D_ForTv)) return D_Tv;
  if (!IsFirstItem()) return TDatVVentItem::GetTv();
  const TDM_DatCommon* common = DM_DatCommon();
  return common ? common->Te : kNoValueFloat;
}

double TDatVVent_InRoom::GetQMonth() const {
  const TDatRoom* room = Room();
  if (!room) return kNoValueFloat;
  const double ti = room->GetTiEoH(), te = BuildPartGlobals().MonthTeH, seconds = ComponentMonth().Seconds;
  const double flow = GetFlowForVolume(room->GetV()), tv = GetTv();
  if (!Has(ti) || !Has(te) || !Has(seconds) || !Has(flow) || !Has(tv)) return kNoValueFloat;
  // The flow is per hour, hence the division by 3600. The air counts as no colder than the month's
  // outdoor air: with ti = 20, tv = -20 and te = 5 the difference is 20 - 5 = 15, not 40. A te
  // above ti makes the result negative.
  return AirDensity(ti) * AirSpecificHeat(ti) * flow * (ti - std::max(tv, te)) * seconds / 3600;
}

// The first item is never empty, even with nothing typed, since it still yields its defaults.
bool TDatVVent_InRoom::IsEmpty() const { return !IsFirstItem() && TDatVVentItem::IsEmpty(); }

bool TDatVVent_InRoom::CheckData() {
  TQKDBRecord* record = RoomVentLinks().AirItemRecord;
  const TDatRoom* room = Room();
  return !record || record->CheckValuesOf(this, kAirItemErrorPlace, true, static_cast<int32_t>(kMsgAirItemField),
                                          room ? room->GetSymbol() : "", false, false);
}

void TDatVVent_InRoom::Load16(TObjectStream& s) {
  D_ForNVv = s.ReadStr8();
  D_ForTv = s.ReadStr8();
  D_NVv = s.ReadReal48();
  D_Tv = s.ReadReal48();
  // The getters ignore a number whose text is blank, so without this step a value read from the
  // stream would give way to the defaults.
  if (IsBlankStr(D_ForNVv) && Has(D_NVv)) D_ForNVv = ValueToFormulaText(D_NVv, 2);
  if (IsBlankStr(D_ForTv) && Has(D_Tv)) D_ForTv = ValueToFormulaText(D_Tv, 1);
}

void TDatVVent_InRoom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Created here so that a fresh copy has this class before the base fills it in.
  if (!dest) dest = std::make_unique<TDatVVent_InRoom>();
  TDatVVentItem::GetCopy(dest);
}

}  // namespace hqz
