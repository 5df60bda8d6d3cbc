#include "app/startup.h"

#include "app/main_host.h"

#include <QWidget>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/desktop/launcher.h"
#include "core/desktop/object_clipboard.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/qt_clipboard.h"
#include "core/gui/qt_launcher.h"
#include "core/gui/wait_cursor.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/utilities_startup.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/gui/controls/field_pop_ups_qt.h"
#include "records/gui/tables/search_dialogs_qt.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/records_startup.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/rooms_startup.h"
#include "shell/errors_module.h"
#include "shell/gui/main_window.h"
#include "shell/gui/message_boxes.h"
#include "shell/system_module.h"
#include "view_styles/gui/view_styles_qt.h"

namespace hqz {
namespace {

// The project's modules while the program runs.
struct TProjectProgram {
  std::unique_ptr<TDM_DatCommon> Common;
  std::unique_ptr<TDM_DatGlobalHQZ> Global;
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
};

TProjectProgram& Project() {
  static TProjectProgram project;
  return project;
}

// The common data takes its slot first, then the global building data (over
// the building types) and the building module, which hands the global data
// its building, then the floor module (its fields take the global data's);
// the stand-ins fill the slots no module holds, the
// building-physics modules take theirs through their adapters, the project's
// component, radiator, schedule, ventilation, room-group and room modules take theirs, and the document hooks into
// them all. Once every module exists
// the checks run, and the program starts with a new project. The document
// has no window side yet: its questions answer as cancelled, its file
// dialogs choose nothing, and the caption and recent files stay as they are.
void StartProject() {
  TProjectProgram& p = Project();
  p.Common = std::make_unique<TDM_DatCommon>();
  p.Global = std::make_unique<TDM_DatGlobalHQZ>();
  p.Building = std::make_unique<TDM_DatBuilding>();
  p.Building->DataModuleCreate();
  p.Floors = std::make_unique<TDM_DatFloor>();
  InstallStageStandIns(ProjectModules());
  InstallPhysicsStages(ProjectModules());
  p.Components = std::make_unique<TDM_DatBC>();
  p.Radiators = std::make_unique<TDM_DatRad>();
  p.Schedules = std::make_unique<TDM_DatSchedule>();
  p.Vent = std::make_unique<TDM_DatVent>();
  p.Vent->CurrentBuilding = [building = p.Building.get()]() -> IVentOwner* { return building->Building(); };
  p.Vent->LinkCurrentSystem();
  // The zones take the ventilation module's look-ups.
  p.Zones = std::make_unique<TDM_DatBuildingZone>();
  p.Groups = std::make_unique<TDM_DatRoomGroup>();
  p.Rooms = std::make_unique<TDM_DatRoom>();
  p.Document = std::make_unique<TDM_Dat>();
  p.Document->DataModuleCreate();
  p.Calc = std::make_unique<TDM_CalcCommon>(*p.Document);
  p.Document->CheckSuspendCount = 0;
  p.Vent->OnCheckAllData = [document = p.Document.get()] { document->CheckAllData(); };
  p.Zones->OnCheckAllData = [document = p.Document.get()] { document->CheckAllData(); };
  p.Document->NewFromDefault();
}

void StopProject() {
  TProjectProgram& p = Project();
  if (p.Vent) p.Vent->OnCheckAllData = nullptr;
  p.Calc.reset();
  if (p.Zones) p.Zones->OnCheckAllData = nullptr;
  if (p.Document) p.Document->DataModuleDestroy();
  p.Document.reset();
  p.Rooms.reset();
  p.Groups.reset();
  p.Zones.reset();
  p.Vent.reset();
  p.Schedules.reset();
  p.Radiators.reset();
  p.Components.reset();
  RemovePhysicsStages(ProjectModules());
  p.Floors.reset();
  if (p.Building) p.Building->DataModuleDestroy();
  p.Building.reset();
  p.Global.reset();
  p.Common.reset();
}

}  // namespace

void StartProgram() {
  CoreGlobals().Terminating = false;
  StartUtilities();
  OpenConfigStores();
  StartRecords();
  // The shell's modules come first: the catalogue modules check into the
  // errors module, and the system module reads the search options.
  CreateSystemModule();
  CreateErrorsModule();
  StartCatalog();
  StartPhysics();
  StartClimate();
  StartRadiators();
  StartRooms();
  RegisterZoneClasses();
  CreatePhysicsModules();
  CreateClimateModules();
  InstallQtMessageBoxes();
  InstallQtLauncher();
  InstallSystemColorResolver();
  InstallQtClipboard();
  InstallQtWaitCursor();
  InstallTableFontFollower();
  InstallQtPopUps();
  InstallQtTabDataDialogs();
  InstallQtSearchDialogs();
  StartViewStylesQt();
  // Last, so that what the first project tells is shown in the program's boxes.
  StartProject();
}

void StopProgram() {
  CoreGlobals().Terminating = true;
  SetMainForm(nullptr);
  StopProject();
  StopViewStylesQt();
  UninstallQtSearchDialogs();
  UninstallQtTabDataDialogs();
  UninstallQtPopUps();
  DrawingGlobals().TableFontChanged = nullptr;
  CoreGlobals().SetWaitCursor = nullptr;
  InstallClipboard(nullptr);
  InstallLauncher(nullptr);
  InstallMessageBoxes(nullptr);
  FreeClimateModules();
  FreePhysicsModules();
  StopRadiators();
  FreeErrorsModule();
  FreeSystemModule();
  StopRecords();
  StopUtilities();
}

std::unique_ptr<QWidget> CreateMainWindow() {
  std::unique_ptr<TF_Main> window = MakeMainWindow();
  SetMainForm(window.get());
  return window;
}

}  // namespace hqz
