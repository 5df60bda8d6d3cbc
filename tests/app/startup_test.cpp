// What the program's start-up installs for the engine, and takes back.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalog/variables/var_cat.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "core/settings/config_store.h"
#include "core/text/crc32.h"
#include "core/values/no_value.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records.h"
#include "project/building/dm_dat_building.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/schedules/dat_schedule.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_pull_down.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/search_dialogs_qt.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/tables/search_replace.h"
#include "results/materials/res_prod_module.h"
#include "results/materials/res_rad_section.h"
#include "results/modules/result_modules.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/records/room_records.h"
#include "rooms/room/dat_room.h"
#include "shell/gui/main_window.h"
#include "shell/program_constants.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Each test starts the program over settings and user data of its own, so
// no user's template or settings take part.
class Startup : public ::testing::Test {
 protected:
  // The member config is built before this body runs, although it is declared below, so Path() is
  // ready here. Both variables name the same folder, and they must be set before a test calls
  // StartProgram.
  Startup() {
    qputenv("XDG_CONFIG_HOME", config.Path().c_str());
    qputenv("XDG_DATA_HOME", config.Path().c_str());
  }
  // This body runs before config is destroyed, so XDG_DATA_HOME has stopped naming the folder by
  // the time the folder's object goes. XDG_CONFIG_HOME stays set until the next test sets its own.
  ~Startup() override { qunsetenv("XDG_DATA_HOME"); }

  // One folder for the whole test: a test that starts the program twice finds in the second run
  // the settings its first run wrote.
  const test::TTempDir config{"hqz_startup"};
};

