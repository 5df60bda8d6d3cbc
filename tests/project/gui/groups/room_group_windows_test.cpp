// The room-group windows over the real room-group, heat-gains and cooling
// modules: the item window's tabs after the norm and the global switches and
// its stored tabs, the messages of the tabs that are off, the certificate
// window of the group's function in its dock; the certificate windows' tabs,
// the remarks tab after the global option and the stored tab kept to a usable
// tab.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/gui/energy/ecer_window_seams.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "project/gui/groups/room_group_ecer_windows.h"
#include "project/gui/groups/room_group_item_form.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "shell/shell_globals.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// The global certificate data as the global certificate module gives them.
class TOptionBuildingECer : public TDatBuildingECer {
 public:
  // Read at each call, so a test can change the answer between two windows without linking the
  // object again.
  int32_t Option = 0;
  int32_t ECerMakingDataNeededOption() const override { return Option; }
};

// Each test sets the switches and the stored tabs first and opens a window afterwards, because the
// window chooses its first tab from both while it is being built.
class RoomGroupWindows : public TBuildPartTest {
 protected:
  // The stores are opened before any window can read its tab from them, and the global data and
  // energy records exist before the modules that are built over them. The group is added last,
  // once its classes are registered and its module is there.
  void SetUp() override {
    TBuildPartTest::SetUp();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    InstallEnergyRecords();
    vent = std::make_unique<TDM_DatVent>();
    gains = std::make_unique<TDM_DatHeatGains>();
    cooling = std::make_unique<TDM_DatEcerCSystem>();
    module = std::make_unique<TDM_DatRoomGroup>();
    StartRoomGroupForms();
    // Ownership goes away with the pointer passed in; the fixture keeps the returned plain pointer
    // and must not delete it.
    group = Add(std::make_unique<TDatRoomGroup>(), 0);
    group->SetSymbol("M1");
    ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  }
  // Runs roughly backwards through the setup: forms first, then the modules, the parts, the
  // records and the global data they stood on, and the stores near the end because closing windows
  // write their tabs there.
  void TearDown() override {
    StopRoomGroupForms();
    // A test may have linked this record to an object on its own stack, so the link is cut before
    // the records are uninstalled.
    EnergyRecords()->R_AllData().LinkObject(nullptr);
    module.reset();
    cooling.reset();
    gains.reset();
    vent.reset();
    ClearParts();
    UninstallEnergyRecords();
    global.reset();
    CloseConfigStores();
    TBuildPartTest::TearDown();
  }

