#pragma once
// The fixture of the calculation run: the program's project modules (the
// building, components, radiators, schedules, ventilation and rooms; the
// common data, the global data with the floors, zones and room groups, and
// the energy-need and certificate modules over the generated test stations,
// when asked for), the document over them and the run module, a recording
// window side of the document and a folder of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dm_dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/fields/field_lookup.h"
#include "records/records_startup.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_rad_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"
#include "support/test_dir.h"
#include "test_stations.h"

namespace hqz::test {

// Answers the document's file dialogs with ChosenFile (none: cancelled) and
// its questions with No.
class TCalcDocumentUi : public IProjectDocumentUi {
 public:
  int AskSaveCurrent(const std::string& /*text*/) override { return idNo; }
  bool SelectFile(const TDocumentFileDialog& /*dialog*/, std::string& fileName) override {
    ++Dialogs;
    if (ChosenFile.empty()) return false;
    fileName = ChosenFile;
    return true;
  }
  bool EditOptions(TFontObject& /*font*/) override { return false; }
  void TableFontChanged() override {}
  void SetCaption(const std::string& /*caption*/) override {}
  void AddRecentFile(const std::string& /*fileName*/) override {}
  void RemoveRecentFile(const std::string& /*fileName*/) override {}
  void CloseAllWindows() override {}
  void BeforeProjectWrite() override {}
  void StopAutoSave() override {}
  void StartAutoSave() override {}

