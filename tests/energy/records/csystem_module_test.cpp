// The cooling installation's data module: its records on a cooling system,
// the limits the chosen catalogue items set, what the system count shows,
// the rows of systems and auxiliary devices, and the formulas of the
// cooling objects evaluated through its records.
#include <gtest/gtest.h>

#include <memory>

#include "catalogs/climate/params/cooling_catalogs.h"
#include "core/text/string_table.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "energy/systems/c_system.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

// Provides the module and a building whose installation exists. Linking is left to the tests,
// because some add catalogue items or change flags first and one checks the module with no system
// linked.
class TCoolingModule : public TSystemsTest {
 protected:
  void SetUp() override {
    TSystemsTest::SetUp();
    LoadDefaultStringTable();
    InstallStageStandIns(ProjectModules());
    InstallEnergyRecords();
    SystemGlobals().HasCooling = [] { return true; };
    module = std::make_unique<TDM_DatEcerCSystem>();
    building.C.D_InstExist = 1;
  }
  void TearDown() override {
    // The module is destroyed before the records it works with are uninstalled. In a test that has
    // already released it, this does nothing.
    module.reset();
    UninstallEnergyRecords();
    TSystemsTest::TearDown();
  }
  // The cast is to a reference, so a field of another type throws std::bad_cast and the test fails
  // at once.
  TCustomFloatField& Float(const char* name) { return dynamic_cast<TCustomFloatField&>(*module->Field(name)); }

  std::unique_ptr<TDM_DatEcerCSystem> module;
  TFakeECer building;
};

TEST_F(TCoolingModule, TakesTheCoolingToolsSlotAndGivesItBack) {
  EXPECT_EQ(ProjectModules().CoolingTools, module.get());
  EXPECT_EQ(DM_DatEcerCSystem(), module.get());
  module.reset();
  EXPECT_EQ(DM_DatEcerCSystem(), nullptr);
  // The slot is not left empty: it again holds an object that answers to the same stage name.
  ASSERT_NE(ProjectModules().CoolingTools, nullptr);
  EXPECT_EQ(ProjectModules().CoolingTools->StageName(), "DM_DatEcerCSystem");
}

TEST_F(TCoolingModule, ACarrierWithWi25LimitsWiTo0625Through4375) {
  // AddCarrier returns the id by which the field below chooses the carrier.
  const int32_t crc = AddCarrier("PRAD", 2.5);
  module->LinkCSystem(&building.C);
  ASSERT_EQ(module->CurrentCSystemItem(), building.C.Item(0));
  TCustomFloatField& w = Float("PF_WC");
  // Until a carrier is chosen there is nothing to derive limits from, so the value cannot be
  // edited.
  EXPECT_FALSE(w.GetEnabled());
  module->Field("PF_WCSymbolCRC32")->SetAsInteger(crc);
  // The limits are a quarter and seven quarters of the carrier's 2.5, that is 0.625 and 4.375.
  EXPECT_DOUBLE_EQ(w.GetMinValue(), 0.25 * 2.5);
  EXPECT_DOUBLE_EQ(w.GetMaxValue(), 1.75 * 2.5);
  EXPECT_TRUE(w.GetEnabled());
  EXPECT_TRUE(w.GetRequired());
  // A carrier the catalogue does not hold disables the field.
  module->Field("PF_WCSymbolCRC32")->SetAsInteger(12345);
  EXPECT_FALSE(w.GetEnabled());
  // A disabled field must not stay required, or the user would be asked for a value that cannot be
  // entered.
  EXPECT_FALSE(w.GetRequired());
}

