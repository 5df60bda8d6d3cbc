/*
 * Gives each text number of the global building data a ready message identifier, which
 * MakeMessageId builds at compile time from a severity code and that number. The two usable-area
 * messages carry the warning code, the other four the error code, so a change of severity is made
 * in the kMsg line and leaves the text number alone.
 */
#pragma once
// The texts of the global building data.
#include "core/messages/message_ids.h"

namespace hqz {

inline constexpr int kStrGlobalDataField = 1125;
inline constexpr int kStrRoomHigherThanStorey = 1126;
inline constexpr int kStrGroundWaterAboveGround = 1127;
inline constexpr int kStrUsableAreaAboveHeated = 1877;
inline constexpr int kStrUsableAreaBelowHeated = 1878;
inline constexpr int kStrOldGlobalPartNotRead = 2262;

inline constexpr uint32_t kMsgGlobalDataField = MakeMessageId(kLevelCodeError, kStrGlobalDataField);
inline constexpr uint32_t kMsgRoomHigherThanStorey = MakeMessageId(kLevelCodeError, kStrRoomHigherThanStorey);
inline constexpr uint32_t kMsgGroundWaterAboveGround = MakeMessageId(kLevelCodeError, kStrGroundWaterAboveGround);
inline constexpr uint32_t kMsgUsableAreaAboveHeated = MakeMessageId(kLevelCodeWarning, kStrUsableAreaAboveHeated);
inline constexpr uint32_t kMsgUsableAreaBelowHeated = MakeMessageId(kLevelCodeWarning, kStrUsableAreaBelowHeated);
inline constexpr uint32_t kMsgOldGlobalPartNotRead = MakeMessageId(kLevelCodeError, kStrOldGlobalPartNotRead);

}  // namespace hqz
