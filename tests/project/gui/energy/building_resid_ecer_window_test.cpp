// The certificate window of a residential building: its nine tabs, the
// stored tab kept to a usable one and shown by the notebook, the cooling
// tab after the building's cooling, the calendar, picture and designer
// buttons, and the page windows of the later modules.
#include "project/gui/energy/building_resid_ecer_window.h"

#include <gtest/gtest.h>

#include <QToolButton>
#include <string>
#include <vector>

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "controls/tabs/tabs.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/stored_picture.h"
#include "energy/gui/csystem_windows.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/gui/energy/ecer_window_fixture.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "project/gui/gains/heat_gains_window.h"
#include "records/binding/field.h"

namespace hqz::test {
namespace {

// Adds the building's certificate links and access to the stored tab number to the common
// certificate window fixture.
class TBuildingResidECerWindow : public TECerWindowTest {
 protected:
  void SetUp() override {
    TECerWindowTest::SetUp();
    // Both records point at the same certificate, and this has to follow the base SetUp, which
    // provides the building.
    EnergyRecords()->R_AllData().SetLinkedObject(building->Certificate());
    EnergyRecords()->R_BuildingData().SetLinkedObject(building->Certificate());
  }
  static void StoreTab(int32_t tab) { ConfigWriteInteger(tab, kECerBuildingTabKey, "TabIndex", 1); }
  // The default of -100 is not a tab number and none of the tests stores it, so a missing entry
  // cannot pass for a stored tab.
  static int32_t StoredTab() { return ConfigReadInteger(kECerBuildingTabKey, "TabIndex", 1, -100); }
};

TEST_F(TBuildingResidECerWindow, ShowsNineTabsWithTheirHintsOverTheirPages) {
  // Set before the window is made, because the cooling tab is visible only for a building with
  // cooling and the loop below expects all nine.
  global->SetHasCooling(true);
  TF_DatBuildingResidECer window;
  EXPECT_EQ(FromQString(window.windowTitle()),
            std::string("Dane do wyznaczania świadectw energetycznych dla budynku mieszkalnego"_cp));
  const std::vector<std::pair<TCpText, TCpText>> tabs = {
      {"Ogólne informacje"_cp, "Zakładka zawiera podstawowe informacje dotyczące budynku."_cp},
      {"Zyski ciepła"_cp, "Zyski ciepła w budynku"_cp},
      {"Parametry obliczeń"_cp, "Parametry obliczeń."_cp},
      {"Ogrzewanie"_cp, "Dane dotyczące instalacji grzewczej."_cp},
      {"Wentylacja"_cp, "Dane dotyczące instalacji wentylacyjnej."_cp},
      {"Chłodzenie"_cp, "Dane dotyczące instalacji chłodniczej."_cp},
      {"Cwu"_cp, "Dane dotyczące instalacji przygotowania ciepłej wody użytkowej."_cp},
      {"Elektryczność"_cp, "Dane dotyczące instalacji elektrycznej."_cp},
      {"Uwagi i propozycje zmian"_cp, "Uwagi i propozycje zmian modernizacyjnych."_cp}};
  // Both counts are asserted before the loop, which uses one index for the tab set, the notebook
  // and the expected list.
  ASSERT_EQ(window.TabSetExt->Tabs().Count(), TF_DatBuildingResidECer::kTabCount);
  ASSERT_EQ(window.Notebook->count(), TF_DatBuildingResidECer::kTabCount);
  for (int32_t tab = 0; tab < TF_DatBuildingResidECer::kTabCount; ++tab) {
    EXPECT_EQ(window.TabSetExt->Tabs().GetCaption(tab), std::string(tabs[tab].first)) << tab;
    EXPECT_EQ(window.TabSetExt->Tabs().GetHint(tab), std::string(tabs[tab].second)) << tab;
    EXPECT_TRUE(window.TabSetExt->Tabs().VisibleAt(tab)) << tab;
  }
  // The bound controls of the first page.
  for (const char* name : {"ED_BuildingConstrType",
                           "ED_BuildingYearBuild",
                           "CB_BuildingECerPurpose",
                           "ED_BuildingPlace",
                           "ED_BuildingTiWinter",
                           "ED_BuildingTiSummer",
                           "ED_BuildingNFlat",
                           "CB_CheckWT2008For",
                           "ED_SignDateStr",
                           "ED_CerValidToDateStr",
                           "ED_CertNumber",
                           "ED_Designer",
                           "ED_PowersNo",
                           "ED_PowersDateStr",
                           "Pic_DesignerStamp",
                           "Pic_ObjPicture",
                           "ED_BuildingAresidential",
                           "ED_FhBC",
                           "ED_AVe",
                           "CB_VeToViType",
                           "CB_BuildingNew",
                           "CB_BuildingExists",
                           "GB_Building",
                           "GB_Certificate",
                           "GB_Designer",
                           "GB_Picture",
                           "GB_Areas",
                           "GB_Temperatures"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
  // These buttons are reached as members of the window, whereas the controls above are looked up
  // by object name, so renaming one of those breaks the lookup.
  for (QToolButton* button :
       {window.Btn_Calendar, window.SBtn_PowersDate, window.BitBtn4, window.Sbtn_LoadObjPicture,
        window.Sbtn_ClearObjPicture, window.Sbtn_LoadDesignerStamp, window.Sbtn_ClearDesignerStamp,
        window.SBtn_OpenDesignerData, window.SBtn_SaveDesignerData, window.Btn_CalcFhBC})
    EXPECT_NE(button, nullptr);
  // The gains window sits on page 1 of an inner notebook, and it exists from the start, unlike the
  // shading rows and the cooling window.
  EXPECT_EQ(window.NB_HeatGains->currentIndex(), 1);
  ASSERT_NE(window.HeatGainsWindow(), nullptr);
  EXPECT_EQ(window.HeatGainsWindow()->parentWidget(), window.NB_HeatGains->widget(1));
  // The cooling window waits for its page.
  EXPECT_EQ(window.CoolingWindow(), nullptr);
  window.resize(900, 720);
  window.show();
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_general"));
  // The shading rows wait for their page.
  EXPECT_EQ(window.findChild<QWidget*>("CB_ZType"), nullptr);
  // Choosing the tab is what creates the shading rows; the lookup just above found none.
  window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabHeatGains);
  EXPECT_TRUE(window.HeatGainsWindow()->isVisible());
  for (const char* name : {"CB_ZType", "ED_Z"}) {
    QWidget* control = window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_TRUE(control->parentWidget()->isVisible()) << name;
    // The control lies two levels below its page: its parent is a container and the container's
    // parent is the notebook page.
    EXPECT_EQ(control->parentWidget()->parentWidget(), window.Notebook->widget(TF_DatBuildingResidECer::kTabHeatGains));
  }
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_heat_gains"));
  // The change goes through the tab set, and the notebook has to follow before the cooling window
  // can be made on its page.
  window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabCooling);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatBuildingResidECer::kTabCooling);
  ASSERT_NE(window.CoolingWindow(), nullptr);
  EXPECT_EQ(window.CoolingWindow()->parentWidget(), window.Notebook->widget(TF_DatBuildingResidECer::kTabCooling));
  EXPECT_TRUE(window.CoolingWindow()->isVisible());
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_cooling"));
}

// The stored tab goes to the tab set, which keeps it to a usable tab; the
// notebook always shows the page of the tab the set shows.
TEST_F(TBuildingResidECerWindow, RestoresTheStoredTabKeptToAUsableOne) {
  // Stored is the number in the configuration before the window opens, Cooling whether the
  // building has cooling, and Shown the tab expected on screen and afterwards in the
  // configuration.
  struct TCase {
    int32_t Stored;
    bool Cooling;
    int32_t Shown;
  };
  // A number past the end goes to the last tab, so 9 and 250 give 8, and -4 gives 0. Without
  // cooling, tab 5 is hidden and the selection moves on to 6, while 4 and the last tab are
  // unaffected.
  const TCase cases[] = {
      {0, true, 0},   {3, true, 3},  {5, true, 5},  {8, true, 8},  {9, true, 8},
      {250, true, 8}, {-4, true, 0}, {5, false, 6}, {9, false, 8}, {4, false, 4},
  };
  for (const TCase& c : cases) {
    global->SetHasCooling(c.Cooling);
    // The window reads the number while it is being made, so it has to be stored first.
    StoreTab(c.Stored);
    {
      TF_DatBuildingResidECer window;
      EXPECT_EQ(window.TabSetExt->TabIndex(), c.Shown) << c.Stored << " " << c.Cooling;
      EXPECT_EQ(window.Notebook->currentIndex(), c.Shown) << c.Stored << " " << c.Cooling;
      EXPECT_EQ(window.TabSetExt->Tabs().VisibleAt(TF_DatBuildingResidECer::kTabCooling), c.Cooling);
    }
    // Read after the window is gone: the corrected number has replaced the stored one, so 250 has
    // become 8.
    EXPECT_EQ(StoredTab(), c.Shown) << c.Stored;
  }
}

TEST_F(TBuildingResidECerWindow, TabsAndPagesFollowEachOtherAndTheLastTabIsStored) {
  // Gives a known starting tab, so the final check cannot pass on a number left by an earlier run.
  StoreTab(0);
  {
    TF_DatBuildingResidECer window;
    window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabElectric);
    EXPECT_EQ(window.Notebook->currentIndex(), TF_DatBuildingResidECer::kTabElectric);
    // This time the page is changed and the tab set must follow, the opposite direction to the
    // step above.
    window.Notebook->setCurrentIndex(TF_DatBuildingResidECer::kTabHeating);
    EXPECT_EQ(window.TabSetExt->TabIndex(), TF_DatBuildingResidECer::kTabHeating);
  }
  // The last change was made through the notebook, so that way of changing tabs must reach the
  // configuration as well.
  EXPECT_EQ(StoredTab(), TF_DatBuildingResidECer::kTabHeating);
}

