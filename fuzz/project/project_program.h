#pragma once
// The program's project modules over the document, made once, for the
// harness that reads project files and for the writer of its seeds: the
// common data, the global building data, the building, the floors, the
// components, radiators, schedules and ventilation, the zones, the room
// groups and the rooms, the energy-need and the certificate options, in the
// order the program makes them; the stages of
// the modules that do not exist here are stand-ins. Messages are not shown.
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/records_startup.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/rooms_startup.h"

namespace hqz::fuzz {

inline TDM_Dat& ProjectProgram() {
  static TDM_Dat* doc = [] {
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    StartRecords();
    StartCatalog();
    StartPhysics();
    StartClimate();
    StartRadiators();
    StartRooms();
    RegisterZoneClasses();
    CreatePhysicsModules();
    CreateClimateModules();
    InitProjectFileKinds();
    static TDM_DatCommon common;
    static TDM_DatGlobalHQZ global;
    static TDM_DatBuilding building;
    building.DataModuleCreate();
    static TDM_DatFloor floors;
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    static TDM_DatBC components;
    static TDM_DatRad radiators;
    static TDM_DatSchedule schedules;
    static TDM_DatVent vent;
    vent.CurrentBuilding = []() -> IVentOwner* { return building.Building(); };
    vent.LinkCurrentSystem();
    static TDM_DatBuildingZone zones;
    static TDM_DatRoomGroup groups;
    static TDM_DatRoom rooms;
    static TDM_Dat document;
    document.DataModuleCreate();
    document.CheckSuspendCount = 0;
    static TDM_DatEo energy;
    static TDM_DatECer certificate;
    return &document;
  }();
  return *doc;
}

}  // namespace hqz::fuzz
