// The heat-gains windows over the real heat-gains module: the frame shows
// the editor of its part's certificate function (both tabs only for a mixed
// one), and the editors show the pages of their variant fields, the persons
// page by owner.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <memory>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "controls/tabs/tab_object.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/heat_gains.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/groups/room_group.h"
#include "project/gui/gains/heat_gains_editors.h"
#include "project/gui/gains/heat_gains_window.h"
#include "records/binding/field.h"
#include "records/gui/tables/tab_window.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Runs the heat-gains frame and its two editors over a single module, with a zone and a room group
// whose certificates answer whatever function the test sets. A test sets that function, links the
// part's gains to the module and then makes a window, which takes its pages from the part's
// function and the module's variant fields. The module is shared by the windows of a test, so the
// gains linked last and the function shown last carry over from one step to the next.
class TFunctionECer : public TDatRoomGroupECer {
 public:
  // Starts without a value; the tests set 1 for residential, 2 for non-residential or 3 for a part
  // with both.
  int32_t Function = kNoValueInt;
  int32_t ObjFunction() const override { return Function; }
};

class TFunctionZone : public TStandInZone {
 public:
  // Held by value and handed out by address, so it lives as long as its zone and the caller must
  // not delete it.
  TFunctionECer Certificate;
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

// The room group has a certificate of its own, separate from the zone's, which is why the editor
// tests set the function on both.
class TFunctionGroup : public TDatRoomGroup {
 public:
  TFunctionECer Certificate;
  TCustom0DatECer* GetECer() override { return &Certificate; }
};

class HeatGainsWindows : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
    RegisterRoomGroupClasses();
    StartCatalog();
    StartClimate();
    CreateParamModules();
    module = std::make_unique<TDM_DatHeatGains>();
    // Add takes over the object and returns a plain pointer, so zone and group are borrowed and
    // never deleted here.
    zone = Add(std::make_unique<TFunctionZone>(), 0);
    zone->SetSymbol("S1");
    group = Add(std::make_unique<TFunctionGroup>(), 1);
    group->SetSymbol("M1");
    ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  }
  void TearDown() override {
    // Unlinks while the module and the parts still exist. The module then goes before the
    // parameter modules and the stores, the reverse of SetUp.
    module->LinkGains(nullptr);
    module.reset();
    FreeParamModules();
    CloseConfigStores();
    TBuildPartTest::TearDown();
  }
  // Shows the window itself, so that an editor its test never showed can be pictured too.
  static void Shot(QWidget& window, const char* name) {
    window.show();
    EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png")) << name;
  }
  // The tests call this after making the editor, so the page has to change in answer to the field
  // and not merely be right from the start.
  void SetVariant(const char* field, int32_t value) const { module->Field(field)->SetAsInteger(value); }

  TTempDir dir{"heat_gains_windows"};
  std::unique_ptr<TDM_DatHeatGains> module;
  TFunctionZone* zone = nullptr;
  TFunctionGroup* group = nullptr;
};

