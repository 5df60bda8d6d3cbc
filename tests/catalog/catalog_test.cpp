/*
 * Gives each catalogue test a known start: global values are reset, then the core, catalogue and
 * two test item classes are registered, and the globals are reset again afterwards.
 */
#include "catalog/catalog_test.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TTestCatItem, TSDPCatItem, .Code = kTestItemId, .Code16 = 901)
HQZ_DEFINE_CLASS(TTestBlockItem, TSDPPicBloCatItem, .Code = kTestBlockItemId, .Code16 = 902)

std::unique_ptr<TTestCatItem> MakeItem(const std::string& symbol, const std::string& description, int32_t typ) {
  auto item = std::make_unique<TTestCatItem>();
  item->SetSymbol(symbol);
  item->SetDescription(description);
  item->SetTyp(typ);
  return item;
}

void TCatalogTest::SetUp() {
  TMessageTest::SetUp();
  ResetCatalogGlobals();
  RegisterCoreClasses();
  StartCatalog();
  // A stored item is found by its class id, so an unregistered class would be dropped on loading.
  RegisterStreamable(TTestCatItem::StaticClass());
  RegisterStreamable(TTestBlockItem::StaticClass());
}

void TCatalogTest::TearDown() {
  ResetCatalogGlobals();
  TMessageTest::TearDown();
}

}  // namespace hqz::test
