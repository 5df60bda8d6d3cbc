/*
 * Builds the program as an ordered list of named steps and takes it apart by running the list
 * backwards. StartProgram starts the utilities and parts, makes the shared and then the data
 * modules, joins them under one root, resolves names between them and has the document make its
 * first project; CreateMainWindow adds the window afterwards. Step runs a make function at once
 * and keeps its undo in the one static TProgramModules, which StopProgram walks from the end. The
 * order carries the dependencies: a later step may use what earlier ones made, and its undo runs
 * while those still live.
 */
#include "app/startup.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/main_host.h"
#include "app/no_display.h"
#include "catalog/catalog_startup.h"
#include "catalog/gui/catalog_gui_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/gui/schedules/schedule_forms.h"
#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/people/gui/person_item_form.h"
#include "catalogs/people/people_module.h"
#include "catalogs/physics/gui/physics_gui_startup.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/desktop/launcher.h"
#include "core/desktop/object_clipboard.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/file_dialogs.h"
#include "core/gui/font_window.h"
#include "core/gui/program_style.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/qt_clipboard.h"
#include "core/gui/qt_launcher.h"
#include "core/gui/wait_cursor.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/utilities_startup.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "print/formats/visibility_format_module.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/document/data_windows.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dm_dat_floor.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/gui/global/global_windows.h"
#include "project/gui/groups/room_group_item_form.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_climate.h"
#include "project/stages/stage_physics.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/control_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/field_pop_ups_qt.h"
#include "records/gui/tables/search_dialogs_qt.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/records_startup.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_module.h"
#include "results/buildparts/res_vent_system.h"
#include "results/components/res_bc_section.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/energy/energy_modules.h"
#include "results/energy/part_modules.h"
#include "results/global/res_global_module.h"
#include "results/materials/res_prod_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_module_owner.h"
#include "results/modules/result_modules.h"
#include "results/rooms/res_room_module.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_rad_module.h"
#include "results/gui/bc_wt_windows.h"
#include "rooms/calc/calc_common.h"
#include "rooms/gui/bc_tables_places.h"
#include "rooms/gui/room_tables_places.h"
#include "rooms/gui/room_tree_editing_view.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/gui/room_windows_startup.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/room_tree_editing.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"
#include "shell/errors_module.h"
#include "shell/gui/about_box.h"
#include "shell/gui/dm_actions.h"
#include "shell/gui/item_err_list.h"
#include "shell/gui/main_window.h"
#include "shell/gui/message_boxes.h"
#include "shell/identity_lists.h"
#include "shell/program_constants.h"
#include "shell/resource_modules.h"
#include "shell/system_module.h"
#include "shell/update_stand_in.h"
#include "view_styles/cat_styles.h"
#include "view_styles/gui/view_styles_qt.h"
#include "view_styles/view_styles_startup.h"

