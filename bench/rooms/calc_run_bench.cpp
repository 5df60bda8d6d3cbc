// The headless calculation run of a project of the 1 000-room building of
// room_bench_project.h (the data checks, the room pass, the result checks,
// the results file and the diagnostics file), beside the room pass of the
// same project alone, and the room pass with the seasonal demand and the
// certificate (their month loops over a station with a heating season in
// every month) beside the same pass with neither. The project has the
// modules the program makes and the common and global data of a new
// project, with the name, place and designer its check asks for, so the run
// goes through to the results file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "energy/certificate/building_ecer.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/dm_dat_zone.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/records_startup.h"
#include "room_bench_project.h"
#include "room_modules_started.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/year_results.h"
#include "rooms/rooms_startup.h"
#include "support/test_dir.h"

namespace {

using namespace hqz;
using namespace hqz::bench;

// The program-wide start of the run's modules, undone in reverse order.
struct TStarted {
  // First, so that it is made before the project's modules and freed after them.
  TRoomModulesStarted Started;
  TStarted() { InitProjectFileKinds(); }
};

// The project's modules in the program's order, the document over them and
// the run module; the project saved in a folder of its own.
struct TCalcRunProject {
  TStarted Started;
  test::TTempDir Dir{"hqz_calc_run_bench"};
  std::unique_ptr<TDM_DatCommon> Common = std::make_unique<TDM_DatCommon>();
  std::unique_ptr<TDM_DatGlobalHQZ> Global = std::make_unique<TDM_DatGlobalHQZ>();
  std::unique_ptr<TDM_DatBuilding> Building;
  std::unique_ptr<TDM_DatFloor> Floors;
  std::unique_ptr<TDM_DatBC> Components;
  std::unique_ptr<TDM_DatRad> Radiators;
  std::unique_ptr<TDM_DatSchedule> Schedules;
  std::unique_ptr<TDM_DatVent> Vent;
  std::unique_ptr<TDM_DatBuildingZone> Zones;
  std::unique_ptr<TDM_DatRoomGroup> Groups;
  std::unique_ptr<TDM_DatRoom> Rooms;
  std::unique_ptr<TDM_Dat> Document;
  std::unique_ptr<TDM_CalcCommon> Calc;
  std::unique_ptr<TDM_DatEo> Energy;
  std::unique_ptr<TDM_DatECer> Certificate;
  std::string Results;