TEST_F(TBuildingResidECerWindow, TheCoolingTabFollowsTheBuildingsCooling) {
  global->SetHasCooling(false);
  // The stored tab is the very one that is hidden, so the window has to open elsewhere and must
  // not make the cooling window on the way.
  StoreTab(TF_DatBuildingResidECer::kTabCooling);
  TF_DatBuildingResidECer window;
  EXPECT_EQ(window.CoolingWindow(), nullptr);
  EXPECT_FALSE(window.TabSetExt->Tabs().VisibleAt(TF_DatBuildingResidECer::kTabCooling));

  global->SetHasCooling(true);
  // The window takes up the changed setting in this call. It makes the tab visible but leaves the
  // window itself to the first showing of the page.
  window.RefreshCoolingTab();
  EXPECT_TRUE(window.TabSetExt->Tabs().VisibleAt(TF_DatBuildingResidECer::kTabCooling));
  EXPECT_EQ(window.CoolingWindow(), nullptr);  // until its page is shown
  window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabCooling);
  // Kept to compare with the result after the next refresh: a second window would lose the state
  // of the first.
  TF_DatCSystem* made = window.CoolingWindow();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parentWidget(), window.Notebook->widget(TF_DatBuildingResidECer::kTabCooling));
  window.RefreshCoolingTab();
  EXPECT_EQ(window.CoolingWindow(), made);  // made once

  // Hiding the tab shown moves the selection on to the next usable tab.
  global->SetHasCooling(false);
  window.RefreshCoolingTab();
  // CoolingWindow() no longer gives the earlier window, so the pointer in made must not be used
  // from here on.
  EXPECT_EQ(window.CoolingWindow(), nullptr);
  EXPECT_FALSE(window.TabSetExt->Tabs().VisibleAt(TF_DatBuildingResidECer::kTabCooling));
  // The hidden tab was 5 and the next usable one is 6; tab set and notebook must agree on it.
  EXPECT_EQ(window.TabSetExt->TabIndex(), TF_DatBuildingResidECer::kTabHotWater);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatBuildingResidECer::kTabHotWater);
}

