// The pages of the global data window: each shows the fields of its modules
// in controls bound to them, follows them and writes its check boxes back;
// the building page hands its place and address to the map services, the
// calculation page opens the WT2008 requirements.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "core/testing/recording_launcher.h"
#include "core/text/cp1250_literal.h"
#include "global_window_fixture.h"
#include "project/gui/global/calc_param_page.h"
#include "project/gui/global/global_basic_page.h"
#include "project/gui/global/global_hqz_page.h"
#include "project/gui/global/vent_page.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/qk_controls.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/modules/def_bridge_record.h"

namespace hqz::test {
namespace {

// Adds three helpers to the shared window fixture: one shows a single page, one compares its
// controls with their fields, and one clicks its check boxes. The tests read the project's data
// through members of the base fixture such as common, global, vent and components, and the catalog
// modules through DM_CatBC and DM_CatMat.
class TGlobalPagesTest : public TGlobalWindowTest {
 protected:
  // Makes the page alone, with no global window or notebook around it. The caller owns it, and it
  // goes at the end of the test.
  template <class TPage>
  std::unique_ptr<TPage> Show() {
    auto page = std::make_unique<TPage>();
    page->resize(760, 620);
    // The page must be on show before the checks: Qt's isVisible is false for a child while its
    // parent is hidden, which the norm test relies on.
    page->show();
    return page;
  }
  // Each control named in Names is bound to the field beside it.
  struct TBound {
    // Only the pointer is kept, so the text must live until ExpectBound returns.
    const char* Name;
    const TCustomQKField* Field;
  };
  // TControl is the class all controls of one call share, so a page with combos and edits needs a
  // call for each. BoundField is compared by address: a control bound to another field with an
  // equal value still fails.
  template <class TControl>
  static void ExpectBound(const QWidget& page, std::initializer_list<TBound> controls) {
    for (const TBound& c : controls) {
      auto* control = Child<TControl>(page, c.Name);
      // An assertion in a helper leaves the helper only. The controls after a missing one go
      // unchecked, while the calling test carries on.
      ASSERT_NE(control, nullptr) << c.Name;
      EXPECT_EQ(control->BoundField(), c.Field) << c.Name;
    }
  }
  // The boxes follow their fields both ways.
  static void ExpectCheckBoxesWriteBack(const QWidget& page, std::initializer_list<TCustomQKField*> fields) {
    for (TCustomQKField* field : fields) {
      // The control's name comes from the field's: the first three characters give way to CHB_, so
      // PF_HasCooling leads to CHB_HasCooling.
      const std::string name = "CHB_" + field->Name().substr(3);
      auto* box = Child<TQKDBCheckBox>(page, name.c_str());
      ASSERT_NE(box, nullptr) << name;
      const bool before = field->GetAsBoolean();
      EXPECT_EQ(box->GetChecked(), before) << name;
      // The click lands 6 pixels from the left edge at half height. Without a point QTest clicks
      // the centre, which in a wide box can lie past the caption. A disabled box ignores the
      // click, and the next check then fails.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      EXPECT_EQ(field->GetAsBoolean(), !before) << name;
      // Restored before the next field's turn, so a box that depends on this field meets the
      // starting value. It also tests the way from field to box.
      field->SetAsBoolean(before);
      EXPECT_EQ(box->GetChecked(), before) << name;
    }
  }
};

TEST_F(TGlobalPagesTest, TheBuildingPageShowsTheNormsClimateGroundAndProjectAndMapsItsPlace) {
  auto page = Show<TF_DatGlobalHQZ>();
  ExpectBound<TQKDBLookUpComboBox>(*page, {{"CB_UNorm", &DM_CatMat()->PF_UNorm()},
                                           {"CB_QNorm", DM_CatBC()->PF_QNorm},
                                           {"CB_ClimatZone", common->PF_ClimatZone},
                                           {"CB_GroundType", DM_CatBC()->PF_GroundType}});
  ExpectBound<TQKDBEdit>(*page, {{"ED_TeUser", common->PF_TeUser},
                                 {"ED_TemUser", common->PF_TemUser},
                                 {"ED_HPeridicPenetration", DM_CatBC()->PF_HPeridicPenetration},
                                 {"ED_LambdaGr", DM_CatBC()->PF_LambdaGr},
                                 {"ED_HeatCapacity", DM_CatBC()->PF_HeatCapacity},
                                 {"ED_ProjectName1", common->PF_ProjectName1},
                                 {"ED_ProjectName2", common->PF_ProjectName2},
                                 {"ED_Place1", common->PF_Place1},
                                 {"ED_Place2", common->PF_Place2},
                                 {"ED_Designer", common->PF_Designer}});
  common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  common->PF_TeUser->SetAsFloat(-23);
  // The text differs from the number set: -23 shows as -23.0, with one decimal.
  EXPECT_EQ(Child<TQKDBEdit>(*page, "ED_TeUser")->Text(), "-23.0");
  Shoot(*page, "global_hqz_page");

  // The place and the address reach both map services encoded.
  TRecordingLauncher launcher;
  // The literal is in code page 1250, where the accented letter is the single byte F3. The two
  // services encode that letter differently, as the checks below show.
  common->PF_Place1->SetAsString(std::string("Jelenia Góra"_cp));
  // The & and = are there on purpose: left as they are in a URL, they would begin a further
  // parameter named x.
  common->PF_Place2->SetAsString("ul. Zielona 5&x=1");
  page->SBtn_MapSearch()->click();
  page->SBtn_MapQuery()->click();
  // The checks below index both entries, so the test stops here unless there are exactly two. The
  // order is that of the clicks: search first, query second.
  ASSERT_EQ(launcher.Urls.size(), 2u);
  // The search address carries the place in lower case, a space as + and the accented letter as
  // its code page byte, %F3.
  EXPECT_NE(launcher.Urls[0].find("jelenia+g%F3ra"), std::string::npos) << launcher.Urls[0];
  EXPECT_EQ(launcher.Urls[0].find("&x=1"), std::string::npos) << launcher.Urls[0];
  // The query address keeps the capitals, joins place and address with a +, and writes the same
  // letter as its two UTF-8 bytes, %C3%B3. The & becomes %26 and the = becomes %3D.
  EXPECT_NE(launcher.Urls[1].find("Jelenia+G%C3%B3ra+ul.+Zielona+5%26x%3D1"), std::string::npos) << launcher.Urls[1];
}

TEST_F(TGlobalPagesTest, TheBasicDataPageShowsTheDefaultsGeometryAreasHeatingAndCooling) {
  auto page = Show<TF_DatGlobalHQZBasicData>();
  ExpectBound<TQKDBLookUpComboBox>(*page, {{"CB_DefUseType", global->PF_DefUseType},
                                           {"CB_DefConstrType", global->PF_DefConstrType},
                                           {"CB_DefBuildingType", global->PF_DefBuildingType},
                                           {"CB_DefTight", global->PF_DefTight},
                                           {"CB_ScreeningClass", global->PF_ScreeningClass},
                                           {"CB_FrontShieldType", vent->Field("PF_FrontShieldType")},
                                           {"CB_DefStorey", global->PF_DefStorey},
                                           {"CB_BuildRot", global->PF_BuildRot},
                                           {"CB_DefQregType", global->PF_DefQregType},
                                           {"CB_DefHeatImpairment", global->PF_DefHeatImpairment},
                                           {"CB_DefHeatingType", global->PF_DefHeatingType},
                                           {"CB_DefCoolingType", global->PF_DefCoolingType}});
  ExpectBound<TQKDBEdit>(*page, {{"ED_DefCM", global->PF_DefCM},
                                 {"ED_DefN50", global->PF_DefN50},
                                 {"ED_A", DM_CatBC()->PF_A},
                                 {"ED_P", DM_CatBC()->PF_P},
                                 {"ED_GroundLevel", global->PF_GroundLevel},
                                 {"ED_DefHK", global->PF_DefHK},
                                 {"ED_DefHS", global->PF_DefHS},
                                 {"ED_GroundWaterLevel", global->PF_GroundWaterLevel},
                                 {"ED_Fheated", global->PF_Fheated},
                                 {"ED_BuildingFh_use", global->PF_BuildingFh_use},
                                 {"ED_Vheated", global->PF_Vheated},
                                 {"ED_FcooledEcer", global->PF_FcooledEcer},
                                 {"ED_VcooledEcer", global->PF_VcooledEcer},
                                 {"ED_DefHeatingTime", global->PF_DefHeatingTime},
                                 {"ED_Frh", global->PF_Frh},
                                 {"ED_ScheduleH", global->PF_ScheduleH},
                                 {"ED_ScheduleC", global->PF_ScheduleC}});
  // A construction type gives its heat capacity per area.
  global->PF_DefConstrType->SetAsInteger(4);
  // The test sets only the type. Type 4 has to reach the heat capacity field and then the edit
  // bound to it, which shows 260 with two decimals.
  EXPECT_EQ(Child<TQKDBEdit>(*page, "ED_DefCM")->Text(), "260.00");
  ExpectCheckBoxesWriteBack(*page, {global->PF_HasCooling});
  Shoot(*page, "global_basic_page");
}

TEST_F(TGlobalPagesTest, TheVentilationPageShowsTheBuildingsSystem) {
  auto page = Show<TF_DatVent>();
  ExpectBound<TQKDBLookUpComboBox>(
      *page, {{"CB_Vtype", vent->Field("PF_Vtype")}, {"CB_VRedType", vent->Field("PF_VRedType")}});
  // These names serve twice: whole, they find the field in the module, and without their prefix
  // they name the edit.
  for (const char* name : {"PF_EtaRecup", "PF_EtaRecupEo", "PF_EtaWG", "PF_EtaWGEo", "PF_TsuRecup", "PF_TexForRec",
                           "PF_Etaoc", "PF_EtaocEo", "PF_Tsu", "PF_Tc", "PF_BetaV", "PF_VoRed", "PF_EtaRecir",
                           "PF_EtaRecirEo", "PF_TsuRecir", "PF_Vc"}) {
    // Adding 3 to the pointer skips PF_, so PF_EtaRecup gives ED_EtaRecup. The string has a name
    // of its own because the list below borrows its characters.
    const std::string control = std::string("ED_") + (name + 3);
    ExpectBound<TQKDBEdit>(*page, {{control.c_str(), vent->Field(name)}});
  }
  ExpectCheckBoxesWriteBack(*page, {vent->Field("PF_ShowAllSystemsData")});
  Shoot(*page, "global_vent_page");
}

TEST_F(TGlobalPagesTest, TheCalculationPageShowsTheOptionsAndOpensTheWT2008Requirements) {
  auto page = Show<TF_DatCalcParam>();
  ExpectBound<TQKDBEdit>(*page, {{"ED_dTMinPN_B_03406", global->PF_dTMinPN_B_03406},
                                 {"ED_dTMinEN_12831", global->PF_dTMinEN_12831},
                                 {"ED_RadTs", common->PF_RadTs},
                                 {"ED_RaddT", common->PF_RaddT},
                                 {"ED_RadDisplaySymbol", common->PF_RadDisplaySymbol},
                                 {"ED_RadBeta4", common->PF_RadBeta4},
                                 {"ED_RadLmax", common->PF_RadLmax},
                                 {"ED_RadTVIncFProc", common->PF_RadTVIncFProc},
                                 {"ED_TjuhMin", global->PF_TjuhMin},
                                 {"ED_CorrectedRGmax", DM_CatBC()->PF_CorrectedRGmax}});
  // CB_DefQregType stands on the basic data page as well, bound to the same field, so a change of
  // the field concerns both pages.
  ExpectBound<TQKDBLookUpComboBox>(*page, {{"CB_RadConn", common->PF_RadConn},
                                           {"CB_RadState", common->PF_RadState},
                                           {"CB_RadTVIncF", common->PF_RadTVIncF},
                                           {"CB_CalcQtoOtherGroup", global->PF_CalcQtoOtherGroup},
                                           {"CB_DefQregType", global->PF_DefQregType}});
  // Stops the test before the next check calls through a null table.
  ASSERT_NE(page->Tab_DefThernalBridge(), nullptr);
  // The project's standard bridges, on which the data check reports.
  EXPECT_EQ(page->Tab_DefThernalBridge()->TabData(),
            static_cast<TCustomTabData*>(&components->DefBridgeRecord().TD_DefThernalBridge()));
  ExpectCheckBoxesWriteBack(
      *page, {common->PF_RadSelect, global->PF_CalcQtoOtherBuildingAsUnheated, DM_CatBC()->PF_CorrectTg,
              DM_CatBC()->PF_CorrectRg, global->PF_ClacVinfnatEcer, global->PF_CheckWT2008InUnhitedRooms,
              global->PF_CalcThermalBridges, global->PF_CalcAutoThermalBridges, global->PF_DefTBRoofCutInsulation,
              global->PF_DefTBEWallGCCutInsulation, global->PF_SimpleCalcThermalBridges});
  Shoot(*page, "global_calc_param_page");

  // Takes the place of the module's windows and counts the requests, so the click is tested
  // without opening the requirements window.
  struct TWindows : IBCModuleWindows {
    int Shown = 0;
    void ShowBCWTRequirements() override { ++Shown; }
  } windows;
  DM_CatBC()->Windows = &windows;
  page->Btn_WT2008()->click();
  // The module holds a plain pointer to a local object, so it is cleared right after the click,
  // before the object goes out of scope.
  DM_CatBC()->Windows = nullptr;
  EXPECT_EQ(windows.Shown, 1);
  EXPECT_EQ(page->Btn_WT2008()->text(), QStringLiteral("Wymagania WT2008"));
}

// The norm shows the controls of its fields and hides the others'.
TEST_F(TGlobalPagesTest, TheNormSwitchesTheBasicDataControlsOfItsFields) {
  // One page lives through all changes of the norm, so its controls must follow the field while
  // they are on show.
  auto page = Show<TF_DatGlobalHQZBasicData>();
  struct TCase {
    const char* Control;
    bool UnderEN12831;
    bool UnderPNB03406;
  };
  // Norm 1 reads the first flag and norm 0 the second. ED_DefHS is true in both, which shows that
  // a control common to the norms stays.
  const TCase cases[] = {
      {"CB_DefUseType", false, true},      {"CB_DefStorey", false, true},      {"ED_DefCM", true, false},
      {"CB_DefBuildingType", true, false}, {"CB_DefConstrType", true, false},  {"CB_DefTight", true, false},
      {"ED_DefN50", true, false},          {"CB_ScreeningClass", true, false}, {"ED_DefHS", true, true},
  };
  // The second 0 tests the way back: CB_DefUseType must show, hide and show again. It also leaves
  // the page under norm 0 for the picture after the loop.
  for (const int32_t norm : {0, 1, 0}) {
    DM_CatBC()->PF_QNorm->SetAsInteger(norm);
    for (const TCase& c : cases) {
      // Looked up as a plain QWidget because the table mixes combos and edits, and only visibility
      // matters here.
      auto* control = Child<QWidget>(*page, c.Control);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->isVisible(), norm == 1 ? c.UnderEN12831 : c.UnderPNB03406) << c.Control << " norm " << norm;
    }
  }
  Shoot(*page, "global_basic_page_pnb03406");
}

}  // namespace
}  // namespace hqz::test