// Both hooks are reached through globals, so the test calls them as the engine would and then
// checks that StopProgram has emptied them.
TEST_F(Startup, InstallsTheWaitCursorAndTheTableFontFollower) {
  StartProgram();
  // An assertion that ends the test, because the next line calls through this pointer.
  ASSERT_NE(CoreGlobals().SetWaitCursor, nullptr);
  CoreGlobals().SetWaitCursor(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  CoreGlobals().SetWaitCursor(false);
  // Qt stacks its override cursors. None left here means that the false call took back exactly
  // what the true call had pushed.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The window is made before the font changes, so it has to learn of the new size from the
  // notification. Only the size differs from the current table font, and the whole font is
  // compared.
  TFontWindow window;
  TFont font = DrawingGlobals().TableFont;
  font.Size = 16;
  SetTableFont(font);
  EXPECT_EQ(window.Font(), font);

  StopProgram();
  // A hook left behind would let later engine code call into a program that has already been
  // stopped.
  EXPECT_EQ(CoreGlobals().SetWaitCursor, nullptr);
  EXPECT_FALSE(DrawingGlobals().TableFontChanged);
}

TEST_F(Startup, InstallsTheFindAndReplaceDialogs) {
  StartProgram();
  // InstallSearchDialogs hands back the dialogs installed before the call, so the test reads the
  // current ones by swapping in null. They are put back at once, so that StopProgram finds the
  // state StartProgram left.
  ISearchDialogs* installed = InstallSearchDialogs(nullptr);
  InstallSearchDialogs(installed);
  EXPECT_NE(dynamic_cast<TSearchDialogsQt*>(installed), nullptr);
  StopProgram();
  // The swap returns null this time, which shows that StopProgram had already taken the dialogs
  // out.
  EXPECT_EQ(InstallSearchDialogs(nullptr), nullptr);
}

// Takes two sessions over one folder: the first only gives a running program in which to write the
// settings, the second has to read them while starting.
TEST_F(Startup, ReadsTheTablesSearchOptions) {
  StartProgram();
  ConfigWriteBool(true, "SearchReplace", "CaseSens", 1);
  ConfigWriteBool(false, "SearchReplace", "Question", 1);
  StopProgram();
  // The globals outlive StopProgram, so they are set to the opposite of what was written. CaseSens
  // goes from false to true and Question from true to false only if the second start reads the
  // settings.
  SearchReplace().CaseSens = false;
  SearchReplace().Question = true;
  StartProgram();
  EXPECT_TRUE(SearchReplace().CaseSens);
  EXPECT_FALSE(SearchReplace().Question);
  StopProgram();
}

// One default project: the first paint's template keeps the start-up's
// name, so the first project the user sees is number 1.
TEST_F(Startup, StartsWithANewProjectOverTheCommonDataAndFreesItAgain) {
  StartProgram();
  ASSERT_NE(DM_Dat(), nullptr);
  ASSERT_NE(DM_DatCommon(), nullptr);
  // The engine reaches the common data through this slot and other code through DM_DatCommon().
  // Both must give the same object, or the two would work on different data.
  EXPECT_EQ(ProjectModules().Common, DM_DatCommon());
  // Zero means that every suspension of the checks made while starting has been released again. A
  // count left above it would carry over into the user's session.
  EXPECT_EQ(DM_Dat()->CheckSuspendCount, 0);
  EXPECT_TRUE(DM_Dat()->Loaded);
  EXPECT_TRUE(DM_Dat()->Untitled);
  EXPECT_EQ(DM_Dat()->GetFileName(), ToCp1250("bez nazwy1.hxd"));
  {
    // The window lives in a block of its own, so it is destroyed before StopProgram frees the
    // modules it works on.
    auto window = CreateMainWindow();
    auto* main = qobject_cast<TF_Main*>(window.get());
    ASSERT_NE(main, nullptr);
    // Cleared so that the first paint has no start parameters to act on and stays with the default
    // project.
    main->Params.clear();
    // Called directly, so the first paint's work is done without showing the window or waiting for
    // a paint event.
    main->FormPaint();
    EXPECT_TRUE(DM_Dat()->Loaded);
    EXPECT_TRUE(DM_Dat()->Untitled);
    // Had the first paint counted its template as another new project, the counter would be 2 and
    // the name would end in 2 instead of 1.
    EXPECT_EQ(DM_Dat()->UntitledCounter, 1);
    EXPECT_EQ(DM_Dat()->GetFileName(), ToCp1250("bez nazwy1.hxd"));
    EXPECT_EQ(DM_DatCommon()->PF_DataFileName->GetAsString(), DM_Dat()->GetFileName());
    main->FirstPaint = true;  // closes without questions
  }
  // A layer thickness may name the project's dimension variables.
  ASSERT_NE(DM_CatMat(), nullptr);
  // The layer field belongs to the material catalogue and the variables to the common data. The
  // addresses are compared, so a copy of the variables would not pass.
  EXPECT_EQ(DM_CatMat()->R_MatLayer().FindField("PF_LayerD")->GetCat(), &DM_DatCommon()->VarDim());
  StopProgram();
  EXPECT_EQ(DM_Dat(), nullptr);
  EXPECT_EQ(DM_DatCommon(), nullptr);
  // A stopped program does not leave the slot empty: an object that still answers with the stage's
  // name takes the module's place, so code that goes through the project's slots needs no null
  // check here.
  ASSERT_NE(ProjectModules().Common, nullptr);
  EXPECT_EQ(ProjectModules().Common->StageName(), "DM_DatCommon");
}

TEST_F(Startup, MakesTheGlobalDataAndTheBuildingAndFreesThem) {
  StartProgram();
  ASSERT_NE(DM_DatGlobalHQZ(), nullptr);
  EXPECT_EQ(ProjectModules().Global, DM_DatGlobalHQZ());
  ASSERT_NE(dynamic_cast<TDM_DatBuilding*>(ProjectModules().Building), nullptr);
  const TStreamableObject* building = BuildPartGlobals().Building;
  ASSERT_NE(building, nullptr);
  // Both records must show the one building that the build parts use. If one were linked to
  // another object, edits made through it would not reach the calculation's building.
  EXPECT_EQ(DM_DatGlobalHQZ()->R_DatBuilding().LinkedObject(), building);
  EXPECT_EQ(DM_DatGlobalHQZ()->R_Data().LinkedObject(), building);
  StopProgram();
  EXPECT_EQ(DM_DatGlobalHQZ(), nullptr);
  EXPECT_EQ(BuildPartGlobals().Building, nullptr);
  EXPECT_EQ(ProjectModules().Building->StageName(), "DM_DatBuilding");
  // Together with the name check above: the slot is filled, but no longer with the building
  // module.
  EXPECT_EQ(dynamic_cast<TDM_DatBuilding*>(ProjectModules().Building), nullptr);
}

TEST_F(Startup, MakesTheRunsRadiatorBillAndProductListAndTheRoomsAddToTheBill) {
  StartProgram();
  // The reference is taken while the program runs and read again after StopProgram, so the slots
  // themselves must outlive the modules they point to.
  TResultModules& results = ResultModules();
  ASSERT_NE(DM_ResProd(), nullptr);
  EXPECT_EQ(results.Products, DM_ResProd());
  auto* bill = dynamic_cast<TResRadSection*>(results.Rad);
  ASSERT_NE(bill, nullptr);
  // Rad and RadiatorBill are two views of one object. They have to be set and cleared together, or
  // rooms could add to a bill that is not the one printed.
  EXPECT_EQ(results.RadiatorBill, bill);
  ASSERT_NE(DM_DatRoom(), nullptr);
  // Only the presence of the callback is checked here. It is not called, so no materials are
  // added.
  EXPECT_TRUE(static_cast<bool>(DM_DatRoom()->AddRoomMaterials));
  StopProgram();
  EXPECT_EQ(results.Prod, nullptr);
  EXPECT_EQ(results.Products, nullptr);
  EXPECT_EQ(results.Rad, nullptr);
  EXPECT_EQ(results.RadiatorBill, nullptr);
}

TEST_F(Startup, MakesTheEnergyOptionsWhoseVariantTheRoomGroupsAndRoomsRead) {
  StartProgram();
  ASSERT_NE(DM_DatEo(), nullptr);
  ASSERT_NE(DM_DatECer(), nullptr);
  EXPECT_EQ(ProjectModules().Energy, DM_DatEo());
  EXPECT_EQ(ProjectModules().CertOptions, DM_DatECer());
  // A mode other than the one reported without the module, kCalcModeBuilding, so the next line
  // passes only if the value really comes from the field.
  DM_DatEo()->PF_CalcMode->SetAsInteger(kCalcModeGroups);
  EXPECT_EQ(BuildPartEoCalcMode(), kCalcModeGroups);
  // The rooms' checks of where an unheated room may stand read the same options.
  const TRoomCheckHooks& hooks = RoomCheckHooks();
  ASSERT_TRUE(hooks.NaturalVentVariant && hooks.EnergyByISO13790);
  // The hook reads the field at each call and keeps no value of its own: a new project answers 1,
  // and after the field is set to 2 the same hook answers 2.
  EXPECT_EQ(hooks.NaturalVentVariant(), 1);
  DM_DatEo()->PF_VventCalcVariant->SetAsInteger(2);
  EXPECT_EQ(hooks.NaturalVentVariant(), 2);
  EXPECT_FALSE(hooks.EnergyByISO13790());
  StopProgram();
  EXPECT_EQ(DM_DatEo(), nullptr);
  EXPECT_EQ(DM_DatECer(), nullptr);
  // The hooks read the energy options, so they have to go with that module. BuildPartEoCalcMode()
  // can still be called afterwards and falls back to the whole building.
  EXPECT_FALSE(hooks.NaturalVentVariant || hooks.EnergyByISO13790);
  EXPECT_EQ(BuildPartEoCalcMode(), kCalcModeBuilding);
  EXPECT_EQ(ProjectModules().Energy->StageName(), "DM_DatEo");
}

// The field groups of the global data hold the fields of the other modules
// the program made: the norm shows and hides them, and the ventilation
// shows and hides the room fields it names.
TEST_F(Startup, TheModulesFindTheFieldsOfOneAnotherByModuleName) {
  StartProgram();
  ASSERT_NE(DM_DatRoom(), nullptr);
  ASSERT_NE(DM_DatBuildingZone(), nullptr);
  ASSERT_NE(DM_DatRoomGroup(), nullptr);
  ASSERT_NE(DM_DatVent(), nullptr);
  // The records and the field pointers taken from them belong to the modules and may be used only
  // until StopProgram.
  const TRoomRecords& room = DM_DatRoom()->Records();
  // The counterpart of the fields below: it shows under PN-B 03406 and hides under EN 12831, so a
  // norm change that merely showed everything would fail.
  TCustomQKField* qhgadd = room.Field("PF_Qhgadd");
  // Fields of EN 12831 only: of the room, the zone, the room group.
  const TCustomQKField* onlyEN[] = {room.Field("PF_HeatingTime"), room.Field("PF_Cm"),
                                    DM_DatBuildingZone()->Field("PF_DefCm"), DM_DatRoomGroup()->Field("PF_DefCm")};
  ASSERT_NE(qhgadd, nullptr);
  for (const TCustomQKField* field : onlyEN) ASSERT_NE(field, nullptr);
  TDataLookUpField& norm = *DM_CatBC()->PF_QNorm;
  constexpr int32_t kQNormPNB03406 = 0;

  // The norm goes there and back, so the last round proves that the fields hidden and shown by EN
  // 12831 return to their former state. For kQNormEN12831, en is true: PF_Qhgadd is hidden and the
  // four others are visible.
  for (const int32_t value : {kQNormPNB03406, kQNormEN12831, kQNormPNB03406}) {
    SCOPED_TRACE(value);
    norm.SetAsInteger(value);
    // Checked before the fields, so that a norm that was not taken over is reported as such and
    // not as a row of wrong visibilities.
    ASSERT_EQ(DM_CatBC()->QNorm(), value);
    const bool en = value == kQNormEN12831;
    EXPECT_EQ(qhgadd->GetVisible(), !en);
    for (const TCustomQKField* field : onlyEN) EXPECT_EQ(field->GetVisible(), en) << field->Name();
  }

  // Under EN 12831 the room's ventilation type shows except for the old
  // kind of ventilation, which takes the room's air items instead.
  norm.SetAsInteger(kQNormEN12831);
  TCustomQKField* vtype = room.Field("PF_Vtype");
  ASSERT_NE(vtype, nullptr);
  // The old kind comes first, so the second call has to bring back a field that is really hidden.
  // A field that was simply left visible would fail at the first check.
  DM_DatVent()->ShowTypeGroup(kVOld, {}, true);
  EXPECT_FALSE(vtype->GetVisible());
  DM_DatVent()->ShowTypeGroup(kIVN, {}, true);
  EXPECT_TRUE(vtype->GetVisible());
  StopProgram();
}

// The cooling group of the global data finds the certificate options' label
// among the modules the program made, and the data check after a change of
// the cooling installation shows or hides it.
TEST_F(Startup, TheCoolingOfTheProjectShowsAndHidesTheCertificateOptionsCoolingLabel) {
  StartProgram();
  TDM_DatGlobalHQZ& global = *DM_DatGlobalHQZ();
  // After start-up the group lists no member names, so its content has to be asked for by the
  // field itself, as the Contains check below does.
  EXPECT_EQ(global.FG_CoolingVisible->MemberNames(), std::vector<std::string>());
  const TCustomQKField* label = DM_DatECer()->PFL_Cooling;
  ASSERT_TRUE(global.FG_CoolingVisible->Contains(label));
  // The third round repeats the first value to show that a hidden label comes back.
  for (const bool cooling : {true, false, true}) {
    SCOPED_TRACE(cooling);
    global.PF_HasCooling->SetAsBoolean(cooling);
    // The label is read only after this call, because it is the data check that carries the flag
    // over to the group's visibility.
    DM_Dat()->CheckAllData();
    EXPECT_EQ(label->GetVisible(), cooling);
  }
  StopProgram();
}

// The common data is made before the catalogue modules, yet its fields
// offer their lists: the climate zones of the component catalogue, the
// radiators with their positions and connection variants.
TEST_F(Startup, TheCommonDataFieldsOfferTheListsOfTheCatalogueModules) {
  StartProgram();
  const TDM_DatCommon& common = *DM_DatCommon();
  // Each row gives a field, the length of its list and the captions at both ends. Captions with
  // Polish letters are converted, since the lists hold code page 1250 text; the plain ASCII ones
  // have the same bytes either way.
  const struct {
    const TCustomQKField* Field;
    int32_t Count;
    std::string First, Last;
  } lists[] = {
      {common.PF_ClimatZone, 6, ToCp1250("I   - temp. zewnętrzna !^q!~!-e!= = -16°C"), "Inna"},
      {common.PF_RadBeta2, 3, ToCp1250("Przy ścianie zewnętrznej"), "Pod stropem"},
      {common.PF_RadConn, 15, "AB", "FK"},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.Field->Name());
    const TCustomLookUp* lookUp = list.Field->GetLookUp();
    // A missing list is reported and skipped, so the remaining fields are still checked.
    EXPECT_NE(lookUp, nullptr);
    if (!lookUp) continue;
    // Ends the test on a wrong length, because the last caption is read by index: with 15
    // connection variants the items read are 0 and 14, and a shorter list would be read past its
    // end.
    ASSERT_EQ(lookUp->Count(), list.Count);
    EXPECT_EQ(lookUp->Items(0)->GetCaption(), list.First);
    EXPECT_EQ(lookUp->Items(list.Count - 1)->GetCaption(), list.Last);
  }
  ASSERT_NE(DM_CatRad(), nullptr);
  EXPECT_EQ(common.PF_RadDisplaySymbol->GetCat(), &DM_CatRad()->Cat());
  StopProgram();
}