// The shading rows and the cooling window are made when their page is
// first shown: on the stored tab, on a chosen tab, or when the pages'
// controls are looked for; the cooling window never without cooling.
TEST_F(TBuildingResidECerWindow, TheShadingAndCoolingAreMadeWhenTheirPageIsFirstNeeded) {
  // Ensure asks for EnsureContent after the first look. The AtOnce pair is what exists as soon as
  // the window is made, the After pair what exists once that optional step is done.
  struct TCase {
    bool Cooling;
    int32_t Stored;
    bool Ensure;
    bool ShadingAtOnce, CoolingAtOnce;
    bool ShadingAfter, CoolingAfter;
  };
  // Opening on 5 makes the cooling window alone, opening on 1 the shading alone. From tab 0
  // nothing is made until EnsureContent makes both. Without cooling, a stored 5 opens tab 6, so
  // nothing exists at first and EnsureContent then makes the shading but no cooling window.
  const TCase cases[] = {
      {true, 0, false, false, false, false, false}, {true, 5, false, false, true, false, true},
      {true, 1, false, true, false, true, false},   {true, 0, true, false, false, true, true},
      {false, 5, true, false, false, true, false},  {false, 0, false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    global->SetHasCooling(c.Cooling);
    StoreTab(c.Stored);
    TF_DatBuildingResidECer window;
    // Searches again on every call, since the control may come into being between two checks.
    const auto shading = [&window] { return window.findChild<QWidget*>("CB_ZType") != nullptr; };
    EXPECT_EQ(shading(), c.ShadingAtOnce) << c.Cooling << " " << c.Stored;
    EXPECT_EQ(window.CoolingWindow() != nullptr, c.CoolingAtOnce) << c.Cooling << " " << c.Stored;
    if (c.Ensure) window.EnsureContent();
    EXPECT_EQ(shading(), c.ShadingAfter) << c.Cooling << " " << c.Stored;
    EXPECT_EQ(window.CoolingWindow() != nullptr, c.CoolingAfter) << c.Cooling << " " << c.Stored;
    if (window.CoolingWindow()) {
      EXPECT_EQ(window.CoolingWindow()->parentWidget(), window.Notebook->widget(TF_DatBuildingResidECer::kTabCooling));
    }
    // For the cases that skipped it this is the first call, for the others the second; in both the
    // control must exist exactly once.
    window.EnsureContent();
    EXPECT_EQ(window.findChildren<QWidget*>("CB_ZType").size(), 1u);  // made once
  }
  // Shown late on a window already on screen, the window shows with its page.
  global->SetHasCooling(true);
  StoreTab(0);
  TF_DatBuildingResidECer window;
  window.resize(900, 720);
  // The window must be on screen before the page changes. Qt keeps a child widget added to a
  // visible parent hidden until it is shown itself, so this covers a step that a window made early
  // would not need.
  window.show();
  // Uses the notebook instead of the tab set, so late creation is tested for that way in too.
  window.Notebook->setCurrentIndex(TF_DatBuildingResidECer::kTabCooling);
  ASSERT_NE(window.CoolingWindow(), nullptr);
  EXPECT_TRUE(window.CoolingWindow()->isVisible());
  EXPECT_EQ(window.TabSetExt->TabIndex(), TF_DatBuildingResidECer::kTabCooling);
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_cooling_late"));
}

TEST_F(TBuildingResidECerWindow, TheCalendarButtonsPickTheDateOfTheirField) {
  TF_DatBuildingResidECer window;
  struct TCase {
    QToolButton* Button;
    const char* Field;
  };
  const TCase cases[] = {{window.Btn_Calendar, "PF_SignDateStr"}, {window.SBtn_PowersDate, "PF_PowersDateStr"}};
  for (const TCase& c : cases) {
    TCustomQKField* field = GlobalECerField(c.Field);
    ASSERT_NE(field, nullptr) << c.Field;
    calendar.Choose = true;
    c.Button->click();
    EXPECT_EQ(field->GetText(), "01.01.2024") << c.Field;
    // Shown again on the field's day; closing it without a choice empties the field.
    calendar.Choose = false;
    calendar.Day = 0;
    c.Button->click();
    EXPECT_EQ(calendar.Given, 45292) << c.Field;
    EXPECT_EQ(field->GetText(), "") << c.Field;
    // Puts the day back for the next field, which is first tested with a choice.
    calendar.Day = 45292;
  }
  // The valid-to date follows the date of making (ten years less a day):
  // the calendar shows it, the field keeps what the date of making gives.
  calendar.Choose = true;
  // The loop left the date of making empty, so it is picked again; this also fills the valid-to
  // field.
  window.Btn_Calendar->click();
  TCustomQKField* validTo = GlobalECerField("PF_CerValidToDateStr");
  EXPECT_EQ(validTo->GetText(), "31.12.2033");
  window.BitBtn4->click();
  EXPECT_EQ(calendar.Given, 48944);
  EXPECT_EQ(validTo->GetText(), "31.12.2033");
  // Two openings for each of the two fields and two for the dates after the loop give six, so no
  // click opened the calendar twice.
  EXPECT_EQ(calendar.Calls, 6);
}

TEST_F(TBuildingResidECerWindow, ThePictureDesignerAndAreaButtonsCallTheirOperations) {
  // Gathers the operations in the order they run, for one comparison at the end.
  std::vector<std::string> calls;
  std::vector<std::string> pictures;  // the fields holding a picture
  TECerWindowSeams& seams = ECerWindowSeams();
  // The operations are replaced before the window is made. They hold references to the two local
  // lists, so they are valid only while this test runs.
  seams.LoadPicture = [&](TCustomQKField& field) {
    calls.push_back("load " + field.Name());
    pictures.push_back(field.Name());
  };
  seams.ClearPicture = [&](TCustomQKField& field) {
    calls.push_back("clear " + field.Name());
    std::erase(pictures, field.Name());
  };
  // Answers from the list that the load and clear operations maintain, so the buttons see the
  // effect of the previous click.
  seams.IsPictureEmpty = [&](TCustomQKField& field) {
    return std::find(pictures.begin(), pictures.end(), field.Name()) == pictures.end();
  };
  seams.OpenDesignerData = [&] { calls.push_back("open designer"); };
  seams.SaveDesignerData = [&] { calls.push_back("save designer"); };
  seams.ShowEnvelopeAreaCalculation = [&] { calls.push_back("envelope"); };
  TF_DatBuildingResidECer window;
  // Sets the buttons without showing the window. With no picture loaded and no standard designer
  // registered, the three buttons checked next have nothing to act on.
  window.UpdatePictureButtons();
  EXPECT_FALSE(window.Sbtn_ClearObjPicture->isEnabled());
  EXPECT_FALSE(window.Sbtn_ClearDesignerStamp->isEnabled());
  EXPECT_FALSE(window.SBtn_OpenDesignerData->isEnabled());

  window.Sbtn_LoadObjPicture->click();
  // The click itself must refresh the buttons, since the test does not call UpdatePictureButtons
  // again. The stamp's button stays disabled because the two pictures are judged separately.
  EXPECT_TRUE(window.Sbtn_ClearObjPicture->isEnabled());
  EXPECT_FALSE(window.Sbtn_ClearDesignerStamp->isEnabled());
  window.Sbtn_LoadDesignerStamp->click();
  EXPECT_TRUE(window.Sbtn_ClearDesignerStamp->isEnabled());
  window.Sbtn_ClearObjPicture->click();
  EXPECT_FALSE(window.Sbtn_ClearObjPicture->isEnabled());
  window.Sbtn_ClearDesignerStamp->click();
  EXPECT_FALSE(window.Sbtn_ClearDesignerStamp->isEnabled());

  // The stored standard designer data in the persons catalogue enable its button.
  DM_CatPeople()->RegisterPerson(kStandardDesignerSymbol, "Jan Kowalski", TStoredVectPicture{}, 45000, "UP-1");
  // The replaced operation saves nothing; the entry registered above is what counts. The click
  // makes the window look at the catalogue again and enable the button for opening the data.
  window.SBtn_SaveDesignerData->click();
  EXPECT_TRUE(window.SBtn_OpenDesignerData->isEnabled());
  window.SBtn_OpenDesignerData->click();
  window.Btn_CalcFhBC->click();
  // Checks the order and also the field behind each button: the object picture belongs to
  // PF_BuildingPicture, the stamp to PF_DesignerStampPicture. A handler that ran twice would show
  // up as an extra entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"load PF_BuildingPicture", "load PF_DesignerStampPicture",
                                             "clear PF_BuildingPicture", "clear PF_DesignerStampPicture",
                                             "save designer", "open designer", "envelope"}));
}

