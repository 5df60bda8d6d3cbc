/*
 * Builds a variables catalogue inside a module for each test and fills it with items whose formula
 * and value are set independently, without evaluating anything.
 */
#include "catalog/variables/var_test.h"

#include "catalog/variables/var_express.h"
#include "core/base/codepage.h"

namespace hqz::test {

std::unique_ptr<TCatVarItem> MakeVar(const std::string& symbol, const std::string& formula, double value,
                                     const std::string& description) {
  auto item = std::make_unique<TCatVarItem>();
  item->SetSymbol(symbol);
  item->SetFormula(formula);
  item->SetValue(value);
  item->SetDescription(description);
  return item;
}

void TVarCatTest::SetUp() {
  TCatalogTest::SetUp();
  module.SetName("DM_Dat");
  cat = module.CreateComponent<TVarCat>("CatVarTemp");
  cat->Caption = ToCp1250("Temperatury");
}

void TVarCatTest::TearDown() {
  // The shared calculator outlives the test, so it must let go of this catalogue.
  VarCalcExpress().SetCatalogue(nullptr);
  TCatalogTest::TearDown();
}

TCatVarItem& TVarCatTest::Add(const std::string& symbol, const std::string& formula, double value) {
  auto item = MakeVar(symbol, formula, value);
  // Taken before the move, which leaves item null.
  TCatVarItem& ref = *item;
  cat->InsertItem(std::move(item));
  return ref;
}

}  // namespace hqz::test
