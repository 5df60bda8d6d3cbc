/*
 * Checks how the radiator module and the main window's radiator command reach the catalogue
 * windows. The calls go through hooks, and the tests read what arrived from the fixture's lists of
 * drop-downs and runs.
 */
#include "catalogs/physics/gui/radiators/rad_windows_startup.h"

#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "catalogs/physics_gui/physics_forms_fixture.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/main_window.h"

namespace hqz::test {
namespace {

using TRadWindowsTest = TPhysicsFormsTest;

TEST_F(TRadWindowsTest, TheRadiatorDropDownsAreThoseOfTheCatalogueWindows) {
  TLookUp list;
  ASSERT_TRUE(RadModuleSeams().DropDown);
  // The look-up is compared by address below, so the hook has to pass on the caller's own list.
  RadModuleSeams().DropDown(nullptr, list, nullptr);
  ASSERT_EQ(windows.DropDowns.size(), 1u);
  EXPECT_EQ(windows.DropDowns.front(), &list);
  StopRadiatorWindows();
  EXPECT_FALSE(RadModuleSeams().DropDown);
}

// Through the module: the forced sizes of a radiator drop down under the
// control as the catalogue windows' drop-down of the sizes' look-up.
TEST_F(TRadWindowsTest, TheForcedSizesDropDownThroughTheCatalogueWindows) {
  auto module = CreateCatModule<TDM_CatRad>();
  module->Cat().InsertItem(MakeRadiator("R22", {4, 6}));
  QWidget control;
  module->PullDownForcedSize(&control, true, "R22", nullptr);
  ASSERT_EQ(windows.DropDowns.size(), 1u);
  // The module's own look-up must arrive, filled for the radiator whose symbol was given.
  EXPECT_EQ(windows.DropDowns.front(), &module->LUp_NL());
  EXPECT_EQ(module->LUp_NL().GetItemList().Count(), 3);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TRadWindowsTest, TheRadiatorsCommandOpensTheRadiatorCatalogue) {
  ASSERT_TRUE(MainCatalogueCommands().Radiators);
  MainCatalogueCommands().Radiators();
  EXPECT_TRUE(windows.Runs.empty());  // no radiator module: nothing opens
  // The same command now opens a window, so it looks for the module at each call instead of
  // keeping the answer from start-up.
  CreateRadModule();
  MainCatalogueCommands().Radiators();
  ASSERT_EQ(windows.Runs.size(), 1u);
  EXPECT_EQ(windows.Runs.front().Mode, cdmViewItems);
  EXPECT_EQ(windows.Runs.front().Cat, &DM_CatRad()->Cat());
  // Frees the module that DM_CatRad() returns, so it does not carry over into another test.
  FreeRadModule();
}

}  // namespace
}  // namespace hqz::test
