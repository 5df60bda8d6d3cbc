// The WT2008 windows: the requirement tables on three tabs, the failure
// window of a component with its rooms, the stored height of its details
// panel kept within the window, and its button to the requirements.
#include "results/gui/bc_wt_windows.h"

#include <QApplication>
#include <QPushButton>
#include <QSplitter>
#include <memory>

#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_lookup.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "results/components/res_components.h"
#include "results/modules/res_module.h"
#include "results/tables/bc_tables_fixture.h"
#include "results/tables/res_bc_module.h"
#include "results/tables/res_bc_wt_errors.h"
#include "shell/system_module.h"
#include "result_window_shots.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Stands in for the real windows behind the module's Windows pointer and only counts the calls, so
// a button click can be checked without opening the requirements window.
struct TRecordingWindows final : IBCModuleWindows {
  void ShowBCWTRequirements() override { ++Shown; }
  int Shown = 0;
};

// Every test starts from one wall, "SZ1", carrying a single recorded failure. The wall has been
// through a write and a read, so the tests find it again by its symbol instead of keeping the
// reference made during set-up.
class TBCWTWindowsTest : public TBCTablesFixture {
 protected:
  void SetUp() override {
    TBCTablesFixture::SetUp();
    // The stores are opened on files in the temporary directory, so heights written by a test stay
    // out of the user's own settings.
    OpenConfigStores("Family", "Program", dir.File("config/user"), dir.File("config/system"));
    requirement.SetContextBCTyp(100);
    requirement.Umax = 0.3;
    TCatBCMultylayerItem& wall = Add<TCatBCMultylayerItem>(bc->CatMultyLayer(), "SZ1", bcSZ);
    wall.SetHumCond(kHumCondAverage);
    wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
    // The 100 is the same type number given to the requirement's context above. The requirement is
    // passed by address and is a fixture member, so that address stays valid beyond the end of
    // SetUp.
    wall.AddWTError(100, 1, "P1", 12.5, -20, 20, &requirement);
    wall.ResultSet(0).Values[TBCQ_EResSetItem::vF] = 12.5;
    DM_Res()->PF_QNorm->SetAsInteger(1);
    Read(Write());
    module->AfterLoad();
  }
  void TearDown() override {
    // Closed while the directory still exists: fixture members such as dir are destroyed only
    // after TearDown has run.
    CloseConfigStores();
    TBCTablesFixture::TearDown();
  }

  TTempDir dir{"hqz_wt_windows"};
  TBCWTRequirements requirement;
};

