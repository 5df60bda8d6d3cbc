#pragma once
// The fixture of the catalogue list tests: a small catalogue of test items
// with producers and two types, whose new items and insertions the test
// decides, and screenshots of the controls.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/cats/custom_cat.h"

namespace hqz::test {

// The captions of types 1 and 2.
class TTestTypes : public ICatTypeLookUp {
 public:
  const TCatTypeInfo* FindType(int32_t id) const override;

 private:
  TCatTypeInfo valves_{"Zawory", "", 0}, radiators_{"Grzejniki", "", 1};
};

class TCatListsTest : public TCatalogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An item of the catalogue.
  TCatItem& Add(const std::string& symbol, const std::string& producer = {}, int32_t typ = 1,
                const std::string& description = {});
  // The symbols of the catalogue's items in their order.
  std::vector<std::string> CatSymbols() const;
  // The PNG of the widget in the screenshot folder.
  void Shot(QWidget& widget, const std::string& name);

  TTestTypes types_;
  std::unique_ptr<TCat> cat_;
  bool allowInsert_ = true;
};

}  // namespace hqz::test