TEST_F(TBuildingResidECerWindow, ThePageWindowsOfTheLaterModulesAreMadeIntoTheirPagesInOrder) {
  std::vector<int> order;
  TECerWindowSeams& seams = ECerWindowSeams();
  const auto factory = [&order](int tab) {
    // The tab number is captured by value because it is a parameter of the outer function and gone
    // when the page is made; the list is captured by reference so that the calls are recorded in
    // the test's own vector.
    return [&order, tab](QWidget& page) -> QWidget* {
      order.push_back(tab);
      // The page becomes the parent and so deletes the widget, which is why the plain new needs no
      // matching delete.
      auto* window = new QWidget(&page);
      window->setObjectName(QString("Made%1").arg(tab));
      return window;
    };
  };
  seams.CalcParamPage = factory(TF_DatBuildingResidECer::kTabCalcParam);
  seams.HeatingPage = factory(TF_DatBuildingResidECer::kTabHeating);
  seams.VentilationPage = factory(TF_DatBuildingResidECer::kTabVentilation);
  seams.HotWaterPage = factory(TF_DatBuildingResidECer::kTabHotWater);
  seams.ElectricPage = factory(TF_DatBuildingResidECer::kTabElectric);
  seams.RemarksPage = factory(TF_DatBuildingResidECer::kTabRemarks);
  // The constructor calls the six functions, so they have to be set before this line.
  TF_DatBuildingResidECer window;
  // Tabs 0, 1 and 5 are missing because no function is set for them: the general page, the gains
  // and the cooling are made by other means.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 6, 7, 8}));
  for (int tab : order) {
    QWidget* made = window.findChild<QWidget*>(QString("Made%1").arg(tab));
    ASSERT_NE(made, nullptr) << tab;
    // Looking for the name across the window finds the widget wherever it is; the parent proves
    // that it went to the page of its own tab.
    EXPECT_EQ(made->parentWidget(), window.Notebook->widget(tab)) << tab;
  }
}

