/*
 * Computes the energy indicators of a certificate object and publishes them as named read-only
 * properties. A use picks a system, and an energy (N, K or P) and a portion pick one of its
 * getters. The results are then divided by the area or by the object's total energy.
 * PublishIndicators builds the property names from the same tables and registers a closure for
 * each, so values are computed from the object at the time they are read. Missing operands are
 * carried through the no-value arithmetic helpers.
 */
#include "energy/certificate/ecer_indicators.h"

#include <string>

#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"

namespace hqz {

namespace {

// Runs parallel to kUseNames, and PublishIndicators also picks entries by index, so both arrays
// must keep the same order.
constexpr TECerUse kUses[] = {TECerUse::H, TECerUse::V, TECerUse::VHum, TECerUse::W, TECerUse::C, TECerUse::L};
constexpr const char* kUseNames[] = {"H", "V", "VHum", "W", "C", "L"};
// The systems whose energies make the totals.
constexpr TECerUse kSummedUses[] = {TECerUse::H, TECerUse::V, TECerUse::W, TECerUse::C, TECerUse::L};
constexpr TECerEnergy kEnergies[] = {TECerEnergy::N, TECerEnergy::K, TECerEnergy::P};
constexpr const char* kEnergyNames[] = {"N", "K", "P"};
constexpr TECerPortion kPortions[] = {TECerPortion::System, TECerPortion::STools, TECerPortion::Total};
// The whole has an empty suffix, so its property is plain "QKH" beside "QKH_system" and
// "QKH_stools".
constexpr const char* kPortionNames[] = {"_system", "_stools", ""};

// A percentage: a part of 30 in a total of 120 gives 25.
double Share(double part, double total) { return MulValues(DivValues(part, total), 100); }

double SystemEnergy(const TDatCommonPomSystem& s, TECerEnergy e, TECerPortion p) {
  switch (p) {
    case TECerPortion::System:
      return e == TECerEnergy::N ? s.GetQN_System() : e == TECerEnergy::K ? s.GetQK_System() : s.GetQP_System();
    // N and K share the same figure here, the system's Eel; only P has a getter of its own.
    case TECerPortion::STools: return e == TECerEnergy::P ? s.GetQP_stools() : s.GetEel();
    case TECerPortion::Total: break;
  }
  return e == TECerEnergy::N ? s.GetQN() : e == TECerEnergy::K ? s.GetQK() : s.GetQP();
}

using TGetter = std::function<double(const TCustomDatECer&)>;

// The cast is unchecked, so the table may only be used on objects that are TCustomDatECer.
void AddFloat(TPropertyTable& t, std::string name, TGetter get) {
  t.Add({std::move(name), TPropKind::Float,
         [get](const TStreamableObject& o) { return TPropValue(get(static_cast<const TCustomDatECer&>(o))); }});
}

}  // namespace

// V and VHum resolve to the same ventilation system, so their figures are equal. The reference
// belongs to the object and is valid only as long as that system is.
const TDatCommonPomSystem& UseSystem(const TCustomDatECer& o, TECerUse use) {
  switch (use) {
    case TECerUse::H: return *o.H;
    case TECerUse::V:
    case TECerUse::VHum: return *o.V;
    case TECerUse::W: return *o.W;
    case TECerUse::C: return *o.C;
    case TECerUse::L: break;
  }
  return *o.L;
}

double UseEnergy(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p) {
  return SystemEnergy(UseSystem(o, use), e, p);
}

double UseEnergyAh(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p) {
  // Lighting has no auxiliary figure per area, although UseEnergy still answers for that
  // combination.
  if (use == TECerUse::L && p == TECerPortion::STools) return kNoValueFloat;
  return DivValues(UseEnergy(o, use, e, p), o.GetObjAfforEP());
}

double UseShare(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p) {
  return Share(UseEnergy(o, use, e, p), ObjectEnergy(o, e));
}

double HVEnergyAh(const TCustomDatECer& o, TECerEnergy e, TECerPortion p) {
  return AddValues(UseEnergyAh(o, TECerUse::H, e, p), UseEnergyAh(o, TECerUse::V, e, p));
}

double HVShare(const TCustomDatECer& o, TECerEnergy e, TECerPortion p) {
  return AddValues(UseShare(o, TECerUse::H, e, p), UseShare(o, TECerUse::V, e, p));
}

// Reads the totals stored in the object; nothing is summed here, so shares follow the last values
// put into QN, QK and QP.
double ObjectEnergy(const TCustomDatECer& o, TECerEnergy e) {
  return e == TECerEnergy::N ? o.QN : e == TECerEnergy::K ? o.QK : o.QP;
}

// Sums the systems afresh instead of reading the stored totals. VHum is not in the list, as it
// would count the ventilation system twice.
double SystemsEnergy(const TCustomDatECer& o, TECerEnergy e, TECerPortion p) {
  TNoValueSum sum;
  for (TECerUse use : kSummedUses) sum.Add(UseEnergy(o, use, e, p));
  return sum.Value();
}

double SystemsEnergyAh(const TCustomDatECer& o, TECerEnergy e, TECerPortion p) {
  return DivValues(SystemsEnergy(o, e, p), o.GetObjAfforEP());
}

double SystemsSToolsShare(const TCustomDatECer& o, TECerEnergy e) {
  return Share(SystemsEnergy(o, e, TECerPortion::STools), ObjectEnergy(o, e));
}

// Divides by the virtual EnergyArea, which a derived class can replace, while the figures per use
// divide by GetObjAfforEP.
double EnergyAh(const TCustomDatECer& o, TECerEnergy e) { return DivValues(ObjectEnergy(o, e), o.EnergyArea()); }

// The K energy per area without cooling and lighting. With 100 in total, 15 for cooling and no
// value for lighting the result is 85.
double EK_NoCL_Ah(const TCustomDatECer& o) {
  double ek = EnergyAh(o, TECerEnergy::K);
  if (IsNoValueFloat(ek)) return ek;
  for (TECerUse use : {TECerUse::C, TECerUse::L}) {
    const double part = UseEnergyAh(o, use, TECerEnergy::K, TECerPortion::Total);
    // A missing part is passed over, so that it does not wipe out the whole result.
    if (!IsNoValueFloat(part)) ek -= part;
  }
  return ek;
}

void PublishIndicators(TPropertyTable& t) {
  for (size_t k = 0; k < std::size(kEnergies); ++k) {
    const TECerEnergy e = kEnergies[k];
    const std::string q = std::string("Q") + kEnergyNames[k], en = std::string("E") + kEnergyNames[k];
    for (size_t u = 0; u < std::size(kUses); ++u) {
      const TECerUse use = kUses[u];
      for (size_t p = 0; p < std::size(kPortions); ++p) {
        const TECerPortion portion = kPortions[p];
        // The closures capture use, energy and portion by value because they outlive the loops.
        // For K, H and the system portion this adds "QKH_system", and the next call adds
        // "EKH_system_Ah".
        AddFloat(t, q + kUseNames[u] + kPortionNames[p],
                 [use, e, portion](const TCustomDatECer& o) { return UseEnergy(o, use, e, portion); });
        AddFloat(t, en + kUseNames[u] + kPortionNames[p] + "_Ah",
                 [use, e, portion](const TCustomDatECer& o) { return UseEnergyAh(o, use, e, portion); });
      }
      AddFloat(t, en + kUseNames[u] + "Share_system",
               [use, e](const TCustomDatECer& o) { return UseShare(o, use, e, TECerPortion::System); });
      AddFloat(t, en + kUseNames[u] + "Share",
               [use, e](const TCustomDatECer& o) { return UseShare(o, use, e, TECerPortion::Total); });
    }
    for (size_t p = 0; p < std::size(kPortions); ++p) {
      const TECerPortion portion = kPortions[p];
      AddFloat(t, en + "HV" + kPortionNames[p] + "_Ah",
               [e, portion](const TCustomDatECer& o) { return HVEnergyAh(o, e, portion); });
    }
    AddFloat(t, en + "HVShare_system", [e](const TCustomDatECer& o) { return HVShare(o, e, TECerPortion::System); });
    AddFloat(t, en + "HVShare", [e](const TCustomDatECer& o) { return HVShare(o, e, TECerPortion::Total); });
    // The whole is left out here: its value per area comes from the stored totals, under names
    // such as "EK_Ah" below.
    for (TECerPortion portion : {TECerPortion::System, TECerPortion::STools}) {
      const std::string name = portion == TECerPortion::System ? "_system" : "_stools";
      AddFloat(t, q + name, [e, portion](const TCustomDatECer& o) { return SystemsEnergy(o, e, portion); });
      AddFloat(t, en + name + "_Ah", [e, portion](const TCustomDatECer& o) { return SystemsEnergyAh(o, e, portion); });
    }
    AddFloat(t, en + "Share_stools", [e](const TCustomDatECer& o) { return SystemsSToolsShare(o, e); });
    AddFloat(t, en + "_Ah", [e](const TCustomDatECer& o) { return EnergyAh(o, e); });
  }
  AddFloat(t, "EK_NoCL_Ah", [](const TCustomDatECer& o) { return EK_NoCL_Ah(o); });
  // The indices stand for H, V, W and C in kUses; VHum and L get no such property.
  for (size_t u : {size_t{0}, size_t{1}, size_t{3}, size_t{4}}) {
    const TECerUse use = kUses[u];
    AddFloat(t, std::string("W") + kUseNames[u],
             [use](const TCustomDatECer& o) { return UseSystem(o, use).GetWequ(); });
  }
  // Electricity is read from the root's system, so every object below the same root shows the same
  // values; without that system there is no value.
  const auto electricity = [](const TCustomDatECer& o, double (TDatCommonSystem::*get)() const) {
    const TDatESystem* e = o.GetESystem();
    return e ? (e->*get)() : kNoValueFloat;
  };
  AddFloat(t, "WE", [electricity](const TCustomDatECer& o) { return electricity(o, &TDatCommonSystem::GetWequ); });
  AddFloat(t, "QNE", [electricity](const TCustomDatECer& o) { return electricity(o, &TDatCommonSystem::GetQN); });
  AddFloat(t, "QKE", [electricity](const TCustomDatECer& o) { return electricity(o, &TDatCommonSystem::GetQK); });
  AddFloat(t, "QPE", [electricity](const TCustomDatECer& o) { return electricity(o, &TDatCommonSystem::GetQP); });
  using C = TCustomDatECer;
  // GetEPWT2008_Raw_Ah is virtual, and a call through the member pointer still reaches a derived
  // class's override.
  t.Float("EPWT2008_Raw_Ah", &C::GetEPWT2008_Raw_Ah);
  t.Float("EPWT2008NewBuilding_Ah", &C::GetEPWT2008NewBuilding_Ah);
  t.Float("EPWT2008ExpBuilding_Ah", &C::GetEPWT2008ExpBuilding_Ah);
  t.Float("EPWT2008_Ah", &C::GetEPWT2008_Ah);
  t.Integer("ObjECerStatus", &C::GetObjECerStatus);
}

}  // namespace hqz