// The build parts read q_int of their building kind from its catalogue,
// and the rooms' q_int field lists that catalogue's items, made after them.
TEST_F(Startup, TheBuildPartsAndRoomsFindQintInItsCatalogue) {
  StartProgram();
  ASSERT_NE(DM_CatQint(), nullptr);
  // The symbol is set before the item goes into the catalogue, since the build parts look the item
  // up by the CRC32 of that symbol.
  auto item = std::make_unique<TCatQintItem>();
  item->SetSymbol("Biurowiec");
  item->QintMin = 3, item->QintMax = 7;
  // The catalogue takes over the item, and the local pointer is null from here on.
  DM_CatQint()->Cat().InsertItem(std::move(item));
  ASSERT_TRUE(BuildPartGlobals().QintRecByCRC32);
  // The build parts get one figure from the item's range, its middle: for 3 and 7 that is 5.
  EXPECT_DOUBLE_EQ(BuildPartGlobals().QintRecByCRC32(StrCrc32("Biurowiec")), (3.0 + 7.0) / 2);
  // A symbol that no item has gives the no-value marker and not zero, so callers must test the
  // result before they calculate with it.
  EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().QintRecByCRC32(StrCrc32("Szkoła"))));
  const TCustomQKField* field = DM_DatRoom()->Records().Field("PF_QintSymbolCRC32");
  ASSERT_NE(field, nullptr);
  // The cast to the base class makes both sides the same pointer type, so that the comparison is
  // of the one lookup object.
  EXPECT_EQ(field->GetLookUp(), static_cast<const TCustomLookUp*>(&DM_CatQint()->CLUp_Qint()));
  StopProgram();
  EXPECT_FALSE(BuildPartGlobals().QintRecByCRC32);
}

