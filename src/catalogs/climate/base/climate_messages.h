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
// The item checks of the gains, lighting, person-gain and usage-type
// catalogues (the "Wykryto Błąd" texts take no placeholder).
inline constexpr int32_t kStrQintItemField = 2314;
inline constexpr int32_t kStrQDevItemError = 2315;
inline constexpr int32_t kStrPNLItemField = 2325;
inline constexpr int32_t kStrTLUsageItemField = 2322;
inline constexpr int32_t kStrFDItemField = 2320;
inline constexpr int32_t kStrFOItemField = 2321;
inline constexpr int32_t kStrMFItemField = 2294;
inline constexpr int32_t kStrBetaLItemError = 2221;
inline constexpr int32_t kStrQLightItemError = 2316;
inline constexpr int32_t kStrQPersonItemError = 2317;
inline constexpr int32_t kStrUsageTypesItemError = 2577;

// The item checks of the heating and hot-water efficiencies, the auxiliary
// power and the hot-water use (the same two "%S"), and of the cooling
// efficiencies (no "%S": they name neither item nor field).
inline constexpr int32_t kStrEtaHgItemField = 2310;
inline constexpr int32_t kStrEtaHdItemField = 2304;
inline constexpr int32_t kStrEtaHeItemField = 2306;
inline constexpr int32_t kStrEtaHsItemField = 2305;
inline constexpr int32_t kStrEtaWgItemField = 2309;
inline constexpr int32_t kStrEtaWdItemField = 2307;
inline constexpr int32_t kStrEtaWsItemField = 2308;
inline constexpr int32_t kStrQelItemField = 2313;
inline constexpr int32_t kStrVcwItemField = 2318;
inline constexpr int32_t kStrESEERItemError = 2561;
inline constexpr int32_t kStrEtaCdItemError = 2562;
inline constexpr int32_t kStrEtaCsItemError = 2563;
inline constexpr int32_t kStrEtaCeItemError = 2564;

// The schedules: the error source of their checks, the heading of a
// schedule's error ("%S" the display symbol, then the field's caption), the
// schedule that never pauses with its two descriptions, and the import's
// note that a file holds no schedules of a catalogue.
inline constexpr uint16_t kScheduleErrorSource = 155;
inline constexpr uint32_t kStrScheduleItemField = 2297;
inline constexpr int32_t kMsgScheduleItemField =
    static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, kStrScheduleItemField));
inline constexpr uint32_t kStrScheduleNoBreak = 1233;
inline constexpr uint32_t kStrScheduleNoBreakHeating = 1234;
inline constexpr uint32_t kStrScheduleNoBreakCooling = 1235;
inline constexpr uint32_t kStrNoScheduleData = 2298;

}  // namespace hqz
