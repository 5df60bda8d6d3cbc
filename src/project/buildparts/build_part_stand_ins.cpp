#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatVentSystem, TDatObject, .Code = 0x04000267)
HQZ_DEFINE_CLASS(TDatGroupVentSystem, TDatVentSystem, .Code = 0x0400026A)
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
  RegisterStreamable(TDatVentSystem::StaticClass());
  RegisterStreamable(TDatGroupVentSystem::StaticClass());
}

}  // namespace hqz
