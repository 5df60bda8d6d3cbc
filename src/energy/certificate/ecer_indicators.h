#pragma once
// The indicators a certificate prints: the yearly usable (N), final (K) and
// primary (P) energy of each use, per unit of area and as shares of the
// object's total, the totals of the systems and the weighted factors. They
// are read from the systems' totals whenever they are asked for.
#include <cstdint>

namespace hqz {

class TCustomDatECer;
class TDatCommonPomSystem;
class TPropertyTable;

// Heating, ventilation, ventilation with humidification (the ventilation
// system again), hot water, cooling, lighting.
enum class TECerUse : uint8_t { H, V, VHum, W, C, L };
enum class TECerEnergy : uint8_t { N, K, P };
// The system's own energy, its auxiliaries', both.
enum class TECerPortion : uint8_t { System, STools, Total };

const TDatCommonPomSystem& UseSystem(const TCustomDatECer& o, TECerUse use);
double UseEnergy(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p);
// Per unit of ObjAfforEP; the lighting has no auxiliaries per area.
double UseEnergyAh(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p);
// Percent of the object's total; System or Total.
double UseShare(const TCustomDatECer& o, TECerUse use, TECerEnergy e, TECerPortion p);
// Heating and ventilation together.
double HVEnergyAh(const TCustomDatECer& o, TECerEnergy e, TECerPortion p);
double HVShare(const TCustomDatECer& o, TECerEnergy e, TECerPortion p);

// QN, QK, QP of the object.
double ObjectEnergy(const TCustomDatECer& o, TECerEnergy e);
// The sums over H, V, W, C and L of the systems' own (System) or auxiliary
// (STools) energy, per area, and the auxiliaries' share.
double SystemsEnergy(const TCustomDatECer& o, TECerEnergy e, TECerPortion p);
double SystemsEnergyAh(const TCustomDatECer& o, TECerEnergy e, TECerPortion p);
double SystemsSToolsShare(const TCustomDatECer& o, TECerEnergy e);
// EN_Ah, EK_Ah, EP_Ah: over the object's energy area (the building's is the
// heated area of the global data).
double EnergyAh(const TCustomDatECer& o, TECerEnergy e);
// EK_Ah without the cooling's and the lighting's, each skipped without value.
double EK_NoCL_Ah(const TCustomDatECer& o);

// The published names of all of them, made from the tables of uses and kinds.
void PublishIndicators(TPropertyTable& t);

}  // namespace hqz
