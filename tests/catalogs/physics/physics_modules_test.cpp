// The program's building-physics modules: made in their order, tied to one
// another, and gone again with what they installed.
#include "catalogs/physics/physics_modules.h"

#include <gtest/gtest.h>

#include <memory>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_test.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "records/binding/record.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {
namespace {

class PhysicsModulesTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    StartRadiators();
  }
  void TearDown() override {
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    TPhysicsTest::TearDown();
  }
};

TEST_F(PhysicsModulesTest, MadeInOrderTiedTogetherAndGoneWithTheirHooks) {
  CreatePhysicsModules();
  ASSERT_TRUE(DM_CatProd() && DM_CatMatLam() && DM_CatMatR() && DM_CatMat() && DM_CatThermalBridge() && DM_CatBC() &&
              DM_CatBCStandard() && DM_CatBCMultyLayer() && DM_CatRad());
  TDM_CatMat& mat = *DM_CatMat();
  EXPECT_EQ(DM_CatBC()->LUp_MultyLayerTypes->GetLookUp(), &mat.LUp_BCTypes());
  EXPECT_EQ(PhysicsGlobals().LayerRecord, &mat.R_MatLayer());
  EXPECT_EQ(PhysicsGlobals().ThermalBridgeCat, &DM_CatThermalBridge()->Cat());

  auto brick = std::make_unique<TCatMatLamItem>();
  brick->SetSymbol("CEGLA");
  TCatMatLamItem* inserted = brick.get();
  DM_CatMatLam()->Cat().InsertItem(std::move(brick));
  ASSERT_TRUE(PhysicsGlobals().FindMaterial);
  EXPECT_EQ(PhysicsGlobals().FindMaterial("cegla"), inserted);

  TDM_CatBC* const bc = DM_CatBC();
  CreatePhysicsModules();  // made once
  EXPECT_EQ(DM_CatBC(), bc);

  FreePhysicsModules();
  EXPECT_FALSE(DM_CatProd() || DM_CatMatLam() || DM_CatMatR() || DM_CatMat() || DM_CatThermalBridge() || DM_CatBC() ||
               DM_CatBCStandard() || DM_CatBCMultyLayer() || DM_CatRad());
  EXPECT_FALSE(PhysicsGlobals().FindMaterial);
  EXPECT_EQ(PhysicsGlobals().LayerRecord, nullptr);
  EXPECT_EQ(PhysicsGlobals().ThermalBridgeCat, nullptr);
}

}  // namespace
}  // namespace hqz::test
