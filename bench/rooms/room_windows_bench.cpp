// The rooms' windows reaching their first paint (made, shown, painted once
// and freed): the room editor on a room, the shading dialog on a window's
// shading, the list of a room's WT2008 failures and the rooms window in the
// data container, beside an empty program window of the editor's size. The goal: each within ten times the empty
// window; open times mean something only under a real X server.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/dialogs/cat_windows_qt.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/text/string_table.h"
#include "project/building/dm_dat_building.h"
#include "project/common/dat_common.h"
#include "project/document/data_windows.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/record.h"
#include "records/records_startup.h"
#include "room_modules_started.h"
#include "rooms/gui/bc_tables_places.h"
#include "rooms/gui/bc_wt_errors_window.h"
#include "rooms/gui/room_item_window.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/gui/room_windows_startup.h"
#include "rooms/gui/select_z_dialog.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"
#include "shell/gui/base_form.h"
#include "shell/gui/data_container.h"

namespace {

using namespace hqz;

// Hands RunFirstPaint a factory for each kind of window, so that making the window is part of what
// is measured while the project behind it is set up beforehand. Every benchmark but the empty form
// builds its own TRoomWindowsProject, which must outlive the windows that refer to it. Those that
// fill program-wide tables or hooks clear them afterwards, because all the benchmarks share one
// process. The size here goes to the empty form and to the container of the rooms window; the
// other calls pass none.
constexpr int kWidth = 760, kHeight = 560;

// The modules the room editor reads, in the program's order, with one room
// linked to the room record.
struct TRoomWindowsProject {
  // First, so that it is made before the project's modules and freed after them.
  bench::TRoomModulesStarted Started;
  // Started is already complete here, being the first member. The destructor undoes these steps
  // from the end, so a module added here needs its place there too.
  TRoomWindowsProject() {
    Common = std::make_unique<TDM_DatCommon>();
    Global = std::make_unique<TDM_DatGlobalHQZ>();
    Building = std::make_unique<TDM_DatBuilding>();
    Building->DataModuleCreate();
    Floors = std::make_unique<TDM_DatFloor>();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    Components = std::make_unique<TDM_DatBC>();
    Radiators = std::make_unique<TDM_DatRad>();
    Vent = std::make_unique<TDM_DatVent>();
    Rooms = std::make_unique<TDM_DatRoom>();
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol("1.01");
    // Kept before the move, which leaves the local unique_ptr empty. The catalogue owns the room
    // from the next line on.
    Room = room.get();
    Rooms->CatAll().InsertItem(std::move(room));
    Rooms->SyncTree();
    // Linked last, when the room is already in the catalogue and the tree is in step with it.
    Rooms->Records().R_Data().LinkObject(Room);
  }
  // Written out because plain member destruction could not fit in the two calls between the
  // resets: the physics stages go after Components and before Floors, and DataModuleDestroy needs
  // Building still alive. Started is freed after this body, once all the modules are gone.
  ~TRoomWindowsProject() {
    Rooms.reset();
    Vent.reset();
    Radiators.reset();
    Components.reset();
    RemovePhysicsStages(ProjectModules());
    Floors.reset();
    Building->DataModuleDestroy();
    Building.reset();
    Global.reset();
    Common.reset();
  }
  std::unique_ptr<TDM_DatCommon> Common;
  std::unique_ptr<TDM_DatGlobalHQZ> Global;
  std::unique_ptr<TDM_DatBuilding> Building;
  std::unique_ptr<TDM_DatFloor> Floors;
  std::unique_ptr<TDM_DatBC> Components;
  std::unique_ptr<TDM_DatRad> Radiators;
  std::unique_ptr<TDM_DatVent> Vent;
  std::unique_ptr<TDM_DatRoom> Rooms;
  // Not an owner; it dangles as soon as Rooms is reset.
  TDatRoom* Room = nullptr;
};

void BM_RoomWindowsEmptyBarForm(benchmark::State& state) {
  // The yardstick for the other windows: a bare form that needs no project.
  bench::RunFirstPaint(
      state, [] { return std::make_unique<TdxBar_Form>(); }, kWidth, kHeight);
}
BENCHMARK(BM_RoomWindowsEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_RoomEditorOpen(benchmark::State& state) {
  // Qt widgets need the application object, so it comes before the project and any window.
  bench::App();
  TRoomWindowsProject project;
  bench::RunFirstPaint(state, [&project] {
    // The editor gets the catalogue and the module themselves, not copies made here, so every
    // window of the run opens on the same single room.
    return std::make_unique<TF_DatRoomItemWithECerNew>(nullptr, &project.Rooms->CatAll(), *project.Rooms);
  });
}
BENCHMARK(BM_RoomEditorOpen)->Unit(benchmark::kMillisecond);

// The editor with its component and thermal-bridge grids, on a room of 12 components.
void BM_RoomEditorWithGridsOpen(benchmark::State& state) {
  bench::App();
  TRoomWindowsProject project;
  for (int i = 0; i < 12; ++i) {
    // Each row is told its room before the room's collection takes it over; after the move entry
    // is empty and must not be used.
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(project.Room);
    entry->Component()->SetD_DisplaySymbol("SZ1");
    project.Room->Components().Add(std::move(entry));
  }
  // This call is what sets this benchmark apart from BM_RoomEditorOpen, besides the 12 rows. It
  // has to come before the first editor is made.
  InstallBCTablePlaces();
  bench::RunFirstPaint(state, [&project] {
    return std::make_unique<TF_DatRoomItemWithECerNew>(nullptr, &project.Rooms->CatAll(), *project.Rooms);
  });
  // The places are program-wide, so they are emptied again; otherwise an editor opened later in
  // this process would still find them filled.
  RoomWindowPlaces() = {};
}
BENCHMARK(BM_RoomEditorWithGridsOpen)->Unit(benchmark::kMillisecond);

void BM_ShadingDialogOpen(benchmark::State& state) {
  bench::App();
  TRoomWindowsProject project;
  // Declared before zac, which holds a plain pointer to it, and so destroyed after it.
  TDatBC_Data component;
  component.SetD_Orient(4);
  TDatZac zac;
  zac.Component = &component;
  zac.SetBalkon(true);
  // The project and zac are captured by reference: every dialog of the run works on the same
  // shading, and both stay alive until RunFirstPaint returns.
  bench::RunFirstPaint(
      state, [&project, &zac] { return std::make_unique<TF_SelectZ>(nullptr, project.Components->ZacRecord(), zac); });
}
BENCHMARK(BM_ShadingDialogOpen)->Unit(benchmark::kMillisecond);

void BM_RoomBCWTErrorsOpen(benchmark::State& state) {
  bench::App();
  TRoomWindowsProject project;
  // The list gets pointers to these two locals. Each window receives a new vector, but the errors
  // behind it are the same ones throughout.
  TDatBCWTError first, second;
  bench::RunFirstPaint(state, [&project, &first, &second] {
    return std::make_unique<TF_DatRoomBCWTErrors>(nullptr, *project.Room, std::vector<TDatBCWTError*>{&first, &second});
  });
}
BENCHMARK(BM_RoomBCWTErrorsOpen)->Unit(benchmark::kMillisecond);

void BM_RoomsWindowOpen(benchmark::State& state) {
  bench::App();
  TRoomWindowsProject project;
  // All three steps come before the first window, as the factory reaches the rooms window only
  // through the program's hooks.
  InstallCatWindowsQt();
  InstallCatItemFormFactory();
  StartRoomWindows();
  bench::RunFirstPaint(
      state,
      [] {
        // The container is what is returned to be painted; the rooms window is put into its panel
        // first, so the first paint includes it. The lambda captures nothing, yet the project
        // above must stay: it holds the modules and the room for the whole run.
        auto container = std::make_unique<TF_MDIDataContainer>();
        DataWindowHooks().ShowRoomsWindow(nullptr, container->Panel());
        return container;
      },
      kWidth, kHeight);
  // Undone in the reverse order of the set-up, after the last window and while the project still
  // exists.
  StopRoomWindows();
  UninstallCatItemFormFactory();
  UninstallCatWindowsQt();
}
BENCHMARK(BM_RoomsWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
