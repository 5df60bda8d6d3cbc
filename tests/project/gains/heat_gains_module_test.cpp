// The heat-gains module: the limits the chosen catalogue items give its
// fields, the luminaire ventilation that follows a typed air flow, the item
// tables, and the checks of room groups, zones and the building through its
// records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/groups/room_group.h"
#include "project/groups/room_group_objects.h"
#include "project/stages/project_modules.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

// The certificate object as the certificate module will answer it.
class TFunctionECer : public TDatRoomGroupECer {
 public:
  // Tests set this directly: 1 is residential, 2 non-residential and 3 a mixed building. It
  // decides which gains are checked and under which error type.
  int32_t Function = kNoValueInt;
  int32_t ObjFunction() const override { return Function; }
};

// The group answers with its own member as the certificate, so a test can pick the function
// without the certificate module. The pointer is valid as long as the group lives.
class TFunctionGroup : public TDatRoomGroup {
 public:
  TFunctionECer Certificate;
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

class TFunctionBuilding : public TStandInZone {
 public:
  TFunctionECer Certificate;
  bool IsZone() const override { return false; }
  bool IsBuilding() const override { return true; }
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

class TFunctionZone : public TStandInZone {
 public:
  TFunctionECer Certificate;
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

// The open window as the module tells it.
class TRecordingWindow : public IHeatGainsWindow {
 public:
  // Counts the notifications, so a test can tell one from none or from several.
  int32_t Shown = 0;
  void ShownGainsChanged() override { ++Shown; }
};

// The heat-gains module stands on the catalogue and the parameter modules, and a fresh building
// sits at tree level 0 for each test. Tests choose catalogue items by the CRC of their symbol, so
// items are inserted before a field refers to them.
class HeatGainsModule : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    StartCatalog();
    StartClimate();
    CreateParamModules();
    module = std::make_unique<TDM_DatHeatGains>();
    // Add takes the object over and hands back a plain pointer, which is replaced at the next
    // SetUp and must not be kept across it.
    building = Add(std::make_unique<TFunctionBuilding>(), 0);
    building->SetSymbol("BUD");
    BuildPartGlobals().Building = building;
  }
  void TearDown() override {
    // The module goes before the parameter modules it was created after. A test that has already
    // reset it is no problem here.
    module.reset();
    FreeParamModules();
    TBuildPartTest::TearDown();
  }

 public:
  // Inserts an item that the callback fills and returns the CRC that the choice fields store. It
  // is static so that lambdas without a capture can call it. The helpers and members from here on
  // are public because the case tables reach them through a HeatGainsModule reference, which
  // protected access would not allow from a derived test class.
  template <class Item>
  static int32_t Insert(TDM_CatParams& cat, const std::string& symbol, const std::function<void(Item&)>& fill) {
    auto item = std::make_unique<Item>();
    item->SetSymbol(ToCp1250(symbol));
    item->SetTyp(1);
    fill(*item);
    // The CRC has to be read before the move, since the item belongs to the catalogue afterwards.
    const int32_t crc = item->GetSymbolCRC();
    cat.Cat().InsertItem(std::move(item));
    return crc;
  }

  // Adds a group below the building with the given function. The area is set both as text and as
  // number, and the symbol G1 is the one the error checks expect to find in the messages. Each
  // call adds another group.
  TFunctionGroup* AddGroup(int32_t function) {
    auto group = std::make_unique<TFunctionGroup>();
    group->SetSymbol("G1");
    group->SetD_ForFh("100");
    group->D_Fh = 100;
    group->Certificate.Function = function;
    return Add(std::move(group), 1);
  }