  // The three conditions live in three places: the norm in a field of the building catalogue
  // module, the energy calculation in the global data, and the certificate behind a query. The
  // query captures its flag by value because it is called long after this method has returned.
  void Switches(bool en12831, bool calcE0, bool certificate) {
    DM_CatBC()->PF_QNorm->SetAsInteger(en12831 ? 1 : 0);
    global->Global->PF_CalcE0->SetAsBoolean(calcE0);
    global->Global->CertificateQuery = [certificate] { return certificate; };
  }
  // The group is made the module's selected item before the form is built over that module, so the
  // window opens on this group. The caller owns the form, and destroying it is what the tests use
  // as closing.
  std::unique_ptr<TF_DatRoomGroupItem> OpenItem() {
    module->CatItemSelChange(module->Cat(), group, false);
    auto form = std::make_unique<TF_DatRoomGroupItem>(nullptr, &module->Cat(), *module);
    form->show();
    return form;
  }
  static void Shot(QWidget& window, const char* name) {
    window.show();
    EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png")) << name;
  }
  // The centre of a laid-out tab.
  static QPoint TabCentre(TQKTabSetExt& tabSet, int32_t position) {
    // The rectangle has to be laid out already, which the callers ensure by using a form that
    // OpenItem has shown. With Left 10 and Right 50 the click lands at x = 30, well inside the
    // tab.
    const TRect r = tabSet.TabRect(position);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Must run before OpenItem, as an open window does not look at these entries again. The values
  // are written unchecked, which lets a test store a tab that does not exist.
  static void StoreTabs(int32_t tab, int32_t tabV) {
    ConfigWriteInteger(tab, "F_DatRoomGroupItem", "TabIndex", 1);
    ConfigWriteInteger(tabV, "F_DatRoomGroupItem", "TabIndexV", 1);
  }

  TTempDir dir{"room_group_windows"};
  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatHeatGains> gains;
  std::unique_ptr<TDM_DatEcerCSystem> cooling;
  std::unique_ptr<TDM_DatRoomGroup> module;
  // Not owned; it stays valid until ClearParts in TearDown.
  TDatRoomGroup* group = nullptr;
};

// All three switches are on, so no tab is held back and the complete set of captions and pages can
// be compared.
TEST_F(RoomGroupWindows, TheItemWindowIsTheGroupsFormWithItsTabsAndControls) {
  Switches(true, true, true);
  TItemFormOwner owner(nullptr);
  // The factory chooses the window class from the class of the item, so a plain group is enough to
  // get the room-group form. The result comes back as a base pointer, hence the cast before the
  // check and the delete.
  TCustomCatItemForm0* made = CatItemFormFactory().CreateItemForm(*group, &owner, nullptr, cdmEditItems);
  ASSERT_NE(dynamic_cast<TF_DatRoomGroupItem*>(made), nullptr);
  delete dynamic_cast<TF_DatRoomGroupItem*>(made);

  auto form = OpenItem();
  EXPECT_EQ(form->windowTitle().toStdString(), std::string("Dane o grupie pomieszczeń"));
  const TTabs& tabs = form->QKTabSet->Tabs();
  ASSERT_EQ(tabs.Count(), 4);
  EXPECT_EQ(tabs.CaptionAt(1), std::string("Zużycie energii E"_cp));
  EXPECT_EQ(tabs.CaptionAt(3), std::string("Świadectwo"_cp));
  ASSERT_EQ(form->QKTabSetV->Tabs().Count(), 2);
  EXPECT_EQ(form->QKTabSetV->Tabs().CaptionAt(1), std::string("Bilans strumieni - Świadectwa energetyczne"_cp));
  EXPECT_EQ(form->Notebook->count(), 4);
  EXPECT_EQ(form->NotebookV->count(), 2);
  for (const char* name : {"ED_Symbol", "ED_Description", "CB_DefTight", "ED_DefN50", "CB_DefConstrType", "ED_DefCm",
                           "ED_FlatsNo", "ED_Fh_use", "ED_F_use", "Sbtn_ErrList", "SB_Help", "P_Eo", "P_EcerDockPlace",
                           "Tab_VBalance", "Tab_VBalanceECer"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  Shot(*form, "room_group_item");
  // The ventilation rows are made when their page is first shown.
  EXPECT_EQ(form->findChild<QWidget*>("CB_Vtype"), nullptr);
  // Selecting the tab brings up its page, and that first showing creates the rows which the search
  // just above did not find.
  form->QKTabSet->SetTabIndex(TF_DatRoomGroupItem::kTabVentilation);
  QWidget* ventilationType = form->findChild<QWidget*>("CB_Vtype");
  ASSERT_NE(ventilationType, nullptr);
  // The rows show with their page (each control as its field says).
  EXPECT_TRUE(ventilationType->parentWidget()->isVisible());
  Shot(*form, "room_group_item_ventilation");
  // Leaving the page and coming back is the case in which a second set of rows could be created.
  form->QKTabSet->SetTabIndex(TF_DatRoomGroupItem::kTabBasic);
  form->QKTabSet->SetTabIndex(TF_DatRoomGroupItem::kTabVentilation);
  EXPECT_EQ(form->findChildren<QWidget*>("CB_Vtype").size(), 1u);  // made once
  // A page brought up for a control that takes the focus takes its tab along.
  form->Notebook->setCurrentIndex(TF_DatRoomGroupItem::kTabBasic);
  EXPECT_EQ(form->QKTabSet->TabIndex(), TF_DatRoomGroupItem::kTabBasic);
}

// The help panel shows only while the window sits in an MDI child; its
// button gives the window's help.
TEST_F(RoomGroupWindows, TheHelpPanelShowsInAnMdiChild) {
  Switches(true, true, true);
  std::vector<int32_t> help;
  // The handler records the contexts in a local vector by reference, so it is removed at the end
  // of the test before the vector goes.
  ShellGlobals().ShowHelpContext = [&help](int32_t context) { help.push_back(context); };
  // A top-level window is the counter-example: the panel has to stay hidden here although the form
  // itself is shown.
  auto alone = OpenItem();
  EXPECT_FALSE(alone->P_Help->isVisible());
  alone.reset();

  QMdiArea area;
  area.resize(800, 660);
  area.show();
  module->CatItemSelChange(module->Cat(), group, false);
  // A plain pointer is right here, because adding the form to the area hands it to the sub-window,
  // which Qt deletes together with the area.
  auto* form = new TF_DatRoomGroupItem(nullptr, &module->Cat(), *module);
  area.addSubWindow(form)->show();
  EXPECT_TRUE(form->P_Help->isVisible());
  EXPECT_TRUE(form->SB_Help->isVisible());
  form->SB_Help->click();
  EXPECT_EQ(help, std::vector<int32_t>{60408});
  Shot(area, "room_group_item_mdi");
  ShellGlobals().ShowHelpContext = nullptr;
}

// A stored tab that cannot be used is replaced by the nearest usable one below it, and an index
// past the end is first brought back to the last tab. The page shown must agree with the tab in
// both tab sets.
TEST_F(RoomGroupWindows, TheStoredTabsFollowTheNormAndTheSwitches) {
  // The first line holds the switches, the second what is stored for the two tab sets, the third
  // what the window must open on.
  struct TCase {
    bool En12831, CalcE0, Certificate;
    int32_t Stored, StoredV;
    int32_t Tab, TabV;
    bool VentilationShown;
  };
  // Stored 9 and 5 become 3 and 1, the last tabs. With the certificate off, stored 3 drops to 2
  // and the second set drops from 1 to 0. Under the other norm tabs 3 and 2 are both out, so
  // stored 3 lands on 1, and with the energy calculation off as well stored 2 lands on 0.
  const TCase cases[] = {
      {true, true, true, 3, 1, 3, 1, true},   {true, true, true, 9, 5, 3, 1, true},
      {true, false, true, 1, 0, 0, 0, true},  {true, true, false, 3, 1, 2, 0, true},
      {false, true, true, 3, 1, 1, 1, false}, {false, false, true, 2, 0, 0, 0, false},
      {true, false, false, 1, 1, 0, 0, true},
  };
  for (const TCase& c : cases) {
    Switches(c.En12831, c.CalcE0, c.Certificate);
    StoreTabs(c.Stored, c.StoredV);
    auto form = OpenItem();
    EXPECT_EQ(form->QKTabSet->TabIndex(), c.Tab) << c.Stored;
    EXPECT_EQ(form->Notebook->currentIndex(), c.Tab) << c.Stored;
    EXPECT_EQ(form->QKTabSetV->TabIndex(), c.TabV) << c.StoredV;
    EXPECT_EQ(form->NotebookV->currentIndex(), c.TabV) << c.StoredV;
    EXPECT_EQ(form->QKTabSet->Tabs().VisibleAt(TF_DatRoomGroupItem::kTabVentilation), c.VentilationShown);
    // Moving to tab 0 makes the value expected in the store differ from most of the stored
    // starting values, so a window that saved nothing would be noticed.
    form->QKTabSet->SetTabIndex(0);
    form.reset();
    // The fallback of -1 keeps an absent entry from passing as tab 0.
    EXPECT_EQ(ConfigReadInteger("F_DatRoomGroupItem", "TabIndex", 1, -1), 0);
  }
}

// A tab that is off can be refused with a message or in silence; in both cases the page must not
// change. Real mouse clicks are used so that the refusal is tested along the user's path.
TEST_F(RoomGroupWindows, TabsThatAreOffSayWhyAndThePageStays) {
  Switches(true, false, false);
  StoreTabs(0, 0);
  auto form = OpenItem();
  Shot(*form, "room_group_item_basic");
  // Emptied first, so the count of one below belongs to this click alone.
  boxes.Clear();
  QTest::mouseClick(form->QKTabSet, Qt::LeftButton, {}, TabCentre(*form->QKTabSet, TF_DatRoomGroupItem::kTabEnergy));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), LoadStr(1230));
  // Checked on the notebook and not on the tab set, since it is the page that must not move.
  EXPECT_EQ(form->Notebook->currentIndex(), TF_DatRoomGroupItem::kTabBasic);
  // The certificate tab is off: a click changes nothing.
  QTest::mouseClick(form->QKTabSet, Qt::LeftButton, {}, TabCentre(*form->QKTabSet, TF_DatRoomGroupItem::kTabECer));
  EXPECT_EQ(form->Notebook->currentIndex(), TF_DatRoomGroupItem::kTabBasic);
  // The second balance tab says why (1221) and stays.
  form->QKTabSet->SetTabIndex(TF_DatRoomGroupItem::kTabVentilation);
  Shot(*form, "room_group_item_ventilation_only");
  boxes.Clear();
  QTest::mouseClick(form->QKTabSetV, Qt::LeftButton, {}, TabCentre(*form->QKTabSetV, TF_DatRoomGroupItem::kTabVECer));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), LoadStr(1221));
  EXPECT_EQ(form->NotebookV->currentIndex(), TF_DatRoomGroupItem::kTabVHeatLoad);
  // Closing writes the window's current tab, here the ventilation one, so the form has to go
  // before the tabs are stored anew for the next part.
  form.reset();
  // With the certificate but PN-B-03406 the certificate tab is refused.
  Switches(false, true, true);
  StoreTabs(0, 0);
  form = OpenItem();
  QTest::mouseClick(form->QKTabSet, Qt::LeftButton, {}, TabCentre(*form->QKTabSet, TF_DatRoomGroupItem::kTabECer));
  EXPECT_EQ(form->Notebook->currentIndex(), TF_DatRoomGroupItem::kTabBasic);
  EXPECT_EQ(form->QKTabSet->TabIndex(), TF_DatRoomGroupItem::kTabBasic);
  // The refusal also comes before any certificate window is created for the dock.
  EXPECT_EQ(form->ECerForm(), nullptr);
}