  // With Groups, the rooms lie in that many room groups of equal size.
  explicit TCalcRunProject(int groups = 0) {
    Building = std::make_unique<TDM_DatBuilding>();
    Building->DataModuleCreate();
    Floors = std::make_unique<TDM_DatFloor>();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    Components = std::make_unique<TDM_DatBC>();
    Radiators = std::make_unique<TDM_DatRad>();
    Schedules = std::make_unique<TDM_DatSchedule>();
    Vent = std::make_unique<TDM_DatVent>();
    Vent->CurrentBuilding = [b = Building.get()]() -> IVentOwner* { return b->Building(); };
    Vent->LinkCurrentSystem();
    Zones = std::make_unique<TDM_DatBuildingZone>();
    Groups = std::make_unique<TDM_DatRoomGroup>();
    Rooms = std::make_unique<TDM_DatRoom>();
    Document = std::make_unique<TDM_Dat>();
    Document->DataModuleCreate();
    Calc = std::make_unique<TDM_CalcCommon>(*Document);
    Energy = std::make_unique<TDM_DatEo>();
    Certificate = std::make_unique<TDM_DatECer>();
    Document->CheckSuspendCount = 0;
    Document->New();

    FillBenchProjectData(*Common, *Global);
    AddBenchStation(*Energy, *Certificate);
    AddBenchComponentTypes(Components->CatMultyLayer());
    AddBenchDefaultBridges(DM_CatThermalBridge()->Cat(), Components->DefaultBridges());
    AddBenchRooms(*Rooms, groups);

    // The year step over the groups needs no file.
    if (groups == 0) Save();
  }
  void Save() {
    const std::string file = Dir.File("budynek.hxd");
    Document->UpdateTitle(file);
    Document->SaveToFile();
    if (!Document->Saved) std::abort();
    Results = ProjectNameWithExt(file, ".hxr");
  }
  // The seasonal demand and the certificate asked for, or neither.
  void AskForEnergy(bool on) {
    Global->PF_CalcE0->SetAsBoolean(on);
    Global->CertificateQuery = [on] { return on; };
  }
  ~TCalcRunProject() {
    Certificate.reset();
    Energy.reset();
    Calc.reset();
    Document->DataModuleDestroy();
    Document.reset();
    Rooms.reset();
    Groups.reset();
    Zones.reset();
    Vent.reset();
    Schedules.reset();
    Radiators.reset();
    Components.reset();
    RemovePhysicsStages(ProjectModules());
    Floors.reset();
    Building->DataModuleDestroy();
    Building.reset();
    Global.reset();
    Common.reset();
  }
};

void BM_CalcRunOf1000Rooms(benchmark::State& state) {
  TCalcRunProject project;
  std::filesystem::remove(project.Results);
  for (auto _ : state) {
    project.Calc->RunCalculation(nullptr);
    const uint8_t end = project.Calc->EndState;
    if ((end != ceFinished && end != ceFinishedWithList) || !std::filesystem::exists(project.Results)) {
      state.SkipWithError(
          ("the run ended in state " + std::to_string(end) + ": " + RunDiagnostics(*project.Calc)).c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kBenchRooms);
}
BENCHMARK(BM_CalcRunOf1000Rooms)->Unit(benchmark::kMillisecond);

// The run's room pass alone after the data version rises.
void BM_CalcRunRoomPassAlone(benchmark::State& state) {
  TCalcRunProject project;
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    benchmark::DoNotOptimize(project.Rooms->CalculateAll());
  }
  state.SetItemsProcessed(state.iterations() * kBenchRooms);
}
BENCHMARK(BM_CalcRunRoomPassAlone)->Unit(benchmark::kMillisecond);

// The room pass with the seasonal demand and the certificate (range 1), and
// with neither (range 0).
void BM_RoomPassEnergy(benchmark::State& state) {
  TCalcRunProject project;
  project.AskForEnergy(state.range(0) != 0);
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    benchmark::DoNotOptimize(project.Rooms->CalculateAll());
  }
  state.SetItemsProcessed(state.iterations() * kBenchRooms);
}
BENCHMARK(BM_RoomPassEnergy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The certificate's year step over the building with 100 flats, after one
// room pass, beside a plain loop that adds as many doubles as the step adds:
// per group its three energies of five systems and four sums, per room its
// lighting's three.
constexpr int kBenchGroups = 100;
constexpr int kYearStepDoubles = kBenchGroups * (5 * 3 + 4) + kBenchRooms * 3;

void BM_YearStepOf100Groups(benchmark::State& state) {
  TCalcRunProject project(kBenchGroups);
  project.AskForEnergy(true);
  // The building makes its certificate: every group is computed.
  dynamic_cast<TDatBuildingECer&>(*BuildPartGlobals().Building->GetECer()).D_ObjMakeECer = 1;
  project.Rooms->CalculateAll();
  TEnergySwitches switches;
  switches.Certificate = true;
  for (auto _ : state) RunYearResults(*project.Rooms, switches);
  state.SetItemsProcessed(state.iterations() * kYearStepDoubles);
}
BENCHMARK(BM_YearStepOf100Groups)->Unit(benchmark::kMicrosecond);

void BM_YearStepPlainSum(benchmark::State& state) {
  std::vector<double> values(kYearStepDoubles);
  for (size_t i = 0; i < values.size(); ++i) values[i] = 1.0 + static_cast<double>(i % 7);
  for (auto _ : state) {
    double sum = 0;
    for (double v : values) AddToFloatValue(sum, v);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kYearStepDoubles);
}
BENCHMARK(BM_YearStepPlainSum)->Unit(benchmark::kMicrosecond);

}  // namespace
