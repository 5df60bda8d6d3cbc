#pragma once
// The result modules of the program in its order, over the project modules
// of project_program.h, made once, for the harness that reads results files
// and for the writer of its seeds: the results module, and in their slots
// the common data, the products, the radiator bill's tables, the energy need,
// the ventilation, the building tree, the schedules, the global results, the
// component tables, the zones, floors and room groups, the certificate
// results and the two energy certificates.
#include "../project/project_program.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_module.h"
#include "results/buildparts/res_vent_system.h"
#include "results/components/res_bc_section.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/energy/energy_modules.h"
#include "results/energy/part_modules.h"
#include "results/global/res_global_module.h"
#include "results/materials/res_prod_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_module_owner.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_rad_module.h"

namespace hqz::fuzz {

inline TDM_ResCommon& ResultsProgram() {
  static TDM_ResCommon* common = [] {
    ProjectProgram();
    TDM_ResCommon& made = MakeResultModule<TDM_ResCommon>(&TResultModules::Common);
    CreateResultsModule();
    MakeResultModule<TDM_ResProd>(&TResultModules::Prod);
    TResRadSection& bill = MakeResultModule<TDM_ResRad>(&TResultModules::Rad);
    DM_DatRoom()->AddRoomMaterials = [&bill](TDatRoom& room) { bill.AddRoomMaterials(room); };
    MakeResultModule<TDM_ResEo>(&TResultModules::Eo);
    RegisterResVentClasses();
    MakeResultModule<TDM_ResVent>(&TResultModules::Vent);
    RegisterResRoomClasses();
    MakeResultModule<TResRoomSection>(&TResultModules::Room);
    MakeResultModule<TDM_ResSchedule>(&TResultModules::Schedule);
    MakeResultModule<TDM_ResGlobalHQZ>(&TResultModules::GlobalHQZ);
    MakeResultModule<TDM_ResBC>(&TResultModules::BC);
    MakeResultModule<TDM_ResBuildingZone>(&TResultModules::Zones);
    MakeResultModule<TDM_ResFloor>(&TResultModules::Floors);
    MakeResultModule<TDM_ResRoomGroup>(&TResultModules::Groups);
    MakeResultModule<TDM_ResGlobalECer>(&TResultModules::GlobalECer);
    MakeResultModule<TDM_ResBuilding>(&TResultModules::Building);
    MakeResultModule<TDM_ResBuildingZoneECer>(&TResultModules::ZoneECer);
    MakeResultModule<TDM_ResRoomGroupECer>(&TResultModules::GroupECer);
    MakeResultModule<TDM_ResRoomECer>(&TResultModules::RoomECer);
    MakeResultModule<TDM_ResECerH>(&TResultModules::ECerH);
    MakeResultModule<TDM_ResECerC>(&TResultModules::ECerC);
    return &made;
  }();
  return *common;
}

}  // namespace hqz::fuzz
