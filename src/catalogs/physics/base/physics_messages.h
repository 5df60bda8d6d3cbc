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
// A default bridge of another type than its row: symbol, its type, the row's type.
inline constexpr int kStrBridgeOfAnotherType = 2215;
inline constexpr uint32_t kMsgBridgeOfAnotherType = MakeMessageId(kLevelCodeError, kStrBridgeOfAnotherType);
// A component without U is not checked against the WT2008 requirements: component symbol.
inline constexpr int kStrWTNoU = 2272;
inline constexpr uint32_t kMsgWTNoU = MakeMessageId(kLevelCodeWarning, kStrWTNoU);
// The requirement file could not be read: file name, reason.
inline constexpr int kStrWTFileNotRead = 2273;
inline constexpr uint32_t kMsgWTFileNotRead = MakeMessageId(kLevelCodeWarning, kStrWTFileNotRead);
// The ceiling part of a flat roof thicker than the whole: symbol, field
// caption, the ceiling thickness and the total thickness in m.
inline constexpr int kStrCeilingThickerThanRoof = 2201;
inline constexpr uint32_t kMsgCeilingThickerThanRoof = MakeMessageId(kLevelCodeError, kStrCeilingThickerThanRoof);
// The prefixes of the field checks of components, their layers and bridges: symbol, field caption.
inline constexpr int kStrStandardBCField = 2274;
inline constexpr int kStrMultilayerBCField = 2275;
inline constexpr int kStrRoofDeckLayerField = 2276;
inline constexpr int kStrFlatRoofCeilingLayerField = 2277;
inline constexpr int kStrLayerField = 2278;
inline constexpr int kStrStandardBCBridgeField = 2279;
inline constexpr int kStrMultilayerBCBridgeField = 2280;
// A multilayer component without filled layers: symbol.
inline constexpr int kStrNoRoofDeckLayers = 2281;
inline constexpr uint32_t kMsgNoRoofDeckLayers = MakeMessageId(kLevelCodeError, kStrNoRoofDeckLayers);
inline constexpr int kStrNoFlatRoofCeilingLayers = 2282;
inline constexpr uint32_t kMsgNoFlatRoofCeilingLayers = MakeMessageId(kLevelCodeError, kStrNoFlatRoofCeilingLayers);
inline constexpr int kStrNoLayers = 2283;
inline constexpr uint32_t kMsgNoLayers = MakeMessageId(kLevelCodeError, kStrNoLayers);

// The stream message of reading catalogue data: "Wczytywanie danych katalogowych. %S".
inline constexpr int kStrReadingCatalogueData = 1585;