namespace hqz {
namespace {

// The update query's number of this program.
constexpr int32_t kUpdateProgramNumber = 11;

// The modules while the program runs.
struct TProgramModules {
  // Modules with a pointer here are owned here; those made by calls such as CreatePhysicsModules
  // or MakeResultModule are freed by the matching Free call. In a shut-down the undo functions in
  // Made empty these pointers, not the order of the members.
  std::unique_ptr<TDM_Glyphs> Glyphs;
  std::unique_ptr<TDM_UserGlyphs> UserGlyphs;
  std::unique_ptr<TDM_Actions> Actions;
  std::unique_ptr<TDM_Styles> Styles;
  std::unique_ptr<TDM_dxBarPopUpMenus> PopUpMenus;
  std::unique_ptr<TDM_Languages> Languages;
  std::unique_ptr<TDM_Programs> Programs;
  std::unique_ptr<TDM_Firms> Firms;
  std::unique_ptr<TUpdateCheckStandIn> AutoUpdate;
  std::unique_ptr<TDM_DatCommon> Common;
  std::unique_ptr<TDM_DatSchedule> Schedules;
  std::unique_ptr<TDM_DatEcerCSystem> CoolingSystem;
  // Energy, Vent and Zones keep a raw pointer to it in their check callbacks and Calc is built
  // over it, so it must be made before them and freed after them.
  std::unique_ptr<TDM_Dat> Document;
  std::unique_ptr<TDM_CalcCommon> Calc;
  std::unique_ptr<TDM_DatEo> Energy;
  std::unique_ptr<TDM_DatECer> CertOptions;
  std::unique_ptr<TDM_DatBuilding> Building;
  std::unique_ptr<TDM_DatVent> Vent;
  std::unique_ptr<TDM_DatGlobalHQZ> Global;
  std::unique_ptr<TDM_DatBC> Components;
  std::unique_ptr<TDM_DatBuildingZone> Zones;
  std::unique_ptr<TDM_DatRoomGroup> Groups;
  std::unique_ptr<TDM_DatFloor> Floors;
  std::unique_ptr<TDM_DatRoom> Rooms;
  std::unique_ptr<TDM_DatRad> Radiators;
  std::unique_ptr<TDM_DatHeatGains> HeatGains;
  // CreateMainWindow empties this, and the undo of TF_About then resets an empty pointer, which
  // does nothing. If no main window was made, that undo frees the splash.
  std::unique_ptr<TF_About> Splash;
  // Where "Module.Field" names find the fields of the live modules.
  std::unique_ptr<TModuleRoot> Root;
  // The member names of control groups that start-up found nothing for.
  std::vector<TCustomQKGroup::TDroppedName> DroppedGroupMembers;
  // The steps run so far, with what undoes each, for shut-down.
  std::vector<std::pair<std::string, std::function<void()>>> Made;
};

TProgramModules& Program() {
  static TProgramModules program;
  return program;
}

// Does nothing while no recording list is set. Otherwise a start and stop leave, for example,
// TDM_Glyphs and later ~TDM_Glyphs in the list.
void Record(const std::string& name) {
  if (std::vector<std::string>* recording = StartupRecording()) recording->push_back(name);
}

// A step of the order: its name is recorded, it runs, and what undoes it
// runs at shut-down in the reverse order.
void Step(const std::string& name, const std::function<void()>& make, std::function<void()> free = {}) {
  // The name is noted before make runs, but the step joins Made only after make has returned, so a
  // make that throws is recorded without leaving an undo.
  Record(name);
  if (make) make();
  // An empty undo is stored too: StopProgram still records the step's name and skips the call.
  Program().Made.emplace_back(name, std::move(free));
}

// The step of a parameter catalogue's module.
template <class M>
void ParamStep(const char* name) {
  // Neither function captures anything, as M alone selects the module. A catalogue that needs
  // further linking, such as TDM_CatQint, has a written-out step instead.
  Step(
      name, [] { CreateParamModule<M>(); }, [] { FreeParamModule<M>(); });
}

// The names of the slots of later parts, as their steps first ran.
std::vector<std::string>& StandIns() {
  static std::vector<std::string> names;
  return names;
}

// A slot of a later part: recorded in its place, making nothing.
void StandIn(const char* name) {
  Step(name, {});
  std::vector<std::string>& names = StandIns();
  // StopProgram does not clear this list, and a second start passes the same slots again; the
  // search keeps each name once, at its first place.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// What the program's parts register and install before any module exists.
void StartParts() {
  // These calls are not steps, so they are not recorded; their counterpart is StopParts, which
  // runs after the undo of the last step.
  StartRecords();
  StartCatalog();
  StartPhysics();
  StartClimate();
  StartRadiators();
  StartPeople();
  StartRooms();
  RegisterZoneClasses();
  // QGuiApplication must already exist here, since Qt sets the platform name while creating it.
  // Asked earlier, the test would be false and the Qt boxes would be installed even for a batch
  // run.
  if (WithoutDisplay())
    InstallMessageBoxes(&ErrorOutputBoxes());
  else
    InstallQtMessageBoxes();
  InstallQtLauncher();
  InstallSystemColorResolver();
  InstallQtClipboard();
  InstallQtWaitCursor();
  InstallTableFontFollower();
  InstallQtPopUps();
  InstallQtTabDataDialogs();
  InstallQtSearchDialogs();
  InstallProgramStyle();
  StartCatalogGui();
  StartPeopleForms();
  StartPhysicsGui();
  StartScheduleForms();
  InstallItemErrListWindow();
  StartGlobalDataWindows();
  StartRoomGroupForms();
  StartRoomWindows();
  InstallBCTablePlaces();
  InstallRoomTablePlaces();
  StartRoomTreeEditing();
}

void StopParts() {
  // The window and form parts stop before the clipboard, the launcher and the message boxes are
  // taken away, and the records, with which StartParts began, go last.
  StopRoomTreeEditing();
  RoomWindowPlaces() = TRoomWindowPlaces();
  StopRoomWindows();
  StopRoomGroupForms();
  ResetDataWindowHooks();
  InstallItemErrListWindows(nullptr);
  StopScheduleForms();
  StopPhysicsGui();
  StopPeopleForms();
  StopCatalogGui();
  UninstallQtSearchDialogs();
  UninstallQtTabDataDialogs();
  UninstallQtPopUps();
  DrawingGlobals().TableFontChanged = nullptr;
  CoreGlobals().SetWaitCursor = nullptr;
  InstallClipboard(nullptr);
  InstallLauncher(nullptr);
  InstallMessageBoxes(nullptr);
  StopRadiators();
  StopRecords();
}

// The shared modules, the identity lists, the ids and the update check.
void MakeSharedModules() {
  // The name p refers to the static instance, so undo functions that capture it by reference stay
  // valid after this function returns. An ordinary local must not be captured that way in an undo,
  // which runs only in StopProgram.
  TProgramModules& p = Program();
  Step(
      "TDM_Glyphs", [&] { p.Glyphs = std::make_unique<TDM_Glyphs>(); }, [&] { p.Glyphs.reset(); });
  Step(
      "TDM_UserGlyphs", [&] { p.UserGlyphs = std::make_unique<TDM_UserGlyphs>(); }, [&] { p.UserGlyphs.reset(); });
  Step(
      "TDM_Styles", [&] { p.Styles = std::make_unique<TDM_Styles>(); }, [&] { p.Styles.reset(); });
  // The actions take the number of glyph images, so TDM_Glyphs has to be made first; before that
  // step p.Glyphs is null.
  Step(
      "TDM_Actions", [&] { p.Actions = std::make_unique<TDM_Actions>(p.Glyphs->ImageCount()); },
      [&] { p.Actions.reset(); });
  // The catalogue modules check into the errors module, and the system
  // module reads the search options.
  Step(
      "TDM_System", [] { CreateSystemModule(); }, [] { FreeSystemModule(); });
  // Makes nothing, yet keeps TDM_Printing between TDM_System and TDM_Errors in the recorded order,
  // and gives ~TDM_Printing on the way back.
  StandIn("TDM_Printing");
  Step(
      "TDM_Errors", [] { CreateErrorsModule(); }, [] { FreeErrorsModule(); });
  Step(
      "TDM_dxBarPopUpMenus", [&] { p.PopUpMenus = std::make_unique<TDM_dxBarPopUpMenus>(); },
      [&] { p.PopUpMenus.reset(); });
  Step(
      "TDM_Languages", [&] { p.Languages = std::make_unique<TDM_Languages>(); }, [&] { p.Languages.reset(); });
  Step(
      "TDM_Programs", [&] { p.Programs = std::make_unique<TDM_Programs>(); }, [&] { p.Programs.reset(); });
  Step(
      "TDM_Firms", [&] { p.Firms = std::make_unique<TDM_Firms>(); }, [&] { p.Firms.reset(); });
  StandIn("TDM_PrintDataCertDetails");
  ParamStep<TDM_CatBuildingsUsageTypes>("TDM_CatBuildingsUsageTypes");
  ParamStep<TDM_CatQLight>("TDM_CatQLight");
  // Takes the addresses of three look-ups, so the languages, firms and programs must exist. The
  // undo resets the constants while those lists still live, as their modules come from earlier
  // steps.
  Step(
      "ResolveProgramIds",
      [&] { ResolveProgramIds(&p.Languages->LUp_Languages(), &p.Firms->LUp_Firms(), &p.Programs->LUp_Programs()); },
      [] { ResetProgramConstants(); });
  Step(
      "TDM_AutoUpdate", [&] { p.AutoUpdate = std::make_unique<TUpdateCheckStandIn>(); }, [&] { p.AutoUpdate.reset(); });
  StandIn("TDM_AutoUpdate_LANG");
  // The check never ends the program: an update is only told.
  Step("StartupCheck", [&] {
    // The number goes in before StartupCheck is called on the same object. The step needs no undo,
    // because that of TDM_AutoUpdate frees the object.
    p.AutoUpdate->ProgramNumber = kUpdateProgramNumber;
    p.AutoUpdate->StartupCheck();
  });
}

// The catalogue, project and result modules.
void MakeDataModules() {
  // A module here may hold pointers to ones made further up, since the reverse undo frees it
  // first. Where an earlier module gets a callback into a later one, the later step's undo must
  // clear that callback before freeing its module, as TDM_ResRad does. Check both directions
  // before moving a step.
  TProgramModules& p = Program();
  Step(
      "TDM_VisibilityFormat", [&] { CreateVisibilityFormatModule(p.Styles.get()); },
      [] { FreeVisibilityFormatModule(); });
  StandIn("TDM_RVReportVisibilityFormat");
  StandIn("TDM_Graph");
  StandIn("TDM_CatRtf");
  StandIn("TDM_RichView");
  Step(
      "TDM_CatStyles", [] { StartViewStylesQt(); }, [] { StopViewStylesQt(); });
  Step(
      "TDM_DatCommon", [&] { p.Common = std::make_unique<TDM_DatCommon>(); }, [&] { p.Common.reset(); });
  // The building-physics modules come as one, in their order; they take
  // their project slots through their adapters, and the common data's
  // fields take their lists.
  Step(
      "TDM_CatProd",
      [&] {
        // The modules come first, because the common data links to their lists on the next line;
        // p.Common itself comes from the step before.
        CreatePhysicsModules();
        p.Common->LinkLookUps();
        // A ground component's diagram takes the ground temperature of the project.
        if (TDM_CatBCMultyLayer* multilayer = DM_CatBCMultyLayer())
          multilayer->GroundTemperature = [](int32_t typ, double ti) {
            // The common data is looked up on each call instead of being captured, so a call made
            // without it yields kNoValueFloat.
            const TDM_DatCommon* common = DM_DatCommon();
            return common ? common->GetTeForBCType(typ, ti) : kNoValueFloat;
          };
      },
      [] { FreePhysicsModules(); });
  // These modules exist already, made with TDM_CatProd; the empty steps only keep their names in
  // the order. At shut-down they pass without effect, and FreePhysicsModules frees the group when
  // TDM_CatProd is reached.
  for (const char* made : {"TDM_CatRad", "TDM_CatMatR", "TDM_CatMatLam", "TDM_CatMat", "TDM_CatThermalBridge",
                           "TDM_CatBC", "TDM_CatBCStandard"})
    Step(made, {});
  Step(
      "TDM_CatBCMultyLayer",
      [] {
        InstallStageStandIns(ProjectModules());
        InstallPhysicsStages(ProjectModules());
      },
      [] { RemovePhysicsStages(ProjectModules()); });
  // The two schedule modules come as a pair.
  Step(
      "TDM_CatScheduleH", [] { CreateScheduleModules(); }, [] { FreeScheduleModules(); });
  Step("TDM_CatScheduleC", {});
  // The three station modules come as one; they take the project's
  // climate-catalogue slot, and an import asks for its file in the open dialog.
  Step(
      "TDM_CatStMeteo",
      [] {
        CreateStationModules();
        InstallClimateStages(ProjectModules());
        // The import gets the dialog's result directly: fileName is passed on by reference, and
        // the return value is that of OpenFileDialog.
        StationModuleSeams().ChooseTextFile = [](std::string& fileName, const std::string& filter,
                                                 const std::string& title) {
          TFileDialog dialog;
          return OpenFileDialog(fileName, dialog, 0, filter, "txt", title);
        };
      },
      [] {
        // The dialog hook and the climate stages go while the station modules still exist; the
        // modules themselves go last.
        ResetStationModuleSeams();
        RemoveClimateStages(ProjectModules());
        FreeStationModules();
      });
  Step("TDM_CatStMeteoNew", {});
  Step("TDM_CatStActi", {});
  StandIn("TDM_DocItem");
  StandIn("TDM_CatDoc");
  Step(
      "TDM_CatBuilding", [] { CreateBuildingModule(); }, [] { FreeBuildingModule(); });
  Step(
      "TDM_DatSchedule",
      [&] {
        p.Schedules = std::make_unique<TDM_DatSchedule>();
        // The hook finds the schedule module at the time of the call and does nothing when there
        // is none, so it holds no pointer that could outlive the module.
        DataWindowHooks().EditSchedules = [](const TErrorItem* item, void* panel) {
          if (TDM_DatSchedule* schedules = DM_DatSchedule()) schedules->EditSchedulesInPanel({}, panel, item);
        };
      },
      [&] {
        DataWindowHooks().EditSchedules = nullptr;
        p.Schedules.reset();
      });
  // The member pointer names the slot in TResultModules that takes the module, and the undo must
  // name the same one. SetModuleRoot later reads the result modules from these slots.
  Step(
      "TDM_ResCommon", [] { MakeResultModule<TDM_ResCommon>(&TResultModules::Common); },
      [] { FreeResultModule(&TResultModules::Common); });
  Step(
      "TDM_Res", [] { CreateResultsModule(); }, [] { FreeResultsModule(); });
  Step(
      "TDM_Dat",
      [&] {
        // The pointer is set before DataModuleCreate and reset only after DataModuleDestroy, so
        // the document can be reached through Program during both calls.
        p.Document = std::make_unique<TDM_Dat>();
        p.Document->DataModuleCreate();
      },
      [&] {
        p.Document->DataModuleDestroy();
        p.Document.reset();
      });
  Step(
      "TDM_CalcCommon", [&] { p.Calc = std::make_unique<TDM_CalcCommon>(*p.Document); }, [&] { p.Calc.reset(); });
  Step(
      "TDM_DatEo",
      [&] {
        p.Energy = std::make_unique<TDM_DatEo>();
        p.Energy->OnCheckAllData = [document = p.Document.get()] { document->CheckAllData(); };
        TRoomCheckHooks& hooks = RoomCheckHooks();
        hooks.EnergyByISO13790 = [] { return TDM_DatEo::IsCalcE13790(); };
        // While EnergyByISO13790 asks a static function, this hook reads a field of the module
        // just made. The undo must therefore clear it before p.Energy is freed, or a later room
        // check would read a dead object.
        hooks.NaturalVentVariant = [energy = p.Energy.get()] { return energy->PF_VventCalcVariant->GetAsInteger(); };
      },
      [&] {
        TRoomCheckHooks& hooks = RoomCheckHooks();
        hooks.EnergyByISO13790 = nullptr;
        hooks.NaturalVentVariant = nullptr;
        p.Energy->OnCheckAllData = nullptr;
        p.Energy.reset();
      });
  StandIn("TDM_DatGlobalECer");
  Step(
      "TDM_DatBuilding",
      [&] {
        p.Building = std::make_unique<TDM_DatBuilding>();
        p.Building->DataModuleCreate();
      },
      [&] {
        p.Building->DataModuleDestroy();
        p.Building.reset();
      });
  Step(
      "TDM_DatVent",
      [&] {
        p.Vent = std::make_unique<TDM_DatVent>();
        // The building module is captured, not the building, so each call returns the one that
        // Building() gives at that moment. The raw pointer holds because the ventilation module is
        // freed first.
        p.Vent->CurrentBuilding = [building = p.Building.get()]() -> IVentOwner* { return building->Building(); };
        p.Vent->LinkCurrentSystem();
        p.Vent->OnCheckAllData = [document = p.Document.get()] { document->CheckAllData(); };
      },
      [&] {
        p.Vent->OnCheckAllData = nullptr;
        p.Vent.reset();
      });
  // The global building data (over the building types) takes the building.
  Step(
      "TDM_DatGlobalHQZ",
      [&] {
        p.Global = std::make_unique<TDM_DatGlobalHQZ>();
        // Here an earlier module is linked to a later one. The undo unlinks it first, because the
        // building module lives on after p.Global is gone.
        p.Building->LinkGlobalData(p.Global.get());
        SetScheduleFieldButtons(*p.Global->PF_ScheduleH, true);
        SetScheduleFieldButtons(*p.Global->PF_ScheduleC, false);
      },
      [&] {
        p.Building->LinkGlobalData(nullptr);
        p.Global.reset();
      });
  Step(
      "TDM_DatBC", [&] { p.Components = std::make_unique<TDM_DatBC>(); }, [&] { p.Components.reset(); });
  // The zones take the ventilation module's look-ups.
  Step(
      "TDM_DatBuildingZone",
      [&] {
        p.Zones = std::make_unique<TDM_DatBuildingZone>();
        p.Zones->OnCheckAllData = [document = p.Document.get()] { document->CheckAllData(); };
      },
      [&] {
        p.Zones->OnCheckAllData = nullptr;
        p.Zones.reset();
      });
  Step(
      "TDM_DatRoomGroup", [&] { p.Groups = std::make_unique<TDM_DatRoomGroup>(); }, [&] { p.Groups.reset(); });
  // The floors' fields take the global data's.
  Step(
      "TDM_DatFloor", [&] { p.Floors = std::make_unique<TDM_DatFloor>(); }, [&] { p.Floors.reset(); });
  Step(
      "TDM_DatRoom",
      [&] {
        p.Rooms = std::make_unique<TDM_DatRoom>();
        InstallRoomTreeEditing(*p.Rooms);
        InstallBCItemChecks(*p.Rooms);
      },
      [&] { p.Rooms.reset(); });
  Step(
      "TDM_DatRad", [&] { p.Radiators = std::make_unique<TDM_DatRad>(); }, [&] { p.Radiators.reset(); });
  Step(
      "TDM_ResProd", [] { MakeResultModule<TDM_ResProd>(&TResultModules::Prod); },
      [] { FreeResultModule(&TResultModules::Prod); });
  // The radiator bill: the rooms add their emitters to it during a run.
  Step(
      "TDM_ResRad",
      [&] {
        // The name bill refers to the module in its slot, not to a copy, and is valid until
        // FreeResultModule. The rooms module outlives it, so the undo empties the hook before the
        // bill is freed.
        TResRadSection& bill = MakeResultModule<TDM_ResRad>(&TResultModules::Rad);
        p.Rooms->AddRoomMaterials = [&bill](TDatRoom& room) { bill.AddRoomMaterials(room); };
      },
      [&] {
        p.Rooms->AddRoomMaterials = nullptr;
        FreeResultModule(&TResultModules::Rad);
      });
  Step(
      "TDM_ResEo", [] { MakeResultModule<TDM_ResEo>(&TResultModules::Eo); },
      [] { FreeResultModule(&TResultModules::Eo); });
  Step(
      "TDM_ResVent",
      [] {
        RegisterResVentClasses();
        MakeResultModule<TDM_ResVent>(&TResultModules::Vent);
      },
      [] { FreeResultModule(&TResultModules::Vent); });
  Step(
      "TDM_ResSchedule", [] { MakeResultModule<TDM_ResSchedule>(&TResultModules::Schedule); },
      [] { FreeResultModule(&TResultModules::Schedule); });
  Step(
      "TDM_ResGlobalHQZ",
      [] {
        MakeResultModule<TDM_ResGlobalHQZ>(&TResultModules::GlobalHQZ);
        // The results module was made earlier and outlives this one. Its refresh looks the global
        // results up on each call and passes over a null, so nothing is captured.
        if (TDM_Res* results = DM_Res())
          results->GlobalResultsRefresh = [] {
            if (TDM_ResGlobalHQZ* global = DM_ResGlobalHQZ()) global->Refresh(false);
          };
      },
      [] {
        if (TDM_Res* results = DM_Res()) results->GlobalResultsRefresh = nullptr;
        FreeResultModule(&TResultModules::GlobalHQZ);
      });
  // The component results and the WT2008 windows they and the component catalogue open.
  Step(
      "TDM_ResBC", [] { InstallBCWTWindows(DM_CatBC(), &MakeResultModule<TDM_ResBC>(&TResultModules::BC)); },
      [] {
        UninstallBCWTWindows(DM_CatBC(), DM_ResBC());
        FreeResultModule(&TResultModules::BC);
      });
  Step(
      "TDM_ResBuildingZone", [] { MakeResultModule<TDM_ResBuildingZone>(&TResultModules::Zones); },
      [] { FreeResultModule(&TResultModules::Zones); });
  Step(
      "TDM_ResFloor", [] { MakeResultModule<TDM_ResFloor>(&TResultModules::Floors); },
      [] { FreeResultModule(&TResultModules::Floors); });
  Step(
      "TDM_ResRoomGroup", [] { MakeResultModule<TDM_ResRoomGroup>(&TResultModules::Groups); },
      [] { FreeResultModule(&TResultModules::Groups); });
  // The building tree of the results with the room tables.
  Step(
      "TDM_ResRoom", [] { MakeResultModule<TDM_ResRoom>(&TResultModules::Room); },
      [] { FreeResultModule(&TResultModules::Room); });
  for (const char* later : {"TDM_CatVar", "TDM_TransPanel"}) StandIn(later);
  Step(
      "TDM_DatECer", [&] { p.CertOptions = std::make_unique<TDM_DatECer>(); }, [&] { p.CertOptions.reset(); });
  for (const char* later :
       {"TDM_DatRoomGroupECer", "TDM_DatRoomGroupResidECer", "TDM_DatBuildingZoneECer", "TDM_DatRoomGroupNonResidECer",
        "TDM_DatBuildingZoneNonResidECer", "TDM_DatBuildingZoneResidECer"})
    StandIn(later);
  Step(
      "TDM_CatWi", [] { CreateWiModule(); }, [] { FreeWiModule(); });
  ParamStep<TDM_CatEtaHs>("TDM_CatEtaHs");
  ParamStep<TDM_CatEtaHg>("TDM_CatEtaHg");
  ParamStep<TDM_CatEtaHe>("TDM_CatEtaHe");
  ParamStep<TDM_CatEtaHd>("TDM_CatEtaHd");
  ParamStep<TDM_CatEtaWg>("TDM_CatEtaWg");
  ParamStep<TDM_CatEtaWs>("TDM_CatEtaWs");
  ParamStep<TDM_CatEtaWd>("TDM_CatEtaWd");
  ParamStep<TDM_CatESEER>("TDM_CatESEER");
  ParamStep<TDM_CatEtaCe>("TDM_CatEtaCe");
  ParamStep<TDM_CatEtaCs>("TDM_CatEtaCs");
  ParamStep<TDM_CatEtaCd>("TDM_CatEtaCd");
  Step(
      "TDM_DatEcerCSystem", [&] { p.CoolingSystem = std::make_unique<TDM_DatEcerCSystem>(); },
      [&] { p.CoolingSystem.reset(); });
  ParamStep<TDM_CatQPerson>("TDM_CatQPerson");
  ParamStep<TDM_CatBetaL>("TDM_CatBetaL");
  ParamStep<TDM_CatQDev>("TDM_CatQDev");
  // Made before TDM_CatQint, so that later step calls ResolveCatalogues on it once the q_int
  // catalogue exists.
  Step(
      "TDM_DatHeatGains", [&] { p.HeatGains = std::make_unique<TDM_DatHeatGains>(); }, [&] { p.HeatGains.reset(); });
  ParamStep<TDM_CatPNL>("TDM_CatPNL");
  ParamStep<TDM_CatVcw>("TDM_CatVcw");
  ParamStep<TDM_CatQel>("TDM_CatQel");
  ParamStep<TDM_CatFO>("TDM_CatFO");
  ParamStep<TDM_CatFD>("TDM_CatFD");
  ParamStep<TDM_CatTLUsage>("TDM_CatTLUsage");
  ParamStep<TDM_CatEPW>("TDM_CatEPW");
  ParamStep<TDM_CatMF>("TDM_CatMF");
  // The build parts read q_int of their building kind from its catalogue.
  Step(
      "TDM_CatQint",
      [] {
        CreateParamModule<TDM_CatQint>();
        // The function uses DM_CatQint without a null test, so the hook may be set only while the
        // catalogue lives: it is set after the module is made and emptied before it is freed.
        BuildPartGlobals().QintRecByCRC32 = [](int32_t crc) { return DM_CatQint()->GetQintRec(crc); };
        // The rooms' q_int field was made before its catalogue.
        if (TDM_DatRoom* rooms = DM_DatRoom()) rooms->Records().ResolveLookUps();
        if (TDM_DatHeatGains* gains = DM_DatHeatGains()) gains->ResolveCatalogues();
      },
      [] {
        BuildPartGlobals().QintRecByCRC32 = nullptr;
        FreeParamModule<TDM_CatQint>();
      });
  // The certificate and systems records, over the parameter catalogues.
  // The room editor's certificate record follows the edited room.
  Step(
      "TEnergyRecords",
      [&] {
        // Must run first, as EnergyRecords() is dereferenced on the next line. Both hooks then
        // refer to its room record, so the undo clears them before UninstallEnergyRecords.
        InstallEnergyRecords();
        TQKDBRecord& ecer = EnergyRecords()->RoomData();
        // A null room links a null object, so the record does not stay on the certificate of the
        // room edited before.
        p.Rooms->RoomCertificateLink = [&ecer](TDatRoom* room) { ecer.LinkObject(room ? room->ECer() : nullptr); };
        // A call with true pushes the linked object and one with false pops it, so the calls have
        // to come in matching pairs.
        p.Rooms->RoomCertificateLinks = [&ecer](bool push) { push ? ecer.PushLinkedObject() : ecer.PopLinkedObject(); };
      },
      [&] {
        p.Rooms->RoomCertificateLink = nullptr;
        p.Rooms->RoomCertificateLinks = nullptr;
        UninstallEnergyRecords();
      });
  for (const char* later : {"TDM_DatEcerSystems", "TDM_DatRoomECer"}) StandIn(later);
  Step(
      "TDM_ResGlobalECer", [] { MakeResultModule<TDM_ResGlobalECer>(&TResultModules::GlobalECer); },
      [] { FreeResultModule(&TResultModules::GlobalECer); });
  Step(
      "TDM_ResBuilding", [] { MakeResultModule<TDM_ResBuilding>(&TResultModules::Building); },
      [] { FreeResultModule(&TResultModules::Building); });
  Step(
      "TDM_ResBuildingZoneECer", [] { MakeResultModule<TDM_ResBuildingZoneECer>(&TResultModules::ZoneECer); },
      [] { FreeResultModule(&TResultModules::ZoneECer); });
  Step(
      "TDM_ResRoomGroupECer", [] { MakeResultModule<TDM_ResRoomGroupECer>(&TResultModules::GroupECer); },
      [] { FreeResultModule(&TResultModules::GroupECer); });
  Step(
      "TDM_ResRoomECer", [] { MakeResultModule<TDM_ResRoomECer>(&TResultModules::RoomECer); },
      [] { FreeResultModule(&TResultModules::RoomECer); });
  Step(
      "TDM_ResECerH", [] { MakeResultModule<TDM_ResECerH>(&TResultModules::ECerH); },
      [] { FreeResultModule(&TResultModules::ECerH); });
  Step(
      "TDM_ResECerC", [] { MakeResultModule<TDM_ResECerC>(&TResultModules::ECerC); },
      [] { FreeResultModule(&TResultModules::ECerC); });
  for (const char* later : {"TDM_PrintEngineECer", "TDM_PrintDataECer"}) StandIn(later);
  Step(
      "TDM_CatPeople", [] { CreatePeopleModule(); }, [] { FreePeopleModule(); });
  for (const char* later : {"TDM_PrintDataEnerChar", "TDM_ResEcerSystems"}) StandIn(later);
}

// Every module made so far joins the root of the program's modules.
void SetModuleRoot() {
  // The pointers are collected as they stand now, so this must follow the making of the modules. A
  // new module held in TProgramModules has to be entered in the list below to be found by name.
  TProgramModules& p = Program();
  p.Root = std::make_unique<TModuleRoot>();
  TComponent* const modules[] = {p.Glyphs.get(),       p.UserGlyphs.get(),    p.Styles.get(),
                                 p.PopUpMenus.get(),   DM_System(),           DM_Errors(),
                                 p.Languages.get(),    p.Programs.get(),      p.Firms.get(),
                                 DM_CatStyles(),       p.Common.get(),        DM_CatProd(),
                                 DM_CatRad(),          DM_CatMatR(),          DM_CatMatLam(),
                                 DM_CatMat(),          DM_CatThermalBridge(), DM_CatBC(),
                                 DM_CatBCStandard(),   DM_CatBCMultyLayer(),  DM_CatScheduleH(),
                                 DM_CatScheduleC(),    DM_CatBuilding(),      p.Schedules.get(),
                                 p.Document.get(),     p.Energy.get(),        p.Building.get(),
                                 p.Vent.get(),         p.Global.get(),        p.Components.get(),
                                 p.Zones.get(),        p.Groups.get(),        p.Floors.get(),
                                 p.Rooms.get(),        p.Radiators.get(),     p.CertOptions.get(),
                                 DM_CatWi(),           p.HeatGains.get(),     DM_VisibilityFormat(),
                                 p.CoolingSystem.get()};
  // A null entry is skipped, so the root holds only modules that exist.
  for (TComponent* module : modules)
    if (module) p.Root->Add(*module);
  for (TComponent* module : std::initializer_list<TComponent*>{DM_CatStMeteo(), DM_CatStMeteoNew(), DM_CatStActi(),
                                                               DM_Res(), DM_CatPeople()})
    if (module) p.Root->Add(*module);
  // The cast below covers two cases: an empty slot stays null and is skipped, and so is a result
  // module that is not a TComponent.
  TResultModules& results = ResultModules();
  for (IResultModule* module :
       {results.Common, results.GlobalHQZ, results.Schedule, results.Eo, results.Building, results.GlobalECer,
        results.ECerH, results.ECerC, results.Vent, results.BC, results.Zones, results.Floors, results.Groups,
        results.Rad, results.Room, results.Prod, results.ZoneECer, results.GroupECer, results.RoomECer})
    if (auto* component = dynamic_cast<TComponent*>(module)) p.Root->Add(*component);
  for (TDM_CatParams* module : ParamModules()) p.Root->Add(*module);
  // Set after the last Add, so a look-up through the global pointer meets the filled root.
  RecordsGlobals().ModuleRoot = p.Root.get();
}

void ClearModuleRoot() {
  // The global pointer is cleared first, so it never points to a root that is being destroyed.
  RecordsGlobals().ModuleRoot = nullptr;
  Program().Root.reset();
}

}  // namespace

// Returns a reference to the pointer itself, so a caller turns recording on by assigning the
// address of its own list and off by assigning null. The list stays the caller's and must live as
// long as steps are made or undone with it set.
std::vector<std::string>*& StartupRecording() {
  static std::vector<std::string>* recording = nullptr;
  return recording;
}

const std::vector<std::string>& StartupStandIns() { return StandIns(); }

// Filled by the ResolveAllGroups step and emptied by its undo, so read it between StartProgram and
// StopProgram.
const std::vector<TCustomQKGroup::TDroppedName>& StartupDroppedGroupMembers() { return Program().DroppedGroupMembers; }

// Null before the TF_About step and again once CreateMainWindow has made the window, so test the
// result before use.
QWidget* Splash() { return Program().Splash.get(); }

void StartProgram() {
  TProgramModules& p = Program();
  // StopProgram leaves the flag true, so a new start in the same process has to lower it before
  // anything is made.
  CoreGlobals().Terminating = false;
  StartUtilities();
  // The first name to be recorded. It has no undo of its own; ResetProgramConstants runs in the
  // undo of ResolveProgramIds.
  Step("InitProgramConstants", [] { InitProgramConstants(); });
  StartParts();
  Step(
      "TF_About",
      [&] {
        p.Splash = std::make_unique<TF_About>(true);
        p.Splash->show();
        // Draws at once instead of waiting for the event loop, which gets no turn here while the
        // modules are being made; with show alone the splash could stay blank.
        p.Splash->repaint();
      },
      [&] { p.Splash.reset(); });
  MakeSharedModules();
  MakeDataModules();
  // Must come before the two resolving steps below, which need the root to find components by
  // name.
  SetModuleRoot();
  // Member names may name a component of any module: resolved once all exist.
  Step(
      "ResolveAllGroups", [&] { p.DroppedGroupMembers = ResolveAllGroups(); }, [&] { p.DroppedGroupMembers.clear(); });
  Step("ResolvePendingRecordMembers", [&] {
    // The pending groups are resolved before the certificate options join their records. By now
    // both TDM_DatECer and TEnergyRecords have run, so p.CertOptions is set and the records are
    // installed.
    ResolvePendingGroups();
    p.CertOptions->JoinCertificateRecords();
  });
  // Set to zero outright, not counted down, so no suspension left over from start-up holds back
  // the checks of the first project.
  p.Document->CheckSuspendCount = 0;
  // Last, so that what the first project tells is shown in the program's boxes.
  Step("NewFromDefault", [&] { p.Document->NewFromDefault(); });
}

void StopProgram() {
  TProgramModules& p = Program();
  // Raised before the first undo, so code reached from the undo functions can tell that the
  // program is ending.
  CoreGlobals().Terminating = true;
  // Drops only the registered pointer. The window belongs to the caller of CreateMainWindow and is
  // not destroyed here.
  SetMainForm(nullptr);
  // Runs from the last step to the first: after steps A, B and C the recorded names are ~C, ~B,
  // ~A. InitProgramConstants, made first, is reached last.
  for (auto step = p.Made.rbegin(); step != p.Made.rend(); ++step) {
    Record("~" + step->first);
    if (step->second) step->second();
  }
  // Without this a second start would append to the old list, and the next stop would run the old
  // undo functions again on pointers that are already empty.
  p.Made.clear();
  ClearModuleRoot();
  StopParts();
  // The utilities were started before the parts and modules, so they are stopped after them.
  StopUtilities();
}

std::unique_ptr<QWidget> CreateMainWindow() {
  std::unique_ptr<TF_Main> window;
  // The function may hold the local window by reference, because Step runs it before returning and
  // keeps only the undo, which is empty here.
  Step("TF_Main", [&] {
    window = MakeMainWindow();
    SetMainForm(window.get());
    // The main window frees the splash at the end of its creation.
    Program().Splash.reset();
  });
  for (const char* later :
       {"TF_EoCharts", "TF_EcerHCharts", "TF_EcerCCharts", "TF_RichViewResource", "TDM_RichViewActions"})
    StandIn(later);
  // Ownership passes to the caller as a pointer to the QWidget base, whose destructor is virtual,
  // so the window can be deleted without knowing TF_Main.
  return window;
}

}  // namespace hqz
