#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomDatECer, TDatObject)
HQZ_DEFINE_CLASS(TDatBuildingECer, TCustomDatECer)

void RegisterBuildPartStandIns() {
  RegisterVentSystems();
}

}  // namespace hqz