TEST_F(HeatGainsWindows, TheFrameShowsTheEditorsOfItsPartsFunction) {
  struct TCase {
    int32_t Function;
    int32_t Shown;  // the module's shown function before
    bool TabsShown;
    int Page;
    bool Resid, NonResid;
    const char* Shot;
  };
  // For a mixed part the module's shown function decides: 3 with 1 gives the residential page, 3
  // with 2 the other. For a plain part its own function wins: 1 with 2 shown before still gives
  // the residential page and turns the shown function back to 1.
  const TCase cases[] = {
      {3, 1, true, TF_DatHeatGains::kPageResid, true, false, "heat_gains_mixed_resid"},
      {3, 2, true, TF_DatHeatGains::kPageNonResid, true, true, "heat_gains_mixed_nonresid"},
      {1, 2, false, TF_DatHeatGains::kPageResid, true, false, "heat_gains_resid"},
      {2, 1, false, TF_DatHeatGains::kPageNonResid, false, true, "heat_gains_nonresid"},
  };
  module->LinkGains(zone->GetHeatGainsContainer()->GetGains(1));
  TF_DatHeatGains window(*module);
  // The frame enters itself in the module when made; the next test checks that it takes itself out
  // again.
  EXPECT_EQ(module->Window, &window);
  ASSERT_EQ(window.TabSetExt->Tabs().Count(), 2);
  EXPECT_EQ(window.TabSetExt->Tabs().CaptionAt(0), std::string("Dla funkcji mieszkalnej"_cp));
  EXPECT_EQ(window.TabSetExt->Tabs().CaptionAt(1), std::string("Dla funkcji użytkowej"_cp));
  EXPECT_EQ(window.Notebook->widget(0)->objectName(), "Resid");
  EXPECT_EQ(window.Notebook->widget(1)->objectName(), "NonResid");
  // In a hidden window TabSetExt->isVisible() would be false for each case, whatever the tabs do.
  window.show();
  // One window goes through the cases, so their order matters. The residential editor made in the
  // first case is still there in the second, where both exist; the plain functions after that must
  // leave just the one they need.
  for (const TCase& c : cases) {
    zone->Certificate.Function = c.Function;
    module->SetShownFunctionValue(c.Shown);
    window.UpdatePages();
    EXPECT_EQ(window.TabSetExt->Tabs().TabObjectAt(0).Visible(), c.TabsShown) << c.Shot;
    EXPECT_EQ(window.TabSetExt->Tabs().TabObjectAt(1).Visible(), c.TabsShown) << c.Shot;
    EXPECT_EQ(window.TabSetExt->isVisible(), c.TabsShown) << c.Shot;
    EXPECT_EQ(window.Notebook->currentIndex(), c.Page) << c.Shot;
    EXPECT_EQ(window.TabSetExt->TabIndex(), c.Page) << c.Shot;
    EXPECT_EQ(window.ResidEditor() != nullptr, c.Resid) << c.Shot;
    EXPECT_EQ(window.NonResidEditor() != nullptr, c.NonResid) << c.Shot;
    // Page and tab share an index, while the function is a separate value: page 1 goes with
    // function 2.
    EXPECT_EQ(module->ShownFunction(), c.Page == TF_DatHeatGains::kPageResid ? 1 : 2) << c.Shot;
    Shot(window, c.Shot);
  }
}

TEST_F(HeatGainsWindows, TheFrameKeepsItsTabAndLeavesTheModule) {
  module->LinkGains(zone->GetHeatGainsContainer()->GetGains(1));
  zone->Certificate.Function = 3;
  {
    // Lives in an inner scope so that what its destructor does can be checked below.
    TF_DatHeatGains window(*module);
    window.TabSetExt->SetTabIndex(1);
    EXPECT_EQ(window.Notebook->currentIndex(), 1);
    EXPECT_EQ(module->ShownFunction(), 2);
    EXPECT_NE(window.NonResidEditor(), nullptr);
  }
  EXPECT_EQ(module->Window, nullptr);
  // The last argument is the answer when nothing is stored, so reading 1 and not -1 shows that the
  // chosen tab was saved.
  EXPECT_EQ(ConfigReadInteger("F_DatHeatGains", "TabIndex", 1, -1), 1);
}

