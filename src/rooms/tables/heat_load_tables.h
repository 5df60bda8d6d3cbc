#pragma once
// The tabulated defaults of the design heat load: the air change rate at
// 50 Pa by building type and tightness, the internal heat capacity per floor
// area by construction class, the class of a typed heat capacity, and the
// reheat factor of intermittent heating. Stateless: nothing here knows the
// project.
#include <array>
#include <cstdint>

namespace hqz {

// Construction (heat capacity) classes, numbered as the construction-type
// look-up numbers them.
inline constexpr int32_t kConstrLight = 0;
inline constexpr int32_t kConstrMedium = 1;
inline constexpr int32_t kConstrVeryHeavy = 2;
inline constexpr int32_t kConstrVeryLight = 3;
inline constexpr int32_t kConstrHeavy = 4;

// Cm/A in J/(m2 K) by construction class 0..4.
inline constexpr std::array<double, 5> kCmATable = {110000, 165000, 370000, 80000, 260000};

// n50 in 1/h for the building type (above 8 reads row 8) and the tightness
// class 0..3; no value for a negative type or a class outside 0..3.
double GetN50Default(int32_t buildingType, int32_t tightness);

// The construction class of a heat capacity per area in kJ/(m2 K); the
// integer no value for the float no value.
int32_t GetHeatCapacityClass(double cmA);

// The result codes of GetFrhDefault.
inline constexpr int32_t kFrhOk = 0;
inline constexpr int32_t kFrhTimeOutside = 1;
inline constexpr int32_t kFrhDropOutside = 2;
inline constexpr int32_t kFrhResidentialNotHeavy = 3;

// The reheat factor in W/m2 for the building kind, the construction class,
// the temperature drop during the setback (K) and the reheat time (h),
// interpolated between the table points. Frh is no value unless the code is
// kFrhOk; a class that is the integer no value gives kFrhOk and no value.
int32_t GetFrhDefault(bool residential, int32_t constrClass, double drop, double reheatTime, double& frh);

}  // namespace hqz