  // The name must be that of a float field, because the result of the cast is used directly.
  TCustomFloatField& FloatField(const char* name) const {
    return *dynamic_cast<TCustomFloatField*>(module->Field(name));
  }
  // These are the limits in force at the moment, which change with the chosen catalogue item.
  std::pair<double, double> Limits(const char* name) const {
    return {FloatField(name).GetMinValue(), FloatField(name).GetMaxValue()};
  }
  // The verdict of a field's text check: 0 accepted.
  uint8_t Check(const char* name, const std::string& text) const {
    // The shared result is cleared so that nothing from an earlier check is left in it. The
    // handler bit is masked off, so a refusal counts the same whether it comes from the field's
    // range or from the module.
    CheckResult().Clear();
    return module->Field(name)->CheckText(text, false, false) & ~kHandlerVerdict;
  }

  // The check of Gains collected into a list.
  std::vector<TErrorItem> Errors(const std::function<bool()>& check) {
    // The items belong to the writer, which ends with this call, so they are copied out. The
    // verdict of the check is dropped here; a caller that needs it captures it in its own lambda.
    TErrorsWriter writer;
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { check(); }, nullptr);
    std::vector<TErrorItem> items(static_cast<size_t>(writer.Count()));
    for (int32_t i = 0; i < writer.Count(); ++i) writer.Item(i)->CopyTo(items[static_cast<size_t>(i)]);
    return items;
  }

  std::unique_ptr<TDM_DatHeatGains> module;
  TFunctionBuilding* building = nullptr;
};

TEST_F(HeatGainsModule, TakesItsSlotAndTheGainsHooksForItsLifetime) {
  InstallStageStandIns(ProjectModules());
  EXPECT_EQ(ProjectModules().HeatGains, module.get());
  EXPECT_EQ(DM_DatHeatGains(), module.get());
  // One expression asks that all three hooks are set. Its counterpart after the reset uses "or",
  // so a single hook left behind fails it.
  EXPECT_TRUE(HeatGainsHooks().CheckRecords && HeatGainsHooks().EvaluateFormulas && HeatGainsHooks().FocusField);
  module.reset();
  ASSERT_NE(ProjectModules().HeatGains, nullptr);
  EXPECT_EQ(ProjectModules().HeatGains->StageName(), "DM_DatHeatGains");
  EXPECT_EQ(DM_DatHeatGains(), nullptr);
  EXPECT_FALSE(HeatGainsHooks().CheckRecords || HeatGainsHooks().EvaluateFormulas || HeatGainsHooks().FocusField);
  // Without the module the gains pass their check.
  EXPECT_TRUE(AddGroup(1)->HeatGains()->CheckData());
}

// ---- limits ----

