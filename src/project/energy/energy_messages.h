#pragma once
// The texts of the energy-need and certificate option modules.
#include "core/messages/message_ids.h"

namespace hqz {

// Error types: the energy-need options are general data, the certificate
// options have their own.
inline constexpr int32_t kErrTypeEnergyData = 130;
inline constexpr int32_t kErrTypeCertData = 136;

inline constexpr int kStrCertDataField = 1024;
inline constexpr int kStrThermalBridgesOff = 1118;
inline constexpr int kStrEnergyDataField = 1125;
inline constexpr int kStrCalculateValue = 1866;
inline constexpr int kStrStationMissing = 4690;
inline constexpr int kStrActiStationMissing = 4691;
inline constexpr int kStrStationNoHeatingDays = 4692;

inline constexpr uint32_t kMsgCertDataField = MakeMessageId(kLevelCodeError, kStrCertDataField);
inline constexpr uint32_t kMsgThermalBridgesOff = MakeMessageId(kLevelCodeError, kStrThermalBridgesOff);
inline constexpr uint32_t kMsgEnergyDataField = MakeMessageId(kLevelCodeError, kStrEnergyDataField);
// A calculation cannot read the climate it needs: fatal.
inline constexpr uint32_t kMsgStationMissing = MakeMessageId(kLevelCodeFatal, kStrStationMissing);
inline constexpr uint32_t kMsgActiStationMissing = MakeMessageId(kLevelCodeFatal, kStrActiStationMissing);
inline constexpr uint32_t kMsgStationNoHeatingDays = MakeMessageId(kLevelCodeFatal, kStrStationNoHeatingDays);

}  // namespace hqz