  std::string ChosenFile;
  int Dialogs = 0;
};

class TCalcProjectTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    StartRecords();
    StartCatalog();
    StartPhysics();
    StartClimate();
    StartRadiators();
    StartRooms();
    RegisterZoneClasses();
    CreatePhysicsModules();
    CreateClimateModules();
    InitProjectFileKinds();
    if (WithCommonData) common = std::make_unique<TDM_DatCommon>();
    if (WithEnergy) MakeEnergyModule();
    // The program's order: the global data before the building, the floors
    // after it (their fields take the global data's), the zones and groups
    // after the ventilation.
    if (WithBuildingTree) global = std::make_unique<TDM_DatGlobalHQZ>();
    building = std::make_unique<TDM_DatBuilding>();
    building->DataModuleCreate();
    if (WithBuildingTree) floors = std::make_unique<TDM_DatFloor>();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    components = std::make_unique<TDM_DatBC>();
    radiators = std::make_unique<TDM_DatRad>();
    schedules = std::make_unique<TDM_DatSchedule>();
    vent = std::make_unique<TDM_DatVent>();
    vent->CurrentBuilding = [b = building.get()]() -> IVentOwner* { return b->Building(); };
    vent->LinkCurrentSystem();
    if (WithBuildingTree) {
      zones = std::make_unique<TDM_DatBuildingZone>();
      groups = std::make_unique<TDM_DatRoomGroup>();
    }
    rooms = std::make_unique<TDM_DatRoom>();
    if (WithEnergy) certificate = std::make_unique<TDM_DatECer>();
    document = std::make_unique<TDM_Dat>();
    document->DataModuleCreate();
    document->SetUi(&ui);
    document->CheckSuspendCount = 0;
    calc = std::make_unique<TDM_CalcCommon>(*document);
    document->New();
  }
  void TearDown() override {
    calc.reset();
    if (document) document->DataModuleDestroy();
    document.reset();
    certificate.reset();
    rooms.reset();
    groups.reset();
    zones.reset();
    vent.reset();
    schedules.reset();
    radiators.reset();
    components.reset();
    RemovePhysicsStages(ProjectModules());
    floors.reset();
    building->DataModuleDestroy();
    building.reset();
    global.reset();
    FreeEnergyModule();
    common.reset();
    FreeClimateModules();
    FreePhysicsModules();
    StopRadiators();
    StopRecords();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    TMessageTest::TearDown();
  }

  // A build part appended to the building tree at the tree level.
  template <class T>
  T& AddPart(std::unique_ptr<T> part, const std::string& symbol, int32_t level) {
    part->SetSymbol(symbol);
    part->SetTreeLevel(level);
    T& added = *part;
    rooms->CatAll().InsertItem(std::move(part));
    rooms->SyncTree();
    return added;
  }
  // A standard component of the catalogue: U 1.3 W/(m2 K), 0.5 m thick.
  void AddCatalogueComponent(const std::string& symbol, int32_t typ) {
    auto item = std::make_unique<TCatBCStandardItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->ForU.SetText("1.3");
    item->ForD.SetText("0.5");
    components->CatStandard().InsertItem(std::move(item));
  }
  // A room of Area m² and Height m at Ti °C (heating type 1: heated, 8:
  // unheated), without components.
  TDatRoom& AddRoom(const std::string& symbol, double ti, double area, double height, int32_t heating = 1,
                    int32_t level = 0) {
    auto room = std::make_unique<TDatRoom>();
    room->SetD_HeatingType(heating);
    // Each input as the user types it: the file keeps the texts.
    room->D_ForTiH = IsNoValueFloat(ti) ? "" : FloatToTextTrim(ti), room->D_TiH = ti;
    room->D_ForHs = FloatToTextTrim(height), room->D_Hs = height;
    room->SetD_ForF(FloatToTextTrim(area)), room->D_F = area;
    return AddPart(std::move(room), symbol, level);
  }
  // The project saved under Name in the folder and opened again.
  std::string SaveAndOpen(const std::string& name) {
    const std::string file = dir.File(name);
    document->UpdateTitle(file);
    document->SaveToFile();
    EXPECT_TRUE(document->Saved);
    document->OpenFile(file, true);
    EXPECT_FALSE(document->Untitled);
    return file;
  }

  // The generated stations in the catalogues (which own them), then the
  // energy-need module with the hooks the program gives the rooms' checks.
  void MakeEnergyModule() {
    for (int i = 0; i < kTestStationsNew; ++i) DM_CatStMeteoNew()->Cat().InsertItem(MakeTestStationNew(i));
    for (int i = 0; i < kTestStationsOld; ++i) DM_CatStMeteo()->Cat().InsertItem(MakeTestStationOld(i));
    for (int j = 0; j < kTestStationsActi; ++j) DM_CatStActi()->Cat().InsertItem(MakeTestStationActi(j));
    energy = std::make_unique<TDM_DatEo>();
    TRoomCheckHooks& hooks = RoomCheckHooks();
    hooks.EnergyByISO13790 = [] { return TDM_DatEo::IsCalcE13790(); };
    hooks.NaturalVentVariant = [e = energy.get()] { return e->PF_VventCalcVariant->GetAsInteger(); };
  }
  void FreeEnergyModule() {
    if (!energy) return;
    TRoomCheckHooks& hooks = RoomCheckHooks();
    hooks.EnergyByISO13790 = nullptr;
    hooks.NaturalVentVariant = nullptr;
    energy.reset();
  }

  // Unless a test asks for them, the global data is a stand-in that checks
  // nothing, and so is the common data (its check wants the project's name,
  // place and designer); without the global data no floor module exists.
  bool WithCommonData = false;
  bool WithBuildingTree = false;
  // The energy-need and certificate modules, and the test stations.
  bool WithEnergy = false;
  TTempDir dir{"calc_run"};
  TCalcDocumentUi ui;
  std::unique_ptr<TDM_DatCommon> common;
  std::unique_ptr<TDM_DatEo> energy;
  std::unique_ptr<TDM_DatGlobalHQZ> global;
  std::unique_ptr<TDM_DatBuilding> building;
  std::unique_ptr<TDM_DatFloor> floors;
  std::unique_ptr<TDM_DatBC> components;
  std::unique_ptr<TDM_DatRad> radiators;
  std::unique_ptr<TDM_DatSchedule> schedules;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatBuildingZone> zones;
  std::unique_ptr<TDM_DatRoomGroup> groups;
  std::unique_ptr<TDM_DatRoom> rooms;
  std::unique_ptr<TDM_DatECer> certificate;
  std::unique_ptr<TDM_Dat> document;
  std::unique_ptr<TDM_CalcCommon> calc;
};

}  // namespace hqz::test