TEST_F(TCoolingModule, AnESEEROrEfficiencyItemLimitsItsValueToItsOwnBand) {
  // The two items get bands that do not overlap, 2.1 to 3.4 and 0.85 to 0.95, so limits taken from
  // the wrong catalogue would show.
  TCatESEERItem& chiller = AddItem<TCatESEERItem>(DM_CatESEER(), "AGREGAT");
  chiller.Min = 2.1;
  chiller.Max = 3.4;
  TCatEtaCdItem& pipes = AddItem<TCatEtaCdItem>(DM_CatEtaCd(), "RURY");
  pipes.Min = 0.85;
  pipes.Max = 0.95;
  module->LinkCSystem(&building.C);
  // The id of a catalogue item is the CRC-32 of its symbol, so choosing an item means setting that
  // number.
  module->Field("PF_ESEERSymbolCRC32")->SetAsInteger(StrCrc32("AGREGAT"));
  module->Field("PF_EtaCdSymbolCRC32")->SetAsInteger(StrCrc32("RURY"));
  EXPECT_DOUBLE_EQ(Float("PF_ESEER").GetMinValue(), 2.1);
  EXPECT_DOUBLE_EQ(Float("PF_ESEER").GetMaxValue(), 3.4);
  EXPECT_DOUBLE_EQ(Float("PF_EtaCd").GetMinValue(), 0.85);
  EXPECT_DOUBLE_EQ(Float("PF_EtaCd").GetMaxValue(), 0.95);
  EXPECT_TRUE(Float("PF_EtaCd").GetRequired());
  // No item was chosen for this one, and the choices made for its neighbours must not enable it.
  EXPECT_FALSE(Float("PF_EtaCs").GetEnabled());
}