// The schedule fields of the global data and of the room open the project's
// schedules of their kind and take the chosen symbol.
TEST_F(Startup, TheScheduleFieldsOfTheGlobalDataAndTheRoomPickProjectSchedules) {
  StartProgram();
  ASSERT_NE(DM_DatSchedule(), nullptr);
  // Two fields for each kind, one of the global data and one of the room. The catalogue is listed
  // with the field, so a field that opened the schedules of the other kind would be caught.
  const struct {
    TCustomQKField* Field;
    const TCustomCat* Cat;
  } cases[] = {
      {DM_DatGlobalHQZ()->PF_ScheduleH, &DM_DatSchedule()->CatH()},
      {DM_DatGlobalHQZ()->PF_ScheduleC, &DM_DatSchedule()->CatC()},
      {DM_DatRoom()->Records().Field("PF_ScheduleH"), &DM_DatSchedule()->CatH()},
      {DM_DatRoom()->Records().Field("PF_ScheduleC"), &DM_DatSchedule()->CatC()},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.Field, nullptr);
    // Takes the place of the real catalogue windows, which would wait for a user: it records each
    // opening and answers at once. It is made anew for each field, so Runs counts only that
    // field's openings.
    TRecordingCatWindows windows;
    windows.Answer = {kCatWindowOk, "NOC"};
    TFieldPullDownRequest request;
    // The text the field starts with differs from the answer, so NOC can reach the variable below
    // only through the choice made in the window.
    request.Text = "DZIEN";
    std::string set;
    // The lambda writes to the local string by reference, so the string has to live until PullDown
    // has returned.
    request.OnSetText = [&set](TStreamableObject*, const std::string& text, const std::string&) { set = text; };
    EXPECT_TRUE(PullDown(*c.Field, request)) << c.Field->Name();
    EXPECT_EQ(set, "NOC") << c.Field->Name();
    // Ends the test if nothing was opened, because the next line reads the first run.
    ASSERT_EQ(windows.Runs.size(), 1u) << c.Field->Name();
    EXPECT_EQ(windows.Runs[0].Cat, c.Cat) << c.Field->Name();
    EXPECT_TRUE(static_cast<bool>(c.Field->OnHelp)) << c.Field->Name();
  }
  StopProgram();
}

