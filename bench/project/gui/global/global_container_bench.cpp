// Opening the global data window with its five first pages (made, shown and
// painted once) beside opening an empty base window of the same size, which
// it should open within 20x of, and each of its four own pages alone, each
// within 10x of the empty window. The project has the modules the pages show:
// the common and global data, the building, ventilation, energy-need and
// component modules, and the document over them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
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
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "project/gui/global/calc_param_page.h"
#include "project/gui/global/global_basic_page.h"
#include "project/gui/global/global_container.h"
#include "project/gui/global/global_hqz_page.h"
#include "project/gui/global/vent_page.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/records_startup.h"
#include "room_modules_started.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/rooms_startup.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 675, kHeight = 332;

// The modules of the pages in the program's order, freed in reverse.
struct TGlobalDataProject {
  // First, so that it is made before the project's modules and freed after them.
  bench::TRoomModulesStarted Started;
  TGlobalDataProject() {
    InitProjectFileKinds();
    Common = std::make_unique<TDM_DatCommon>();
    Energy = std::make_unique<TDM_DatEo>();
    Global = std::make_unique<TDM_DatGlobalHQZ>();
    Building = std::make_unique<TDM_DatBuilding>();
    Building->DataModuleCreate();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    Components = std::make_unique<TDM_DatBC>();
    Vent = std::make_unique<TDM_DatVent>();
    Vent->CurrentBuilding = [b = Building.get()]() -> IVentOwner* { return b->Building(); };
    Vent->LinkCurrentSystem();
    Document = std::make_unique<TDM_Dat>();
    Document->DataModuleCreate();
    Document->CheckSuspendCount = 0;
    Document->New();
  }
  ~TGlobalDataProject() {
    Document->DataModuleDestroy();
    Document.reset();
    Vent.reset();
    Components.reset();
    RemovePhysicsStages(ProjectModules());
    Building->DataModuleDestroy();
    Building.reset();
    Global.reset();
    Energy.reset();
    Common.reset();
  }
  std::unique_ptr<TDM_DatCommon> Common;
  std::unique_ptr<TDM_DatEo> Energy;
  std::unique_ptr<TDM_DatGlobalHQZ> Global;
  std::unique_ptr<TDM_DatBuilding> Building;
  std::unique_ptr<TDM_DatBC> Components;
  std::unique_ptr<TDM_DatVent> Vent;
  std::unique_ptr<TDM_Dat> Document;
};

void BM_EmptyBarFormOfGlobalSizeOpens(benchmark::State& state) {
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TdxBar_Form>(); }, kWidth, kHeight);
}
BENCHMARK(BM_EmptyBarFormOfGlobalSizeOpens);

void BM_GlobalContainerOpens(benchmark::State& state) {
  bench::App();
  TGlobalDataProject project;
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TF_DatGlobalContainer>(); }, kWidth, kHeight);
}
BENCHMARK(BM_GlobalContainerOpens);

template <class TPage>
void BM_GlobalDataPageOpens(benchmark::State& state) {
  bench::App();
  TGlobalDataProject project;
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TPage>(); }, kWidth, kHeight);
}
BENCHMARK(BM_GlobalDataPageOpens<TF_DatGlobalHQZ>);
BENCHMARK(BM_GlobalDataPageOpens<TF_DatGlobalHQZBasicData>);
BENCHMARK(BM_GlobalDataPageOpens<TF_DatVent>);
BENCHMARK(BM_GlobalDataPageOpens<TF_DatCalcParam>);

}  // namespace
