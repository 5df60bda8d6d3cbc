#pragma once
// The texts of the rooms' data modules (room types, the project's components).
#include "core/messages/message_ids.h"

namespace hqz {

inline constexpr int kStrBridgeTypeMismatch = 1137;
inline constexpr int kStrRoomTypeTableColumn = 1138;
inline constexpr int kStrAirFlowUnits = 1463;
inline constexpr int kStrAirChanges = 1467;
inline constexpr int kStrFieldMustNotBeEmpty = 1497;
inline constexpr int kStrComponentCatalogueName = 2195;
inline constexpr int kStrOldComponentsPartNotRead = 2265;

inline constexpr uint32_t kMsgRoomTypeTableColumn = MakeMessageId(kLevelCodeError, kStrRoomTypeTableColumn);
inline constexpr uint32_t kMsgFieldMustNotBeEmpty = MakeMessageId(kLevelCodeError, kStrFieldMustNotBeEmpty);
inline constexpr uint32_t kMsgOldComponentsPartNotRead = MakeMessageId(kLevelCodeError, kStrOldComponentsPartNotRead);

// The error kind of the rows of the room-type table (the rooms window opens on it).
inline constexpr uint16_t kErrTypeRoomTypeRow = 142;

}  // namespace hqz
