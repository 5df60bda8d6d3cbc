// Item search, numbering and tree navigation; the catalogue's item passes,
// auxiliary lists, selections, display-symbol helpers and clipboard code.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/catalog_test.h"
#include "catalog/items/address_items.h"
#include "catalog/items/mat_cat_item.h"
#include "core/collections/int_set.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/text/text_utils.h"

namespace hqz::test {

// An item whose calculation state is given by the test and that keeps a
// like-item display symbol.
class TCalcCatItem : public TSDPCatItem {
  HQZ_CLASS(TCalcCatItem)
 public:
  // What GetCalcState returns. The passes below treat 1 as true and 0 as false.
  int32_t Answer = 1;
  mutable int32_t Asked = 0;
  std::string Like;
  int32_t GetCalcState() override {
    // Counted so that a test can tell an item that was asked from one the pass never reached.
    ++Asked;
    return Answer;
  }
  // Plain storage, so that a test can read back what Renumber wrote here.
  std::string GetD_LikeItemDisplaySymbol() const override { return Like; }
  void SetD_LikeItemDisplaySymbol(const std::string& text) override { Like = text; }
};
HQZ_DEFINE_CLASS(TCalcCatItem, TSDPCatItem)

// A block of the drawing editor, as far as catalogues see it.
class TBlockPicture : public TSDPCatItem {
 public:
  bool IsBlockItem() const override { return true; }
};

namespace {

TIntSet Fields(std::initializer_list<int32_t> ids) {
  TIntSet set;
  for (int32_t id : ids) set.Include(id);
  return set;
}

class TTypes : public ICatTypeLookUp {
 public:
  const TCatTypeInfo* FindType(int32_t id) const override {
    auto it = std::find_if(std::begin(types_), std::end(types_), [id](const auto& t) { return t.first == id; });
    // The result points into this object, so it has to outlive the catalogues that use it. The
    // tests declare it before them for that reason.
    return it == std::end(types_) ? nullptr : &it->second;
  }

