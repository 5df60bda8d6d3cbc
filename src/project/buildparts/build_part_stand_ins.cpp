/*
 * Passes the registration of stream classes on to the ventilation systems.
 */
#include "project/buildparts/build_part_stand_ins.h"

#include "project/ventilation/vent_system.h"

namespace hqz {

void RegisterBuildPartStandIns() { RegisterVentSystems(); }

}  // namespace hqz
