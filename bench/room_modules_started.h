#pragma once
// The program-wide start of the modules the room and project benchmarks
// read, in the program's order, undone in reverse when the guard goes: a
// benchmark's project holds one as its first member, so its own modules are
// made after it and freed before it.
#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/text/string_table.h"
#include "records/records_startup.h"
#include "rooms/rooms_startup.h"

namespace hqz::bench {

struct TRoomModulesStarted {
  TRoomModulesStarted() {
    ResetCoreGlobals();
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    InitMessageCaptions();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    StartRecords();
    StartCatalog();
    StartPhysics();
    StartClimate();
    StartRadiators();
    StartRooms();
    CreatePhysicsModules();
    CreateClimateModules();
  }
  ~TRoomModulesStarted() {
    FreeClimateModules();
    FreePhysicsModules();
    StopRadiators();
    StopRecords();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    SetMessageBoxesEnabled(true);
    ResetCoreGlobals();
  }
  TRoomModulesStarted(const TRoomModulesStarted&) = delete;
  TRoomModulesStarted& operator=(const TRoomModulesStarted&) = delete;
};

}  // namespace hqz::bench
