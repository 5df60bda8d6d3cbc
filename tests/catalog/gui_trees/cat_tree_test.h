#pragma once
// The fixture of the catalogue tree tests: an unsorted catalogue in edit
// mode whose items carry tree levels, with a tree dialog that shows five
// levels, a clipboard format and a new-item handler.
#include <memory>
#include <string>

#include "catalog/catalog_test.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "catalog/items/mat_cat_item.h"

namespace hqz::test {

inline constexpr uint32_t kTreeTestClipboardCode = 0x0104F0D1;

class TCatTreeTest : public TCatalogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An item of the catalogue at Level, of type Typ.
  TCatDocItem* Add(const std::string& symbol, int32_t level = 0, int32_t typ = 0);
  TCatDocItem* Item(const std::string& symbol);
  // The nodes depth-first as "symbol:level", blank-separated.
  static std::string Shape(const TCustomCatTreeList& tree);
  // The catalogue's items in order as "symbol:level".
  std::string Order();
  TTreeListNode* Node(const TCustomCatTreeList& tree, const std::string& symbol);
  // Only this node selected and focused.
  void Choose(TCustomCatTreeList& tree, const std::string& symbol);

  TCatDlgTreeList dialog_;
  TCat cat_;
};

}  // namespace hqz::test