TEST_F(HeatGainsModule, TheChosenCatalogueItemsLimitTheirFields) {
  // Values from the catalogue become limits of a quarter and one and three quarters of the value:
  // 8 gives 2 to 14, 0.4 gives 0.1 to 0.7 and 4 gives 1 to 7.
  const int32_t usage8 = Insert<TCatBuildingsUsageTypesItem>(*DM_CatBuildingsUsageTypes(), "Biura",
                                                             [](auto& i) { i.QUsed = 8, i.FiDev = 0.4, i.QDevAv = 4; });
  const int32_t usageNoFi =
      Insert<TCatBuildingsUsageTypesItem>(*DM_CatBuildingsUsageTypes(), "Sklepy", [](auto& i) { i.QUsed = 6; });
  const int32_t noBeta = Insert<TCatBetaLItem>(*DM_CatBetaL(), "Otwarta", [](auto&) {});
  const int32_t beta04 = Insert<TCatBetaLItem>(*DM_CatBetaL(), "Zamknięta", [](auto& i) { i.Beta = 0.4; });
  // A recommended value is not a limit, so this item leaves the field at 1 to 500.
  const int32_t noLimits = Insert<TCatQLightItem>(*DM_CatQLight(), "Biuro", [](auto& i) { i.D_QLightRec = 12; });
  const int32_t light5to20 =
      Insert<TCatQLightItem>(*DM_CatQLight(), "Sala", [](auto& i) { i.QLightMin = 5, i.QLightMax = 20; });
  const int32_t qintRecOnly = Insert<TCatQintItem>(*DM_CatQint(), "Dom", [](auto& i) { i.D_QintRec = 4; });
  const int32_t qint3to7 = Insert<TCatQintItem>(*DM_CatQint(), "Szkoła", [](auto& i) { i.QintMin = 3, i.QintMax = 7; });

  TDatHeatGains& gains = *building->GetHeatGainsContainer()->GetGains(2);
  // The choices below are written through the module's fields, so gains must be linked first.
  module->LinkGains(&gains);
  // The cases share one gains object and run in order. The usage type without FiDev follows the
  // one with 0.4, so it also shows the upper limit going back from 0.7 to 1.
  struct TCase {
    const char* What;
    const char* Choice;
    int32_t Crc;
    const char* Limited;
    double Min, Max;
  } const cases[] = {
      {"usage type QUsed 8", "PF_BuildingsUsageSymbolCRC32", usage8, "PF_QDevUsed", 0.25 * 8, 1.75 * 8},
      {"usage type FiDev 0.4", "PF_BuildingsUsageSymbolCRC32", usage8, "PF_FiDev", 0.25 * 0.4, 1.75 * 0.4},
      {"usage type QDevAv 4", "PF_BuildingsUsageSymbolCRC32", usage8, "PF_QDevMid", 0.25 * 4, 1.75 * 4},
      {"usage type without FiDev", "PF_BuildingsUsageSymbolCRC32", usageNoFi, "PF_FiDev", 0.1, 1},
      {"luminaire without Beta", "PF_BetaLSymbolCRC32", noBeta, "PF_BetaL", 0.01, 0.9},
      {"luminaire Beta 0.4", "PF_BetaLSymbolCRC32", beta04, "PF_BetaL", 0.25 * 0.4, 1.75 * 0.4},
      {"lighting purpose without limits", "PF_QLightSymbolCRC32", noLimits, "PF_QLight", 1, 500},
      {"lighting purpose 5 to 20", "PF_QLightSymbolCRC32", light5to20, "PF_QLight", 5, 20},
      {"q_int item with a recommended value only", "PF_QintSymbolCRC32", qintRecOnly, "PF_Qint", 0, 30},
      {"q_int item 3 to 7", "PF_QintSymbolCRC32", qint3to7, "PF_Qint", 3, 7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    module->Field(c.Choice)->SetAsInteger(c.Crc);
    const auto [min, max] = Limits(c.Limited);
    // The limits are products of binary fractions, so they are compared with a tiny tolerance.
    EXPECT_NEAR(min, c.Min, 1e-12);
    EXPECT_NEAR(max, c.Max, 1e-12);
  }

  // An item without bounds leaves q_int its own: a typed 25 is taken.
  module->Field("PF_QintSymbolCRC32")->SetAsInteger(qintRecOnly);
  // The last case left 3 to 7 in force. Choosing the item without bounds again brings back 0 to
  // 30, so 25 passes and 31 does not.
  EXPECT_TRUE(module->Field("PF_Qint")->GetEnabled());
  EXPECT_EQ(Check("PF_Qint", "25"), 0);
  EXPECT_NE(Check("PF_Qint", "31"), 0);
}

// The type decides whether the row's gain, factor and count can be edited and are required, and it
// also sets the range of the gain.
TEST_F(HeatGainsModule, ADeviceTypeEnablesItsRowAndLimitsItsGain) {
  const int32_t recOnly = Insert<TCatQDevItem>(*DM_CatQDev(), "Komputer", [](auto& i) { i.D_QDevRec = 150; });
  const int32_t ranged =
      Insert<TCatQDevItem>(*DM_CatQDev(), "Drukarka", [](auto& i) { i.QDevMin = 10, i.QDevMax = 100; });
  TDatHeatGains& gains = *building->GetHeatGainsContainer()->GetGains(2);
  module->LinkGains(&gains);
  // The row has its own record, so linking the gains is not enough for its fields. New gains
  // already hold one device row, which front() relies on.
  module->R_DatQDevItem().LinkObject(gains.DevItems.front().get());
  struct TCase {
    int32_t Crc;
    bool Enabled;
    double Min, Max;
  } const cases[] = {{recOnly, true, 0, 1500}, {ranged, true, 10, 100}, {12345, false, 10, 100}};
  // The order matters: 12345 is the CRC of none of the inserted items, so the fields are disabled
  // while the range stays at the 10 to 100 of the case before.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Crc);
    module->Field("PF_QDevSymbolCRC32")->SetAsInteger(c.Crc);
    for (const char* name : {"PF_QDev", "PF_FiDevDetails", "PF_nDev"}) {
      EXPECT_EQ(module->Field(name)->GetEnabled(), c.Enabled) << name;
      EXPECT_EQ(module->Field(name)->GetRequired(), c.Enabled) << name;
    }
    const auto [min, max] = Limits("PF_QDev");
    EXPECT_EQ(min, c.Min);
    EXPECT_EQ(max, c.Max);
  }
}

