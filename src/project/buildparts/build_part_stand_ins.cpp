#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatHeatGains, TDatObject)
HQZ_DEFINE_CLASS(TDatHeatGainsContainer, TDatObject)
HQZ_DEFINE_CLASS(TCustomDatECer, TDatObject)
HQZ_DEFINE_CLASS(TDatBuildingECer, TCustomDatECer)

TDatHeatGainsContainer::TDatHeatGainsContainer() {
  residential_.Owner = this;
  other_.Owner = this;
}

TDatHeatGains* TDatHeatGainsContainer::GetGains(int32_t function) { return function == 1 ? &residential_ : &other_; }

void TDatHeatGainsContainer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatHeatGainsContainer>();
  TDatObject::GetCopy(dest);
}

void RegisterBuildPartStandIns() {
  RegisterVentSystems();
}

}  // namespace hqz
