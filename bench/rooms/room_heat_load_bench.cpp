// The design heat load of every room of the 1 000-room building of
// room_bench_project.h after the data version rises. Beside it, a plain
// loop over doubles that makes the same sums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "project/global/dat_global.h"
#include "records/binding/record_globals.h"
#include "project/common/dat_common.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_stand_ins.h"
#include "rooms/room/room_air_items.h"
#include "room_bench_project.h"

namespace {

using namespace hqz;
using namespace hqz::bench;

constexpr int kRooms = kBenchRooms, kComponents = kBenchComponents;

struct TBenchBuilding {
  // The global building data over the modules it asks.
  struct TModules {
    TModules() {
      ResetRecordsGlobals();
      ResetPhysicsGlobals();
      RegisterCatalogClasses();
      StartPhysics();
      StartRadiators();
      CreatePhysicsModules();
      StartClimate();
      CreateClimateModules();
    }
    ~TModules() {
      FreeClimateModules();
      FreePhysicsModules();
      StopRadiators();
      ResetCatalogGlobals();
      ResetPhysicsGlobals();
      ResetRecordsGlobals();
    }
  };
  TModules Modules;
  TCat Cat;
  std::unique_ptr<TDM_DatGlobalHQZ> Global = std::make_unique<TDM_DatGlobalHQZ>();
  std::unique_ptr<TDM_DatCommon> Common = std::make_unique<TDM_DatCommon>();
  std::vector<std::unique_ptr<TDatRoom>> Rooms;

  TBenchBuilding() {
    Global->Clear();
    Common->Clear();
    Common->Te = -20;
    AddBenchComponentTypes(Cat);
    PlacedLinks().MultyLayerCat = &Cat;
    CoreGlobals().DataVersion = 1;
    for (int r = 0; r < kRooms; ++r) Rooms.push_back(MakeBenchRoom());
    ++CoreGlobals().DataVersion;
  }
  ~TBenchBuilding() {
    Rooms.clear();
    Common.reset();
    Global.reset();
    PlacedLinks() = TPlacedLinks{};
    CoreGlobals().DataVersion = 0;
  }
};

void BM_RoomHeatLoadAfterAnEdit(benchmark::State& state) {
  TBenchBuilding building;
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    double sum = 0;
    for (const auto& room : building.Rooms) sum += room->GetQHL();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRooms);
}
BENCHMARK(BM_RoomHeatLoadAfterAnEdit)->Unit(benchmark::kMillisecond);

// The same sums over plain doubles: per component the net area, A·U·ΔT and
// the H sum, per room the ventilation, the bridges and the totals.
void BM_RoomHeatLoadPlainDoubles(benchmark::State& state) {
  struct TRow {
    double L, H, Inserted, U;
  };
  std::vector<TRow> rows;
  for (int i = 0; i < kRooms * kComponents; ++i)
    rows.push_back(i % 2 == 0 ? TRow{4, 2.7, 1.8, 1.3} : TRow{1.2, 1.5, 0, 1.3});
  std::vector<double> bridges(kRooms * 4, 0.1 * 2.7);
  benchmark::DoNotOptimize(rows.data());
  for (auto _ : state) {
    double total = 0;
    for (int r = 0; r < kRooms; ++r) {
      double qt = 0, h = 0, ql = 0;
      for (int c = 0; c < kComponents; ++c) {
        const TRow& row = rows[r * kComponents + c];
        const double fc = std::max(row.L * row.H - row.Inserted, 0.0);
        qt += fc * row.U * 40;
        h += fc * row.U;
      }
      for (int b = 0; b < 4; ++b) ql += bridges[r * 4 + b] * 40;
      total += qt + ql + 0.34 * 30 * 40 + h * 0;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kRooms);
}
BENCHMARK(BM_RoomHeatLoadPlainDoubles)->Unit(benchmark::kMillisecond);

}  // namespace
