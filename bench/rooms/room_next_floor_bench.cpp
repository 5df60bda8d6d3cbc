// The next-floor copy of a floor of 100 rooms with 12 components each onto a
// new floor (its rooms one floor up, their rows relinked), beside reading
// the same room stream alone in the same run (counters copy_ms, read_ms,
// copy_to_read): the copy's own work over the read is writing the stream,
// the insertion into the tree and the relinking.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "project/building/dm_dat_building.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "project/zones/dm_dat_zone.h"
#include "records/records_startup.h"
#include "room_bench_project.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/modules/selection_tree.h"
#include "rooms/rooms_startup.h"

namespace {

using namespace hqz;
using namespace hqz::bench;
using TClock = std::chrono::steady_clock;

// Times CopyToNextFloor with a steady clock and then, in the same round, a read of a stored room
// stream, so that both figures come from the same run. One project, built on first use and kept to
// the end of the process, holds the modules, the floor K1 with its rooms and the tree that selects
// them. The stream's bytes are taken once, at the end of the setup. A copy adds to the catalogue
// it copies from, so each round must cut the catalogue back before the next one starts.
double Seconds(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

// The setup and DropNextFloor both count on this: the catalogue at rest holds 100 rooms and one
// floor, 101 items.
constexpr int kFloorRooms = 100;

struct TNextFloorProject {
  TNextFloorProject() {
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
    InitProjectFileKinds();
    CoreGlobals().RoomNoStep1000 = true;
    Global = std::make_unique<TDM_DatGlobalHQZ>();
    Building = std::make_unique<TDM_DatBuilding>();
    Building->DataModuleCreate();
    Floors = std::make_unique<TDM_DatFloor>();
    InstallStageStandIns(ProjectModules());
    Components = std::make_unique<TDM_DatBC>();
    Zones = std::make_unique<TDM_DatBuildingZone>();
    Groups = std::make_unique<TDM_DatRoomGroup>();
    Rooms = std::make_unique<TDM_DatRoom>();
    InstallRoomTreeEditing(*Rooms);
    AddBenchComponentTypes(Components->CatMultyLayer());
    auto floor = std::make_unique<TDatFloor>();
    floor->SetSymbol("K1");
    Rooms->CatAll().InsertItem(std::move(floor));
    for (int r = 0; r < kFloorRooms; ++r) {
      std::unique_ptr<TDatRoom> room = MakeBenchRoom();
      // Gives each room its own symbol, from 1001 (r = 0) to 1100 (r = 99).
      room->SetSymbol(std::to_string(1001 + r));
      room->SetTreeLevel(1);
      // The tree keeps a plain pointer, taken before the move empties the unique_ptr. The
      // catalogue owns the room.
      Tree.Parts.push_back(room.get());
      Rooms->CatAll().InsertItem(std::move(room));
    }
    Rooms->SyncTree();
    TObjectCollection borrowed;
    // The collection wants owners, yet the catalogue still owns these rooms. For the length of the
    // write each room has two, so the loop after it must release every pointer; otherwise the
    // collection would free the rooms on leaving scope and leave the catalogue and the tree with
    // dangling pointers.
    for (TCustomDatBuildPart* room : Tree.Parts) borrowed.Add(std::unique_ptr<TStreamableObject>(room));
    auto s = TObjectStream::CreateMemory();
    WriteRoomStream(Rooms->StreamContext(), *s, borrowed);
    while (borrowed.Count() > 0) static_cast<void>(borrowed.Take(borrowed.Count() - 1).release());
    Bytes = s->MemoryData();
  }
  // The new floor and its rooms go again.
  void DropNextFloor() {
    // Cuts from the end, so it counts on the copy standing behind the original items. With a floor
    // and 100 rooms added, the count goes from 202 back to 101, and the rooms the tree points to
    // stay alive for the next round.
    TCat& cat = Rooms->CatAll();
    while (cat.GetCount() > kFloorRooms + 1) cat.FreeItemAt(cat.GetCount() - 1);
    Rooms->SyncTree();
  }

  // Members are destroyed in reverse order: the tree's plain pointers go before Rooms, and Rooms
  // goes before the modules made ahead of it. Keep this order in step with the constructor.
  std::unique_ptr<TDM_DatGlobalHQZ> Global;
  std::unique_ptr<TDM_DatBuilding> Building;
  std::unique_ptr<TDM_DatFloor> Floors;
  std::unique_ptr<TDM_DatBC> Components;
  std::unique_ptr<TDM_DatBuildingZone> Zones;
  std::unique_ptr<TDM_DatRoomGroup> Groups;
  std::unique_ptr<TDM_DatRoom> Rooms;
  // The selection: every room of the floor.
  test::TSelectionTree Tree;
  std::string Bytes;
};

// The library may call the benchmark function several times to settle the iteration count; the
// static spares each call the setup.
TNextFloorProject& Project() {
  static TNextFloorProject project;
  return project;
}

// Each round times the copy and then a read of the copied rooms' stream
// alone; the counters give both and their ratio.
void BM_RoomNextFloorCopy(benchmark::State& state) {
  TNextFloorProject& p = Project();
  double copySeconds = 0, readSeconds = 0;
  for (auto _ : state) {
    const TClock::time_point copyStart = TClock::now();
    // A refused copy leaves nothing to time, so the run ends with an error instead of a
    // misleadingly short time.
    if (!CopyToNextFloor(*p.Rooms, p.Tree)) {
      state.SkipWithError("the next-floor copy was refused");
      return;
    }
    // Taken before the new floor is dropped, so the clean-up counts in neither figure.
    const double copy = Seconds(copyStart);
    p.DropNextFloor();
    const TClock::time_point readStart = TClock::now();
    {
      // The inner block ends before the clock is read again, so the read time includes freeing the
      // objects that were read.
      auto s = TObjectStream::CreateMemory(p.Bytes);
      TObjectCollection read;
      ReadRoomStream(p.Rooms->StreamContext(), *s, read, TRoomStreamMode::Import);
      benchmark::DoNotOptimize(read.Count());
    }
    const double plain = Seconds(readStart);
    // Only the copy counts as the iteration's time; the read shows up in the counters alone.
    state.SetIterationTime(copy);
    copySeconds += copy;
    readSeconds += plain;
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["copy_ms"] = 1000.0 * copySeconds / rounds;
  state.counters["read_ms"] = 1000.0 * readSeconds / rounds;
  // A ratio of totals, not a mean of ratios: 0.6 s of copying over 0.2 s of reading gives 3.
  // Without any measured read time it is 0, which avoids a division by zero.
  state.counters["copy_to_read"] = readSeconds > 0 ? copySeconds / readSeconds : 0.0;
}
// Without UseManualTime the time set in each round would not be the one reported.
BENCHMARK(BM_RoomNextFloorCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
