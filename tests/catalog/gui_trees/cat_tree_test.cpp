/*
 * Fills a catalogue in memory with levelled items and turns trees and catalogues into short
 * strings that an assertion can compare. SetUp and TearDown both clear the shared shell state and
 * the object clipboard, so a copy made in one test does not reach the next. Add appends items,
 * Shape and Order print what the tree and the catalogue hold, and Node and Choose reach a node
 * through its item's symbol.
 */
#include "catalog/gui_trees/cat_tree_test.h"

#include <QItemSelectionModel>

#include "core/desktop/object_clipboard.h"
#include "shell/shell_globals.h"

namespace hqz::test {

void TCatTreeTest::SetUp() {
  TCatalogTest::SetUp();
  ResetShellGlobals();
  ObjectClipboard().Clear();
  cat_.SetName("Cat_Test");
  cat_.SetSortedQuiet(false);
  cat_.Caption = "Testowy";
  cat_.FileName = "/nowhere/Testowy.cat";
  cat_.RegisterClipboardFormat(kTreeTestClipboardCode, "Testowy");
  cat_.OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item = std::make_unique<TCatDocItem>(); };
  cat_.OnInsertItem = [](TCustomCat&, TCatItem*, bool&) {};
  dialog_.MaxDisplayTreeLevel = 5;
  cat_.SetDialogs(&dialog_, nullptr);
  cat_.DisplayMode = cdmEditItems;
}

void TCatTreeTest::TearDown() {
  ObjectClipboard().Clear();
  ClearClipboardDataTypes();
  ResetShellGlobals();
  TCatalogTest::TearDown();
}

TCatDocItem* TCatTreeTest::Add(const std::string& symbol, int32_t level, int32_t typ) {
  auto item = std::make_unique<TCatDocItem>();
  item->SetSymbol(symbol);
  item->SetTreeLevel(level);
  item->SetTyp(typ);
  TCatDocItem* raw = item.get();
  // Inserting at the current count keeps items in the order of the Add calls. The raw pointer is
  // taken first because the move leaves the unique_ptr empty.
  cat_.InsertItemAt(cat_.GetCount(), std::move(item));
  return raw;
}

TCatDocItem* TCatTreeTest::Item(const std::string& symbol) {
  return dynamic_cast<TCatDocItem*>(cat_.FindBySymbolExact(symbol));
}

std::string TCatTreeTest::Shape(const TCustomCatTreeList& tree) {
  std::string shape;
  for (TTreeListNode* n = tree.Nodes().First(); n; n = n->NextInDisplayOrder()) {
    const TCatItem* item = TCustomCatTreeList::NodeItem(n);
    // A root A with a child B gives "A:0 B:1"; a node without an item prints "?" in place of its
    // symbol.
    shape +=
        (shape.empty() ? "" : " ") + (item ? item->GetSymbol() : std::string("?")) + ":" + std::to_string(n->Level());
  }
  return shape;
}

std::string TCatTreeTest::Order() {
  std::string order;
  for (int32_t i = 0; i < cat_.GetCount(); ++i) {
    const TCatItem* item = cat_.GetItemAt(i);
    order += (order.empty() ? "" : " ") + item->GetSymbol() + ":" + std::to_string(item->GetTreeLevel());
  }
  return order;
}

TTreeListNode* TCatTreeTest::Node(const TCustomCatTreeList& tree, const std::string& symbol) {
  for (TTreeListNode* n = tree.Nodes().First(); n; n = n->NextInDisplayOrder())
    if (const TCatItem* item = TCustomCatTreeList::NodeItem(n); item && item->GetSymbol() == symbol) return n;
  return nullptr;
}

void TCatTreeTest::Choose(TCustomCatTreeList& tree, const std::string& symbol) {
  TTreeListNode* node = Node(tree, symbol);
  tree.FocusNode(node);
  tree.selectionModel()->select(tree.IndexOf(node), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace hqz::test
