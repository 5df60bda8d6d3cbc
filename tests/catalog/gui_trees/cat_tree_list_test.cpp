// The catalogue tree lists: filling by level and filter, keeping the order
// with the items that have no node, expanding, handing the item out, and
// the row colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include "catalog/gui/trees/cat_tree_list_data.h"
#include "catalog/gui/trees/cat_tree_painter.h"
#include "controls/gui/trees/tree_list_model.h"
#include "catalog/gui_trees/cat_tree_test.h"
#include "core/base/codepage.h"
#include "core/collections/int_set.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "shell/gui/message_buttons.h"

namespace hqz::test {
namespace {

using TCatTreeListTest = TCatTreeTest;

// Fills the read-only tree lists from a catalogue and checks nodes, filters, columns and colours.
// Items arrive as a flat list with levels, and the tree turns the levels into parents and
// children, leaving out hidden and untyped items but remembering them. StoreOrder goes the other
// way and writes the order and levels of the nodes back to the catalogue. Focusing a node hands
// its item to the catalogue, the callback and the linked edits. Dialog settings such as the
// deepest level or the columns are set before the catalogue is given to the tree.
TEST_F(TCatTreeListTest, NodesFollowTheItemLevels) {
  Add("G", 0);
  Add("G1", 1);
  Add("G1a", 2);
  Add("G2", 1);
  Add("H", 0);
  TCatTreeList tree;
  tree.SetCat(&cat_);
  EXPECT_EQ(Shape(tree), "G:0 G1:1 G1a:2 G2:1 H:0");
  ASSERT_NE(tree.FocusedNode(), nullptr);
  EXPECT_EQ(tree.FocusedCatItem(), Item("G"));
  // Levels beyond the dialog's deepest shown level are shown at that level.
  dialog_.MaxDisplayTreeLevel = 1;
  TCatTreeList shallow;
  shallow.SetCat(&cat_);
  EXPECT_EQ(Shape(shallow), "G:0 G1:1 G1a:1 G2:1 H:0");
  // The limit affects the display only; the item keeps its own level.
  EXPECT_EQ(Item("G1a")->GetTreeLevel(), 2);
}

TEST_F(TCatTreeListTest, AFilteredTreeIsFlatAndClearingTheFilterRestoresTheLevels) {
  Add("G", 0, 1);
  Add("G1", 1, 1);
  Add("G2", 1, 2);
  Add("H", 0, 1);
  TCatTreeList tree;
  tree.SetCat(&cat_);
  TIntSet types;
  types.Include(1);
  // A match may have a parent that does not match, so a filtered tree puts every match at the top.
  // The level of G1 stays 1 in the item, which is how clearing the filter can rebuild the tree.
  tree.SetTypeFilter(&types);
  EXPECT_EQ(Shape(tree), "G:0 G1:0 H:0");
  EXPECT_EQ(Item("G1")->GetTreeLevel(), 1);
  tree.SetTypeFilter(nullptr);
  EXPECT_EQ(Shape(tree), "G:0 G1:1 G2:1 H:0");

  Item("G2")->SetProducer("P");
  tree.SetProducerFilter("P");
  EXPECT_EQ(Shape(tree), "G2:0");
  // "Inni" selects the items without a producer of their own, here all but G2. It counts as a
  // filter, so the tree is flat; "Wszyscy" lets everything through and brings the levels back.
  tree.SetProducerFilter("Inni");
  EXPECT_EQ(Shape(tree), "G:0 G1:0 H:0");
  tree.SetProducerFilter("Wszyscy");
  EXPECT_EQ(Shape(tree), "G:0 G1:1 G2:1 H:0");
}

// Hidden items have no node and keep their place at the end; so do the
// items without type while the global data window is open, which would
// otherwise drop out of the catalogue.
TEST_F(TCatTreeListTest, ItemsWithoutNodeFollowInTheirOrderAfterStoreOrder) {
  Add("A");
  Add("X")->SetVisible(false);
  Add("B");
  Add("U", 0, kNoValueInt);
  Add("C", 1);
  Add("Y")->SetVisible(false);
  CatalogGlobals().UntypedItemsCount = 1;
  TCatTreeList tree;
  tree.SetCat(&cat_);
  EXPECT_EQ(Shape(tree), "A:0 B:0 C:1");
  // X, U and Y: two hidden items and the one without a type.
  ASSERT_EQ(tree.HiddenItems().size(), 3u);
  // C moved to the top level, in front of A.
  tree.MoveNode(*Node(tree, "C"), tree.Nodes(), 0);
  // The nodes come first, in their new order C, A, B, and C takes level 0 from its new place. X, U
  // and Y follow in the order they had among themselves.
  tree.StoreOrder(false);
  EXPECT_EQ(Order(), "C:0 A:0 B:0 X:0 U:0 Y:0");
  // Rebuilding the order must not lose an item or detach it from its catalogue, even one that has
  // no node.
  ASSERT_EQ(cat_.GetCount(), 6);
  for (int32_t i = 0; i < cat_.GetCount(); ++i) EXPECT_EQ(cat_.GetItemAt(i)->GetCat(), &cat_);
  EXPECT_EQ(Item("C")->GetTreeNode(), Node(tree, "C"));
  // With true, the links from the items to their nodes are cleared as well, as for a tree about to
  // be given up.
  tree.StoreOrder(true);
  EXPECT_EQ(Item("C")->GetTreeNode(), nullptr);
}

TEST_F(TCatTreeListTest, StoreOrderResetsAFilterAndOnlyRunsInEditMode) {
  Add("A", 0, 1);
  Add("B", 1, 2);
  TCatTreeList tree;
  tree.SetCat(&cat_);
  TIntSet types;
  types.Include(1);
  tree.SetTypeFilter(&types);
  // Under the filter only A has a node, at level 0. The filter is cleared first, so that B gets
  // its node back and its level 1 is stored unchanged.
  tree.StoreOrder(false);
  EXPECT_FALSE(tree.Filter().Active());
  EXPECT_EQ(Order(), "A:0 B:1");
  cat_.DisplayMode = cdmViewItems;
  // The node moves in the tree, but in view mode StoreOrder writes nothing, so the catalogue keeps
  // its order.
  tree.MoveNode(*Node(tree, "B"), tree.Nodes(), 0);
  tree.StoreOrder(false);
  EXPECT_EQ(Order(), "A:0 B:1");
}

TEST_F(TCatTreeListTest, ExpandLevelOfTheDialog) {
  Add("G", 0);
  Add("G1", 1);
  Add("G1a", 2);
  struct TCase {
    int32_t Set, Stored;
    bool GExpanded, G1Expanded;
  };
  for (const TCase& c :
       {TCase{-5, -1, true, true}, TCase{0, 0, false, false}, TCase{1, 1, true, false}, TCase{2, 2, true, true}}) {
    // Negative values are stored as -1, which opens everything. Otherwise the number says how many
    // levels are opened: 0 none, 1 only G, 2 also G1.
    dialog_.SetExpandLevel(c.Set);
    EXPECT_EQ(dialog_.GetExpandLevel(), c.Stored) << c.Set;
    // A new tree for each value, because the level is applied while the tree is being filled.
    TCatTreeList tree;
    tree.SetCat(&cat_);
    EXPECT_EQ(tree.isExpanded(tree.IndexOf(Node(tree, "G"))), c.GExpanded) << c.Set;
    EXPECT_EQ(tree.isExpanded(tree.IndexOf(Node(tree, "G1"))), c.G1Expanded) << c.Set;
  }
}

TEST_F(TCatTreeListTest, TheFocusedItemIsHandedOutAndDescribed) {
  Add("A")->SetDescription("opis A");
  TCatDocItem* b = Add("B");
  b->SetDescription("opis B");
  b->SetProducer("Firma");
  TCatTreeList tree;
  QPlainTextEdit memo;
  QLineEdit producer;
  tree.SetMemoDescription(&memo);
  tree.SetEditProducer(&producer);
  tree.NeedAllItemData = true;
  std::vector<TCatItem*> handed;
  // Collects each item handed out, so the test can look at the latest one without counting the
  // calls.
  tree.OnChangeItem = [&handed](TCustomCatTreeList&, TCatItem* item) { handed.push_back(item); };
  tree.SetCat(&cat_);
  // Giving the tree its catalogue focuses the first node, so A is described before any explicit
  // move.
  EXPECT_EQ(memo.toPlainText(), "opis A");
  tree.FocusNode(Node(tree, "B"));
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(handed.back(), b);
  EXPECT_EQ(cat_.CurrentItem(), b);
  EXPECT_EQ(memo.toPlainText(), "opis B");
  EXPECT_EQ(producer.text(), "Firma");
  // The symbol search ignores case: "b" finds B at index 1, the same index the search by item
  // gives.
  EXPECT_EQ(tree.IndexOfSymbol("b"), 1);
  EXPECT_EQ(tree.IndexOfItem(b), 1);
}

// A stub whose catalogue file cannot be read hands out nothing and names the file.
TEST_F(TCatTreeListTest, ADamagedStubHandsOutNothing) {
  Add("A");
  auto stub = std::make_unique<TIndCatItem>();
  // A stub needs the rest of its data read from the catalogue file when it is handed out. The file
  // named in the message does not exist, and the position given lies far out as well.
  stub->ObjectState = TCatItem::kStateIndexStub;
  stub->SetStreamPosition(1 << 30);
  cat_.InsertItemAt(cat_.GetCount(), std::move(stub));
  TCatTreeList tree;
  tree.NeedAllItemData = true;
  std::vector<TCatItem*> handed;
  tree.OnChangeItem = [&handed](TCustomCatTreeList&, TCatItem* item) { handed.push_back(item); };
  tree.SetCat(&cat_);
  // Messages from filling the tree are dropped, so the single box counted below comes from moving
  // the focus.
  boxes.Clear();
  tree.FocusNode(tree.Nodes().Child(1));
  ASSERT_FALSE(handed.empty());
  // The callback still runs, but with null, so a listener must expect null and not a half-filled
  // item.
  EXPECT_EQ(handed.back(), nullptr);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("/nowhere/Testowy.cat"), std::string::npos) << boxes.LastText();
}

// The states are ranked, and most rows set a lower-ranked one too, to show which wins. Hidden
// beats recommended, recommended and removed both beat need-order, and need-order beats the empty
// symbol. A plain visible item has no colour of its own.
TEST_F(TCatTreeListTest, RowColoursByItemState) {
  const TCatalogGlobals& g = CatalogGlobals();
  struct TCase {
    const char* Name;
    uint32_t Flags;
    const char* Symbol;
    TColor Colour;
  };
  const TCase cases[] = {
      {"plain", TCatItem::kVisible, "A", clNone},
      {"hidden before all", TCatItem::kRecommended, "A", g.HiddenColor},
      {"recommended", TCatItem::kVisible | TCatItem::kRecommended | TCatItem::kNeedOrder, "A", g.RecommendedColor},
      {"removed", TCatItem::kVisible | TCatItem::kRemoved | TCatItem::kNeedOrder, "A", g.RemovedColor},
      {"need-order", TCatItem::kVisible | TCatItem::kNeedOrder, "", g.NeedOrderColor},
      {"empty symbol", TCatItem::kVisible, "", g.EmptySymbolColor},
  };
  for (const TCase& c : cases) {
    TCatDocItem item;
    item.SetSymbol(c.Symbol);
    // Replaces the whole flag word, so a row without kVisible makes the item hidden.
    item.SetFlagWord(c.Flags);
    EXPECT_EQ(TCatcxTreeListControlPainter::RowColour(item), c.Colour) << c.Name;
  }
}

// A record of columns with fixed texts, captioned as given.
TQKDBRecord* ColumnsRecord(TComponent& owner, const std::string& name, const std::vector<std::string>& captions) {
  // The record and its fields are created through owner, and the pointer returned is only
  // borrowed: it is valid as long as owner lives.
  auto* record = owner.CreateComponent<TQKDBRecord>(name);
  for (const std::string& caption : captions) {
    auto* field = owner.CreateComponent<TDataStringField>("PF_" + caption);
    field->SetTabCaption(caption);
    field->SetUnits("m");
    field->SetRecord(record);
  }
  return record;
}

// Joins the captions in column order, for example "Nazwa | Moc | Opis".
std::string Captions(const TCatTreeList& tree) {
  std::string captions;
  for (const TTreeListColumn& column : tree.Columns()) captions += (captions.empty() ? "" : " | ") + column.Caption;
  return captions;
}

// A catalogue change builds the columns once, for all the catalogue's
// settings, and tells the view once; the fixed symbol view exists only while
// the columns have a fixed band; each new column set and unit switch shows.
TEST_F(TCatTreeListTest, ACatalogueChangeBuildsItsColumnsOnceAndShowsEachColumnSet) {
  Add("A");
  Add("B", 1);
  TComponent owner;
  dialog_.QKDBColumnsRecord = ColumnsRecord(owner, "R_One", {"Symbol"});
  dialog_.ShowUnits = true;
  TCatDlgTreeList otherDialog;
  otherDialog.QKDBColumnsRecord = ColumnsRecord(owner, "R_Three", {"Nazwa", "Moc", "Opis"});
  // With 0 as the deepest level shown, item X of level 1 has to appear at the top.
  otherDialog.MaxDisplayTreeLevel = 0;
  TCat other;
  other.SetName("Cat_Other");
  other.SetSortedQuiet(false);
  other.SetDialogs(&otherDialog, nullptr);
  other.DisplayMode = cdmEditItems;
  auto item = std::make_unique<TCatDocItem>();
  item->SetSymbol("X");
  item->SetTreeLevel(1);
  other.InsertItemAt(0, std::move(item));

  TCatTreeList tree;
  // Counts the header notifications. Each change of catalogue must add just one, however many
  // settings change with it, so the counts run 1, 2, 3.
  QSignalSpy headers(&tree.Model(), &QAbstractItemModel::headerDataChanged);
  QSignalSpy fixedViews(&tree, &TQKCustomcxTreeList::FixedViewCreated);
  tree.SetCat(&cat_);
  EXPECT_EQ(Captions(tree), "Symbol!_ [m!_]");
  EXPECT_EQ(headers.count(), 1);
  EXPECT_EQ(tree.FixedView(), nullptr);
  EXPECT_EQ(Shape(tree), "A:0 B:1");

  tree.SetCat(&other);
  EXPECT_EQ(Captions(tree), "Nazwa | Moc | Opis");
  EXPECT_EQ(headers.count(), 2);
  // Three columns include a fixed band and bring up the fixed view; the single column of the first
  // catalogue does not, so going back removes it.
  EXPECT_NE(tree.FixedView(), nullptr);
  EXPECT_EQ(fixedViews.count(), 1);
  EXPECT_EQ(Shape(tree), "X:0") << "the other dialog's display level";
  EXPECT_EQ(tree.Model().columnCount(), 3);

  tree.SetCat(&cat_);
  EXPECT_EQ(Captions(tree), "Symbol!_ [m!_]");
  EXPECT_EQ(headers.count(), 3);
  EXPECT_EQ(tree.FixedView(), nullptr);
  EXPECT_EQ(tree.Model().columnCount(), 1);
  EXPECT_EQ(Shape(tree), "A:0 B:1");
  // Without a catalogue the tree is emptied, so no node is left pointing to an item.
  tree.SetCat(nullptr);
  EXPECT_EQ(tree.Nodes().Count(), 0);
}

// No types and an empty set of types let the same items through: going from
// one to the other neither refills nor hands the item out again.
TEST_F(TCatTreeListTest, AnEmptyTypeSetKeepsTheNodesOfNoTypeFilter) {
  Add("A", 0, 1);
  Add("B", 0, 2);
  TCatTreeList tree;
  tree.SetCat(&cat_);
  int changes = 0;
  tree.OnListUpdateEnd = [&changes](TCustomCatTreeList&) { ++changes; };
  // The pointer to the first node is kept, because a refill would build new nodes; the same
  // pointer later shows that nothing was rebuilt.
  TTreeListNode* first = tree.Nodes().First();
  TIntSet none;
  tree.SetTypeFilter(&none);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(tree.Nodes().First(), first);
  TIntSet two;
  two.Include(2);
  // The count rises only when the set of visible items may change: to 1 for the type 2 filter and
  // to 2 for the empty set after it. Going from the empty set to null leaves it at 2, yet the
  // stored filter still becomes null.
  tree.SetTypeFilter(&two);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Shape(tree), "B:0");
  tree.SetTypeFilter(&none);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Shape(tree), "A:0 B:0");
  tree.SetTypeFilter(nullptr);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(tree.Filter().Types, nullptr);
}

