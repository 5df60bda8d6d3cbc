#pragma once
// What the room's heat-load pass shares with its tests and the rooms module:
// the building rotation as the room applies it, the direction addition of
// PN-B-03406 and the room's warning of an unsettled balance.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// The place of the room's own messages in the error list.
inline constexpr uint16_t kRoomErrorPlace = 190;
// The temperature of an unheated room did not settle within the rounds of
// its balance (a warning, text 2284).
inline constexpr int kStrBalanceNotSettled = 2284;
inline constexpr uint32_t kMsgBalanceNotSettled = MakeMessageId(kLevelCodeWarning, kStrBalanceNotSettled);

// The building's rotation in steps of 45 degrees (0 when none). The room
// turns its orientations by it in the editor as in a calculation run, so
// both give the same load.
int32_t BuildingRotationSteps();
// Orientations 0 to 7 advance by the steps modulo 8; the others stay.
int32_t RotateOrientation(int32_t orient, int32_t steps);
// d1 by the number of direction classes that lose heat.
double AdditionD1(int32_t directionClasses, bool groundFloor);

}  // namespace hqz
