/*
 * Works out the parent and index for a new node from tree levels alone, without changing the tree.
 * A place under the focused group is tried first, then one before the reference node, and
 * otherwise one behind the reference. Where no fitting parent is found, the node is appended at
 * the top level.
 */
#include "catalog/gui/trees/cat_insert_position.h"

namespace hqz {
namespace {

int32_t LevelOf(const TTreeListNode* node) { return node->Level(); }

// The node itself or its nearest ancestor of level at most Max; none when a
// top-level node of a higher level is reached first.
TTreeListNode* NearestUpTo(TTreeListNode* node, int32_t max) {
  for (TTreeListNode* n = node; n && !n->IsRoot(); n = n->Parent()) {
    if (LevelOf(n) <= max) return n;
    if (n->Parent() && n->Parent()->IsRoot()) return nullptr;
  }
  return nullptr;
}

TCatInsertPlace LastChildOf(TTreeListNodes& nodes, TTreeListNode* parent) {
  return {parent ? parent : &nodes, -1, false};
}

TCatInsertPlace Before(TTreeListNode& node) { return {node.Parent(), node.IndexInParent(), false}; }

}  // namespace

TCatInsertPlace CatInsertPlace(TTreeListNodes& nodes, TTreeListNode* reference, TTreeListNode* focused, int32_t level,
                               bool asChild, bool insertBefore) {
  if (asChild && focused && LevelOf(focused) < level) return {focused, insertBefore ? 0 : -1, !focused->Expanded};
  if (!reference) return LastChildOf(nodes, nullptr);
  if (insertBefore) {
    // A reference deeper than the new item is left by climbing: with level 1 and a reference of
    // level 2 inside a level 1 group, the node goes before that group.
    TTreeListNode* target = level < LevelOf(reference) ? NearestUpTo(reference, level) : reference;
    return target ? Before(*target) : LastChildOf(nodes, nullptr);
  }
  TTreeListNode* next = reference->NextInDisplayOrder();
  while (next && level < LevelOf(next)) {
    next = next->NextInDisplayOrder();
    if (next && next->Parent()->IsRoot() && LevelOf(next) > level) next = nullptr;
  }
  TTreeListNode* parent = level > 0 ? NearestUpTo(reference, level - 1) : nullptr;
  if (!next) return LastChildOf(nodes, parent);
  // Next already lies outside the branch here: with the reference and the new item at level 2 and
  // next at level 0, the node is appended to the level 1 ancestor instead of landing before next.
  if (LevelOf(next) < LevelOf(reference) && LevelOf(next) < level) return LastChildOf(nodes, parent);
  if (LevelOf(next) <= level) return Before(*next);
  return LastChildOf(nodes, parent);
}

}  // namespace hqz
