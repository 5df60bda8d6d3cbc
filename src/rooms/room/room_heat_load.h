#pragma once
// What the room's heat-load pass shares with its tests and the rooms module:
// the room's warning of an unsettled balance.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// The place of the room's own messages in the error list.
inline constexpr uint16_t kRoomErrorPlace = 190;
// The temperature of an unheated room did not settle within the rounds of
// its balance (a warning, text 2284).
inline constexpr int kStrBalanceNotSettled = 2284;
inline constexpr uint32_t kMsgBalanceNotSettled = MakeMessageId(kLevelCodeWarning, kStrBalanceNotSettled);

}  // namespace hqz
