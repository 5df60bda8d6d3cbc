#pragma once
// The diagnostics of the room groups.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// The place of a room group's diagnostic items.
inline constexpr uint16_t kErrTypeRoomGroup = 180;

inline constexpr uint32_t kMsgRoomGroupField = MakeMessageId(kLevelCodeError, 1130);
inline constexpr uint32_t kMsgRoomGroupOutsideZone = MakeMessageId(kLevelCodeFatal, 1201);
// The air balance of a mechanical group system, for the current room and for the group.
inline constexpr uint32_t kMsgRoomNoMechExhaust = MakeMessageId(kLevelCodeFatal, 1207);
inline constexpr uint32_t kMsgRoomNoMechSupply = MakeMessageId(kLevelCodeFatal, 1208);
inline constexpr uint32_t kMsgGroupNoMechExhaust = MakeMessageId(kLevelCodeFatal, 1209);
inline constexpr uint32_t kMsgGroupNoMechSupply = MakeMessageId(kLevelCodeFatal, 1210);
inline constexpr uint32_t kMsgGroupExhaustLarger = MakeMessageId(kLevelCodeError, 1211);
inline constexpr uint32_t kMsgGroupExhaustMuchLarger = MakeMessageId(kLevelCodeFatal, 1212);
inline constexpr uint32_t kMsgGroupExhaustSmaller = MakeMessageId(kLevelCodeError, 1213);
inline constexpr uint32_t kMsgGroupExhaustMuchSmaller = MakeMessageId(kLevelCodeFatal, 1214);

}  // namespace hqz
