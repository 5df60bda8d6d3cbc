#pragma once
// What the files of the heat-gains module share: the change handlers a
// field table names, the fixed bounds of the fields, the user's luminaire
// ventilation and the diagnostics of the checks.
#include <cstdint>

#include "catalog/modules/field_limits.h"
#include "core/messages/message_ids.h"

namespace hqz {

// What a change of a field of the module's records runs.
enum : uint8_t {
  kChangeNone = 0,
  kChangeCheck,  // the recheck only
  kChangeMode,
  kChangePeopleMode,
  kChangeDevMode,
  kChangeUsage,
  kChangeQLight,
  kChangeBetaL,
  kChangeVexLight,
  kChangeVentilation,
  kChangeQint,
  kChangeQDev,
  kChangeQPerson,
};

// The fields that choose a catalogue item.
constexpr bool IsCatalogueChoice(uint8_t change) {
  return change == kChangeUsage || change == kChangeQLight || change == kChangeBetaL || change == kChangeQint ||
         change == kChangeQDev || change == kChangeQPerson;
}

// The declared bounds the catalogue items' limits fall back on.
inline constexpr double kQintMax = 30;
inline constexpr double kQDevMax = 1500;
inline constexpr double kQLightMin = 1, kQLightMax = 500;
inline constexpr double kBetaLMin = 0.01, kBetaLMax = 0.9;
inline constexpr double kPersonGainMin = 50, kPersonGainMax = 400;
// The share of an item's value a usage type or luminaire type allows each way.
inline constexpr double kLowShare = 0.25, kHighShare = 1.75;

// The bounds a field of the module's records is declared with.
TFieldBounds DeclaredBounds(const char* fieldName);

// The luminaire ventilation of a typed air flow.
inline constexpr int32_t kUserVentilation = 7;
inline constexpr char kUserVentilationId[] = "LHV_USER";

// The places of the error items: a zone's or a room group's gains by
// function, the building's.
inline constexpr uint16_t kErrTypeResidGains = 290, kErrTypeNonResidGains = 291;
inline constexpr uint16_t kErrTypeBuildingResidGains = 143, kErrTypeBuildingNonResidGains = 144;

inline constexpr uint32_t kMsgBuildingResidGainsField = MakeMessageId(kLevelCodeError, 1087);
inline constexpr uint32_t kMsgBuildingNonResidGainsField = MakeMessageId(kLevelCodeError, 1088);
inline constexpr uint32_t kMsgBuildingGainsField = MakeMessageId(kLevelCodeError, 1089);
inline constexpr uint32_t kMsgZoneResidGainsField = MakeMessageId(kLevelCodeError, 1090);
inline constexpr uint32_t kMsgZoneNonResidGainsField = MakeMessageId(kLevelCodeError, 1091);
inline constexpr uint32_t kMsgZoneGainsField = MakeMessageId(kLevelCodeError, 1092);
inline constexpr uint32_t kMsgGroupGainsField = MakeMessageId(kLevelCodeError, 1093);
inline constexpr uint32_t kMsgGroupDevicesColumn = MakeMessageId(kLevelCodeError, 1094);
inline constexpr uint32_t kMsgGroupPersonsColumn = MakeMessageId(kLevelCodeError, 1095);

}  // namespace hqz