// ---- the luminaire ventilation ----

TEST_F(HeatGainsModule, ATypedAirFlowIsTheUsersVentilationAndAnotherChoiceDropsIt) {
  TDatHeatGains& gains = *building->GetHeatGainsContainer()->GetGains(2);
  module->LinkGains(&gains);
  // Typing an air flow also switches the ventilation kind to 7, the user's own, so that kind and
  // value cannot contradict each other.
  module->Field("PF_VexLight")->SetAsString("0.5");
  EXPECT_EQ(gains.D_ForVexLight, "0.5");
  EXPECT_EQ(gains.D_LightHandleVantilation, 7);
  EXPECT_EQ(gains.GetVexLight(), 0.5);

  // The reverse direction: choosing a listed kind empties the typed text, and the value then comes
  // from the chosen item.
  module->Field("PF_LightHandleVantilation")->SetAsInteger(3);
  EXPECT_EQ(gains.D_LightHandleVantilation, 3);
  EXPECT_EQ(gains.D_ForVexLight, "");
  // "Słaba" has 0.4 in its id text, as the gains read it.
  EXPECT_EQ(gains.GetVexLight(), 0.4);
  // The id texts are data and not labels. Item 3 was chosen above and its text gave the 0.4, so
  // editing these texts changes results.
  EXPECT_EQ(module->LUp_LightHandleVentilation->Items(3)->GetIdStr(), "0.4");
  EXPECT_EQ(module->LUp_LightHandleVentilation->Items(7)->GetIdStr(), "LHV_USER");
  EXPECT_EQ(module->LUp_PeopleDensityClass->Items(3)->GetIdStr(), "5.5;0.27;5");

  // Gains whose air flow is typed without the user's ventilation keep it when shown.
  TDatHeatGains& typed = *building->GetHeatGainsContainer()->GetGains(1);
  // Written straight into the object, past the field handlers, so the kind is not yet 7 when the
  // gains are linked. Linking must settle this in favour of the typed text and set the kind, not
  // drop the text.
  typed.D_ForVexLight = "0.3";
  typed.D_VexLight = 0.3;
  module->LinkGains(&typed);
  EXPECT_EQ(typed.D_ForVexLight, "0.3");
  EXPECT_EQ(typed.D_LightHandleVantilation, 7);
}

// ---- the item tables ----