// The docked window exists in two kinds, residential for function 1 and non-residential for
// function 2. The test follows it through an explicit update and then through a change made in the
// record.
TEST_F(RoomGroupWindows, TheCertificatePageDocksTheWindowOfTheGroupsFunction) {
  Switches(true, true, true);
  StoreTabs(0, 0);
  auto form = OpenItem();
  // Opening the item window alone creates nothing in the dock; the certificate page does that when
  // it is first brought up.
  EXPECT_EQ(form->ECerForm(), nullptr);
  form->QKTabSet->SetTabIndex(TF_DatRoomGroupItem::kTabECer);
  ASSERT_EQ(form->Notebook->currentIndex(), TF_DatRoomGroupItem::kTabECer);
  struct TCase {
    int32_t Function;
    bool NonResidential;
    const char* Shot;
  };
  // The order 1, 2, 1 replaces the window in both directions, so a dock that only switches once
  // would fail on the third step.
  for (const TCase c : {TCase{1, false, "room_group_item_ecer_resid"}, TCase{2, true, "room_group_item_ecer_nonresid"},
                        TCase{1, false, "room_group_item_ecer_resid_again"}}) {
    group->Certificate()->SetD_ObjFunction(c.Function);
    // The function was set on the certificate object directly, so the page is told to compare and
    // replace its window.
    form->UpdateECerPage();
    ASSERT_NE(form->ECerForm(), nullptr) << c.Function;
    EXPECT_EQ(form->ECerForm()->IsNonResidential(), c.NonResidential);
    EXPECT_EQ(form->ECerForm()->parentWidget(), form->P_EcerDockPlace);
    // Exactly one child means that the replaced window has left the dock at once and does not
    // linger beneath the new one.
    EXPECT_EQ(form->P_EcerDockPlace->findChildren<TF_DatRoomGroupECer*>().size(), 1u);
    // The heat-gains form inside has to change kind along with its window, so both kinds are
    // tested in each step.
    EXPECT_EQ(dynamic_cast<TF_DatHeatGainsNonResid*>(form->ECerForm()->HeatGainsForm) != nullptr, c.NonResidential);
    EXPECT_EQ(dynamic_cast<TF_DatHeatGainsResid*>(form->ECerForm()->HeatGainsForm) != nullptr, !c.NonResidential);
    Shot(*form, c.Shot);
  }
  // Choosing the function in the certificate record changes the window after the event.
  EnergyRecords()->RoomGroupData().FindField("PF_ObjFunction")->SetAsInteger(2);
  // Still the residential window: the replacement is queued and waits for the event loop, so the
  // window is not destroyed while the field's change is being handled.
  EXPECT_FALSE(form->ECerForm()->IsNonResidential());
  QCoreApplication::processEvents();
  ASSERT_NE(form->ECerForm(), nullptr);
  EXPECT_TRUE(form->ECerForm()->IsNonResidential());
  // The value written through the record has also reached the group's own certificate.
  EXPECT_EQ(group->Certificate()->GetD_ObjFunction(), 2);
}