 private:
  // The last value is the image index: type 5 gives 7 in the test of the display-symbol helpers.
  std::pair<int32_t, TCatTypeInfo> types_[2] = {{5, {"Wall", "", 7}}, {2005, {"Window", "", 8}}};
};

using TCatOperationsTest = TCatalogTest;

TEST_F(TCatOperationsTest, SearchTextTriesTheChosenFields) {
  TCatAddressItem item;
  item.SetSymbol("A1");
  item.SetDisplaySymbolText("Wall A1");
  item.SetDescription("Brick wall");
  item.SetProducer("ACME");
  TCatAddressItem::SetText(item.D_Phone, "123 456");
  item.D_Country = 48;
  // The item stores only the number 48. A search by country compares the name returned here, which
  // is how "POLSKA" matches.
  CatalogGlobals().CountryName = [](int32_t id) { return id == 48 ? std::string("Polska") : std::string(); };
  // Without options a part of the text in either case is enough. As a whole word "BRICK" matches
  // "Brick wall" but "BRI" does not, and an empty set of fields finds nothing, even for the item's
  // own symbol "A1".
  struct TCase {
    const char* Text;
    int32_t Options;
    std::initializer_list<int32_t> Fields;
    bool Found;
  } const cases[] = {
      {"WALL", 0, {kSearchDisplaySymbol}, true},
      {"WALL", 0, {kSearchSymbol}, false},
      {"Wall", ctCaseSensitive, {kSearchDisplaySymbol}, true},
      {"wall", ctCaseSensitive, {kSearchDisplaySymbol}, false},
      {"BRICK", ctWholeWord, {kSearchDescription}, true},
      {"BRI", ctWholeWord, {kSearchDescription}, false},
      {"ACME", 0, {kSearchSymbol, kSearchProducer}, true},
      {"456", 0, {kSearchPhone}, true},
      {"456", 0, {kSearchFax, kSearchAddress}, false},
      {"POLSKA", 0, {kSearchCountry}, true},
      {"A1", 0, {}, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(item.SearchText(c.Text, c.Options, Fields(c.Fields)), c.Found) << c.Text << " " << c.Options;
}

TEST_F(TCatOperationsTest, NextSymbolAdvancesTheNumberWithinTheMaximumLength) {
  TCat cat;
  cat.MaxSymbolLength = 4;
  // The number grows by one hundred in these cases, and letters give way to it within four
  // characters. AB101 would become AB201, one too long, so the B is dropped and A201 remains.
  // Kuchnia has no number, so it gets 100 in front and keeps only its K.
  struct TCase {
    const char* Symbol;
    const char* Next;
  } const cases[] = {{"101", "201"}, {"AB101", "A201"}, {"Kuchnia", "100K"}, {"", ""}};
  for (const TCase& c : cases) {
    auto item = std::make_unique<TCalcCatItem>();
    item->SetSymbol(c.Symbol);
    item->Like = "P7";
    TCalcCatItem* raw = item.get();
    cat.InsertItem(std::move(item));
    // Only asks for the next symbol. Had this call changed the item, Renumber below would end one
    // step too far.
    EXPECT_EQ(raw->GetNextSymbol(), c.Next) << c.Symbol;
    EXPECT_EQ(raw->Renumber(), *c.Next != 0) << c.Symbol;
    EXPECT_EQ(raw->GetSymbol(), *c.Next ? c.Next : c.Symbol) << c.Symbol;
    // Renumber advances the like-item symbol along with the item's own, P7 to P107. With no next
    // symbol it returns false and leaves both as they were.
    EXPECT_EQ(raw->Like, *c.Next ? "P107" : "P7") << c.Symbol;
  }
}

// Items A(0) A1(1) A11(2) A2(1) B(0) B1(1) in catalogue order.
class TCatTreeTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    // Parents and siblings are read from the order of the items and their levels, so the order of
    // insertion has to be kept.
    cat.SetSorted(false);
    // The first entry spells out its type, and the other braced pairs take theirs from it.
    for (auto [symbol, level] : {std::pair{"A", 0}, {"A1", 1}, {"A11", 2}, {"A2", 1}, {"B", 0}, {"B1", 1}}) {
      auto item = std::make_unique<TCatDocItem>();
      item->SetSymbol(symbol);
      item->SetTreeLevel(level);
      cat.InsertItem(std::move(item));
    }
  }
  TCatItem* At(const char* symbol) { return cat.FindBySymbol(symbol); }
  TCat cat;
};

TEST_F(TCatTreeTest, NavigatesByTheCatalogueOrderAndTheTreeLevels) {
  // The parent is the nearest earlier item of a lower level: from A11 at 2 back to A1 at 1. From
  // A2 at 1 the walk passes A11 and A1 and ends at A.
  EXPECT_EQ(At("A11")->GetParentItem(), At("A1"));
  EXPECT_EQ(At("A2")->GetParentItem(), At("A"));
  EXPECT_EQ(At("A")->GetParentItem(), nullptr);
  EXPECT_EQ(At("A2")->GetPrevSibling(), At("A1"));
  EXPECT_EQ(At("A2")->GetNextSibling(), At("B1"));  // the walk does not stop at B
  EXPECT_EQ(At("A")->GetNextSibling(), At("B"));
  EXPECT_EQ(At("A11")->GetNextItem(), At("A2"));
  EXPECT_EQ(At("A")->GetPrevItem(), nullptr);
  EXPECT_EQ(At("B1")->GetNextAtSubLevel(), nullptr);
  EXPECT_EQ(At("B1")->GetPrevAtSubLevel(), At("B"));
  // Starts with a foreign entry to show that passing true empties the list before it is filled.
  TItemRefs children{At("B")};
  At("A")->CollectChildren(true, children);
  EXPECT_EQ(children, (TItemRefs{At("A1"), At("A2")}));
  // Passing false appends: A11 joins A1 and A2, which makes three.
  At("A1")->CollectChildren(false, children);
  EXPECT_EQ(children.size(), 3u);
  // An item in no catalogue has no neighbours, and asking for one gives null.
  TCatDocItem alone;
  EXPECT_EQ(alone.GetNextItem(), nullptr);
}

// The visible nodes of a tree list, in order.
class TTestTree {
 public:
  class TNode : public ICatTreeNode {
   public:
    TTestTree* Tree = nullptr;
    // The node's place in Nodes. It stays right because nodes are only ever appended.
    size_t At = 0;
    int32_t NodeLevel = 0;
    TCatItem* NodeItem = nullptr;
    int32_t Level() const override { return NodeLevel; }
    ICatTreeNode* PrevVisible() const override { return At > 0 ? Tree->Nodes[At - 1].get() : nullptr; }
    ICatTreeNode* NextVisible() const override {
      return At + 1 < Tree->Nodes.size() ? Tree->Nodes[At + 1].get() : nullptr;
    }
    TCatItem* Item() const override { return NodeItem; }
    // Reached when the bound item is freed. Without it the node would keep a pointer to a
    // destroyed item.
    void ItemDestroyed() override { NodeItem = nullptr; }
  };
  void Add(int32_t level, TCatItem* item) {
    auto node = std::make_unique<TNode>();
    node->Tree = this;
    node->At = Nodes.size();
    node->NodeLevel = level;
    node->NodeItem = item;
    // The binding runs both ways, node to item and item to node. A folder node has no item to
    // tell.
    if (item) item->SetTreeNode(node.get());
    Nodes.push_back(std::move(node));
  }
  std::vector<std::unique_ptr<TNode>> Nodes;
};

TEST_F(TCatTreeTest, ItemsBoundToATreeWalkItsVisibleNodes) {
  // The tree shows B above A with other levels; a folder node carries no item.
  TTestTree tree;
  tree.Add(0, At("B"));
  tree.Add(1, nullptr);
  tree.Add(1, At("A"));
  tree.Add(2, At("A2"));
  // The level now comes from the node: A2 was inserted with level 1 but is shown at 2.
  EXPECT_EQ(At("A2")->GetTreeLevel(), 2);
  EXPECT_EQ(At("A2")->GetParentItem(), At("A"));
  EXPECT_EQ(At("A")->GetParentItem(), At("B"));  // the folder node is passed over
  EXPECT_EQ(At("A")->GetPrevItem(), At("B"));
  // The visible nodes end here, although B follows A2 in the catalogue's own order.
  EXPECT_EQ(At("A2")->GetNextItem(), nullptr);
  cat.FreeItem(At("A2"));  // the node no longer reaches it
  EXPECT_EQ(tree.Nodes[3]->Item(), nullptr);
  // The tree is local and goes before the fixture's catalogue, so the items must let go of their
  // nodes first.
  for (auto& node : tree.Nodes)
    if (node->Item()) node->Item()->SetTreeNode(nullptr);
}

TEST_F(TCatOperationsTest, CalcPassesCombineTheAnswersAndStopWhenAsked) {
  TCat cat;
  cat.SetSorted(false);
  std::vector<TCalcCatItem*> items;
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_unique<TCalcCatItem>();
    item->SetSymbol("C" + std::to_string(i));
    items.push_back(item.get());
    cat.InsertItem(std::move(item));
  }
  EXPECT_TRUE(cat.CalcAll2());
  items[1]->Answer = 0;
  EXPECT_FALSE(cat.CalcAll2());
  EXPECT_EQ(items[2]->Asked, 2);  // every item is asked, also after a false answer
  EXPECT_TRUE(cat.CalcAll());     // the item base's root answers
  // Cancels at the first report above 30 percent. One of three items is already a third, so the
  // pass ends after the first.
  cat.GetItems().OnProgress = [](const TObjectCollection&, bool& cancel, double percent) { cancel = percent > 30; };
  EXPECT_TRUE(cat.CalcAll2());  // only the first item was asked: the false one was not reached
  // Still 2, so neither the cancelled pass nor CalcAll asked this item.
  EXPECT_EQ(items[2]->Asked, 2);
}

TEST_F(TCatOperationsTest, AuxiliaryListsOfTheVisibleItems) {
  TTypes types;
  TCat cat;
  cat.SetSorted(false);
  cat.SetItemsTypeLookUp(&types);
  // Only "p2" has a name. For the others the empty result makes the list show the producer's
  // symbol itself.
  CatalogGlobals().ProducerDisplaySymbol = [](const std::string& p) {
    return p == "p2" ? std::string("Producer Two") : std::string();
  };
  struct TRow {
    const char* Symbol;
    const char* Producer;
    int32_t Typ;
    bool Visible;
  } const rows[] = {{"W4", "p2", 2005, true}, {"W1", "P1", 5, true}, {"W2", "P9", 7, false}, {"W3", "P1", 5, true}};
  for (const TRow& r : rows) {
    auto item = MakeItem(r.Symbol);
    item->SetProducer(r.Producer);
    item->SetD_TypExt(r.Typ);
    // W4 gets its 2005 as the extended type only, so its "Window" entry comes from there.
    if (r.Typ < 1000) item->SetTyp(r.Typ);
    item->SetVisible(r.Visible);
    cat.InsertItem(std::move(item));
  }
  EXPECT_EQ(cat.GetAuxSymbols(), nullptr);
  cat.BuildAuxLists();
  auto texts = [](const TCatAuxList* list) {
    std::vector<std::string> out;
    for (const TCatAuxEntry& e : *list) out.push_back(e.Text);
    return out;
  };
  // Symbols keep the catalogue's order, and the hidden W2 is left out.
  EXPECT_EQ(texts(cat.GetAuxSymbols()), (std::vector<std::string>{"W4", "W1", "W3"}));
  EXPECT_EQ(cat.GetAuxSymbols()->at(1).Item, cat.FindBySymbol("W1"));
  // Each producer appears once, in order of text, though W1 and W3 share P1. A named producer
  // shows its name, a tab and then its symbol. P9 is missing because its only item is hidden.
  EXPECT_EQ(texts(cat.GetAuxProducers()), (std::vector<std::string>{"P1", "Producer Two\tp2"}));
  EXPECT_EQ(texts(cat.GetAuxTypes()), (std::vector<std::string>{"Wall", "Window"}));
  // Of the two items of type 5, the entry carries the first in catalogue order, W1 rather than W3.
  EXPECT_EQ(cat.GetAuxTypes()->at(0).Item, cat.FindBySymbol("W1"));
  cat.Reset();
  EXPECT_EQ(cat.GetAuxTypes(), nullptr);
}

TEST_F(TCatOperationsTest, MaskedItemsAreMovedOrViewed) {
  TCat cat;
  for (const char* symbol : {"M1", "M2", "M3"}) cat.InsertItem(MakeItem(symbol));
  // The second flag shows that an item may carry more state than the mask asks for and still
  // match.
  cat.FindBySymbol("M1")->ObjectState = TCatItem::kStateUsed | TCatItem::kStateRenamed;
  cat.FindBySymbol("M3")->ObjectState = TCatItem::kStateUsed;
  TItemRefs listed;
  // With a list of references the items are merely listed and the catalogue keeps all three. The
  // overload below, given a collection, really takes them out.
  cat.MoveMaskedItems(TCatItem::kStateUsed, listed);
  EXPECT_EQ(listed, (TItemRefs{cat.FindBySymbol("M1"), cat.FindBySymbol("M3")}));
  EXPECT_EQ(cat.GetCount(), 3);
  TObjectCollection taken;
  cat.MoveMaskedItems(TCatItem::kStateUsed, taken);
  ASSERT_EQ(taken.Count(), 2);
  EXPECT_EQ(cat.GetCount(), 1);
  EXPECT_EQ(static_cast<TCatItem*>(taken.At(0))->GetCat(), nullptr);
  EXPECT_EQ(cat.FindBySymbol("M3"), nullptr);
}

TEST_F(TCatOperationsTest, DisplaySymbolHelpersAndItemForm) {
  TTypes types;
  TCat pictures;
  auto block = std::make_unique<TBlockPicture>();
  block->SetSymbol("PIC");
  TCatItem* picture = block.get();
  pictures.InsertItem(std::move(block));
  TCat cat;
  cat.SetItemsTypeLookUp(&types);
  cat.SetPicturesCat(&pictures);
  auto item = std::make_unique<TTestBlockItem>();
  item->SetSymbol("A1");
  item->SetDisplaySymbolText("Wall A1");
  item->SetTyp(5);
  item->SetPictureSymbol("PIC");
  TCatItem* raw = item.get();
  cat.InsertItem(std::move(item));
  EXPECT_EQ(cat.GetTypImageIndexOf("wall a1"), 7);
  EXPECT_EQ(cat.GetTypImageIndexOf(" "), -1);
  // The id is the item's address as an integer, and -1 stands for nothing found.
  EXPECT_EQ(cat.GetItemAsId("Wall A1"), reinterpret_cast<intptr_t>(raw));
  EXPECT_EQ(cat.GetItemAsId("none"), -1);
  EXPECT_EQ(cat.GetBlockPictureAsId("none"), -1);
  // Two look-ups in a row: the display symbol leads to the item, and its picture symbol "PIC" to
  // the block in the pictures catalogue.
  EXPECT_EQ(cat.GetBlockPictureOf("Wall A1"), picture);
  EXPECT_EQ(cat.GetBlockPictureAsId("Wall A1"), reinterpret_cast<intptr_t>(picture));

  TCustomCatItemForm0* form = nullptr;
  EXPECT_FALSE(cat.GetItemForm(&cat, cdmViewItems, form, raw));
  // Merely an address to compare with: no form object stands behind it.
  auto* given = reinterpret_cast<TCustomCatItemForm0*>(&pictures);
  cat.OnGetFormEx = [&](TComponent*, TCatDisplayMode mode, TCatItem* of, TCustomCatItemForm0*& f) {
    if (mode == cdmViewItems && of == raw) f = given;
  };
  EXPECT_TRUE(cat.GetItemForm(&cat, cdmViewItems, form, raw));
  EXPECT_EQ(form, given);
}

TEST_F(TCatOperationsTest, RenamingAsksForTheSymbolAndTellsEveryItem) {
  // An item that records what it was told.
  struct TListener : TTestCatItem {
    std::string Told;
    void SymbolRenamed(const std::string& oldSymbol, TCatItem* changed) override {
      // The changed item already bears its new symbol when the others are told, so the old one has
      // to be passed along.
      Told = oldSymbol + ">" + changed->GetSymbol();
    }
  };
  TCat cat;
  auto listener = std::make_unique<TListener>();
  listener->SetSymbol("L");
  TListener* heard = listener.get();
  cat.InsertItem(std::move(listener));
  cat.InsertItem(MakeItem("OLD"));
  TCatItem& item = *cat.FindBySymbol("OLD");
  EXPECT_FALSE(cat.RenameItemSymbol(item, "NEW"));  // no rename window
  std::string proposed;
  CatalogGlobals().AskNewSymbol = [&](const std::string& oldSymbol, const std::string& proposal, std::string& out) {
    proposed = oldSymbol + "/" + proposal;
    // The answer differs from the proposal NEW1 and has blanks around it: the item takes what was
    // answered, trimmed to NEW.
    out = " NEW ";
    return true;
  };
  EXPECT_TRUE(cat.RenameItemSymbol(item, "NEW1"));
  EXPECT_EQ(proposed, "OLD/NEW1");
  EXPECT_EQ(item.GetSymbol(), "NEW");
  EXPECT_EQ(item.ObjectState, TCatItem::kStateRenamed);
  EXPECT_EQ(heard->Told, "OLD>NEW");
  EXPECT_EQ(cat.FindBySymbol("new"), &item);
  // A refused question makes the renaming return false and leaves the symbol alone.
  CatalogGlobals().AskNewSymbol = [](const std::string&, const std::string&, std::string&) { return false; };
  EXPECT_FALSE(cat.RenameItemSymbol(item, "X"));
  EXPECT_EQ(item.GetSymbol(), "NEW");
}

TEST_F(TCatOperationsTest, ProducerInformationOrTheErrorBox) {
  auto item = MakeItem("A1");
  item->SetProducer("ACME");
  // No ShowProducer is set yet, so a message box naming the producer appears instead.
  item->ShowProducerInfo(nullptr);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("ACME"), std::string::npos);
  std::string shown;
  CatalogGlobals().ShowProducer = [&](const std::string& producer, IEditorHost*) {
    shown = producer;
    return true;
  };
  item->ShowProducerInfo(nullptr);
  EXPECT_EQ(shown, "ACME");
  // The handler returned true, so no second box was added to the first.
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(TCatOperationsTest, ClipboardCodeMustBeRegistered) {
  TCat cat;
  cat.Caption = "Materials";
  // An unregistered code is refused with an exception, and the catalogue is left without one.
  EXPECT_THROW(cat.SetClipboardCode(0x7A01), EObjectStream);
  EXPECT_FALSE(cat.HasClipboardCode());
  cat.RegisterClipboardFormat(0x7A01);
  EXPECT_EQ(ClipboardDataTypeName(0x7A01), "Materials");
  TCat other;
  // Registration is not tied to the catalogue that made it: this one may use the code that cat
  // registered.
  other.SetClipboardCode(0x7A01);
  EXPECT_EQ(other.GetClipboardCode(), 0x7A01u);
  EXPECT_FALSE(cat.CanCopy());
  cat.DisplayMode = cdmEditandSelectItems;
  EXPECT_TRUE(cat.CanCopy());
  EXPECT_FALSE(cat.CanPaste());  // the clipboard holds nothing of the code
  // The registered types are shared beyond this test, so they are cleared to keep the code from
  // reaching later ones.
  ClearClipboardDataTypes();
}

}  // namespace
}  // namespace hqz::test
