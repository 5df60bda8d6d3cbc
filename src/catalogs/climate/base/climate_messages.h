#pragma once
// The text ids of the climate, usage and energy-parameter catalogues.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// The range checks of the parameter catalogues: a minimum above its
// maximum, a recommended value outside its range.
inline constexpr uint32_t kStrRangeMinAboveMax = 1881;
inline constexpr uint32_t kStrRangeRecOutside = 1891;
inline constexpr uint32_t kMsgRangeMinAboveMax = MakeMessageId(kLevelCodeFatal, kStrRangeMinAboveMax);
inline constexpr uint32_t kMsgRangeRecOutside = MakeMessageId(kLevelCodeFatal, kStrRangeRecOutside);

// The item checks of the carrier and building-type catalogues ("%S" the
// item's display symbol, then the field's caption).
inline constexpr int32_t kStrWiItemField = 2311;
inline constexpr int32_t kStrBuildingItemField = 2222;

}  // namespace hqz
