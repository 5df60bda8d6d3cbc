#pragma once
// The fixture of the building-component module tests: the shared module
// and the standard and multilayer modules made as the program makes them,
// over the physics fixture's materials and components.
#include <memory>

#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/physics_test.h"

namespace hqz::test {

class TBCModuleTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    bc = std::make_unique<TDM_CatBC>();
    standard = std::make_unique<TDM_CatBCStandard>(*bc);
    multilayer = std::make_unique<TDM_CatBCMultyLayer>(*bc);
  }
  void TearDown() override {
    multilayer.reset();
    standard.reset();
    bc.reset();
    TPhysicsTest::TearDown();
  }

  std::unique_ptr<TDM_CatBC> bc;
  std::unique_ptr<TDM_CatBCStandard> standard;
  std::unique_ptr<TDM_CatBCMultyLayer> multilayer;
};

}  // namespace hqz::test
