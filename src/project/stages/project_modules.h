#pragma once
// The project data modules as the project document drives them: one slot
// per module, in the program-wide TProjectModules. A slot is never empty:
// until the real module of a slot exists, the named stand-in of
// InstallStageStandIns sits there. A real module puts itself into its slot
// when it is made (TProjectModuleSlot) and gives the slot back to the
// stand-in when it goes.
#include "project/stages/project_stages.h"

namespace hqz {

struct TProjectModules {
  ICommonDataStages* Common = nullptr;            // common project data
  IGlobalDataStages* Global = nullptr;            // global building data
  ICertGlobalStages* CertGlobal = nullptr;        // certificate data of the building-services systems
  IEnergyStages* Energy = nullptr;                // seasonal energy
  IBuildingStages* Building = nullptr;            // the building
  ICertOptionsStages* CertOptions = nullptr;      // certificate options
  IProjectStages* CertPrintout1 = nullptr;        // the two certificate printout data modules
  IProjectStages* CertPrintout2 = nullptr;
  IVentStages* Vent = nullptr;                    // ventilation systems
  IProjectComponentsStages* Components = nullptr; // building components of the project
  ISchedulesStages* Schedules = nullptr;          // project schedules
  IProjectStages* Radiators = nullptr;            // radiators of the project
  IRoomsStages* Rooms = nullptr;                  // rooms
  IProjectStages* Zones = nullptr;                // building zones
  IProjectStages* Floors = nullptr;               // floors
  IProjectStages* Groups = nullptr;               // room groups
  IProjectCatalogueStages* CatMaterials = nullptr;   // project materials (material catalogue module)
  IProjectCatalogueStages* CatComponents = nullptr;  // component catalogue data (component catalogue module)
  IProjectCatalogueStages* CatRadiators = nullptr;   // project radiators (radiator catalogue module)
  IProjectStages* Products = nullptr;             // products
  IProjectStages* ClimateCats = nullptr;          // the project's climate-station catalogues
  IResultsStages* Results = nullptr;              // results module with its radiator and product lists
  IPrintingStages* Printing = nullptr;            // printing module
  IItemRecordsStages* CoolingTools = nullptr;     // tool-item record of the cooling system
  IItemRecordsStages* HeatGains = nullptr;        // device and person item records of the heat gains
};

// The program's modules (every slot filled once InstallStageStandIns ran).
TProjectModules& ProjectModules();
// Every empty slot of Modules gets its stand-in (the stand-ins live as long
// as the program); slots that hold a module keep it.
void InstallStageStandIns(TProjectModules& modules);

// A module in a slot of ProjectModules() for the lifetime of the object:
//   TProjectModuleSlot<ICommonDataStages> slot_{ProjectModules().Common, *this};
// On destruction the slot gets its stand-in back (when it still holds the module).
template <class TStages>
class TProjectModuleSlot {
 public:
  TProjectModuleSlot(TStages*& slot, TStages& module) : slot_(slot), module_(&module) { slot_ = module_; }
  ~TProjectModuleSlot() {
    if (slot_ == module_) {
      slot_ = nullptr;
      InstallStageStandIns(ProjectModules());
    }
  }
  TProjectModuleSlot(const TProjectModuleSlot&) = delete;
  TProjectModuleSlot& operator=(const TProjectModuleSlot&) = delete;

 private:
  TStages*& slot_;
  TStages* module_;
};

}  // namespace hqz