TEST_F(HeatGainsModule, RowsNeedGainsToInsertAndACurrentItemToDelete) {
  TDBTabData& devices = module->TD_DatQDevItems();
  TDBTabData& persons = module->TD_DatQPersonItems();
  // The tables show the rows of the linked gains. Without any they are empty and refuse an
  // insertion.
  EXPECT_EQ(devices.GetCount(), 0);
  EXPECT_FALSE(devices.InsertRow(0));
  EXPECT_FALSE(persons.InsertRow(0));

  TDatHeatGains& gains = *building->GetHeatGainsContainer()->GetGains(1);
  module->LinkGains(&gains);
  // One row is there from the start, so inserting at 1 appends while inserting at 0 goes in front.
  EXPECT_EQ(devices.GetCount(), 1);
  EXPECT_TRUE(devices.InsertRow(1));
  EXPECT_TRUE(persons.InsertRow(0));
  EXPECT_EQ(devices.GetCount(), 2);
  EXPECT_EQ(persons.GetCount(), 2);
  // A row inserted through the table gets its owner set; code that pushes rows by hand has to do
  // this itself.
  EXPECT_EQ(gains.DevItems[1]->Owner, &gains);

  // No item is current yet.
  EXPECT_FALSE(devices.DeleteRow(0));
  TDatQDevItem* second = gains.DevItems[1].get();
  module->R_DatQDevItem().LinkObject(second);
  // A current item is the condition for deleting, but the index says which row goes. Here the
  // second row is current and row 0 is removed, so the second moves to index 0. The current item
  // is cleared even though its row survives.
  EXPECT_TRUE(devices.DeleteRow(0));
  EXPECT_EQ(module->GetCurrentDevItem(), nullptr);
  ASSERT_EQ(gains.DevItems.size(), 1u);
  EXPECT_EQ(gains.DevItems[0].get(), second);
}

// ---- checks ----