// The first show sets the buttons after the pictures and the persons
// catalogue as they are then.
TEST_F(TBuildingResidECerWindow, TheFirstShowSetsThePictureButtons) {
  // Only the building picture counts as present, so the two clear buttons must end up in different
  // states.
  ECerWindowSeams().IsPictureEmpty = [](TCustomQKField& field) { return field.Name() != "PF_BuildingPicture"; };
  DM_CatPeople()->RegisterPerson(kStandardDesignerSymbol, "Jan Kowalski", TStoredVectPicture{}, 45000, "UP-1");
  TF_DatBuildingResidECer window;
  // UpdatePictureButtons is not called here, so the states checked below have to come from the
  // showing itself.
  window.show();
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_first_paint"));
  EXPECT_TRUE(window.Sbtn_ClearObjPicture->isEnabled());
  EXPECT_FALSE(window.Sbtn_ClearDesignerStamp->isEnabled());
  EXPECT_TRUE(window.SBtn_OpenDesignerData->isEnabled());
}

// The global data's link step links the heat-gains module to the building's
// gains of the kind the module shows; without the building's gains it
// leaves the module unlinked.
TEST_F(TBuildingResidECerWindow, TheGlobalLinkStepLinksTheHeatGainsToTheBuildingsGainsOfTheShownKind) {
  TDatHeatGainsContainer& container = *building->GetHeatGainsContainer();
  struct TCase {
    int32_t Shown;
    bool WithGains;
    TDatHeatGains* Linked;
  };
  const TCase cases[] = {
      {1, true, container.GetGains(1)}, {2, true, container.GetGains(2)}, {1, false, nullptr}, {2, false, nullptr}};
  // With the same object for both kinds, the table could not tell a right link from a wrong one.
  ASSERT_NE(container.GetGains(1), container.GetGains(2));
  for (const TCase& c : cases) {
    // Links the other kind first, so the expected result needs a real change: for kind 1 the
    // module starts on the gains of kind 2.
    gains->LinkGains(container.GetGains(c.Shown == 1 ? 2 : 1));
    gains->SetShownFunctionValue(c.Shown);
    // Stands for the project's answer about its gains. It refers to the case of the current turn,
    // so it is set again in every turn.
    global->Global->HeatGainsQuery = [&](int32_t kind) -> TStreamableObject* {
      return c.WithGains ? container.GetGains(kind) : nullptr;
    };
    global->Global->LinkStep();
    // In the cases without gains the module was linked just before, so a null result means the
    // step removed the old link and did not merely leave it alone.
    EXPECT_EQ(gains->GetCurrentGains(), c.Linked) << c.Shown << " " << c.WithGains;
  }
  // The function refers to locals of this test and must not stay in the global data after they are
  // gone.
  global->Global->HeatGainsQuery = nullptr;
}

