/*
 * Joins the climate station modules to one project slot through a single static adapter, whose
 * Clear asks for each module anew and passes over one that is absent.
 */
#include "project/stages/stage_climate.h"

#include "catalogs/climate/stations/station_modules.h"
#include "project/stages/stage_stand_ins.h"

namespace hqz {
namespace {

class TClimateCatalogueStages final : public IProjectStages {
 public:
  std::string StageName() const override { return "DM_CatStMeteo"; }
  void Clear() override {
    if (TDM_CatStMeteo* meteo = DM_CatStMeteo()) meteo->ClearCatalog();
    if (TDM_CatStActi* acti = DM_CatStActi()) acti->ClearCatalog();
    if (TDM_CatStMeteoNew* meteoNew = DM_CatStMeteoNew()) meteoNew->ClearCatalog();
  }
};

TClimateCatalogueStages adapter;

}  // namespace

void InstallClimateStages(TProjectModules& modules) { modules.ClimateCats = &adapter; }

void RemoveClimateStages(TProjectModules& modules) {
  if (modules.ClimateCats == &adapter) modules.ClimateCats = nullptr;
  InstallStageStandIns(modules);
}

}  // namespace hqz
