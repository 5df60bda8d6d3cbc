#pragma once
// The primary-energy limit of the building regulations: each room group's
// own limit from the building's compactness and its hot-water, lighting and
// cooling allowances; zones and the building take the area-weighted mean.
#include <cstdint>

#include "core/values/no_value.h"

namespace hqz {

class TDatRoomGroupECer;

// The base limit over an allowance: +73 up to A/Ve 0.2 (also without A/Ve),
// +55 + 90 A/Ve up to 1.05, +149.5 above; no value stays no value.
double AddBaseEP(double value, double aVe);

// What a room group's limit is made of, as the group gathers it.
struct TWT2008Inputs {
  bool Residential = true;
  // The group's heated usable area and its flats (no value counts as 1).
  double Af = kNoValueFloat;
  int32_t Flats = kNoValueInt;
  // The cooled area, no value without a cooling installation, and the
  // cooling system's usable energy.
  double Afc = kNoValueFloat, QNC = kNoValueFloat;
  double EPW = kNoValueFloat, EPL = kNoValueFloat;
  // The building's external-wall area, heated usable area and A/Ve.
  double Awe = kNoValueFloat, BuildingAf = kNoValueFloat, AVe = kNoValueFloat;
};

// The limit with its parts as the group keeps them.
struct TWT2008Requirement {
  double EPWResidential = kNoValueFloat, WithoutCooling = kNoValueFloat, CoolingResidential = kNoValueFloat,
         CoolingNonResidential = kNoValueFloat;
  double Value = kNoValueFloat;
};

// The cooling allowance (Base + Slope x Awe / building area) x (1 - 0.2 A/Ve)
// x Afc / Af. No value when any input is missing or a divisor is not above 0:
// an unguarded quotient would carry an infinity into every sum above.
double CoolingAllowance(double base, double slope, const TWT2008Inputs& in);

TWT2008Requirement EvaluateWT2008(const TWT2008Inputs& in);

// The inputs of a room group from its systems, its owner part and the
// building's certificate object.
TWT2008Inputs WT2008InputsOf(const TDatRoomGroupECer& group);

}  // namespace hqz
