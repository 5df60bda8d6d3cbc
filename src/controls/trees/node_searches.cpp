/*
 * Finds nodes by the structure level of their lines and works out where a node goes when its tree
 * level changes. The three searches share one walk and differ in the step alone; NodeLevelPlace
 * goes by tree level and looks at lines just for the check of a deeper move. Nothing is moved
 * here: the caller gets a parent and an index.
 */
#include "controls/trees/node_searches.h"

namespace hqz {
namespace {

bool HasStructureLevelAtMost(const TTreeListNode& node, int32_t level) {
  return node.Line() && node.Line()->GetStructureLevel() <= level;
}

template <class Step>
TTreeListNode* Walk(TTreeListNode* node, int32_t level, Step step) {
  for (; node && !node->IsRoot(); node = step(*node)) {
    // The match is tested before the stop, so a node of tree level 0 can still be the answer.
    if (HasStructureLevelAtMost(*node, level)) return node;
    if (node->Level() == 0) return nullptr;
  }
  return nullptr;
}

// Position of Node among its parent's children once Moved has left them.
int32_t IndexWithout(const TTreeListNode& node, const TTreeListNode& moved) {
  int32_t index = node.IndexInParent();
  if (moved.Parent() == node.Parent() && moved.IndexInParent() < index) --index;
  return index;
}

}  // namespace

TTreeListNode* FindAncestorNodeOfLevel(TTreeListNode* node, int32_t level) {
  return Walk(node, level, [](TTreeListNode& n) { return n.Parent(); });
}

TTreeListNode* FindPrevNodeOfLevel(TTreeListNode* node, int32_t level) {
  return Walk(node, level, [](TTreeListNode& n) { return n.PrevInDisplayOrder(); });
}

TTreeListNode* FindNextNodeOfLevel(TTreeListNode* node, int32_t level) {
  return Walk(node, level, [](TTreeListNode& n) { return n.NextInDisplayOrder(); });
}

TNodePlace NodeLevelPlace(TTreeListNode& node, int32_t level) {
  const int32_t current = node.Level();
  if (node.IsRoot() || level < 0 || level == current) return {};
  if (level < current) {
    // The node's own subtree lies deeper than Level: the walk passes it.
    for (TTreeListNode* next = node.NextInDisplayOrder(); next; next = next->NextInDisplayOrder()) {
      if (next->Level() < level) break;
      if (next->Level() == level) return {next->Parent(), IndexWithout(*next, node)};
    }
    TTreeListNode* parent = &node.Root();
    if (level > 0)
      for (TTreeListNode* prev = node.Parent()->PrevInDisplayOrder(); prev; prev = prev->PrevInDisplayOrder())
        if (prev->Level() == level - 1) {
          parent = prev;
          break;
        }
    return {parent, parent->ChildCount() - (node.Parent() == parent ? 1 : 0)};
  }
  for (TTreeListNode* prev = node.PrevInDisplayOrder(); prev; prev = prev->PrevInDisplayOrder()) {
    // To go from level 1 to 3, a node of level 2 must turn up before one of level 1 or 0;
    // otherwise the node stays.
    if (prev->Level() < level - 1) break;
    if (prev->Level() != level - 1) continue;
    // Equal structure levels refuse the move too; if either node has no line, the check does not
    // apply.
    if (prev->Line() && node.Line() && prev->Line()->GetStructureLevel() >= node.Line()->GetStructureLevel()) return {};
    return {prev, prev->ChildCount() - (node.Parent() == prev ? 1 : 0)};
  }
  return {};
}

}  // namespace hqz