// The radiator catalogue module.
// A blank radiator symbol where one is needed: "Pole nie może pozostać puste.".
inline constexpr uint32_t kMsgRadSymbolRequired = MakeMessageId(kLevelCodeProgramError, 1497);
// A fixed size given for a series: its symbol.
inline constexpr uint32_t kMsgRadSeriesForcedSize = MakeMessageId(kLevelCodeProgram, 2159);
// A fixed length, resp. element count, that the radiator does not have: the length (m) resp. count, the symbol.
inline constexpr uint32_t kMsgRadWrongForcedLength = MakeMessageId(kLevelCodeProgramError, 2161);
inline constexpr uint32_t kMsgRadWrongForcedCount = MakeMessageId(kLevelCodeProgramError, 2162);
// The fixed-size list of a radiator: no symbol given, an unknown symbol (the symbol).
inline constexpr uint32_t kMsgRadNoSymbolYet = MakeMessageId(kLevelCodeProgramError, 2149);
inline constexpr uint32_t kMsgRadUnknownSymbol = MakeMessageId(kLevelCodeProgramError, 2150);
// The entries of the fixed-size list: the automatic entry, the hint of a size, the units.
inline constexpr uint32_t kMsgRadAutomaticSize = MakeMessageId(kLevelCodeFatal, 2158);
inline constexpr uint32_t kMsgRadForcedSizeHint = MakeMessageId(kLevelCodeProgram, 2160);
inline constexpr uint32_t kMsgUnitMetre = MakeMessageId(kLevelCodeProgram, 1464);
inline constexpr uint32_t kMsgUnitElements = MakeMessageId(kLevelCodeProgram, 1468);
// A size entry without "|" that is no element count: the entry. The whole
// text is refused, since every size after it would take the place of the
// one before it.
inline constexpr int kStrRadSizeNotACount = 2167;
inline constexpr uint32_t kMsgRadSizeNotACount = MakeMessageId(kLevelCodeProgramError, kStrRadSizeNotACount);
// The building-component modules.
// The prefix of the checks of the general data: field caption.
inline constexpr int kStrGeneralDataField = 1125;
// A heat-load norm that blocks energy certificates.
inline constexpr int kStrNormBlocksCertificates = 1220;
inline constexpr uint32_t kMsgNormBlocksCertificates = MakeMessageId(kLevelCodeError, kStrNormBlocksCertificates);
// The glass area above the component's area.
inline constexpr int kStrGlassAreaAboveArea = 2202;
inline constexpr uint32_t kMsgGlassAreaAboveArea = MakeMessageId(kLevelCodeError, kStrGlassAreaAboveArea);
// An adjacent component of a wrong type: its symbol, its type's caption.
inline constexpr int kStrNotWallForFloor = 2210;
inline constexpr uint32_t kMsgNotWallForFloor = MakeMessageId(kLevelCodeFatal, kStrNotWallForFloor);
inline constexpr int kStrNotWallForBasementFloor = 2211;
inline constexpr uint32_t kMsgNotWallForBasementFloor = MakeMessageId(kLevelCodeFatal, kStrNotWallForBasementFloor);
inline constexpr int kStrNotFloorForWall = 2212;
inline constexpr uint32_t kMsgNotFloorForWall = MakeMessageId(kLevelCodeFatal, kStrNotFloorForWall);
// An adjacent component that is standard where a multilayer one is required: its symbol.
inline constexpr int kStrStandardWallForFloor = 2213;
inline constexpr uint32_t kMsgStandardWallForFloor = MakeMessageId(kLevelCodeFatal, kStrStandardWallForFloor);
inline constexpr int kStrStandardFloorForWall = 2214;
inline constexpr uint32_t kMsgStandardFloorForWall = MakeMessageId(kLevelCodeFatal, kStrStandardFloorForWall);
// The captions and hints of the surface resistances.
inline constexpr int kStrRgEquivalent = 2185;
inline constexpr int kStrRgEquivalentHint = 2186;
inline constexpr int kStrRgInside = 2187;
inline constexpr int kStrRgBoth = 2188;
inline constexpr int kStrRgInsideHint = 2189;
inline constexpr int kStrRgBothHint = 2190;
inline constexpr int kStrRi = 2191;
inline constexpr int kStrRiHint = 2192;
inline constexpr int kStrRe = 2193;
inline constexpr int kStrReHint = 2194;
// The diagram of a component without U or Ri: component symbol.
inline constexpr int kStrNoChartData = 2196;
inline constexpr uint32_t kMsgNoChartData = MakeMessageId(kLevelCodeError, kStrNoChartData);
// The material catalogues: the pair checks of the average and wet values
// (λsw, λw; Rsw, Rw), the prefixes of the material data checks (symbol,
// field caption), the title of the material catalogue in the layer check.
inline constexpr int kStrLambdaPair = 2226;
inline constexpr uint32_t kMsgLambdaPair = MakeMessageId(kLevelCodeFatal, kStrLambdaPair);
inline constexpr int kStrResistancePair = 2227;
inline constexpr uint32_t kMsgResistancePair = MakeMessageId(kLevelCodeFatal, kStrResistancePair);
inline constexpr int kStrMatLamField = 2241;
inline constexpr int kStrMatRField = 2242;
inline constexpr int kStrMaterialCatalogue = 2223;
// The location codes of the data checks of homogeneous and heterogeneous materials.
inline constexpr uint16_t kErrLocMatLam = 145;
inline constexpr uint16_t kErrLocMatR = 150;
// A layer whose material is unknown: layer symbol, component symbol.
inline constexpr int kStrLayerMaterialUnknown = 2243;
inline constexpr uint32_t kMsgLayerMaterialUnknown = MakeMessageId(kLevelCodeError, kStrLayerMaterialUnknown);
// A layer whose material has no conductivity or a negative one: layer symbol, component symbol.
inline constexpr int kStrLayerLambdaMissing = 2244;
inline constexpr uint32_t kMsgLayerLambdaMissing = MakeMessageId(kLevelCodeError, kStrLayerLambdaMissing);
// A part of the project file with its materials could not be read: part number, reason.
inline constexpr int kStrMaterialPartNotRead = 2245;
inline constexpr uint32_t kMsgMaterialPartNotRead = MakeMessageId(kLevelCodeWarning, kStrMaterialPartNotRead);
// A layer symbol typed for a material without a conductivity or with a negative one: the symbol.
inline constexpr int kStrLayerSymbolLambdaMissing = 2246;
inline constexpr uint32_t kMsgLayerSymbolLambdaMissing = MakeMessageId(kLevelCodeFatal, kStrLayerSymbolLambdaMissing);

}  // namespace hqz