TEST_F(TCoolingModule, WithOneSystemTheTableIsHiddenAndTheItemRecordEditsTheFirstSystem) {
  building.C.AddNewItem();
  const struct {
    uint8_t InstExist, MultiSystem;
    bool Installation, Table;
  } cases[] = {{0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
  // The first case asks for several systems without an installation and shows no table, so the
  // table needs both flags.
  for (const auto& c : cases) {
    building.C.D_InstExist = c.InstExist;
    building.C.D_MultiSystem = c.MultiSystem;
    // Linked again in each round, because the flags were written straight into the system.
    module->LinkCSystem(&building.C);
    EXPECT_EQ(module->InstallationShown(), c.Installation) << int(c.InstExist) << int(c.MultiSystem);
    EXPECT_EQ(module->SystemsTableShown(), c.Table) << int(c.InstExist) << int(c.MultiSystem);
    EXPECT_EQ(module->FG_CSystem().GetVisible(), c.Installation);
    EXPECT_EQ(module->FG_CMultySystem().GetVisible(), c.Table);
    EXPECT_EQ(module->CurrentCSystemItem(), building.C.Item(0));
    // Hiding the table does not empty it: both rows are there in all three cases, and the current
    // item stays the first.
    EXPECT_EQ(module->TD_CSystemItems().GetCount(), 2);
  }
  // A system without a parent offers no "do not inherit" choices.
  EXPECT_FALSE(module->DontInheritShown());
  EXPECT_FALSE(module->DontInheritToolsShown());
  // The group differs from the building in having a parent, which is what brings up the choices
  // about inheriting.
  TFakeECer group(&building);
  group.C.D_InstExist = 1;
  group.C.D_MultiSystem = 1;
  module->LinkCSystem(&group.C);
  EXPECT_TRUE(module->DontInheritShown());
  EXPECT_TRUE(module->DontInheritToolsShown());
  // Below a parent the season option can be seen but not changed.
  EXPECT_TRUE(module->Field("PF_TelFromL")->GetReadOnly());
}

TEST_F(TCoolingModule, DeletingTheOnlySystemRowLeavesNoItemAndTheRecordShowsNothing) {
  module->LinkCSystem(&building.C);
  ASSERT_EQ(building.C.ItemCount(), 1);
  // The result tells whether a row was removed; the same call on the emptied list below returns
  // false.
  EXPECT_TRUE(module->DeleteSystemRow(0));
  EXPECT_EQ(building.C.ItemCount(), 0);
  EXPECT_EQ(module->CurrentCSystemItem(), nullptr);
  EXPECT_EQ(module->TD_CSystemItems().GetCount(), 0);
  EXPECT_FALSE(module->DeleteSystemRow(0));
  // A new row is an item of the system at the row.
  EXPECT_TRUE(module->InsertSystemRow(0));
  ASSERT_EQ(building.C.ItemCount(), 1);
  EXPECT_EQ(building.C.Item(0)->Owner, &building.C);
  EXPECT_EQ(module->CurrentCSystemItem(), building.C.Item(0));
}

TEST_F(TCoolingModule, RowsWithoutASystemAndInheritedDevicesAreRefused) {
  // Nothing is linked yet, so the four calls have no system to work on and report that by
  // returning false.
  EXPECT_FALSE(module->InsertSystemRow(0));
  EXPECT_FALSE(module->DeleteSystemRow(0));
  EXPECT_FALSE(module->InsertToolRow(0));
  EXPECT_FALSE(module->DeleteToolRow(0));
  EXPECT_EQ(module->TD_CSystemItems().GetCount(), 0);
  EXPECT_EQ(module->TD_DataSToolItems().GetCount(), 0);
  TFakeECer group(&building);
  module->LinkCSystem(&building.C);
  // The building gets its device first, so that the group has something to inherit at row 0.
  ASSERT_TRUE(module->InsertToolRow(0));
  module->LinkCSystem(&group.C);
  ASSERT_TRUE(module->InsertToolRow(0));
  EXPECT_EQ(group.C.SToolItem(0)->Owner, &group.C);
  // One row and not two: rows are matched by place, and the group's device at 0 covers the
  // building's device at 0.
  EXPECT_EQ(module->TD_DataSToolItems().GetCount(), 1);
  // The group's device stands for the building's at the same place.
  EXPECT_FALSE(module->DeleteToolRow(0));
  // Once the group stops inheriting, the row is its own and can be deleted. The flag works without
  // linking the group again.
  group.C.DontInherSToolsTableData = true;
  EXPECT_TRUE(module->DeleteToolRow(0));
  EXPECT_EQ(group.C.SToolItems.Count(), 0);
}

TEST_F(TCoolingModule, ADefaultRunTimeReadsAsTheSeasonLengthAndAnEmptyDeviceAsBlank) {
  module->LinkCSystem(&building.C);
  ASSERT_TRUE(module->InsertToolRow(0));
  TDatAddSToolItem& device = *building.C.SToolItem(0);
  // The record is put on the device directly, so the fields show this row whatever the table has
  // selected.
  module->R_DataSToolItem().LinkObject(&device);
  EXPECT_EQ(module->Field("PF_SCTtel")->GetDisplayText(), "");
  EXPECT_EQ(module->Field("PF_SCTDescr")->GetDisplayText(), "");
  device.D_Descr = "Pompa";
  // The text and its value are both set by hand, because nothing in this test evaluates the
  // formulas.
  device.D_Forqel = "0.5";
  device.D_qel = 0.5;
  SystemGlobals().TelFromLC = [] { return true; };
  // The device now has data but no run time of its own, so the season text stands in for the
  // number. A typed 100 takes its place below.
  EXPECT_EQ(module->Field("PF_SCTtel")->GetDisplayText(), LoadStr(kTextSeasonToolHours));
  device.D_Fortel = "100";
  device.D_tel = 100;
  EXPECT_EQ(module->Field("PF_SCTtel")->GetDisplayText(), "100");
}

TEST_F(TCoolingModule, TheCoolingObjectsFormulasAreEvaluatedThroughItsRecords) {
  TDatCSystemItem& item = static_cast<TDatCSystemItem&>(*building.C.Item(0));
  // A formula is evaluated through the record found for its object, so the item and the system
  // each have to lead to their own record in this module.
  EXPECT_EQ(EnergyRecords()->SystemRecordOf(item), &module->R_DataCSystemItem());
  EXPECT_EQ(EnergyRecords()->SystemRecordOf(building.C), &module->R_DataCSystem());
  item.D_ForShare = "2*20";
  item.Eta[TDatCSystemItem::eseer].For = "3+0.5";
  auto row = std::make_unique<TDatAddSToolItem>();
  // The row is made here and not by InsertToolRow, so its owner has to be set by hand.
  row->Owner = &building.C;
  row->D_Forqel = "1/4";
  building.C.SToolItems.Insert(std::move(row));
  // One notification on the system evaluates the share, the efficiency and the device together:
  // 2*20 gives 40, 3+0.5 gives 3.5 and 1/4 gives 0.25, not the 0 of an integer division. The
  // module has not been linked to the system, so evaluation does not depend on what is being
  // shown.
  building.C.NotifyChanged();
  EXPECT_DOUBLE_EQ(item.D_Share, 40);
  EXPECT_DOUBLE_EQ(item.Eta[TDatCSystemItem::eseer].Value, 3.5);
  EXPECT_DOUBLE_EQ(building.C.SToolItem(0)->D_qel, 0.25);
}

}  // namespace
}  // namespace hqz::test
