// The certificate page of the global data window: its top line, the page
// and page window after the building function, the needed data asked for
// on first show, the map buttons and the cooling refresh passed on.
#include "project/gui/energy/global_ecer_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <string>

#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tabs.h"
#include "core/desktop/launcher.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_launcher.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/building_ecer.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_eo.h"
#include "project/gui/energy/building_resid_ecer_window.h"
#include "project/gui/energy/ecer_window_fixture.h"
#include "project/gui/gains/heat_gains_window.h"
#include "records/binding/field.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"

namespace hqz::test {
namespace {

// Checks a window that puts a line of combos over a notebook with one page per building function,
// each page holding a window made on demand. Tests that need a certain page window set the
// function field before constructing, because the constructor already makes the window for the
// current function. Later changes arrive through ShowBuildingFunctionPage or the combo's activated
// signal. Work done outside the window goes through replaceable seams, which the base fixture
// resets around each test, so a lambda capturing a test's locals is not carried into the next one.
class TGlobalECerWindow : public TECerWindowTest {
 protected:
  // Writes the field directly and sends no signal from the combo, so a test that changes the
  // function while a window is open calls ShowBuildingFunctionPage afterwards.
  static void SetFunction(int32_t function) { GlobalECerField("PF_BuildingFunction")->SetAsInteger(function); }
};

TEST_F(TGlobalECerWindow, ShowsTheTopLineOverTheFunctionsNotebook) {
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  TF_DatGlobalECer window;
  EXPECT_EQ(FromQString(window.windowTitle()), std::string("Dane do wyznaczania świadectw energetycznych"_cp));
  // Measured before show() and again after it, because showing activates the layouts, and their
  // minimum sizes could push the window past 792 by 603.
  EXPECT_EQ(window.size(), QSize(792, 603));
  // These compare addresses: each combo must be bound to this very field object, not to another
  // field that happens to hold the same value.
  EXPECT_EQ(window.CB_BuildingMakeECer->GetQKField(), static_cast<TQKField0*>(GlobalECerField("PF_BuildingMakeECer")));
  EXPECT_EQ(window.CB_MeteoStation->GetQKField(), static_cast<TQKField0*>(cert->PF_MeteoStation));
  EXPECT_EQ(window.CB_BuildingFunction->GetQKField(), static_cast<TQKField0*>(GlobalECerField("PF_BuildingFunction")));
  EXPECT_TRUE(window.CB_BuildingMakeECer->font().bold());
  EXPECT_TRUE(window.CB_MeteoStation->font().bold());
  EXPECT_EQ(FromQString(window.CB_BuildingMakeECer->toolTip()),
            std::string("Informacja o wariantach wyznaczania świadectw energetycznych."_cp));
  EXPECT_EQ(FromQString(window.CB_BuildingFunction->toolTip()), std::string("Informacja o funkcji budynku"_cp));
  // Asserted, since the lines below dereference the pages at both indices.
  ASSERT_EQ(window.Notebook->count(), 2);
  EXPECT_EQ(window.Notebook->widget(TF_DatGlobalECer::kPageResid)->objectName(), "Block");
  EXPECT_EQ(window.Notebook->widget(TF_DatGlobalECer::kPageNonResid)->objectName(), "UsableBuilding");
  // The records show the building's certificate.
  EXPECT_EQ(EnergyRecords()->R_BuildingData().LinkedObject(), static_cast<TStreamableObject*>(building->Certificate()));
  window.show();
  // Its pages fit the designed size.
  EXPECT_EQ(window.size(), QSize(792, 603));
  EXPECT_TRUE(SaveShot(window, "global_ecer_resid"));
}

// Residential shows page 0 with its window, made once; any other function
// page 1 with the non-residential window, the other window freed; an empty
// function leaves the page as it was.
TEST_F(TGlobalECerWindow, TheBuildingFunctionChoosesThePageAndItsWindow) {
  int made = 0;
  // Takes the place of the real non-residential window. The label gets the page as its parent, so
  // the page owns it, and the counter shows how often a window was asked for.
  ECerWindowSeams().NonResidentialWindow = [&made](QWidget& page) -> QWidget* {
    ++made;
    auto* label = new QLabel(&page);
    label->setObjectName("NonResidWindow");
    // A plain label has a minimum of 0 by 0 anyway. Starting from 300 by 300 makes the later check
    // prove that the host clears the minimum of the window it receives.
    label->setMinimumSize(300, 300);
    return label;
  };
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  TF_DatGlobalECer window;
  TF_DatBuildingResidECer* resid = window.ResidWindow();
  ASSERT_NE(resid, nullptr);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageResid);
  EXPECT_EQ(resid->parentWidget(), window.Notebook->widget(TF_DatGlobalECer::kPageResid));
  EXPECT_EQ(resid->minimumSize(), QSize(0, 0));
  // With the function unchanged, a second call must keep the same object, which the pointer
  // comparison proves.
  window.ShowBuildingFunctionPage();
  EXPECT_EQ(window.ResidWindow(), resid);

