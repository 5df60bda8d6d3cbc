/*
 * Turns a mouse position into a drop and carries it out. DragOverPosition gives a mode and a tree
 * level, DropPlaceOf turns these into a parent and a following sibling, and MoveDraggedNodes calls
 * Move with indexes. The structure level of the top dragged node stands for the whole selection,
 * so both of the first two steps need the same top. The other functions collect the dragged nodes,
 * lay out their image and compute scrolling; no state is kept between calls.
 */
#include "controls/trees/drag_rules.h"

#include <algorithm>
#include <climits>

#include "controls/trees/tree_list_node.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

// Walking up from Node (itself first), the first node whose structure level
// lies below S and whose tree level is at most MaxLevel; null once a node of
// tree level 0 has been passed.
const TTreeListNode* AncestorBelow(const TTreeListNode* node, int32_t s, int32_t maxLevel) {
  for (; node && !node->IsRoot(); node = node->Parent()) {
    if (NodeStructureLevel(*node) < s && node->Level() <= maxLevel) return node;
    if (node->Level() == 0) break;
  }
  return nullptr;
}

bool IsDragged(const TTreeListNode* node, const std::vector<TTreeListNode*>& dragged) {
  return node && std::find(dragged.begin(), dragged.end(), node) != dragged.end();
}

void ApplyBefore(const TTreeListNode& target, const TTreeListNode& top, int32_t s, TDropPosition& position) {
  int32_t& level = position.Level;
  const TTreeListNode* above = NodeAbove(target);
  if (!above) {
    level = 0;
  } else if (const TTreeListNode* ancestor = AncestorBelow(above, s, INT32_MAX)) {
    level = std::max(level, target.Level());
    // When the row above is the top dragged node, it must not become its own parent, so its own
    // level is the limit.
    if (above == &top && above->Level() < level) level = above->Level();
    if (level >= above->Level()) {
      // The row above can take children if its structure level is lower: with s 3, mouse level 3
      // and a row above of tree level 1 and structure level 1, the level becomes 2. Otherwise the
      // drop hangs under the nearest fitting ancestor.
      if (NodeStructureLevel(*above) < s)
        level = std::min(level, above->Level() + 1);
      else
        level = ancestor->Level() + 1;
    }
  } else {
    level = 0;
  }
  // Before a nested row the dropped line would share that row's parent, which must have a lower
  // structure level: s 1 before a line of level 3 under one of level 2 is refused.
  const TTreeListNode* parent = target.Parent();
  if (target.Level() > 0 && s < NodeStructureLevel(target) && parent && NodeStructureLevel(*parent) >= s)
    position.Mode = kDropRefused;
}

void ApplyAtEnd(const TTreeListNode& target, const TTreeListNode& top, int32_t s, TDropPosition& position) {
  // When the top node is itself the last row, the row above it sets the limit, since a node cannot
  // hang under itself.
  const TTreeListNode* last = &target == &top ? NodeAbove(target) : &target;
  if (!last) return;
  int32_t& level = position.Level;
  level = std::min({level, last->Level() + 1, s});
  // A last row of equal or higher structure level can be a sibling but not a parent.
  if (NodeStructureLevel(*last) >= s) level = std::min(level, last->Level());
}

}  // namespace

int32_t NodeStructureLevel(const TTreeListNode& node) {
  const TLinesItem* line = node.Line();
  return line ? line->GetStructureLevel() : 0;
}

const TTreeListNode* DragTopNode(const std::vector<TTreeListNode*>& dragged) {
  const TTreeListNode* top = nullptr;
  for (const TTreeListNode* node : dragged) {
    if (!node->Line()) continue;
    // The strict comparison keeps the first of equal nodes.
    if (!top || NodeStructureLevel(*node) < NodeStructureLevel(*top)) top = node;
    if (NodeStructureLevel(*top) == 0) break;
  }
  return top;
}