TEST_F(HeatGainsWindows, TheResidentialEditorFollowsItsVariants) {
  struct TCase {
    bool RoomGroup;
    int32_t Mode, People;
    const char* Page;
    const char* PeoplePage;
  };
  // The persons page depends on the owner as well as on the value. With 2 the zone gets the clear
  // page and the group the user count; with 3 the zone again gets the clear page and the group the
  // detailed one; 1 gives density for both.
  const TCase cases[] = {
      {false, 1, 1, kPageSimple, kPageDensity},    {false, 2, 2, kPageSeparated, kPageClear},
      {false, 3, 3, kPageNorm2025, kPageClear},    {true, 2, 2, kPageSeparated, kPageUserCount},
      {true, 2, 3, kPageSeparated, kPageDetailed}, {true, 2, 1, kPageSeparated, kPageDensity},
  };
  for (const TCase& c : cases) {
    zone->Certificate.Function = 1;
    group->Certificate.Function = 1;
    // A group has one gains object, while the zone's container is asked by function: 1 here, 2 in
    // the non-residential test.
    module->LinkGains(c.RoomGroup ? group->HeatGains() : zone->GetHeatGainsContainer()->GetGains(1));
    // Made after the link and destroyed at the end of the round, so no editor lives through a
    // change of the linked gains.
    TF_DatHeatGainsResid editor(*module, c.RoomGroup ? kHeatGainsResidRoomGroup : kHeatGainsResidDefaults);
    SetVariant("PF_ResidHGainsCalcMode", c.Mode);
    SetVariant("PF_PeopleHGainsCalcMode", c.People);
    EXPECT_EQ(CurrentPageName(*editor.Notebook), c.Page) << c.Mode << " " << c.People;
    EXPECT_EQ(CurrentPageName(*editor.PEopleHGNotebook), c.PeoplePage) << c.RoomGroup << " " << c.People;
    EXPECT_EQ(editor.Tab_People->objectName(), "Tab_People");
    // Of the six cases only {true, 2, 2} meets this, so one picture is written.
    if (c.RoomGroup && c.People == 2) Shot(editor, "heat_gains_resid_separated_group");
  }
}

TEST_F(HeatGainsWindows, TheNonResidentialEditorFollowsItsVariants) {
  struct TCase {
    bool RoomGroup;
    int32_t Mode, Devices;
    const char* Page;
    const char* DevicesPage;
  };
  // The first two cases differ in Mode alone, which shows that the devices page does not follow
  // it. With Devices at 2 the owner decides: the zone gets the clear page, the group the detailed
  // one.
  const TCase cases[] = {
      {false, 1, 1, kPageSimple, kPageUFunction}, {false, 2, 1, kPageSeparated, kPageUFunction},
      {false, 2, 2, kPageSeparated, kPageClear},  {true, 2, 2, kPageSeparated, kPageDetailed},
      {true, 2, 3, kPageSeparated, kPageClear},
  };
  for (const TCase& c : cases) {
    zone->Certificate.Function = 2;
    group->Certificate.Function = 2;
    module->LinkGains(c.RoomGroup ? group->HeatGains() : zone->GetHeatGainsContainer()->GetGains(2));
    TF_DatHeatGainsNonResid editor(*module);
    SetVariant("PF_NonResidHGainsCalcMode", c.Mode);
    SetVariant("PF_NonResidDevHGainsCalcMode", c.Devices);
    EXPECT_EQ(CurrentPageName(*editor.Notebook), c.Page) << c.Mode;
    EXPECT_EQ(CurrentPageName(*editor.DevNotebook), c.DevicesPage) << c.RoomGroup << " " << c.Devices;
    // Both group cases save under the same name, so the file that remains shows the last one, with
    // Devices at 3.
    if (c.RoomGroup) Shot(editor, "heat_gains_nonresid_separated_group");
  }
  // Both editors have their boxes.
  TF_DatHeatGainsNonResid editor(*module);
  for (const char* name : {"GB_People", "GP_Dev", "GB_LightHG", "GB_InstHG"})
    EXPECT_NE(editor.findChild<QGroupBox*>(name), nullptr) << name;
  // No variant is set after this, so the boxes must exist from the constructor on, whichever page
  // is current.
  TF_DatHeatGainsResid resid(*module, kHeatGainsResidDefaults);
  for (const char* name : {"GB_InstHG2", "GB_People", "GP_Dev", "GB_LightHG", "GB_InstHG"})
    EXPECT_NE(resid.findChild<QGroupBox*>(name), nullptr) << name;
}

}  // namespace
}  // namespace hqz::test
