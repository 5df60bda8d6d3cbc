#pragma once
// Where a new catalogue item's node goes in an editable catalogue tree: as a
// child of the focused group, or beside the reference node at the level the
// item asks for. Plain node arithmetic, so that the rule is tested on its own.
#include <cstdint>

#include "controls/trees/tree_list_node.h"

namespace hqz {

struct TCatInsertPlace {
  // The node whose child the new node becomes (the invisible root for the
  // top level) and its index there; -1 appends.
  TTreeListNode* Parent = nullptr;
  int32_t Index = -1;
  // The parent was collapsed and is to be shown open.
  bool ExpandParent = false;
};

// Reference: the node at the requested index (null in an empty tree);
// Focused: the focused node (null when none); Level: the new item's tree
// level; AsChild: a new item under the focused group; InsertBefore: the
// program-wide option of the editing windows.
TCatInsertPlace CatInsertPlace(TTreeListNodes& nodes, TTreeListNode* reference, TTreeListNode* focused, int32_t level,
                               bool asChild, bool insertBefore);

}  // namespace hqz
