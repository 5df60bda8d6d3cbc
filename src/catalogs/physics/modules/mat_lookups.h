#pragma once
// The look-up lists the material module shares with the material and
// component catalogues and the results: humidity conditions, surface
// roughness, material types, component types, data sources of materials,
// the U-value norms and the external-surface materials. Each is filled in
// code by its function below.
#include <cstdint>
#include <string>

namespace hqz {

class TLookUp;

// Ids of the U-value norms (LUp_UNorm).
inline constexpr int32_t kUNormPN91 = 0;
inline constexpr int32_t kUNormSNIPBelarus = 3, kUNormSNIPRussia = 4, kUNormSNIPUkraine = 5, kUNormDIN = 6;
// The material type that the module takes out of its list at creation.
inline constexpr int32_t kMatTypReplacement = 255;

void FillHumCondLookUp(TLookUp& lookUp);
void FillRoughnessLookUp(TLookUp& lookUp);
// With the replacement type 255, which the module removes at creation.
void FillMatTypesLookUp(TLookUp& lookUp);
void FillBCTypesLookUp(TLookUp& lookUp);
void FillDataSourceLookUp(TLookUp& lookUp);
void FillUNormLookUp(TLookUp& lookUp);
// Ids 0..172; the id text of each holds ε, the upper ε and αS,c written with
// a decimal comma and separated by "|" (any may be empty).
void FillExternalSurfaceMatLookUp(TLookUp& lookUp);

// The numbers of an external-surface text: ε (the mean of the two values
// when the upper one is given), the lower and upper ε and αS,c; no value
// where the text gives none.
struct TSurfaceValues {
  double Emissivity, EmissivityLow, EmissivityHigh, SolarAbsorptance;
};
TSurfaceValues ParseSurfaceText(const std::string& idStr);

}  // namespace hqz