// The usable tabs depend on the kind of window, on cooling and on the building's option for
// remarks. A stored tab outside them is corrected on opening, and the corrected one is what gets
// saved.
TEST_F(RoomGroupWindows, TheCertificateWindowsKeepTheirTabToAUsableOne) {
  TOptionBuildingECer building;
  // The windows ask this record's object for the option, so it is linked before the first of them
  // is built.
  EnergyRecords()->R_AllData().LinkObject(&building);
  struct TCase {
    bool NonResidential, Cooling;
    int32_t Option;
    int32_t Stored;
    int32_t Tab;
    bool RemarksShown;
    const char* Shot;
  };
  // Stored 99 becomes 6, the last of seven tabs, or 5 when the remarks tab is hidden. In the
  // eight-tab window stored 7 falls back to 6 without remarks. Stored 4 without cooling moves up
  // to 5, so here the search can also go forward.
  const TCase cases[] = {
      {false, true, 1, 6, 6, true, "room_group_resid_ecer_remarks"},
      {false, true, 1, 99, 6, true, nullptr},
      {false, true, 0, 99, 5, false, "room_group_resid_ecer"},
      {true, true, 0, 7, 6, false, nullptr},
      {true, true, 1, 7, 7, true, "room_group_nonresid_ecer"},
      {true, false, 1, 4, 5, true, nullptr},
      {false, false, 0, 1, 1, false, "room_group_resid_ecer_heat_gains"},
  };
  for (const TCase& c : cases) {
    global->SetHasCooling(c.Cooling);
    building.Option = c.Option;
    // Both kinds of window share this key, so a tab saved by the longer one can be read by the
    // shorter one.
    ConfigWriteInteger(c.Stored, kECerBuildingItemKey, "TabIndex", 1);
    std::unique_ptr<TF_DatRoomGroupECer> window;
    if (c.NonResidential)
      window = std::make_unique<TF_DatRoomGroupNonResidECer>();
    else
      window = std::make_unique<TF_DatRoomGroupResidECer>();
    const TTabs& tabs = window->TabSetExt->Tabs();
    // The non-residential window has one more tab, lighting at 6, which pushes the remarks from 6
    // to 7; that is why the remarks index is asked from the window below.
    ASSERT_EQ(tabs.Count(), c.NonResidential ? 8 : 7);
    EXPECT_EQ(tabs.CaptionAt(tabs.Count() - 1), std::string("Uwagi i propozycje zmian"_cp));
    if (c.NonResidential) {
      EXPECT_EQ(tabs.CaptionAt(6), std::string("Oświetlenie"_cp));
    }
    EXPECT_EQ(tabs.VisibleAt(window->RemarksTab()), c.RemarksShown) << c.Stored;
    EXPECT_EQ(tabs.VisibleAt(TF_DatRoomGroupECer::kTabCooling), c.Cooling);
    // Without cooling its form is not created at all, so code using this pointer has to expect
    // null.
    EXPECT_EQ(window->CoolingForm != nullptr, c.Cooling);
    EXPECT_EQ(window->TabSetExt->TabIndex(), c.Tab) << c.NonResidential << " " << c.Stored;
    EXPECT_EQ(window->Notebook->currentIndex(), c.Tab) << c.NonResidential << " " << c.Stored;
    EXPECT_EQ(window->HeatGainsNotebook->currentIndex(), 1);
    EXPECT_FALSE(window->Sbtn_ClearObjPicture->isEnabled());
    if (c.Shot) Shot(*window, c.Shot);
    window.reset();
    // Storing 99 and opening on 6 leaves 6 behind, so the bad value does not survive the first
    // closing.
    EXPECT_EQ(ConfigReadInteger(kECerBuildingItemKey, "TabIndex", 1, -1), c.Tab);
  }
  // With a picture the clear button is enabled; both buttons go through the certificate seams.
  int loaded = 0;
  // Set before the window is built, because the state of the clear button is checked straight
  // after construction.
  ECerWindowSeams().IsPictureEmpty = [](TCustomQKField&) { return false; };
  // The sum grows by one just for the picture field, so a result of 1 shows both a single call and
  // the right field.
  ECerWindowSeams().LoadPicture = [&loaded](TCustomQKField& field) { loaded += field.Name() == "PF_ObjPicture"; };
  TF_DatRoomGroupResidECer window;
  EXPECT_TRUE(window.Sbtn_ClearObjPicture->isEnabled());
  window.Sbtn_LoadObjPicture->click();
  EXPECT_EQ(loaded, 1);
  // The load seam holds a reference to a local counter, so it is taken out before the test ends.
  ResetECerWindowSeams();
}

}  // namespace
}  // namespace hqz::test
