/*
 * Fills four global room hooks with lambdas that query the caller's table at each call, so later
 * changes to the table show in the answers.
 */
#pragma once
// The room-type answers the rooms module gives a room, over a room-type
// table of the tests.
#include <string>

#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/modules/room_types.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {

// The hooks keep a reference to types, so it must outlive their use.
inline void InstallRoomTypes(TRoomTypes& types) {
  TRoomModuleHooks& hooks = RoomModuleHooks();
  auto row = [&types](int32_t type) -> TRoomTypeDefaultData* {
    TRoomTypeDefaultData* r = types.GetRoomTypeDefault(type);
    // A row returned for a different type counts as none, so its values are not passed off as this
    // type's.
    return r && r->GetTyp() == type ? r : nullptr;
  };
  hooks.RoomTypeExists = [row](int32_t type) { return row(type) != nullptr; };
  hooks.RoomTypeValue = [row](int32_t type, int32_t value) {
    TRoomTypeDefaultData* r = row(type);
    // Indexes from 0 to kValueCount - 1 reach the cast; others give no value.
    if (!r || value < 0 || value >= TRoomTypeDefaultData::kValueCount) return kNoValueFloat;
    return r->Value(static_cast<TRoomTypeDefaultData::TValue>(value));
  };
  hooks.RoomTypeCaption = [&types](int32_t type) {
    const TCustomLookUpItem* item = types.LUp_Types->ItemById(type);
    return item ? item->GetCaption() : std::string();
  };
  hooks.RoomTypeOfCaption = [&types](const std::string& caption) {
    const int32_t index = types.LUp_Types->IndexOfCaption(caption);
    // An unmatched caption has a negative index, which must not reach Items.
    return index >= 0 ? types.LUp_Types->Items(index)->GetId() : kNoValueInt;
  };
}

}  // namespace hqz::test
