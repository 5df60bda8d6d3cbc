// The design heat load of every room of the 1 000-room building of
// room_bench_project.h after the data version rises. Beside it, a plain
// loop over doubles that makes the same sums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "energy/certificate/part_ecers.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/binding/record_globals.h"
#include "room_bench_project.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"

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
  std::unique_ptr<TDM_DatGlobalHQZ> Global = std::make_unique<TDM_DatGlobalHQZ>();
  std::unique_ptr<TDM_DatCommon> Common = std::make_unique<TDM_DatCommon>();
  // The project's components and default bridges, which the rooms' rows
  // and automatic bridges bind to.
  std::unique_ptr<TDM_DatBC> Components = std::make_unique<TDM_DatBC>();
  std::vector<std::unique_ptr<TDatRoom>> Rooms;

  TBenchBuilding() {
    Global->Clear();
    Common->Clear();
    Common->Te = -20;
    AddBenchComponentTypes(Components->CatMultyLayer());
    AddBenchDefaultBridges(DM_CatThermalBridge()->Cat(), Components->DefaultBridges());
    CoreGlobals().DataVersion = 1;
    for (int r = 0; r < kRooms; ++r) Rooms.push_back(MakeBenchRoom());
    ++CoreGlobals().DataVersion;
  }
  ~TBenchBuilding() {
    Rooms.clear();
    Components.reset();
    Common.reset();
    Global.reset();
    PlacedLinks() = TPlacedLinks{};
    CoreGlobals().DataVersion = 0;
  }
};

// The data version rises, as after any edit; then every room's load. Both
// sides stay whole functions, so that a profile counts one pass per call.
[[gnu::noinline]] double ProgramRoomLoads(const TBenchBuilding& building) {
  ++CoreGlobals().DataVersion;
  double total = 0;
  for (const auto& room : building.Rooms) total += room->GetQHL();
  return total;
}

// The same sums over plain arrays of doubles, one row per component, per
// bridge and per room, as the room's recalculation makes them for these
// rooms (EN 12831, detailed bridges, loss to neighbouring groups on):
// - per component: its area L·H·No less the areas of the components it
//   hosts (not below 0), the loss Fc·U·ΔT into QT, the H sums HTSum,
//   HTEcerSum, HTEoSumNoGround and HTEcerSumNoGround, and the facade and
//   envelope areas Fwe, Fhwe and FhBC;
// - per bridge, when it has a Ψ: the loss l·el·Ψ·ΔT into QTl and its
//   H = Ψ·l into HTSum;
// - per room: the ventilation loss 0.34·V·ΔT, reheat when it has one, and
//   the totals Q, QTfh, Qfh, Qvfh, QHL and their building forms.
constexpr double kNone = kNoValueFloat;

bool Given(double v) { return v != kNone; }

struct TPlainComponent {
  double L, H, No;
  int32_t Host;  // the row of the component it sits in, else -1
  double U, UEo, UEcer, dT;
  bool Ground;
};
struct TPlainBridge {
  double Psi, L, El, dT;
};
struct TPlainRoom {
  double Vv, dT, Fh, Reheat;
};
struct TPlainBuilding {
  std::vector<TPlainComponent> Components;  // kComponents per room
  std::vector<TPlainBridge> Bridges;        // kBridges per room
  std::vector<TPlainRoom> Rooms;
  // What each room keeps of the sums.
  struct TSums {
    double QT, QTl, HTSum, HTEoSumNoGround, HTEcerSumNoGround, HTEcerSum, Fwe, Fhwe, FhBC;
    double Q, QTfh, Qfh, Qvfh, QHL, QTfhForBuilding, QForBuilding, QfhForBuilding, QHLForBuilding;
  };
  std::vector<TSums> Sums;
};

// The automatic bridges of a bench room: two horizontal junctions of each
// wall, the perimeter of each window and the six corners between walls,
// each from its listed default of Ψ 0.1 W/mK. A floor junction is shared
// with the room beyond it, so the room counts half its Ψ.
constexpr int kBridges = 24;
constexpr double kBridgePsi = 0.1;

// The bench building of room_bench_project.h as rows of inputs.
TPlainBuilding PlainBenchBuilding() {
  TPlainBuilding b;
  const double dT = 20 - -20;
  for (int r = 0; r < kRooms; ++r) {
    for (int c = 0; c < kComponents; c += 2) {
      const auto wall = static_cast<int32_t>(c);
      b.Components.push_back({4, 2.7, 1, -1, 1.3, 1.3, 1.3, dT, false});
      b.Components.push_back({1.2, 1.5, 1, wall, 1.3, 1.3, 1.3, dT, false});
    }
    for (int i = 0; i < kBridges; ++i) {
      const double l = i < 12 ? 4 : i < 18 ? 5.4 : 2.7;
      const double psi = i < 12 ? kBridgePsi / 2 : kBridgePsi;
      b.Bridges.push_back({psi, l, 1, dT});
    }
    b.Rooms.push_back({30, dT, 1, kNone});
  }
  b.Sums.resize(kRooms);
  return b;
}

