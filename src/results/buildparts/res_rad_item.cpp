/*
 * Reads a radiator held by a room and lets it answer the floor, zone and room-group symbols of
 * that room. The holder loads its item with itself as owner; TResRoom::LoadExt then points the
 * item's Owner at the room, which GetRoom and the symbol getters depend on.
 */
#include "results/buildparts/res_rad_item.h"

#include "results/buildparts/res_room.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResRadItem, TResRad_Data)
HQZ_DEFINE_CLASS(TResRad_InRoom, TResObject, .Code = 0x8400025Fu)

TResRoom* TResRadItem::GetRoom() const { return ClassCast<TResRoom>(Owner); }

std::string TResRadItem::GetFloorDisplaySymbol() const {
  const TResRoom* room = GetRoom();
  return room ? room->GetFloorDisplaySymbol() : std::string();
}

std::string TResRadItem::GetBuildingZoneDisplaySymbol() const {
  const TResRoom* room = GetRoom();
  return room ? room->GetBuildingZoneDisplaySymbol() : std::string();
}

std::string TResRadItem::GetRoomGroupDisplaySymbol() const {
  const TResRoom* room = GetRoom();
  return room ? room->GetRoomGroupDisplaySymbol() : std::string();
}

void TResRadItem::Publish(TPropertyTable& t) {
  t.String("FloorDisplaySymbol", &TResRadItem::GetFloorDisplaySymbol);
  t.String("BuildingZoneDisplaySymbol", &TResRadItem::GetBuildingZoneDisplaySymbol);
  t.String("RoomGroupDisplaySymbol", &TResRadItem::GetRoomGroupDisplaySymbol);
}

TResRad_InRoom::TResRad_InRoom() : item_(std::make_unique<TResRadItem>()) {}
TResRad_InRoom::~TResRad_InRoom() = default;

void TResRad_InRoom::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  // A fresh item drops all values of an earlier load; a reference taken from Item() before it no
  // longer holds.
  item_ = std::make_unique<TResRadItem>();
  item_->LoadOwned(this, s);
}

}  // namespace hqz
