// The cooling installation's windows: their tabs and controls, the stored
// tab kept to a usable one, what the system count shows, and the season
// option fixed in the global data.
#include "energy/gui/csystem_windows.h"

#include <QApplication>
#include <QDir>
#include <memory>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/record_globals.h"
#include "records/gui/tables/tab_window.h"

namespace hqz::test {
namespace {

// Draws the window into an image and saves it as a PNG under HQZ_SHOT_DIR, which is created first
// if needed. The result is that of the save, so a picture that could not be written fails the
// calling test.
bool SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

// Gives each test a building with an installation and several systems. The module is not linked to
// it here: a test sets its flags first and then calls LinkCSystem, since the flags take effect on
// what is shown when the system is linked.
class TCSystemWindows : public TSystemsTest {
 protected:
  void SetUp() override {
    TSystemsTest::SetUp();
    ResetRecordsGlobals();
    // The settings files lie in the test's own directory, so a stored tab index reaches neither
    // the user's settings nor another test.
    OpenConfigStores("Family", "Program", dir.File("config/user"), dir.File("config/system"));
    InstallStageStandIns(ProjectModules());
    InstallEnergyRecords();
    SystemGlobals().HasCooling = [] { return true; };
    module = std::make_unique<TDM_DatEcerCSystem>();
    building.C.D_InstExist = 1;
    building.C.D_MultiSystem = 1;
    // The cooling system starts out with one item, so this makes two.
    building.C.AddNewItem();
  }
  void TearDown() override {
    // The module goes first, while the records and the settings stores are still there, which
    // undoes SetUp in reverse.
    module.reset();
    UninstallEnergyRecords();
    CloseConfigStores();
    ResetRecordsGlobals();
    TSystemsTest::TearDown();
  }
  std::unique_ptr<TDM_DatEcerCSystem> module;
  TFakeECer building;
};

TEST_F(TCSystemWindows, TheInstallationWindowShowsItsTwoTabsTheSystemsAndTheSystemsInputs) {
  module->LinkCSystem(&building.C);
  TF_DatCSystem window(*module);
  EXPECT_EQ(FromQString(window.windowTitle()), std::string("System chłodzenia"_cp));
  EXPECT_EQ(FromQString(window.ItemForm->windowTitle()), std::string("System chłodzenia"_cp));
  ASSERT_EQ(window.QKTabSet->Tabs().Count(), 2);
  EXPECT_EQ(window.QKTabSet->Tabs().GetCaption(0), std::string("Systemy instalacji"_cp));
  EXPECT_EQ(window.QKTabSet->Tabs().GetCaption(1), std::string("Urządzenia pomocnicze"_cp));
  EXPECT_EQ(window.Notebook->count(), 2);
  for (const char* name :
       {"CB_CInstExist", "CB_CMultySystem", "ED_CInstDescription", "ED_CInstYearBuild", "TD_CSystemItems", "P_Item",
        "ED_CSymbol", "ED_CShare", "CB_WCSymbolCRC32", "ED_WC", "CB_ESEERSymbolCRC32", "ED_ESEER", "ED_EtaCe",
        "ED_EtaCd", "ED_EtaCs", "CB_TelFromL", "TD_DataSToolItems", "CB_DontInherSToolsTableData"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
  // isVisible is true only when the parents are shown as well, so the window has to be shown
  // before the check.
  window.show();
  EXPECT_TRUE(window.Tab_CSystemItems->isVisible());
  EXPECT_TRUE(SaveShot(window, "csystem_systems"));
  // Only the tab set is told to change; the notebook has to follow it by itself.
  window.QKTabSet->SetTabIndex(TF_DatCSystem::kTabTools);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatCSystem::kTabTools);
  EXPECT_TRUE(SaveShot(window, "csystem_tools"));
}

TEST_F(TCSystemWindows, TheStoredTabIsKeptToAUsableTabAndTheNotebookShowsItsPage) {
  // The usable tabs are 0 and 1: 2 and 99 lie past the end and become 1, while -5 lies before the
  // start and becomes 0.
  const struct { int32_t Stored, Shown; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {99, 1}, {-5, 0}};
  for (const auto& c : cases) {
    ConfigWriteInteger(c.Stored, kCSystemTabKey, "TabIndex", 1);
    {
      // The inner block destroys the window before the setting is read again, so anything it
      // writes on closing is included.
      TF_DatCSystem window(*module);
      EXPECT_EQ(window.QKTabSet->TabIndex(), c.Shown) << c.Stored;
      EXPECT_EQ(window.Notebook->currentIndex(), c.Shown) << c.Stored;
    }
    // The corrected index has to be stored too, so 99 reads back as 1. The default of -1 matches
    // no case, so a missing key fails.
    EXPECT_EQ(ConfigReadInteger(kCSystemTabKey, "TabIndex", 1, -1), c.Shown) << c.Stored;
  }
}

TEST_F(TCSystemWindows, WithOneSystemTheTableIsHiddenAndThePanelEditsTheFirstSystem) {
  // The building still holds two systems; only the flag says that one is used.
  building.C.D_MultiSystem = 0;
  module->LinkCSystem(&building.C);
  TF_DatCSystem window(*module);
  window.show();
  EXPECT_FALSE(window.Tab_CSystemItems->isVisible());
  EXPECT_TRUE(window.P_Item->isVisible());
  EXPECT_EQ(module->CurrentCSystemItem(), building.C.Item(0));
  EXPECT_TRUE(SaveShot(window, "csystem_one_system"));
  // Without an installation nothing below the choice shows.
  building.C.D_InstExist = 0;
  // Linking the same system again makes the open window take up the changed flag.
  module->LinkCSystem(&building.C);
  EXPECT_FALSE(window.Notebook->isVisible());
}

TEST_F(TCSystemWindows, TickingTheSeasonOptionFixedInTheGlobalDataSaysSo) {
  // With the building as its parent, the group is the case where the option is not its own to
  // change.
  TFakeECer group(&building);
  group.C.D_InstExist = 1;
  module->LinkCSystem(&group.C);
  TF_DatCSystem window(*module);
  window.show();
  // Calls the click handler directly, so the message does not depend on whether the check box
  // accepts a click.
  window.TelFromLClicked();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, LoadStr(kTextOptionFixedGlobally));
  boxes.Calls.clear();
  // The building has no parent, so the same handler has to stay silent. The calls were cleared
  // before, so the message from the group cannot be counted here.
  module->LinkCSystem(&building.C);
  window.TelFromLClicked();
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz::test