// The heat-gains module takes its slot; its catalogue choices list the
// catalogues, also q_int's, made after it.
TEST_F(Startup, MakesTheHeatGainsModuleOverTheGainsCatalogues) {
  StartProgram();
  TDM_DatHeatGains* gains = DM_DatHeatGains();
  ASSERT_NE(gains, nullptr);
  EXPECT_EQ(ProjectModules().HeatGains, gains);
  // Pairs each choice with the module whose catalogue it must list. The modules are asked for
  // after StartProgram, as several of them do not exist yet when the heat-gains module is made.
  const std::pair<TCatLookUp*, TDM_CatParams*> choices[] = {{gains->CLUp_BuildingsUsage, DM_CatBuildingsUsageTypes()},
                                                            {gains->CLUp_QLight, DM_CatQLight()},
                                                            {gains->CLUp_BetaL, DM_CatBetaL()},
                                                            {gains->CLUp_Qint, DM_CatQint()},
                                                            {gains->CLUp_QDev, DM_CatQDev()},
                                                            {gains->CLUp_QPerson, DM_CatQPerson()}};
  for (const auto& [lookUp, module] : choices) {
    ASSERT_NE(module, nullptr) << lookUp->Name();
    // The link is compared by address: items added to the catalogue later then appear in the
    // choice as well.
    EXPECT_EQ(lookUp->GetCat(), &module->Cat()) << lookUp->Name();
  }
  // The field itself must use this lookup too. A correct lookup that no field offers would be of
  // no help to the user.
  EXPECT_EQ(gains->Field("PF_QintSymbolCRC32")->GetLookUp(), static_cast<const TCustomLookUp*>(gains->CLUp_Qint));
  StopProgram();
  EXPECT_EQ(DM_DatHeatGains(), nullptr);
}