TEST_F(HeatGainsModule, TheChecksWriteWhereTheObjectBelongs) {
  // A device row whose gain is outside its type's range, after an empty row.
  const auto badDevice = [](TDatHeatGains& g) {
    // The gain of 500 is above the type's 100. The row is pushed behind the one that new gains
    // already have, which makes it row 1 in the expected errors.
    const int32_t printer =
        Insert<TCatQDevItem>(*DM_CatQDev(), "Drukarka", [](auto& i) { i.QDevMin = 10, i.QDevMax = 100; });
    // Both modes are set to 2, the detailed calculation with device rows.
    g.D_HGainsCalcMode = 2;
    g.D_DevHGainsCalcMode = 2;
    g.DevItems.push_back(std::make_unique<TDatQDevItem>());
    g.DevItems.back()->Owner = &g;
    TDatQDevItem& item = *g.DevItems.back();
    item.D_QDevSymbolCRC32 = printer;
    item.D_ForQDev = "500";
    item.D_QDev = 500;
  };
  // The heating installation above its field's 10 W/m2.
  const auto badInstallation = [](TDatHeatGains& g) {
    g.D_HGainsCalcMode = 1;
    g.D_ForQHInstHGAf = "20";
    g.D_QHInstHGAf = 20;
  };
  // What an error must carry: its type, the number of its text and the row it refers to, with 0
  // where no row is meant.
  struct TError {
    uint16_t Type;
    int32_t Text;
    int32_t Row;
  };
  struct TCase {
    const char* What;
    // Set on the building before Run. Cases with a group pass the same number to AddGroup, as the
    // group has a certificate object of its own.
    int32_t Function;  // of the part's certificate object
    std::function<bool(HeatGainsModule&)> Run;
    // The rows' errors go to the list; the check itself passes.
    bool Passes;
    std::vector<TError> Expected;
  } const cases[] = {
      {"a residential group's device row",
       1,
       [&](HeatGainsModule& t) {
         // A residential group reports under type 290 and a non-residential one under 291; the
         // text 1094 is the same for both.
         TFunctionGroup* group = t.AddGroup(1);
         badDevice(*group->HeatGains());
         return group->HeatGains()->CheckData();
       },
       true,
       {{290, 1094, 1}}},
      {"a non-residential group's device row",
       2,
       [&](HeatGainsModule& t) {
         TFunctionGroup* group = t.AddGroup(2);
         badDevice(*group->HeatGains());
         return group->HeatGains()->CheckData();
       },
       true,
       {{291, 1094, 1}}},
      {"a group's empty device row",
       1,
       [&](HeatGainsModule& t) {
         TFunctionGroup* group = t.AddGroup(1);
         // Mode 2 brings the device rows into the check, and the one row here has no type chosen,
         // so it is passed over without an error.
         group->HeatGains()->D_HGainsCalcMode = 2;
         return group->HeatGains()->CheckData();
       },
       true,
       {}},
      {"a group's own field",
       2,
       [&](HeatGainsModule& t) {
         TFunctionGroup* group = t.AddGroup(2);
         // An error in the group's own field fails the check, unlike one in a row, and it comes
         // with text 1093 and row 0.
         badInstallation(*group->HeatGains());
         return group->HeatGains()->CheckData();
       },
       false,
       {{291, 1093, 0}}},
      {"the building of one function",
       1,
       [&](HeatGainsModule& t) {
         // Both gains are made wrong on purpose. The building has function 1, so a single error of
         // type 143 shows that the other object is not looked at.
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(1));
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(2));
         return t.building->GetHeatGainsContainer()->CheckData();
       },
       false,
       {{143, 1089, 0}}},
      {"the building of the other function",
       2,
       [&](HeatGainsModule& t) {
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(1));
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(2));
         return t.building->GetHeatGainsContainer()->CheckData();
       },
       false,
       {{144, 1089, 0}}},
      {"the mixed building checks both",
       3,
       [&](HeatGainsModule& t) {
         // With function 3 both objects are checked, residential first. The texts are then 1087
         // and 1088, a separate one for each function, instead of the common 1089.
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(1));
         badInstallation(*t.building->GetHeatGainsContainer()->GetGains(2));
         return t.building->GetHeatGainsContainer()->CheckData();
       },
       false,
       {{143, 1087, 0}, {144, 1088, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // A full restart for each case, so that groups and catalogue items of the last one do not
    // carry over. It also replaces the building, which is why the function is set afterwards. The
    // last SetUp is matched by the TearDown the framework runs.
    TearDown();
    SetUp();
    building->Certificate.Function = c.Function;
    bool ok = true;
    // The assignment inside the lambda keeps the verdict, which Errors itself does not return.
    const std::vector<TErrorItem> errors = Errors([&] { return ok = c.Run(*this); });
    EXPECT_EQ(ok, c.Passes);
    EXPECT_EQ(errors.size(), c.Expected.size()) << (errors.empty() ? std::string() : errors[0].GetText());
    // The loop below indexes both lists together, so a difference in length has to end the case
    // here.
    if (errors.size() != c.Expected.size()) continue;
    for (size_t i = 0; i < errors.size(); ++i) {
      EXPECT_EQ(errors[i].ErrorType, c.Expected[i].Type);
      // The text number is in the low 16 bits of the message id; the rest is masked off.
      EXPECT_EQ(errors[i].MsgId & 0xFFFF, c.Expected[i].Text);
      // The group's and the zone's header names the part; the building's only the field.
      if (c.Expected[i].Type >= 290) {
        EXPECT_EQ(errors[i].GetTextParam(0), c.Expected[i].Text == 1091 ? "S1" : "G1");
      }
      EXPECT_EQ(errors[i].SubRef, c.Expected[i].Row);
    }
  }
}

// A row's check needs its own object and row references in the writer. It has to put back whatever
// an enclosing check had set, or later items of that check would point to the wrong part.
TEST_F(HeatGainsModule, ARowsCheckNamesTheGroupAndLeavesTheWriterAsItWas) {
  TFunctionGroup* group = AddGroup(1);
  TDatHeatGains& gains = *group->HeatGains();
  gains.D_HGainsCalcMode = 2;
  const int32_t printer = Insert<TCatQDevItem>(*DM_CatQDev(), "Drukarka", [](auto& i) { i.QDevMax = 100; });
  gains.DevItems.front()->D_QDevSymbolCRC32 = printer;
  // Only the text is set, not the number, and the error still appears.
  gains.DevItems.front()->D_ForQDev = "500";
  TErrorsWriter writer;
  writer.CheckWith(
      true,
      [&](TStreamableObject*, TCustomErrorsWriter& w) {
        // As within the check of another part.
        w.ObjectRefOverride = 77;
        w.SubRefOverride = 5;
        gains.CheckData();
        EXPECT_EQ(w.ObjectRefOverride, 77);
        EXPECT_EQ(w.SubRefOverride, 5);
        // The last two overrides were not set by the outer check, so they must come back to their
        // neutral values.
        EXPECT_EQ(w.MsgIdOverride, -1);
        EXPECT_EQ(w.ErrorTypeOverride, 0);
      },
      nullptr);
  ASSERT_EQ(writer.Count(), 1);
  // The item carries the group's CRC and row 0, not the 77 and 5 in force around the check.
  EXPECT_EQ(writer.Item(0)->ObjectRef, group->GetSymbolCRC());
  EXPECT_EQ(writer.Item(0)->SubRef, 0);
  // No row is current: its fields stay as they were, disabled.
  EXPECT_FALSE(module->Field("PF_QDev")->GetEnabled());
}

