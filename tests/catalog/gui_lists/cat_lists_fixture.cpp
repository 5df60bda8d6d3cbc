/*
 * Builds a fresh catalogue with its type look-up and hooks before a test and drops it before the
 * base fixture is torn down. Tests fill it through Add, then compare CatSymbols with what the
 * control under test did to it.
 */
#include "catalog/gui_lists/cat_lists_fixture.h"

#include <QDir>
#include <QImage>

#include "catalog/cats/cat_filter.h"

namespace hqz::test {

const TCatTypeInfo* TTestTypes::FindType(int32_t id) const {
  if (id == 1) return &valves_;
  if (id == 2) return &radiators_;
  return nullptr;
}

void TCatListsTest::SetUp() {
  TCatalogTest::SetUp();
  cat_ = std::make_unique<TCat>();
  cat_->Caption = "Katalog testowy";
  cat_->SetItemsTypeLookUp(&types_);
  cat_->SetSortedQuiet(false);
  cat_->OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item = MakeItem("NOWY"); };
  // Reads allowInsert_ through this at each call, so a test may change it after SetUp.
  cat_->OnInsertItem = [this](TCustomCat&, TCatItem*, bool& allow) { allow = allowInsert_; };
}

void TCatListsTest::TearDown() {
  cat_.reset();
  TCatalogTest::TearDown();
}

TCatItem& TCatListsTest::Add(const std::string& symbol, const std::string& producer, int32_t typ,
                             const std::string& description) {
  auto item = MakeItem(symbol, description.empty() ? "opis " + symbol : description, typ);
  item->SetProducer(producer);
  // The move hands the item over, so the reference comes from the index that InsertItem returns.
  return *cat_->GetItemAt(cat_->InsertItem(std::move(item)));
}

std::vector<std::string> TCatListsTest::CatSymbols() const {
  std::vector<std::string> symbols;
  for (int32_t i = 0; i < cat_->GetCount(); ++i) symbols.push_back(cat_->GetItemAt(i)->GetSymbol());
  return symbols;
}

void TCatListsTest::Shot(QWidget& widget, const std::string& name) {
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(widget.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
}

}  // namespace hqz::test