// The room editor's certificate record shows the edited room's certificate
// object, and its link is saved and restored with the room records'.
TEST_F(Startup, TheRoomCertificateRecordFollowsTheEditedRoom) {
  StartProgram();
  TDM_DatRoom* rooms = DM_DatRoom();
  ASSERT_NE(rooms, nullptr);
  ASSERT_NE(EnergyRecords(), nullptr);
  const TQKDBRecord& ecer = EnergyRecords()->RoomData();
  // The rooms live on the test's stack and the records only point to them, so the link has to be
  // cleared before they go.
  TDatRoom first, second;
  TQKDBRecord& data = rooms->Records().R_Data();
  data.LinkObject(&first);
  // Only the room record was linked. The certificate record follows it by itself, so code that
  // changes the edited room need not link the second record.
  EXPECT_EQ(ecer.LinkedObject(), first.ECer());
  // Saves the links as they are, with the first room shown. After the second room is linked,
  // PopRoomLinks brings back the first in both records, as when one room's editing is interrupted
  // by another's.
  rooms->PushRoomLinks();
  data.LinkObject(&second);
  EXPECT_EQ(ecer.LinkedObject(), second.ECer());
  rooms->PopRoomLinks();
  EXPECT_EQ(data.LinkedObject(), &first);
  EXPECT_EQ(ecer.LinkedObject(), first.ECer());
  // Unlinks the room while it still exists. The certificate record must go to null with it, or it
  // would keep pointing into a room that is about to be destroyed.
  data.LinkObject(nullptr);
  EXPECT_EQ(ecer.LinkedObject(), nullptr);
  StopProgram();
}

// The parameter modules live while the program runs, found by their names.
TEST_F(Startup, MakesTheParameterModulesUnderTheirNamesAndFreesThem) {
  // A function and not a list, because the modules must be asked for anew after StopProgram.
  // Pointers kept from the running program would be stale, not null.
  const auto modules = [] {
    return std::vector<TDM_CatParams*>{DM_CatBuildingsUsageTypes(),
                                       DM_CatQLight(),
                                       DM_CatEtaHs(),
                                       DM_CatEtaHg(),
                                       DM_CatEtaHe(),
                                       DM_CatEtaHd(),
                                       DM_CatEtaWg(),
                                       DM_CatEtaWs(),
                                       DM_CatEtaWd(),
                                       DM_CatESEER(),
                                       DM_CatEtaCe(),
                                       DM_CatEtaCs(),
                                       DM_CatEtaCd(),
                                       DM_CatQPerson(),
                                       DM_CatBetaL(),
                                       DM_CatQDev(),
                                       DM_CatPNL(),
                                       DM_CatVcw(),
                                       DM_CatQel(),
                                       DM_CatFO(),
                                       DM_CatFD(),
                                       DM_CatTLUsage(),
                                       DM_CatEPW(),
                                       DM_CatMF(),
                                       DM_CatQint()};
  };
  StartProgram();
  for (TDM_CatParams* module : modules()) {
    ASSERT_NE(module, nullptr);
    // Looks the module up by the name it gives itself and expects the very object its accessor
    // returns. Two modules sharing a name would fail here for at least one of them.
    EXPECT_EQ(RecordsGlobals().ModuleRoot->FindModule(module->Name()), module) << module->Name();
  }
  StopProgram();
  for (TDM_CatParams* module : modules()) EXPECT_EQ(module, nullptr);
}

// The station modules, their project slot and the import's open dialog
// while the program runs.
TEST_F(Startup, MakesTheStationModulesWithTheirProjectSlotAndFreesThem) {
  StartProgram();
  ASSERT_NE(DM_CatStMeteoNew(), nullptr);
  ASSERT_NE(DM_CatStMeteo(), nullptr);
  ASSERT_NE(DM_CatStActi(), nullptr);
  EXPECT_TRUE(ActiStationFinder());
  EXPECT_TRUE(StationModuleSeams().ChooseTextFile);
  IProjectStages* slot = ProjectModules().ClimateCats;
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->StageName(), "DM_CatStMeteo");
  EXPECT_EQ(dynamic_cast<TStageStandIn*>(slot), nullptr);
  // One item in each of the two catalogues, so that the counts of zero below show the single slot
  // clearing both.
  DM_CatStMeteo()->Cat().InsertItem(std::make_unique<TCatStMeteoItem>());
  DM_CatStMeteoNew()->Cat().InsertItem(std::make_unique<TCatStMeteoNewItem>());
  slot->Clear();
  EXPECT_EQ(DM_CatStMeteo()->Cat().GetCount(), 0);
  EXPECT_EQ(DM_CatStMeteoNew()->Cat().GetCount(), 0);
  StopProgram();
  EXPECT_EQ(DM_CatStMeteoNew(), nullptr);
  EXPECT_EQ(DM_CatStMeteo(), nullptr);
  EXPECT_EQ(DM_CatStActi(), nullptr);
  EXPECT_FALSE(ActiStationFinder());
  EXPECT_FALSE(StationModuleSeams().ChooseTextFile);
  ASSERT_NE(ProjectModules().ClimateCats, nullptr);
  EXPECT_NE(dynamic_cast<TStageStandIn*>(ProjectModules().ClimateCats), nullptr);
}

}  // namespace
}  // namespace hqz