// ---- the recheck, the shown objects, formulas and focus ----

TEST_F(HeatGainsModule, AChangeRechecksUnlessSuspendedAndMarksTheGainsOutdated) {
  // The certificate module is where a recheck ends up, so its change callback is used as the
  // counter.
  TDM_DatECer cert;
  int32_t rechecks = 0;
  cert.SetOnDataChanged([&rechecks] { ++rechecks; });
  TDatHeatGains& gains = *building->GetHeatGainsContainer()->GetGains(1);
  // Linking fires every field's change with the recheck suspended.
  module->LinkGains(&gains);
  EXPECT_EQ(rechecks, 0);
  // The state is cleared by hand first, so that the later change can be seen to set it again.
  gains.SetCalcState(false);
  ASSERT_FALSE(gains.NeedsCalc());
  module->Field("PF_FiLight")->SetAsString("0.8");
  EXPECT_EQ(gains.D_FiLight, 0.8);
  EXPECT_EQ(rechecks, 1);
  EXPECT_TRUE(gains.NeedsCalc());

  module->BeginNoRecheck();
  // The value still reaches the gains' field while suspended; what is held back is the recheck,
  // and the count stays at 1.
  module->Field("PF_FiLight")->SetAsString("0.7");
  EXPECT_EQ(rechecks, 1);
  module->EndNoRecheck();
  module->EndNoRecheck();  // never below 0
  module->Field("PF_FiLight")->SetAsString("0.6");
  // The changes to 0.8 and 0.6 each count once and the one to 0.7 does not, which makes 2.
  EXPECT_EQ(rechecks, 2);
}

