/*
 * Empties the set, then adds each installed system's item energies, the lighting electricity and
 * the systems' auxiliary electricity, all through AddToCarrier, which gathers them by carrier and
 * use. A system that is null or not marked as existing adds nothing.
 */
#include "energy/carriers/carrier_filling.h"

#include <utility>

#include "energy/carriers/carrier_set.h"
#include "energy/systems/l_system.h"
#include "energy/systems/pom_system.h"

namespace hqz {

namespace {

// Whether the walk goes on after the first item or row.
bool AllOf(const TDatCommonSystem* judge) { return judge && judge->GetMultiSystem() != 0; }

void AddElectricRows(TDatEnergyCarrierSet& set, const TDatCommonPomSystem& system, int32_t use, bool auxiliary,
                     bool all) {
  for (int32_t i = 0; i < system.ElectricItems.Count(); ++i) {
    const TDatElectricToolItem* row = system.ElectricItem(i);
    // QK stands in for the usable energy too, which counts for lighting only, since AddToCarrier
    // ignores that argument for auxiliaries.
    set.AddToCarrier(use, row->WSymbolCRC32, auxiliary, row->QK, row->QK, row->QP);
    if (!all) break;
  }
}

}  // namespace

void FillCarrierSet(TDatEnergyCarrierSet& set, const TCarrierSources& sources) {
  set.Clear();
  // Ventilation counts twice: as ventilation and as ventilation with humidification.
  const std::pair<const TDatCommonPomSystem*, int32_t> systems[] = {
      {sources.H, cuH}, {sources.W, cuW}, {sources.V, cuV}, {sources.V, cuVHum}, {sources.C, cuC}};
  // Ventilation with a final energy of 10 puts 10 under cuV and 10 under cuVHum; the published
  // totals leave cuVHum out, so they count it once.
  for (const auto& entry : systems) {
    const TDatCommonPomSystem* system = entry.first;
    if (!system || system->GetInstExist() != 1) continue;
    const bool all = AllOf(system);
    for (int32_t i = 0; i < system->ItemCount(); ++i) {
      const TDatCommonSystemItem* item = system->Item(i);
      set.AddToCarrier(entry.second, item->GetWSymbolCRC32(), false, item->GetQN_System(), item->GetQK_System(),
                       item->GetQP_System());
      if (!all) break;
    }
  }
  // The electricity system decides for the electric rows of every system; when it is null, just
  // the first row of each counts.
  const bool allRows = AllOf(sources.E);
  // The lighting electricity is the lighting's usable and final energy.
  for (const TDatLSystem* lighting : sources.ChildLighting)
    if (lighting && lighting->GetInstExist() == 1 && lighting->CanCalc())
      AddElectricRows(set, *lighting, cuL, false, allRows);
  for (const auto& entry : systems)
    if (entry.first && entry.first->GetInstExist() == 1)
      AddElectricRows(set, *entry.first, entry.second, true, allRows);
}

}  // namespace hqz
