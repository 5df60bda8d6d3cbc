// The filters of the catalogue lists: which rows a producer and a type
// filter let through, the rows the filter combo boxes collect, and the row
// colours by item state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/cats/cat_filter.h"
#include "catalog/items/replace_items.h"
#include "core/collections/int_set.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

class TCatFilterTest : public TCatalogTest {};

// The caller owns the item: the tests below either hold it while a filter looks at it or hand it
// to a catalogue's InsertItem.
std::unique_ptr<TTestCatItem> ItemOf(const std::string& symbol, const std::string& producer, int32_t typ) {
  auto item = MakeItem(symbol, {}, typ);
  item->SetProducer(producer);
  return item;
}

TEST_F(TCatFilterTest, TheProducerTextGivesTheMode) {
  struct TCase {
    std::string Text;
    TCatProducerMode Mode;
    std::string Producer;
  };
  // Where the text holds a tab, the part behind it is the producer and alone picks the mode:
  // "Wszyscy" TAB "Inni" gives cpmWithoutProducer although the part in front would mean everyone.
  const std::vector<TCase> cases = {
      {"", cpmWithoutProducer, ""},
      {"Inni", cpmWithoutProducer, "Inni"},
      {"Wszyscy", cpmAll, "Wszyscy"},
      {"ACME", cpmOneProducer, "ACME"},
      {"Acme S.A.\tACME", cpmOneProducer, "ACME"},
      {"Wszyscy\tInni", cpmWithoutProducer, "Inni"},
  };
  for (const TCase& c : cases) {
    TCatItemFilter filter;
    // A new filter already stands on "Wszyscy", so that case would pass even if the call did
    // nothing. Starting from "X", a single producer, makes the call under test change the mode.
    filter.SetProducerText("X");
    filter.SetProducerText(c.Text);
    EXPECT_EQ(filter.ProducerMode, c.Mode) << c.Text;
    EXPECT_EQ(filter.ProducerText, c.Producer) << c.Text;
  }
}

TEST_F(TCatFilterTest, AFilterStartsOnEveryoneAndAnUnchangedProducerChangesNothing) {
  TCatItemFilter filter;
  EXPECT_EQ(filter.ProducerMode, cpmAll);
  EXPECT_FALSE(filter.Active());
  EXPECT_FALSE(filter.SetProducerText("Wszyscy"));
  EXPECT_TRUE(filter.SetProducerText("ACME"));
  // The comparison is made on the producer behind the tab, not on the whole row text: "Acme S.A."
  // TAB "ACME" comes down to "ACME", which is already set, so the call reports no change.
  EXPECT_FALSE(filter.SetProducerText("Acme S.A.\tACME"));
  EXPECT_TRUE(filter.Active());
}

// "Inni" lists the items without producer (and those whose producer is
// "Inni"), "Wszyscy" all, one producer its own items.
TEST_F(TCatFilterTest, TheProducerFilterLetsThrough) {
  const auto none = ItemOf("A", "", 1);
  const auto acme = ItemOf("B", "ACME", 1);
  const auto other = ItemOf("C", "Inni", 1);
  const auto zeta = ItemOf("D", "ZETA", 1);
  struct TCase {
    std::string Text;
    std::vector<bool> Passes;  // none, acme, other, zeta
  };
  // "Inni" and "" share the mode cpmWithoutProducer but not the result. The item whose producer is
  // literally "Inni" passes only while ProducerText holds that word; with the empty text just the
  // item without a producer is left.
  const std::vector<TCase> cases = {
      {"Wszyscy", {true, true, true, true}},
      {"Inni", {true, false, true, false}},
      {"", {true, false, false, false}},
      {"ACME", {false, true, false, false}},
  };
  for (const TCase& c : cases) {
    TCatItemFilter filter;
    filter.SetProducerText(c.Text);
    EXPECT_EQ(filter.PassesProducer(*none), c.Passes[0]) << c.Text;
    EXPECT_EQ(filter.PassesProducer(*acme), c.Passes[1]) << c.Text;
    EXPECT_EQ(filter.PassesProducer(*other), c.Passes[2]) << c.Text;
    EXPECT_EQ(filter.PassesProducer(*zeta), c.Passes[3]) << c.Text;
  }
}

TEST_F(TCatFilterTest, TheTypeFilterGoesByTheExtendedTypeAndAnEmptySetIsEveryType) {
  const auto plain = ItemOf("A", "", 3);
  auto extended = ItemOf("B", "", 3);
  // The extended type 1003 carries the plain type 3 in its last three digits. The filter looks for
  // 1003 in the set, so a set of 3 refuses this item and a set of 1003 lets it through.
  extended->SetD_TypExt(1003);
  TIntSet empty, three, ext;
  three.Include(3);
  ext.Include(1003);
  TCatItemFilter filter;
  EXPECT_TRUE(filter.PassesType(*plain));
  // The filter keeps a pointer to the set, so the set must live as long as the filter uses it. No
  // pointer and an empty set mean the same: no restriction by type.
  filter.Types = &empty;
  EXPECT_FALSE(filter.TypesActive());
  EXPECT_TRUE(filter.PassesType(*plain));
  EXPECT_TRUE(filter.PassesType(*extended));
  filter.Types = &three;
  EXPECT_TRUE(filter.PassesType(*plain));
  EXPECT_FALSE(filter.PassesType(*extended));
  filter.Types = &ext;
  EXPECT_FALSE(filter.PassesType(*plain));
  EXPECT_TRUE(filter.PassesType(*extended));
}

