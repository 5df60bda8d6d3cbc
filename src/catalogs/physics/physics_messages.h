#pragma once
// Message and text ids of the building-physics catalogues.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// Symbols and descriptions of the built-in air layers.
inline constexpr int kStrAirLayerSymbol = 2232;
inline constexpr int kStrAirLayerDescription = 2234;
inline constexpr int kStrSlightlyVentilatedSymbol = 2235;
inline constexpr int kStrSlightlyVentilatedDescription = 2237;
inline constexpr int kStrWellVentilatedSymbol = 2238;
inline constexpr int kStrWellVentilatedDisplaySymbol = 2239;
inline constexpr int kStrWellVentilatedDescription = 2240;
// The range text of a requirement without bounds: "Dowolny".
inline constexpr int kStrAnyRange = 1903;

// A layer of a component without a thickness: layer symbol, component symbol.
inline constexpr int kStrLayerWithoutThickness = 2270;
inline constexpr uint32_t kMsgLayerWithoutThickness = MakeMessageId(kLevelCodeError, kStrLayerWithoutThickness);
// A layer whose material has a conductivity of 0: layer symbol, component symbol.
inline constexpr int kStrLayerLambdaZero = 2271;
inline constexpr uint32_t kMsgLayerLambdaZero = MakeMessageId(kLevelCodeError, kStrLayerLambdaZero);
// A component without U is not checked against the WT2008 requirements: component symbol.
inline constexpr int kStrWTNoU = 2272;
inline constexpr uint32_t kMsgWTNoU = MakeMessageId(kLevelCodeWarning, kStrWTNoU);
// The requirement file could not be read: file name, reason.
inline constexpr int kStrWTFileNotRead = 2273;
inline constexpr uint32_t kMsgWTFileNotRead = MakeMessageId(kLevelCodeWarning, kStrWTFileNotRead);
// The stream message of reading catalogue data: "Wczytywanie danych katalogowych. %S".
inline constexpr int kStrReadingCatalogueData = 1585;

}  // namespace hqz