// The link step of a project read in place of another never looks at the
// gains of the project that went.
TEST_F(TBuildingResidECerWindow, TheLinkStepLeavesTheGainsOfAProjectThatWent) {
  // Plays the project that is replaced; the module is linked to its gains and the object is then
  // destroyed.
  auto previous = std::make_unique<TDatGlobalBuildPart>();
  gains->SetShownFunctionValue(1);
  gains->LinkGains(previous->GetHeatGainsContainer()->GetGains(1));
  ASSERT_EQ(gains->GetCurrentGains(), previous->GetHeatGainsContainer()->GetGains(1));
  // The records still point at the gains when the project goes.
  previous.reset();
  global->Global->HeatGainsQuery = [this](int32_t kind) -> TStreamableObject* {
    return building->GetHeatGainsContainer()->GetGains(kind);
  };
  // The module's link now points to freed memory. The step may replace the pointer but must not
  // read through it, for example to ask the old gains for their kind.
  global->Global->LinkStep();
  EXPECT_EQ(gains->GetCurrentGains(), building->GetHeatGainsContainer()->GetGains(1));
  // Removes the link before the fixture releases the building whose gains it points to.
  gains->LinkGains(nullptr);
  global->Global->HeatGainsQuery = nullptr;
}

// Linked by the link step, the gains page shows the editor of the building's
// residential gains; unlinked it shows none.
TEST_F(TBuildingResidECerWindow, AfterTheLinkStepTheGainsPageShowsTheEditorOfTheBuildingsGains) {
  {
    // The first window opens with the module unlinked; it lives in its own block so that it is
    // gone before the link is made.
    TF_DatBuildingResidECer window;
    window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabHeatGains);
    EXPECT_EQ(window.HeatGainsWindow()->findChild<TF_DatHeatGainsResid*>(), nullptr);
  }
  global->Global->HeatGainsQuery = [this](int32_t kind) -> TStreamableObject* {
    return building->GetHeatGainsContainer()->GetGains(kind);
  };
  // The shown kind has to be set before the link step, which asks for the gains of that kind; 1
  // leads to the residential editor.
  gains->SetShownFunctionValue(1);
  global->Global->LinkStep();
  ASSERT_EQ(gains->GetCurrentGains(), building->GetHeatGainsContainer()->GetGains(1));
  TF_DatBuildingResidECer window;
  window.resize(900, 720);
  window.show();
  window.TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabHeatGains);
  // Searches by type without a name, so any residential editor below the gains window is found.
  auto* editor = window.HeatGainsWindow()->findChild<TF_DatHeatGainsResid*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  // The editor of the other kind must be absent, not just hidden, since findChild finds hidden
  // widgets too.
  EXPECT_EQ(window.HeatGainsWindow()->findChild<TF_DatHeatGainsNonResid*>(), nullptr);
  EXPECT_TRUE(SaveShot(window, "building_resid_ecer_linked_heat_gains"));
  gains->LinkGains(nullptr);
  global->Global->HeatGainsQuery = nullptr;
}

}  // namespace
}  // namespace hqz::test