TEST_F(TCatTreeListTest, TheTreeDataTakesTheCataloguesSwitchesAndCaption) {
  // The two switches get opposite values, so mixing them up in the tree data would show.
  cat_.FormatEnabled = true;
  cat_.SortEnabled = false;
  TQKCatTreeListData data;
  data.SetCat(&cat_);
  EXPECT_TRUE(data.GetFormatEnabled());
  EXPECT_FALSE(data.GetSortEnabled());
  EXPECT_EQ(data.GetCaption(), "Testowy");
}

TEST(CatTreeQuestion, TheFiveButtonQuestionShowsYesToAllAndNoToAll) {
  EXPECT_EQ(StandardButtonSet(mbYesYesToAllNoNoToAllCancel),
            (std::vector<int>{idYes, idYesToAll, idNo, idNoToAll, idCancel}));
  // The two numbers run against the button order: yes to all stands before no to all but has the
  // higher value.
  EXPECT_EQ(idNoToAll, 13);
  EXPECT_EQ(idYesToAll, 14);
}

TEST_F(TCatTreeListTest, TheTreeRendersWithItsRowColours) {
  // Item texts are held in code page 1250, while the literals here are UTF-8, so texts with Polish
  // letters are converted first.
  Add("Grupa", 0)->SetDescription(ToCp1250("Grupa elementów"));
  Add("Zalecany", 1)->SetRecommended(true);
  Add("Wycofany", 1)->SetRemoved(true);
  Add(ToCp1250("Zamówić"), 1)->SetNeedOrder(true);
  Add("Inny", 0);
  TCatTreeList tree;
  tree.resize(320, 180);
  tree.SetCat(&cat_);
  tree.show();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(tree.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/cat_tree_list.png"));
  EXPECT_EQ(tree.Nodes().Count(), 5);
}

}  // namespace
}  // namespace hqz::test