  SetFunction(2);
  window.ShowBuildingFunctionPage();
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageNonResid);
  // The switch has freed the residential window, so resid dangles from here on; the checks ask
  // ResidWindow() again.
  EXPECT_EQ(window.ResidWindow(), nullptr);
  ASSERT_NE(window.NonResidWindow(), nullptr);
  EXPECT_EQ(window.NonResidWindow()->minimumSize(), QSize(0, 0));
  window.ShowBuildingFunctionPage();
  // Two calls for function 2 have made one window.
  EXPECT_EQ(made, 1);

  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  window.ShowBuildingFunctionPage();
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageResid);
  EXPECT_EQ(window.NonResidWindow(), nullptr);
  // Tests for non-null and not for a pointer other than resid, since a new window may be allocated
  // at the address of the freed one.
  EXPECT_NE(window.ResidWindow(), nullptr);

  // Without a non-residential window its page stays empty.
  ECerWindowSeams().NonResidentialWindow = nullptr;
  // The residential page is current when the seam is emptied, so this switch cannot be met by a
  // non-residential window left from before.
  SetFunction(2);
  window.ShowBuildingFunctionPage();
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageNonResid);
  EXPECT_EQ(window.NonResidWindow(), nullptr);
  window.show();
  EXPECT_TRUE(SaveShot(window, "global_ecer_nonresid"));
}

TEST_F(TGlobalECerWindow, TheFirstShowAsksForTheNeededDataOnce) {
  int asked = 0;
  ECerWindowSeams().UpdateDataNeeded = [&asked] { ++asked; };
  TF_DatGlobalECer window;
  // Construction alone must not ask; the request belongs to the first show.
  EXPECT_EQ(asked, 0);
  window.show();
  EXPECT_EQ(asked, 1);
  // Hiding and showing again sends a second show event, so the window has to remember that it has
  // already asked.
  window.hide();
  window.show();
  EXPECT_EQ(asked, 1);
}

TEST_F(TGlobalECerWindow, TheMapButtonsLookForTheCertificateStation) {
  TRecordingLauncher launcher;
  TF_DatGlobalECer window;
  struct TCase {
    TCpText Station;
    TCpText EnergyStation;  // the default of an empty station
    std::string Search;
  };
  const TCase cases[] = {
      {"Jelenia Góra"_cp, ""_cp,
       "https://www.zumi.pl/namapie.html?qt=&loc=jelenia+g%F3ra%2C+&Submit=Szukaj&cId=&sId=&x=0&y=0"},
      {""_cp, "Kraków"_cp, "https://www.zumi.pl/namapie.html?qt=&loc=krak%F3w%2C+&Submit=Szukaj&cId=&sId=&x=0&y=0"},
      // An empty station still opens the search, with an empty place.
      {""_cp, ""_cp, "https://www.zumi.pl/namapie.html?qt=&loc=%2C+&Submit=Szukaj&cId=&sId=&x=0&y=0"}};
  for (const TCase& c : cases) {
    // Both stations are written in each round, so nothing remains from the round before. In the
    // second case the certificate's station is written empty, and the search still receives
    // krak%F3w from the energy module's station.
    energy->PF_MeteoStationNew->SetAsString(std::string(c.EnergyStation));
    cert->PF_MeteoStation->SetAsString(std::string(c.Station));
    // Read back from the field and not taken from the case, so that a default filled in for an
    // empty station becomes part of the expected map query.
    const std::string station = cert->PF_MeteoStation->GetAsString();
    launcher.Urls.clear();
    window.SpeedButton1->click();
    window.SpeedButton2->click();
    ASSERT_EQ(launcher.Urls.size(), 2u);
    EXPECT_EQ(launcher.Urls[0], c.Search);
    // The query carries a space after the station. The expected value comes from QueryEncode
    // itself, so this shows which text the button encodes; the literal above is what pins the
    // bytes of the search.
    EXPECT_EQ(launcher.Urls[1], "https://www.google.com/maps?q=" + QueryEncode(station + " ", false));
  }
}

TEST_F(TGlobalECerWindow, TheCoolingRefreshReachesTheResidentialWindow) {
  // Cooling is off while the window is made, which gives the refresh something to change.
  global->SetHasCooling(false);
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  TF_DatGlobalECer window;
  ASSERT_NE(window.ResidWindow(), nullptr);
  EXPECT_EQ(window.ResidWindow()->CoolingWindow(), nullptr);
  global->SetHasCooling(true);
  window.RefreshCoolingPage();
  EXPECT_TRUE(window.ResidWindow()->TabSetExt->Tabs().VisibleAt(TF_DatBuildingResidECer::kTabCooling));
  // The refresh makes the tab available, but the window behind it may still be unmade even with
  // cooling present, as the next test shows; choosing the tab makes it.
  window.ResidWindow()->TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabCooling);
  EXPECT_NE(window.ResidWindow()->CoolingWindow(), nullptr);
}

