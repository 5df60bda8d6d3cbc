// The design heat load of every room of a 1 000-room building after the
// data version rises: each room has 12 components (external walls of
// 4 x 2.7 m facing S and W in turn, each with a 1.2 x 1.5 m window), its
// automatic thermal bridges and an air flow of 30 m3/h. Beside it, a plain
// loop over doubles that makes the same sums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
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
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_stand_ins.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_vent_system.h"

namespace {

using namespace hqz;

constexpr int kRooms = 1000, kComponents = 12;

// A system of 30 m³/h outdoor air at -20 °C into a room at 20 °C.
class TBenchVent : public TDatRoomVentSystem {
 public:
  void Recalc() override {
    Vv = 30;
    Tv = -20;
    Qv = 0.34 * 30 * 40;
  }
};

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
    for (auto [symbol, typ] : {std::pair{"SZ1", bcSZ}, {"OKZ1", bcOKZ}}) {
      auto item = std::make_unique<TCatBCStandardItem>();
      item->SetSymbol(symbol);
      item->SetTyp(typ);
      item->ForU.SetText("1,3");
      item->ForD.SetText("0,3");
      Cat.InsertItem(std::move(item));
    }
    PlacedLinks().MultyLayerCat = &Cat;
    CoreGlobals().DataVersion = 1;
    for (int r = 0; r < kRooms; ++r) {
      auto room = std::make_unique<TDatRoom>();
      room->SetD_HeatingType(1);
      room->D_ForTiH = "20", room->D_TiH = 20;
      room->D_ForHs = "2.7", room->D_Hs = 2.7;
      room->D_F = 20;
      room->SetVentSystem(std::make_unique<TBenchVent>());
      for (int c = 0; c < kComponents; c += 2) {
        TDatBCItem_InRoom* wall = AddEntry(*room, "SZ1", 4, 2.7, c % 4 == 0 ? 4 : 6);
        TDatBCItem_InRoom* window = AddEntry(*room, "OKZ1", 1.2, 1.5, kNoValueInt);
        // The room rebuilds its nesting from the typed level after each
        // pass, as the table's level column gives it.
        window->Component()->SetD_InsertLevel(1);
        wall->AddChild(window);
      }
      Rooms.push_back(std::move(room));
    }
    ++CoreGlobals().DataVersion;
  }
  ~TBenchBuilding() {
    Rooms.clear();
    Common.reset();
    Global.reset();
    PlacedLinks() = TPlacedLinks{};
    CoreGlobals().DataVersion = 0;
  }
  static TDatBCItem_InRoom* AddEntry(TDatRoom& room, const char* symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.D_ForL_F = "l";
    c.D_H = h, c.D_ForH = "h";
    c.D_No = 1, c.D_ForNo = "1";
    if (!IsNoValueInt(orient)) c.SetD_Orient(orient);
    return room.Components().Add(std::move(entry));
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
