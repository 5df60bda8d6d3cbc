#include "catalogs/physics/gui/radiators/rad_windows_startup.h"

#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics_gui/physics_forms_fixture.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/main_window.h"

namespace hqz::test {
namespace {

using TRadWindowsTest = TPhysicsFormsTest;

TEST_F(TRadWindowsTest, TheRadiatorDropDownsAreThoseOfTheCatalogueWindows) {
  TLookUp list;
  ASSERT_TRUE(RadModuleSeams().DropDown);
  RadModuleSeams().DropDown(nullptr, list, nullptr);
  ASSERT_EQ(windows.DropDowns.size(), 1u);
  EXPECT_EQ(windows.DropDowns.front(), &list);
  StopRadiatorWindows();
  EXPECT_FALSE(RadModuleSeams().DropDown);
}

TEST_F(TRadWindowsTest, TheRadiatorsCommandOpensTheRadiatorCatalogue) {
  ASSERT_TRUE(MainCatalogueCommands().Radiators);
  MainCatalogueCommands().Radiators();
  EXPECT_TRUE(windows.Runs.empty());  // no radiator module: nothing opens
  CreateRadModule();
  MainCatalogueCommands().Radiators();
  ASSERT_EQ(windows.Runs.size(), 1u);
  EXPECT_EQ(windows.Runs.front().Mode, cdmViewItems);
  EXPECT_EQ(windows.Runs.front().Cat, &DM_CatRad()->Cat());
  FreeRadModule();
}

}  // namespace
}  // namespace hqz::test