// Looking for the pages' controls makes the cooling window of a page not
// yet shown.
TEST_F(TGlobalECerWindow, TheContentOfPagesNotYetShownIsMadeOnRequest) {
  global->SetHasCooling(true);
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  // Stores the general tab as the one to open before the window is made, so that the cooling tab
  // is not current at the start and its window is still missing when EnsureContent is called.
  ConfigWriteInteger(TF_DatBuildingResidECer::kTabGeneral, kECerBuildingTabKey, "TabIndex", 1);
  TF_DatGlobalECer window;
  ASSERT_NE(window.ResidWindow(), nullptr);
  EXPECT_EQ(window.ResidWindow()->CoolingWindow(), nullptr);
  window.EnsureContent();
  EXPECT_NE(window.ResidWindow()->CoolingWindow(), nullptr);
}

// The building's and the rooms' functions list the residential and the
// non-residential function of the functions look-up.
TEST_F(TGlobalECerWindow, TheFunctionLookUpsListTheirTwoFunctions) {
  TCustomQKField* const fields[] = {GlobalECerField("PF_BuildingFunction"),
                                    EnergyRecords()->RoomData().FindField("PF_RoomFunction")};
  for (TCustomQKField* field : fields) {
    ASSERT_NE(field, nullptr);
    TCustomLookUp* lookUp = field->GetLookUp();
    ASSERT_NE(lookUp, nullptr) << field->Name();
    // Must hold before items 0 and 1 are read.
    ASSERT_EQ(lookUp->Count(), 2) << field->Name();
    EXPECT_EQ(lookUp->Items(0)->GetCaption(), std::string("Mieszkalna"_cp)) << field->Name();
    EXPECT_EQ(lookUp->Items(1)->GetCaption(), std::string("Użytkowa"_cp)) << field->Name();
  }
}

// Choosing a function in its combo shows its page.
TEST_F(TGlobalECerWindow, ChoosingAFunctionInItsComboShowsItsPage) {
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  TF_DatGlobalECer window;
  window.show();
  ASSERT_NE(window.ResidWindow(), nullptr);
  EXPECT_EQ(window.CB_BuildingFunction->Count(), 2);
  EXPECT_EQ(GlobalECerField("PF_BuildingFunction")->GetDisplayText(), std::string("Mieszkalna"_cp));
  // Qt sends activated for a user's choice and not for setCurrentIndex, so the lambda sends it
  // after moving the index, as a click in the list would.
  const auto choose = [&window](int index) {
    window.CB_BuildingFunction->setCurrentIndex(index);
    emit window.CB_BuildingFunction->activated(index);
  };
  choose(1);
  // Index and value differ: item 1 stands for function 2, so a combo that wrote its index into the
  // field would fail here.
  EXPECT_EQ(GlobalECerField("PF_BuildingFunction")->GetAsInteger(), 2);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageNonResid);
  EXPECT_EQ(window.ResidWindow(), nullptr);
  choose(0);
  EXPECT_EQ(window.Notebook->currentIndex(), TF_DatGlobalECer::kPageResid);
  EXPECT_NE(window.ResidWindow(), nullptr);
}

// The page of the function refreshes the heat-gains window of the
// residential window, which then shows the editor of the gains linked.
TEST_F(TGlobalECerWindow, TheFunctionsPageShowsTheLinkedHeatGains) {
  TDatHeatGainsContainer* container = building->GetHeatGainsContainer();
  ASSERT_NE(container, nullptr);
  SetFunction(TF_DatGlobalECer::kFunctionResidential);
  TF_DatGlobalECer window;
  TF_DatHeatGains* frame = window.ResidWindow()->HeatGainsWindow();
  ASSERT_NE(frame, nullptr);
  // The gains are linked once the frame exists, so it cannot have picked them up while being made;
  // the page call below has to bring it up to date.
  gains->LinkGainsQuiet(container->GetGains(1));
  window.ShowBuildingFunctionPage();
  EXPECT_NE(frame->ResidEditor(), nullptr);
  window.ResidWindow()->TabSetExt->SetTabIndex(TF_DatBuildingResidECer::kTabHeatGains);
  window.show();
  EXPECT_TRUE(SaveShot(window, "global_ecer_heat_gains"));
  // Undoes the link while the window and the building's container both still exist.
  gains->LinkGainsQuiet(nullptr);
}

}  // namespace
}  // namespace hqz::test