TEST_F(TBCWTWindowsTest, TheRequirementsShowThreeTabsEachWithItsTable) {
  TF_CatBCWTRequirements window(*DM_CatBC());
  EXPECT_EQ(FromQString(window.windowTitle()), "Wymagania WT2008");
  EXPECT_EQ(window.property("HelpContext").toInt(), 63060);
  ASSERT_EQ(window.QKTabSet->Tabs().Count(), 3);
  EXPECT_EQ(window.QKTabSet->Tabs().GetCaption(0), std::string("Budynek mieszkalny i zamieszkania zbiorowego"_cp));
  EXPECT_EQ(window.QKTabSet->Tabs().GetCaption(1), std::string("Budynek użyteczności publicznej"_cp));
  EXPECT_EQ(window.QKTabSet->Tabs().GetCaption(2), std::string("Budynek produkcyjny, magazynowy i gospodarczy"_cp));
  EXPECT_NE(window.QKTabSet->Tabs().GetHint(2).find(std::string("produkcyjnym"_cp)), std::string::npos);
  ASSERT_EQ(window.Notebook->count(), 3);
  // findChild matches on the Qt object name, so renaming a widget's object breaks this check even
  // when the window looks the same.
  for (const char* name : {"WT_Residental", "WT_PublicUse", "WT_Factory", "BT_Close", "BT_Help"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
  // Compares addresses: the second page must show the module's own table 1, not a copy with equal
  // rows.
  EXPECT_EQ(window.Tabs[1]->TabData(), static_cast<TCustomTabData*>(&DM_CatBC()->TD_WT(1)));
  window.show();
  EXPECT_EQ(window.Notebook->currentIndex(), 0);
  Shot(window, "bc_wt_requirements.png");
  // From page 0 the test goes to 2 and then to 1, so each check needs a real page change to pass.
  window.QKTabSet->SetTabIndex(2);
  EXPECT_EQ(window.Notebook->currentIndex(), 2);
  window.QKTabSet->SetTabIndex(1);
  EXPECT_EQ(window.Notebook->currentIndex(), 1);
}

TEST_F(TBCWTWindowsTest, TheFailureWindowShowsTheComponentItsFailureAndItsRooms) {
  TCatResBCMultylayerItem* wall = module->FindMultyLayer("SZ1");
  ASSERT_NE(wall, nullptr);
  TResBCWTErrorTables& tables = module->WTErrors();
  tables.Fill(*wall);
  TRecordingWindows requirements;
  // The module holds a bare pointer to this local object, so it has to be reset before the test
  // returns.
  DM_CatBC()->Windows = &requirements;
  {
    // The inner block destroys the window before the recorder is unhooked and the tables are
    // cleared.
    TF_ResBCWTErrors window(tables);
    EXPECT_EQ(FromQString(window.windowTitle()),
              std::string("Przypadki niespełnienia wymagań WT2008 przez przegrodę"_cp));
    for (const char* name : {"P_Name", "P_Details", "cxTBSplitter", "ED_Symbol", "ED_Description", "Tab1", "Tab2",
                             "L_BCWTLabel", "ED_RoomSymbol", "ED_RoomTi", "ED_RoomDescription", "BT_Close", "BT_Help",
                             "BT_WT"})
      EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(window.P_Details->minimumHeight(), 120);
    EXPECT_NE(window.L_BCWTLabel->Caption.find("SZ1"), std::string::npos);
    window.show();
    QApplication::processEvents();
    // Shown: the first failure is entered and its rooms are listed.
    EXPECT_NE(tables.ChosenError(), nullptr);
    EXPECT_EQ(tables.TD_RoomListItem().GetCount(), 1);
    Shot(window, "res_bc_wt_errors.png");
    window.BT_WT->click();
    EXPECT_EQ(requirements.Shown, 1);
    window.close();
  }
  DM_CatBC()->Windows = nullptr;
  tables.Clear();
}

TEST_F(TBCWTWindowsTest, TheDetailsHeightIsKeptWithinTheWindowAndStoredOnClosing) {
  TResBCWTErrorTables& tables = module->WTErrors();
  tables.Fill(*module->FindMultyLayer("SZ1"));
  TF_ResBCWTErrors window(tables);
  window.resize(640, 480);
  const int upper = window.P_Name->minimumSizeHint().height();
  EXPECT_EQ(window.ClampedDetailsHeight(10), 120);
  EXPECT_EQ(window.ClampedDetailsHeight(200), 200);
  // The upper panel's minimum height is left free, but the result never drops below 120. With an
  // upper panel of 100 the limit is 480 - 100 = 380; with one of 400 it would be 80, so 120 is
  // expected.
  EXPECT_EQ(window.ClampedDetailsHeight(5000), std::max(120, 480 - upper));
  // Written after the window was constructed, so the check below passes only if the stored height
  // is read later than the constructor.
  ConfigWriteInteger(150, "F_ResBCWTErrors", "P_Details", TF_ResBCWTErrors::kStore);
  window.show();
  QApplication::processEvents();
  EXPECT_NEAR(window.P_Details->height(), 150, 2);
  window.cxTBSplitter->setSizes({480 - 180, 180});
  QApplication::processEvents();
  // Read back instead of assuming 180, since the splitter may adjust the requested sizes to the
  // space it has.
  const int shown = window.P_Details->height();
  window.close();
  // The default of 0 exposes a missing entry, because the panel's minimum height of 120 keeps the
  // shown height above it.
  EXPECT_EQ(ConfigReadInteger("F_ResBCWTErrors", "P_Details", TF_ResBCWTErrors::kStore, 0), shown);
  // Closing with the details hidden keeps what was stored.
  TF_ResBCWTErrors again(tables);
  again.show();
  again.P_Details->hide();
  again.close();
  EXPECT_EQ(ConfigReadInteger("F_ResBCWTErrors", "P_Details", TF_ResBCWTErrors::kStore, 0), shown);
  tables.Clear();
}

TEST_F(TBCWTWindowsTest, InstallingGivesBothModulesTheirWindows) {
  InstallBCWTWindows(DM_CatBC(), module);
  EXPECT_NE(DM_CatBC()->Windows, nullptr);
  EXPECT_TRUE(static_cast<bool>(module->ShowWTErrorsWindow));
  // Uninstalling must empty both slots, the pointer and the callable, so that neither module keeps
  // a way to open a window afterwards.
  UninstallBCWTWindows(DM_CatBC(), module);
  EXPECT_EQ(DM_CatBC()->Windows, nullptr);
  EXPECT_FALSE(static_cast<bool>(module->ShowWTErrorsWindow));
}

}  // namespace
}  // namespace hqz::test
