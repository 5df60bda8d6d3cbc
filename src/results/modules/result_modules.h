#pragma once
// The result data modules by slot (not owned: start-up makes and frees
// them). A slot without its module holds null, and the results module
// passes over it.
#include "results/modules/result_module.h"

namespace hqz {

struct TResultModules {
  IResultModule* Common = nullptr;      // section 1, TDM_ResCommon
  IResultModule* GlobalHQZ = nullptr;   // section 4
  IResultModule* Schedule = nullptr;    // section 5, TDM_ResSchedule
  IResultModule* Eo = nullptr;          // section 6, TDM_ResEo
  IResultModule* Building = nullptr;    // section 7, TDM_ResBuilding
  IResultModule* GlobalECer = nullptr;  // section 8, TDM_ResGlobalECer
  IResultModule* ECerH = nullptr;       // section 9, TDM_ResECerH
  IResultModule* ECerC = nullptr;       // section 10, TDM_ResECerC
  IResultModule* Vent = nullptr;        // section 11, TDM_ResVent
  IResultModule* BC = nullptr;          // section 12
  IResultModule* Zones = nullptr;       // TDM_ResBuildingZone (objects come with section 15)
  IResultModule* Floors = nullptr;      // TDM_ResFloor
  IResultModule* Groups = nullptr;      // TDM_ResRoomGroup
  IResultModule* Rad = nullptr;         // section 14
  IResultModule* Room = nullptr;        // section 15, the building-structure catalogue
  IResultModule* Prod = nullptr;        // section 16, TDM_ResProd
  IResultModule* ZoneECer = nullptr;    // TDM_ResBuildingZoneECer
  IResultModule* GroupECer = nullptr;   // TDM_ResRoomGroupECer
  IResultModule* RoomECer = nullptr;    // TDM_ResRoomECer
  // The run's radiator bill (part 105) and product list (part 210).
  IResultListWriter* RadiatorBill = nullptr;
  IResultListWriter* Products = nullptr;
};

TResultModules& ResultModules();

}  // namespace hqz