std::vector<TTreeListNode*> DraggedNodesOf(const std::vector<TTreeListNode*>& selected, bool withChildren) {
  std::vector<TTreeListNode*> nodes;
  for (TTreeListNode* node : selected) {
    if (!IsDragged(node, nodes)) nodes.push_back(node);
    if (!withChildren) continue;
    // Descendants follow their ancestor directly in display order, so the first node outside the
    // subtree ends the walk.
    for (TTreeListNode* next = node->NextInDisplayOrder(); next && node->Contains(*next);
         next = next->NextInDisplayOrder())
      if (!IsDragged(next, nodes)) nodes.push_back(next);
  }
  std::vector<std::pair<int32_t, TTreeListNode*>> ordered;
  ordered.reserve(nodes.size());
  for (TTreeListNode* node : nodes) ordered.emplace_back(node->AbsoluteIndex(), node);
  std::sort(ordered.begin(), ordered.end());
  for (size_t i = 0; i < ordered.size(); ++i) nodes[i] = ordered[i].second;
  return nodes;
}

int32_t LevelUnderMouse(int32_t x, int32_t indicatorWidth, int32_t levelIndent, bool showRoot) {
  if (levelIndent <= 0) return 0;
  // X 70, indicator 12, indent 19 and a shown root give 58 / 19 = 3, less 1, so level 2.
  const int32_t level = (x - indicatorWidth) / levelIndent - (showRoot ? 1 : 0);
  return std::max(level, 0);
}

TTreeListNode* NodeAbove(const TTreeListNode& node) {
  TTreeListNode* above = node.PrevSibling();
  if (!above) {
    TTreeListNode* parent = node.Parent();
    return parent && !parent->IsRoot() ? parent : nullptr;
  }
  while (above->Expanded && above->HasChildren()) above = above->Child(above->ChildCount() - 1);
  return above;
}

TTreeListNode* LastShownNode(const TTreeListNode& root) {
  TTreeListNode* last = root.Child(root.ChildCount() - 1);
  while (last && last->Expanded && last->HasChildren()) last = last->Child(last->ChildCount() - 1);
  return last;
}

TDropPosition DragOverPosition(const TTreeListNode* target, TRowSpot spot, int32_t mouseLevel,
                               const TTreeListNode* top) {
  TDropPosition position;
  position.Level = std::max(mouseLevel, 0);
  if (!target) return position;
  switch (spot) {
    case TRowSpot::UpperHalf: position.Mode = kDropBefore; break;
    case TRowSpot::LowerHalf: position.Mode = kDropAsChild; break;
    case TRowSpot::BelowRows: position.Mode = kDropAtEnd; break;
    case TRowSpot::Elsewhere: return position;
  }
  // Without a line on both sides there are no structure levels to compare, so the mode and the
  // mouse level stand as they are.
  if (!target->Line() || !top || !top->Line()) return position;
  const int32_t s = NodeStructureLevel(*top);
  position.Level = std::min(position.Level, s);
  // This must come before the test for kDropBefore: a target that cannot be a parent becomes a row
  // to drop before, and then has to pass through ApplyBefore as well.
  if (position.Mode == kDropAsChild && NodeStructureLevel(*target) >= s) position.Mode = kDropBefore;
  if (position.Mode == kDropBefore)
    ApplyBefore(*target, *top, s, position);
  else if (position.Mode == kDropAtEnd)
    ApplyAtEnd(*target, *top, s, position);
  return position;
}

TDropPlace DropPlaceOf(TTreeListNode& target, TDropPosition position, const TTreeListNode* top) {
  const int32_t level = position.Level;
  switch (position.Mode) {
    case kDropAsChild: return {&target, nullptr};
    case kDropAtEnd: {
      if (level <= 0) return {&target, nullptr};
      // The parent is sought upward from the last row, at a tree level of at most Level - 1;
      // without a top node showing the way, tree level alone decides.
      const TTreeListNode* from = target.IsRoot() ? LastShownNode(target) : &target;
      const int32_t s = top ? NodeStructureLevel(*top) : INT32_MAX;
      const TTreeListNode* parent = AncestorBelow(from, s, level - 1);
      return {parent ? const_cast<TTreeListNode*>(parent) : &target, nullptr};
    }
    case kDropBefore: {
      TTreeListNode* above = NodeAbove(target);
      if (target.IsRoot()) return {&target, nullptr};
      if (level < 1 || target.Level() == level || !above) return {target.Parent(), &target};
      if (above->Level() < level) return {above, above->Child(0)};
      if (above->Level() == level && !above->NextSibling()) return {above->Parent(), nullptr};
      if (above->Level() == level + 1) {
        // With a target of level 0, a drop level of 1 and a row above at level 2, the climb passes
        // level 1 and the node is appended to the ancestor of level 0.
        TTreeListNode* ancestor = above->Parent();
        while (ancestor && !ancestor->IsRoot() && ancestor->Level() >= level) ancestor = ancestor->Parent();
        if (ancestor && !ancestor->IsRoot()) return {ancestor, nullptr};
      }
      return {target.Parent(), &target};
    }
    default: return {};
  }
}

