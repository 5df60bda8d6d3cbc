#pragma once
// The fixture of the variables tests: the catalogue fixture with a
// variables catalogue of a few variables.
#include <memory>
#include <string>

#include "catalog/catalog_test.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"

namespace hqz::test {

std::unique_ptr<TCatVarItem> MakeVar(const std::string& symbol, const std::string& formula, double value,
                                     const std::string& description = {});

class TVarCatTest : public TCatalogTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  TCatVarItem& Add(const std::string& symbol, const std::string& formula, double value);

  // Owned by Module.
  TVarCat* cat = nullptr;
  TComponent module;
};

}  // namespace hqz::test