TEST_F(TCatFilterTest, AProducerRowShowsItsDisplayFormBeforeATab) {
  // An empty answer means that the producer has no display form. The row is then the bare producer
  // without a tab, as for "ZETA", and SetProducerText reads either form back to the same producer.
  CatalogGlobals().ProducerDisplaySymbol = [](const std::string& p) {
    return p == "ACME" ? std::string("Acme S.A.") : std::string();
  };
  EXPECT_EQ(CatProducerRowText(*ItemOf("A", "ACME", 1)), "Acme S.A.\tACME");
  EXPECT_EQ(CatProducerRowText(*ItemOf("B", "ZETA", 1)), "ZETA");
  EXPECT_EQ(CatProducerRowText(*ItemOf("C", "", 1)), "");
}

// A type lookup of two captions.
class TTwoTypes : public ICatTypeLookUp {
 public:
  // The pointers lead into this object, so they hold only while the lookup lives. An unknown id
  // gives null.
  const TCatTypeInfo* FindType(int32_t id) const override {
    if (id == 1) return &one_;
    if (id == 2) return &two_;
    return nullptr;
  }

 private:
  TCatTypeInfo one_{"Zawory", "", 1}, two_{"Grzejnik", "", 2};
};

TEST_F(TCatFilterTest, TheCombosGetEachProducerAndTypeOnceInTextOrder) {
  // Declared before the catalogue, which is therefore destroyed first and never holds a pointer to
  // a dead lookup.
  TTwoTypes types;
  TCat cat;
  cat.SetItemsTypeLookUp(&types);
  // InsertItem takes the item over and returns its index. The references taken here must survive
  // the later insertions, since the rows are compared with them by address below.
  TCatItem& a = *cat.GetItemAt(cat.InsertItem(ItemOf("A", "ZETA", 1)));
  TCatItem& b = *cat.GetItemAt(cat.InsertItem(ItemOf("B", "ACME", 2)));
  TCatItem& c = *cat.GetItemAt(cat.InsertItem(ItemOf("C", "ZETA", 2)));
  TCatItem& d = *cat.GetItemAt(cat.InsertItem(ItemOf("D", "", 1)));
  TCatFilterCombosFill fill(true, true);
  for (TCatItem* item : {&a, &b, &c, &d}) fill.Add(*item, cat);
  // "ZETA" comes from two items but is listed once, and the item without a producer adds no row.
  EXPECT_EQ(fill.SortedProducers(), (std::vector<std::string>{"ACME", "ZETA"}));
  const TCatAuxList rows = fill.SortedTypes();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Text, "Grzejnik");
  // A type's row keeps the first item added with that type: b for type 2, a for type 1. The later
  // c and d repeat these types and change nothing. "Grzejnik" sorts before "Zawory", so b's row
  // leads although a was added first.
  EXPECT_EQ(rows[0].Item, &b);
  EXPECT_EQ(rows[1].Text, "Zawory");
  EXPECT_EQ(rows[1].Item, &a);
  TCatFilterCombosFill none(false, false);
  EXPECT_FALSE(none.FillsAny());
}

TEST_F(TCatFilterTest, RowColoursFollowTheItemState) {
  const TCatalogGlobals& g = CatalogGlobals();
  struct TCase {
    const char* Name;
    uint32_t Flags;
    bool HasDisplaySymbol;
    TColor Colour;
  };
  // Where several states meet, the rows fix which colour wins: hidden beats recommended, removed
  // beats need-order, and need-order beats a missing display symbol.
  const std::vector<TCase> cases = {
      {"plain", TCatItem::kVisible, true, clNone},
      {"hidden", 0, true, g.HiddenColor},
      {"hidden and recommended", TCatItem::kRecommended, true, g.HiddenColor},
      {"recommended", TCatItem::kVisible | TCatItem::kRecommended, true, g.RecommendedColor},
      {"removed", TCatItem::kVisible | TCatItem::kRemoved, true, g.RemovedColor},
      {"removed and need-order", TCatItem::kVisible | TCatItem::kRemoved | TCatItem::kNeedOrder, true,
       g.RemovedColor},
      {"need-order", TCatItem::kVisible | TCatItem::kNeedOrder, true, g.NeedOrderColor},
      {"no display symbol", TCatItem::kVisible, false, g.EmptySymbolColor},
      {"need-order without symbol", TCatItem::kVisible | TCatItem::kNeedOrder, false, g.NeedOrderColor},
  };
  for (const TCase& c : cases) {
    auto item = MakeItem("A");
    // Sets the whole flag word at once, so a case with 0 really is hidden and no flag from the
    // item's creation remains.
    item->SetFlagWord(c.Flags);
    EXPECT_EQ(CatItemRowColour(*item, c.HasDisplaySymbol), c.Colour) << c.Name;
  }
  // A replacement marker gets its colour from its class. It is made visible so that the hidden
  // colour cannot decide the result.
  TCatReplaceItem marker;
  marker.SetVisible(true);
  EXPECT_EQ(CatItemRowColour(marker, true), g.ReplacementColor);
}

}  // namespace
}  // namespace hqz::test
