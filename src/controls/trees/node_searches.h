#pragma once
// The searches the building-structure windows run over a tree list's nodes
// by the structure level of their lines (floor 0, zone 1, group 2, room 3),
// and where a node goes when its tree level changes. A node without a line
// never matches.
#include <cstdint>

#include "controls/trees/tree_list_node.h"

namespace hqz {

// From Node (itself first) up to the first node whose line has a structure
// level of at most Level; null when a node of tree level 0 is passed without
// a match.
TTreeListNode* FindAncestorNodeOfLevel(TTreeListNode* node, int32_t level);
// The same test from Node (itself first) backward, resp. forward, in display
// order; null at the first node of tree level 0 that does not match.
TTreeListNode* FindPrevNodeOfLevel(TTreeListNode* node, int32_t level);
TTreeListNode* FindNextNodeOfLevel(TTreeListNode* node, int32_t level);

// A place among the children of Parent (Index counted after the moved node
// has left its old place).
struct TNodePlace {
  TTreeListNode* Parent = nullptr;
  int32_t Index = 0;
};

// Where SetNodeLevel moves Node for Level: to a shallower level before the
// nearest following node at exactly that level (found before any node
// shallower than it), else as the last child of the nearest node at
// Level - 1 before its parent, or of the root; to a deeper level as the last
// child of the nearest node before it at Level - 1 (found before any node
// shallower than that), unless that node's line has a structure level at
// least as high as Node's line. Parent null: the node stays.
TNodePlace NodeLevelPlace(TTreeListNode& node, int32_t level);

}  // namespace hqz