namespace hqz {
namespace {

// The recorded steps of a start-up, a main window and a shut-down.
struct TRecordedRun {
  // Kept apart by phase, so that a step made too early or too late lands in the wrong list and
  // shows.
  std::vector<std::string> Start, Window, Stop;
};

// Runs the program once from start to stop. StartupRecording() gives access to the pointer to the
// list now being filled, and moving that pointer is what divides the steps into phases.
TRecordedRun RecordRun() {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  qputenv("XDG_DATA_HOME", config.Path().c_str());
  TRecordedRun run;
  StartupRecording() = &run.Start;
  StartProgram();
  StartupRecording() = &run.Window;
  {
    auto window = CreateMainWindow();
    // By the time the main window has been made, the splash window must be gone.
    EXPECT_EQ(Splash(), nullptr);
    // Switched while the window still exists: its destruction at the end of the block already
    // belongs to the shut-down and must be recorded there.
    StartupRecording() = &run.Stop;
  }
  StopProgram();
  // Recording ends before the function returns, since the list it points to is part of a local
  // object.
  StartupRecording() = nullptr;
  qunsetenv("XDG_DATA_HOME");
  return run;
}

TEST(StartupOrder, MakesTheModulesInTheProgramsOrderAndFreesThemInReverse) {
  const TRecordedRun run = RecordRun();
  const std::vector<std::string> first = {"InitProgramConstants",
                                          "TF_About",
                                          "TDM_Glyphs",
                                          "TDM_UserGlyphs",
                                          "TDM_Styles",
                                          "TDM_Actions",
                                          "TDM_System",
                                          "TDM_Printing",
                                          "TDM_Errors",
                                          "TDM_dxBarPopUpMenus",
                                          "TDM_Languages",
                                          "TDM_Programs",
                                          "TDM_Firms",
                                          "TDM_PrintDataCertDetails",
                                          "TDM_CatBuildingsUsageTypes",
                                          "TDM_CatQLight",
                                          "ResolveProgramIds",
                                          "TDM_AutoUpdate",
                                          "TDM_AutoUpdate_LANG",
                                          "StartupCheck",
                                          "TDM_VisibilityFormat",
                                          "TDM_RVReportVisibilityFormat",
                                          "TDM_Graph",
                                          "TDM_CatRtf",
                                          "TDM_RichView",
                                          "TDM_CatStyles",
                                          "TDM_DatCommon",
                                          "TDM_CatProd",
                                          "TDM_CatRad",
                                          "TDM_CatMatR",
                                          "TDM_CatMatLam",
                                          "TDM_CatMat",
                                          "TDM_CatThermalBridge",
                                          "TDM_CatBC",
                                          "TDM_CatBCStandard",
                                          "TDM_CatBCMultyLayer",
                                          "TDM_CatScheduleH",
                                          "TDM_CatScheduleC",
                                          "TDM_CatStMeteo",
                                          "TDM_CatStMeteoNew",
                                          "TDM_CatStActi",
                                          "TDM_DocItem",
                                          "TDM_CatDoc",
                                          "TDM_CatBuilding",
                                          "TDM_DatSchedule",
                                          "TDM_ResCommon",
                                          "TDM_Res",
                                          "TDM_Dat",
                                          "TDM_CalcCommon",
                                          "TDM_DatEo",
                                          "TDM_DatGlobalECer",
                                          "TDM_DatBuilding",
                                          "TDM_DatVent",
                                          "TDM_DatGlobalHQZ",
                                          "TDM_DatBC",
                                          "TDM_DatBuildingZone",
                                          "TDM_DatRoomGroup",
                                          "TDM_DatFloor",
                                          "TDM_DatRoom",
                                          "TDM_DatRad",
                                          "TDM_ResProd"};
  // Guards the next line, which would otherwise build a range reaching past the end of a shorter
  // recording.
  ASSERT_GT(run.Start.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(run.Start.begin(), run.Start.begin() + first.size()), first);
  // TDM_CatWi after the certificate data of the zones, the last module the
  // certificate printouts' results, then the passes and the first project.
  const auto at = [&](const char* name) { return std::find(run.Start.begin(), run.Start.end(), name); };
  // A difference of 1 means directly after, with no step between the two.
  EXPECT_EQ(at("TDM_CatWi") - at("TDM_DatBuildingZoneResidECer"), 1);
  // The parameter modules after the carriers, in the program's order, with
  // the cooling system's slot and the heat-gains module among them.
  const std::vector<std::string> parameters = {
      "TDM_CatWi",          "TDM_CatEtaHs",   "TDM_CatEtaHg",   "TDM_CatEtaHe",      "TDM_CatEtaHd",     "TDM_CatEtaWg",
      "TDM_CatEtaWs",       "TDM_CatEtaWd",   "TDM_CatESEER",   "TDM_CatEtaCe",      "TDM_CatEtaCs",     "TDM_CatEtaCd",
      "TDM_DatEcerCSystem", "TDM_CatQPerson", "TDM_CatBetaL",   "TDM_CatQDev",       "TDM_DatHeatGains", "TDM_CatPNL",
      "TDM_CatVcw",         "TDM_CatQel",     "TDM_CatFO",      "TDM_CatFD",         "TDM_CatTLUsage",   "TDM_CatEPW",
      "TDM_CatMF",          "TDM_CatQint",    "TEnergyRecords", "TDM_DatEcerSystems"};
  // Compares an unbroken stretch of the recording that starts at TDM_CatWi, so an extra step among
  // these modules fails just as a missing or moved one does.
  EXPECT_EQ(std::vector<std::string>(at("TDM_CatWi"), at("TDM_CatWi") + parameters.size()), parameters);
  // The order matters: the groups and the pending record members are resolved when all modules
  // exist, and the first project is made only over modules that are fully joined.
  const std::vector<std::string> last = {"TDM_ResEcerSystems", "ResolveAllGroups", "ResolvePendingRecordMembers",
                                         "NewFromDefault"};
  EXPECT_EQ(std::vector<std::string>(run.Start.end() - 4, run.Start.end()), last);
  EXPECT_EQ(run.Window, (std::vector<std::string>{"TF_Main", "TF_EoCharts", "TF_EcerHCharts", "TF_EcerCCharts",
                                                  "TF_RichViewResource", "TDM_RichViewActions"}));
  // Shut-down: every step undone, the last first.
  std::vector<std::string> undone;
  // The window's steps came last and so are undone first. The expected list begins with
  // ~TDM_RichViewActions, passes from ~TF_Main to ~NewFromDefault and ends with
  // ~InitProgramConstants.
  for (auto step = run.Window.rbegin(); step != run.Window.rend(); ++step) undone.push_back("~" + *step);
  for (auto step = run.Start.rbegin(); step != run.Start.rend(); ++step) undone.push_back("~" + *step);
  EXPECT_EQ(run.Stop, undone);
}

TEST(StartupOrder, EverySlotOfALaterPartIsANamedStandIn) {
  const TRecordedRun run = RecordRun();
  for (const std::string& standIn : StartupStandIns()) {
    const bool recorded = std::count(run.Start.begin(), run.Start.end(), standIn) +
                              std::count(run.Window.begin(), run.Window.end(), standIn) ==
                          1;
    EXPECT_TRUE(recorded) << standIn;
  }
  EXPECT_EQ(StartupStandIns().size(), 29u);
}

// Needs no recording and no fixture, so it sets its own folders. The ids are checked while the
// program runs and once more after it has stopped.
TEST(StartupOrder, FindsTheProgramsIdsAndSetsItsFolders) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  // The machine-wide settings too: another test's program run writes its own
  // folder there at the same time.
  qputenv("XDG_CONFIG_DIRS", config.File("system").c_str());
  StartProgram();
  EXPECT_EQ(ProgramConstants().LanguageId, 0);
  EXPECT_EQ(ProgramConstants().FirmId, 1);
  EXPECT_EQ(ProgramConstants().ProgramId, 11);
  EXPECT_EQ(ConfigReadString("Path", "Program", 0, ""), CoreGlobals().ProgramFolder);
  EXPECT_EQ(CoreGlobals().ProgramFolder, ExecutableFolder());
  // The splash window is still there because no main window is made in this test.
  ASSERT_NE(Splash(), nullptr);
  EXPECT_FALSE(Splash()->findChild<QWidget*>("Btn_Ok")->isVisible());
  StopProgram();
  // Reset to the no-value marker and not to 0, because 0 is an id in use, as the language above
  // shows.
  EXPECT_EQ(ProgramConstants().FirmId, kNoValueInt);
}

}  // namespace
}  // namespace hqz
