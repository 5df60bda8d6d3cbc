#pragma once
// The fixture of the tests of data placed in rooms: a component catalogue
// installed as the one components bind to, and a data version above 0 so
// that a changed item binds again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "core/base/core_globals.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"
#include "support/message_test.h"

namespace hqz::test {

class TPlacedTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    CoreGlobals().DataVersion = 1;
    PlacedLinks() = TPlacedLinks{};
    PlacedLinks().MultyLayerCat = &cat;
  }
  void TearDown() override {
    PlacedLinks() = TPlacedLinks{};
    TMessageTest::TearDown();
  }


 public:
  // A standard component of the type with U and thickness; L and H fixed when given.
  TCatBCStandardItem& AddComponent(const std::string& symbol, int32_t typ, const std::string& u = "1.3",
                                   const std::string& d = "0.5", const std::string& l = "",
                                   const std::string& h = "") {
    auto item = std::make_unique<TCatBCStandardItem>();
    TCatBCStandardItem& ref = *item;
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->ForU.SetText(u);
    item->ForD.SetText(d);
    if (!l.empty() || !h.empty()) {
      item->ForL.SetText(l);
      item->ForH.SetText(h);
      item->SetFSet(true);
    }
    cat.InsertItem(std::move(item));
    return ref;
  }
  // A placed component bound to the catalogue component of the symbol.
  static void Bind(TDatBC_Data& item, const std::string& symbol) {
    item.SetD_DisplaySymbol(symbol);
    ++CoreGlobals().DataVersion;
  }

  TCat cat;
};

}  // namespace hqz::test
