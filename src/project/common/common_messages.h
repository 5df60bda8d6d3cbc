/*
 * Assigns fixed numbers to message texts and, for the last three, builds full message ids from the
 * number and the code-error level with MakeMessageId. The display and description texts of the
 * variables have only a number.
 */
#pragma once
// The texts of the project's common data.
#include "core/messages/message_ids.h"

namespace hqz {

inline constexpr int kStrVarTeDisplay = 1001;
inline constexpr int kStrVarTgDisplay = 1002;
inline constexpr int kStrVarTeDescription = 1003;
inline constexpr int kStrVarTgDescription = 1004;
inline constexpr int kStrCommonDataField = 1125;
inline constexpr int kStrWrongRadConnVariant = 2163;
inline constexpr int kStrVariablesPartNotRead = 2261;

inline constexpr uint32_t kMsgCommonDataField = MakeMessageId(kLevelCodeError, kStrCommonDataField);
inline constexpr uint32_t kMsgWrongRadConnVariant = MakeMessageId(kLevelCodeError, kStrWrongRadConnVariant);
inline constexpr uint32_t kMsgVariablesPartNotRead = MakeMessageId(kLevelCodeError, kStrVariablesPartNotRead);

}  // namespace hqz
