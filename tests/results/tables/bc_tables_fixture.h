#pragma once
// The fixture of the component-table tests: the component results' fixture
// with the system and results modules, the component tables' module in the
// components' slot, and a brick among the materials.
#include <memory>

#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "results/components/components_fixture.h"
#include "results/modules/res_module.h"
#include "results/tables/res_bc_module.h"
#include "shell/system_module.h"

namespace hqz::test {

class TBCTablesFixture : public TComponentResultsTest {
 protected:
  void SetUp() override {
    TComponentResultsTest::SetUp();
    CreateSystemModule();
    CreateResultsModule();
    ResultModules().BC = nullptr;
    section.reset();
    section = std::make_unique<TDM_ResBC>();
    ResultModules().BC = section.get();
    module = static_cast<TDM_ResBC*>(section.get());
    TCatMatLamItem& brick = Add<TCatMatLamItem>(DM_CatMat()->MatLam().Cat(), "CEGLA", 1);
    brick.LamSW = 0.77, brick.DeltaSW = 18, brick.Ro = 1800;
  }
  void TearDown() override {
    module = nullptr;
    ResultModules().BC = nullptr;
    section.reset();
    FreeResultsModule();
    FreeSystemModule();
    TComponentResultsTest::TearDown();
  }

  TDM_ResBC* module = nullptr;
};

}  // namespace hqz::test
