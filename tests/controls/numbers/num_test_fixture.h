#pragma once
// The fixture of the numeric edit's tests: program-wide values reset,
// recording message boxes, and a variables catalogue with H1 = 2.5 and
// NV without a value.
#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_express.h"
#include "catalog/variables/var_item.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/values/no_value.h"
#include "support/message_test.h"

namespace hqz::test {

class TNumTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetCatalogGlobals();
    RegisterCoreClasses();
    StartCatalog();
    CoreGlobals().DecimalSeparator = ",";
    cat = std::make_unique<TVarCat>();
    AddVariable("H1", 2.5);
    AddVariable("NV", kNoValueFloat);
  }
  void TearDown() override {
    VarCalcExpress().SetCatalogue(nullptr);
    cat.reset();
    ResetCatalogGlobals();
    TMessageTest::TearDown();
  }
  void AddVariable(const std::string& symbol, double value) {
    auto item = std::make_unique<TCatVarItem>();
    item->SetSymbol(symbol);
    item->SetValue(value);
    cat->InsertItem(std::move(item));
  }

  std::unique_ptr<TVarCat> cat;
};

}  // namespace hqz::test