std::vector<TTreeListNode*> MoveDraggedNodes(const std::vector<TTreeListNode*>& dragged, const TDropPlace& place,
                                             const TNodeMove& move) {
  std::vector<TTreeListNode*> moved;
  if (!place.Parent) return moved;
  for (TTreeListNode* node : dragged) {
    if (node->Contains(*place.Parent) || (place.Before && node->Contains(*place.Before))) continue;
    if (IsDragged(node->Parent(), dragged)) continue;
    // The index of the place once the node has left its old one.
    int32_t index = place.Before ? place.Before->IndexInParent() : place.Parent->ChildCount();
    // Moving the first of four siblings before the last gives 3, less 1, so 2. The index is taken
    // afresh for each node because earlier moves shift it; this keeps the dragged nodes in order.
    if (node->Parent() == place.Parent && node->IndexInParent() < index) --index;
    move(*node, *place.Parent, index);
    moved.push_back(node);
  }
  return moved;
}

void TellLinesTheirNodes(TTreeListNode& node) {
  if (TLinesItem* line = node.Line()) {
    line->SetTreeNode(&node);
    line->SetTreeLevel(node.Level());
  }
  for (const auto& child : node.Children()) TellLinesTheirNodes(*child);
}

std::vector<TDragImageRow> DragImageRows(const std::vector<TTreeListNode*>& dragged) {
  // The level a row is indented from: that of the nearest row at or above it
  // whose parent is not dragged.
  auto baseLevel = [&dragged](size_t row) {
    for (size_t i = row + 1; i-- > 0;)
      if (!IsDragged(dragged[i]->Parent(), dragged)) return dragged[i]->Level();
    return dragged[row]->Level();
  };
  std::vector<TDragImageRow> rows;
  const size_t count = dragged.size();
  // Of 25 nodes, rows 0 to 16 are shown, then two rows of dots and row 24, which makes 20.
  const size_t shown = count > kDragImageMaxRows ? kDragImageMaxRows - 3 : count;
  for (size_t i = 0; i < shown; ++i) rows.push_back({dragged[i], dragged[i]->Level() - baseLevel(i)});
  if (shown == count) return rows;
  rows.push_back({});
  rows.push_back({});
  const TTreeListNode* last = dragged.back();
  const TTreeListNode* topAncestor = last;
  while (IsDragged(topAncestor->Parent(), dragged)) topAncestor = topAncestor->Parent();
  rows.push_back({last, last->Level() - topAncestor->Level()});
  return rows;
}

int32_t DragScrollStep(int32_t distance) {
  // The step grows with the square of the distance: 10 pixels give 1 row, 20 give 2 and 40 give 5.
  const double ratio = distance / 20.0;
  return static_cast<int32_t>(RoundHalfEven(ratio * ratio)) + 1;
}

int32_t DragScrollTopRow(int32_t topRow, int32_t y, int32_t rowsTop, int32_t bottomBandTop, int32_t rowCount) {
  if (y < rowsTop)
    topRow -= DragScrollStep(rowsTop - y);
  else if (y > bottomBandTop)
    topRow += DragScrollStep(y - bottomBandTop);
  // The inner max keeps the upper bound at 0 for an empty list, as clamp needs its bounds in
  // order.
  return std::clamp(topRow, 0, std::max(rowCount - 1, 0));
}

}  // namespace hqz
