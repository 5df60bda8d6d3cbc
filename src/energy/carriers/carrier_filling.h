#pragma once
// Filling a room group's carrier set from its systems: the systems' own
// energies by item, the lighting electricity of its children, then the
// auxiliary electricity of every system by electricity carrier.
#include <vector>

namespace hqz {

class TDatCommonPomSystem;
class TDatCommonSystem;
class TDatEnergyCarrierSet;
class TDatLSystem;

struct TCarrierSources {
  // The group's systems; none where the object has no such system.
  const TDatCommonPomSystem *H = nullptr, *W = nullptr, *V = nullptr, *C = nullptr;
  // The electricity system that priced the auxiliaries (GetESystem): its
  // choice of several systems decides how many electric rows count.
  const TDatCommonSystem* E = nullptr;
  // The lighting systems of the group's children.
  std::vector<const TDatLSystem*> ChildLighting;
};

// Empties Set and fills it from Sources.
void FillCarrierSet(TDatEnergyCarrierSet& set, const TCarrierSources& sources);

}  // namespace hqz