// Which fields show depends on the function, on the three calculation modes and on whether the
// gains belong to a group or to the building.
TEST_F(HeatGainsModule, TheVariantsShowTheirFields) {
  struct TCase {
    const char* What;
    bool Group;
    // For a group the function goes to its certificate; for the building it picks the gains object
    // from the container.
    int32_t Function, Mode, People, Devices;
    std::vector<const char*> Shown, Hidden;
  } const cases[] = {
      {"a residential group's simplified gains",
       true,
       1,
       1,
       kNoValueInt,
       kNoValueInt,
       {"PF_ResidHGainsCalcMode", "PF_QintSymbolCRC32", "PF_Qint", "PF_QHInstHGAf", "PF_QHG_H", "PF_Af"},
       {"PF_NonResidHGainsCalcMode", "PF_QLight", "PF_PeopleHGainsCalcMode", "PF_TihmH", "PF_QDevUsed"}},
      {"a non-residential group by usage and users",
       true,
       2,
       2,
       2,
       1,
       {"PF_NonResidHGainsCalcMode", "PF_NonResidDevHGainsCalcMode", "PF_QDevUsed", "PF_BuildingsUsageSymbolCRC32",
        "PF_ObjNres", "PF_APeople", "PF_QPeopleMid", "PF_TihmH", "PF_QLight", "PF_WeekLightHours"},
       {"PF_ResidHGainsCalcMode", "PF_Qint", "PF_PeopleDensityClass"}},
      {"the building's gains by users",
       false,
       2,
       2,
       2,
       2,
       {"PF_PeopleHGainsCalcMode", "PF_QLight"},
       {"PF_ObjNres", "PF_APeople", "PF_QDevUsed", "PF_QHG_H", "PF_TihmH"}},
      {"the building's gains by density class",
       false,
       1,
       2,
       1,
       kNoValueInt,
       {"PF_PeopleDensityClass", "PF_APeople", "PF_QPeopleMid", "PF_ResidDevHGainsCalcMode"},
       {"PF_ObjNres", "PF_NonResidDevHGainsCalcMode"}},
      {"a residential group after PN-B-02025",
       true,
       1,
       3,
       kNoValueInt,
       kNoValueInt,
       {"PF_QHG_H"},
       {"PF_QHInstHGAf", "PF_Qint", "PF_QLight", "PF_PeopleHGainsCalcMode"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TDatHeatGains* gains =
        c.Group ? AddGroup(c.Function)->HeatGains() : building->GetHeatGainsContainer()->GetGains(c.Function);
    // The modes are set before linking, because it is linking that brings the fields' visibility
    // up to date.
    gains->D_HGainsCalcMode = c.Mode;
    gains->D_PeopleHGainsCalcMode = c.People;
    gains->D_DevHGainsCalcMode = c.Devices;
    module->LinkGains(gains);
    // The module is kept from case to case, so fields must be switched off as well as on: PF_Qint
    // is shown by the first case and hidden by the second.
    for (const char* name : c.Shown) EXPECT_TRUE(module->Field(name)->GetVisible()) << name;
    for (const char* name : c.Hidden) EXPECT_FALSE(module->Field(name)->GetVisible()) << name;
  }
}

TEST_F(HeatGainsModule, TheShownFunctionPicksTheContainersObjectAndTheFocusShowsIt) {
  TDatHeatGainsContainer& container = *building->GetHeatGainsContainer();
  // Linking one gains object also finds the container it belongs to, which is what lets the shown
  // function switch between the two.
  module->LinkGains(container.GetGains(1));
  EXPECT_EQ(module->GetCurrentContainer(), &container);
  module->SetShownFunction(2);
  EXPECT_EQ(module->GetCurrentGains(), container.GetGains(2));
  // Setting the value alone does not change the linked object: the gains of function 2 stay
  // current.
  module->SetShownFunctionValue(1);
  EXPECT_EQ(module->GetCurrentGains(), container.GetGains(2));

  TRecordingWindow window;
  module->Window = &window;
  TErrorItem item;
  // The error item names its field by the global id, which is how the focus request finds it.
  item.FieldId = static_cast<int32_t>(module->Field("PF_Qint")->GetGlobalId());
  // No control takes the focus without the window's fields.
  EXPECT_FALSE(container.GetGains(2)->FocusErrorItem(item));
  // The shown function had been set to 1, and focusing an error of the second gains brings it back
  // to 2 and tells the window once, even though no control could take the focus.
  EXPECT_EQ(module->ShownFunction(), 2);
  EXPECT_EQ(window.Shown, 1);
  // The module holds a plain pointer to a window that lives in this body, so it is cleared before
  // the window goes.
  module->Window = nullptr;
}

TEST_F(HeatGainsModule, FormulaTextsAreEvaluatedWhenTheGainsChange) {
  TDatHeatGains& gains = *AddGroup(1)->HeatGains();
  // Writing the text does not evaluate it; the number follows with NotifyChanged. The gains are
  // not linked to the module here, so evaluation does not depend on their being shown.
  gains.D_ForQint = "2+3";
  gains.DevItems.front()->D_ForQDev = "2*60";
  gains.NotifyChanged();
  EXPECT_EQ(gains.D_Qint, 5);
  // The rows are evaluated together with the gains that own them: 2*60 gives 120.
  EXPECT_EQ(gains.DevItems.front()->D_QDev, 120);
}

}  // namespace
}  // namespace hqz::test
