/*
 * Gives the copy an object of this class if none exists, then calls the base.
 */
#include "project/zones/zone_ecer.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatBuildingZoneECer, TCustomDatECer)

void TDatBuildingZoneECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TDatBuildingZoneECer>();
  TCustomDatECer::GetCopy(dest);
}

}  // namespace hqz
