#pragma once
// The texts of the tree windows' commands: expand and collapse, column auto
// width, word wrap, select and the position counter.
namespace hqz {

enum TTreeViewTextId : int {
  kTextFullExpand = 2090,
  kTextFullCollapse = 2091,
  kTextFullExpandNode = 2092,
  kTextFullCollapseNode = 2093,
  kTextColumnAutoWidth = 2094,
  kTextMultiLine = 2095,
  kHintMultiLine = 2096,
  kTextSelect = 2097,
  kHintItemsNo = 2098,
};

}  // namespace hqz