// Every room's sums; answers the building's total load.
[[gnu::noinline]] double PlainRoomLoads(TPlainBuilding& b) {
  double total = 0;
  double fc[kComponents];
  for (int r = 0; r < kRooms; ++r) {
    const TPlainComponent* rows = &b.Components[static_cast<size_t>(r) * kComponents];
    for (int c = 0; c < kComponents; ++c) fc[c] = rows[c].L * rows[c].H * rows[c].No;
    for (int c = 0; c < kComponents; ++c)
      if (rows[c].Host >= 0) fc[rows[c].Host] -= rows[c].L * rows[c].H * rows[c].No;
    TPlainBuilding::TSums s{};
    for (int c = 0; c < kComponents; ++c) {
      const TPlainComponent& row = rows[c];
      const double a = std::max(fc[c], 0.0);
      s.QT += a * row.U * row.dT;
      s.HTSum += row.U * a;
      s.HTEcerSum += row.UEcer * a;
      if (!row.Ground) {
        s.HTEoSumNoGround += row.UEo * a;
        s.HTEcerSumNoGround += row.UEcer * a;
      }
      s.Fwe += a;
      s.Fhwe += a;
      s.FhBC += a;
    }
    const TPlainBridge* bridges = &b.Bridges[static_cast<size_t>(r) * kBridges];
    for (int i = 0; i < kBridges; ++i) {
      const TPlainBridge& bridge = bridges[i];
      if (!Given(bridge.Psi)) continue;
      s.QTl += bridge.L * bridge.El * bridge.Psi * bridge.dT;
      s.HTSum += bridge.Psi * bridge.L;
    }
    s.QT += s.QTl;
    const TPlainRoom& room = b.Rooms[r];
    const double qv = 0.34 * room.Vv * room.dT;
    s.Q = s.QT + qv;
    s.QTfh = room.Fh * s.QT;
    s.QTfhForBuilding = room.Fh * s.QT;
    s.Qfh = room.Fh * s.Q;
    s.QForBuilding = s.Q;
    s.QfhForBuilding = room.Fh * s.QForBuilding;
    s.Qvfh = room.Fh * qv;
    s.QHL = s.Qfh;
    s.QHLForBuilding = s.QfhForBuilding;
    if (Given(room.Reheat)) {
      s.QHL += room.Reheat;
      s.QHLForBuilding += room.Reheat;
    }
    for (double* v : {&s.QTfhForBuilding, &s.QForBuilding, &s.QfhForBuilding, &s.QHLForBuilding}) *v = std::max(*v, 0.0);
    b.Sums[r] = s;
    total += s.QHL;
  }
  return total;
}

void BM_RoomHeatLoadPlainDoubles(benchmark::State& state) {
  TPlainBuilding building = PlainBenchBuilding();
  benchmark::DoNotOptimize(building.Components.data());
  benchmark::DoNotOptimize(building.Bridges.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainRoomLoads(building));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRooms);
}
BENCHMARK(BM_RoomHeatLoadPlainDoubles)->Unit(benchmark::kMillisecond);

// The plain loop makes the program's sums: every room's kept sums must equal
// the plain rows' (else the two benchmarks measure different work).
void CheckPlainSums(const TBenchBuilding& building) {
  ProgramRoomLoads(building);
  TPlainBuilding plain = PlainBenchBuilding();
  PlainRoomLoads(plain);
  const auto same = [](double program, double rows) {
    if (!Given(program) || !Given(rows)) return Given(program) == Given(rows) || (!Given(program) && rows == 0);
    return std::fabs(program - rows) <= 1e-9 * std::max(1.0, std::fabs(rows));
  };
  for (int r = 0; r < kRooms; ++r) {
    TDatRoom& room = *building.Rooms[r];
    const TPlainBuilding::TSums& s = plain.Sums[r];
    const std::pair<double, double> pairs[] = {
        {room.QT, s.QT},
        {room.QTl, s.QTl},
        {room.HTSum, s.HTSum},
        {room.HTEoSumNoGround, s.HTEoSumNoGround},
        {room.HTEcerSumNoGround, s.HTEcerSumNoGround},
        {room.HTEcerSum, s.HTEcerSum},
        {room.ChildFwe, s.Fwe},
        {room.ChildFhwe, s.Fhwe},
        {room.ChildFhBC, s.FhBC},
        {room.Q, s.Q},
        {room.QTfh, s.QTfh},
        {room.Qfh, s.Qfh},
        {room.GetRoomVentSystem()->Qvfh, s.Qvfh},
        {room.GetQHL(), s.QHL},
        {room.QTfhForBuilding, s.QTfhForBuilding},
        {room.QForBuilding, s.QForBuilding},
        {room.QfhForBuilding, s.QfhForBuilding},
        {room.QHLForBuilding, s.QHLForBuilding},
    };
    for (size_t i = 0; i < std::size(pairs); ++i)
      if (!same(pairs[i].first, pairs[i].second)) {
        std::fprintf(stderr, "room %d: sum %zu is %.9g in the program, %.9g in the plain loop\n", r, i,
                     pairs[i].first, pairs[i].second);
        std::abort();
      }
  }
}

void BM_RoomHeatLoadAfterAnEdit(benchmark::State& state) {
  TBenchBuilding building;
  CheckPlainSums(building);
  for (auto _ : state) benchmark::DoNotOptimize(ProgramRoomLoads(building));
  state.SetItemsProcessed(state.iterations() * kRooms);
}
BENCHMARK(BM_RoomHeatLoadAfterAnEdit)->Unit(benchmark::kMillisecond);

}  // namespace
