#pragma once
// The texts of the rooms' data modules (room types, the project's components).
#include "core/messages/message_ids.h"

namespace hqz {

inline constexpr int kStrBridgeTypeMismatch = 1137;
inline constexpr int kStrReservedSymbolPrefix = 1143;
inline constexpr int kStrRoomTypeTableColumn = 1138;
inline constexpr int kStrFieldMustNotBeEmpty = 1497;
inline constexpr int kStrComponentCatalogueName = 2195;
inline constexpr int kStrOldComponentsPartNotRead = 2265;
inline constexpr int kStrOldRoomsPartNotRead = 2266;
// The step texts of the room calculation pass.
inline constexpr int kStrHeatLoadStep = 1299;
inline constexpr int kStrEnergyStep = 1300;
inline constexpr int kStrSummingStep = 1301;

// The column context of the room-type rows' check, at the level that stops a run.
inline constexpr uint32_t kMsgRoomTypeTableColumn = MakeMessageId(kLevelCodeFatal, kStrRoomTypeTableColumn);
// A build part's symbol must not look like a temperature or an unheated space.
inline constexpr uint32_t kMsgReservedSymbolPrefix = MakeMessageId(kLevelCodeFatal, kStrReservedSymbolPrefix);
inline constexpr uint32_t kMsgFieldMustNotBeEmpty = MakeMessageId(kLevelCodeError, kStrFieldMustNotBeEmpty);
inline constexpr uint32_t kMsgOldComponentsPartNotRead = MakeMessageId(kLevelCodeError, kStrOldComponentsPartNotRead);
inline constexpr uint32_t kMsgOldRoomsPartNotRead = MakeMessageId(kLevelCodeError, kStrOldRoomsPartNotRead);

// The error type of the findings in the general data's table of room types:
// the error list opens the general data on their row.
inline constexpr uint16_t kErrorTypeRoomTypeRows = 142;

}  // namespace hqz
