/*
 * Works out the yearly primary-energy limit per unit of area, from the room groups upwards. A
 * group gathers its inputs in WT2008InputsOf, EvaluateWT2008 turns them into a limit with its
 * parts, and GetEPWT2008_Raw_Ah keeps those parts in the group's mutable fields. The year step
 * weights each group's limit by its area into RequirementSum, from which the objects above form
 * their mean. Af and RequirementSum must therefore be up to date before a limit is asked for.
 */
#include "energy/certificate/ecer_requirement.h"

#include <algorithm>

#include "energy/certificate/ecer_indicators.h"
#include "energy/certificate/ecer_owner_part.h"
#include "energy/certificate/part_ecers.h"
#include "energy/systems/l_system.h"
#include "energy/systems/w_system.h"

namespace hqz {

// The three pieces meet at their ends: 55 + 90 x 0.2 = 73 and 55 + 90 x 1.05 = 149.5. An allowance
// of 100 at A/Ve 0.5 gives 100 + 55 + 45 = 200.
double AddBaseEP(double value, double aVe) {
  if (IsNoValueFloat(value)) return kNoValueFloat;
  if (IsNoValueFloat(aVe) || aVe <= 0.2) return value + 73;
  if (aVe <= 1.05) return value + 55 + 90 * aVe;
  return value + 149.5;
}

double CoolingAllowance(double base, double slope, const TWT2008Inputs& in) {
  for (double v : {in.Afc, in.Awe, in.AVe, in.Af, in.BuildingAf})
    if (IsNoValueFloat(v)) return kNoValueFloat;
  // Written as a negated comparison so that a NaN is refused along with zero and negative areas.
  if (!(in.Af > 0) || !(in.BuildingAf > 0)) return kNoValueFloat;
  // With base 10, slope 60, Awe 500, BuildingAf 1000, A/Ve 0.5 and half the group cooled: (10 +
  // 30) x 0.9 x 0.5 = 18.
  return (base + slope * in.Awe / in.BuildingAf) * (1 - 0.2 * in.AVe) * in.Afc / in.Af;
}

namespace {

// Without a limit before cooling there is none with it either.
double WithCooling(double withoutCooling, double allowance) {
  if (IsNoValueFloat(withoutCooling) || IsNoValueFloat(allowance)) return withoutCooling;
  return withoutCooling + allowance;
}

}  // namespace

TWT2008Requirement EvaluateWT2008(const TWT2008Inputs& in) {
  TWT2008Requirement r;
  if (in.Residential) {
    const double flats = IsNoValueInt(in.Flats) ? 1.0 : std::max(1, in.Flats);
    // The area counts per flat: 300 in 3 flats gives 7800 / (300 + 10), about 25.2. Zero flats
    // count as one, which keeps the divisor valid.
    r.EPWResidential = IsNoValueFloat(in.Af) ? kNoValueFloat : 7800 / (300 + 0.1 * in.Af / flats);
    r.WithoutCooling = AddBaseEP(r.EPWResidential, in.AVe);
    const bool cooled = !IsNoValueFloat(in.QNC) && in.QNC != 0 && !IsNoValueFloat(in.Afc);
    r.CoolingResidential = cooled ? WithCooling(r.WithoutCooling, CoolingAllowance(5, 15, in)) : r.WithoutCooling;
    r.Value = r.CoolingResidential;
    return r;
  }
  r.WithoutCooling = AddBaseEP(AddValues(in.EPW, in.EPL), in.AVe);
  const double allowance = CoolingAllowance(10, 60, in);
  if (IsNoValueFloat(allowance) || IsNoValueFloat(r.WithoutCooling)) {
    r.Value = r.WithoutCooling;
    return r;
  }
  r.CoolingNonResidential = r.WithoutCooling + allowance;
  r.Value = r.CoolingNonResidential;
  return r;
}

TWT2008Inputs WT2008InputsOf(const TDatRoomGroupECer& group) {
  TWT2008Inputs in;
  in.Residential = group.ObjFunction() == 1;
  // Reads the field, not GetFh_use, so UpdateIndicators has to set Af before it asks for the
  // limit.
  in.Af = group.Af;
  in.Flats = group.OwnerPart ? group.OwnerPart->ECerFlatsNo() : kNoValueInt;
  in.Afc = group.CoolingInstExists() ? group.GetAfc() : kNoValueFloat;
  in.QNC = group.C->GetQN();
  in.EPW = group.GetEPW();
  in.EPL = group.GetEPL();
  const TCustom0DatECer* root = group.GetRootECer();
  // Without a separate building object these three stay no value; the base limit then adds 73 and
  // no cooling allowance is made.
  if (root != &group && root->OwnerPart) {
    in.Awe = root->OwnerPart->ECerBuildingAwe();
    in.AVe = root->GetBuildingAVe();
    in.BuildingAf = root->GetFh_use();
  }
  return in;
}

double TDatRoomGroupECer::GetEPW() const {
  const TDatWSystem& w = *W;
  if (w.GetInstExist() != 1) return kNoValueFloat;
  return DivValues(MulValues(MulValues(w.GetRefVcw(), 29.796), w.GetRefbt()), w.GetRefa1());
}

double TDatRoomGroupECer::GetEPL() const {
  if (L->GetInstExist() != 1) return kNoValueFloat;
  return DivValues(MulValues(MulValues(L->GetRefPNL(), 2.7), L->GetReft0()), 1000);
}

double TDatRoomGroupECer::GetEPWT2008_Raw_Ah() const {
  // Cleared first, so that a group without an owner does not keep the parts of an earlier
  // evaluation.
  EPWResidential = EPWithoutCooling = EPCoolingResidential = EPCoolingNonResidential = kNoValueFloat;
  if (!OwnerPart) return kNoValueFloat;
  const TWT2008Requirement r = EvaluateWT2008(WT2008InputsOf(*this));
  EPWResidential = r.EPWResidential;
  EPWithoutCooling = r.WithoutCooling;
  EPCoolingResidential = r.CoolingResidential;
  EPCoolingNonResidential = r.CoolingNonResidential;
  return r.Value;
}

double TCustom0DatECer::AddBaseEP(double value) const {
  const TCustom0DatECer* root = GetRootECer();
  return hqz::AddBaseEP(value, root->GetBuildingAVe());
}

double TCustomDatECer::GetEPWT2008_Raw_Ah() const {
  if (!OwnerPart) return kNoValueFloat;
  // Groups of 100 at limit 120 and 300 at limit 80 give 36000 / 400 = 90.
  return Af == 0 ? kNoValueFloat : DivValues(RequirementSum, Af);
}

double TCustomDatECer::GetEPWT2008_Ah() const {
  return GetCheckWT2008For() == 1 ? GetEPWT2008ExpBuilding_Ah() : GetEPWT2008NewBuilding_Ah();
}

int32_t TCustomDatECer::GetObjECerStatus() const { return GetEPWT2008_Ah() >= EnergyAh(*this, TECerEnergy::P) ? 1 : 0; }

}  // namespace hqz
