// The drag rules of tree lists over a building's floors, zones, room groups
// and rooms: the level under the mouse, the top node, the drop position while
// dragging over, where a drop moves the nodes, the rows of the drag image and
// the autoscroll step.
#include "controls/trees/drag_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/trees/building_tree.h"
#include "controls/trees/tree_list_node.h"

namespace hqz {
namespace {

const char* const kBuilding = "F1(Z1(G1(R1,R2,R3),G2(R4,R5,R6))),F2(R7,R8)";

TEST(TreeListDragRules, LevelUnderTheMouse) {
  struct TCase {
    int32_t x, indicator, indent;
    bool showRoot;
    int32_t level;
  } const cases[] = {
      {0, 0, 20, false, 0}, {39, 0, 20, false, 1},  {40, 0, 20, false, 2}, {40, 0, 20, true, 1},
      {10, 0, 20, true, 0}, {75, 12, 20, false, 3}, {5, 12, 20, false, 0}, {95, 12, 20, true, 3},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LevelUnderMouse(c.x, c.indicator, c.indent, c.showRoot), c.level) << c.x << " " << c.indicator;
}

TEST(TreeListDragRules, TopNodeIsTheFirstOfTheLowestStructureLevel) {
  TBuildingTree tree;
  EXPECT_EQ(DragTopNode(tree.Nodes({"R1", "G2", "R4", "G1"})), tree["G2"]);
  EXPECT_EQ(DragTopNode(tree.Nodes({"R2", "R1"})), tree["R2"]);
  EXPECT_EQ(DragTopNode(tree.Nodes({"R1", "F2", "F1"})), tree["F2"]);
  TTreeListNode noLine;
  std::vector<TTreeListNode*> withoutLines{&noLine};
  EXPECT_EQ(DragTopNode(withoutLines), nullptr);
  withoutLines.push_back(tree["R5"]);
  EXPECT_EQ(DragTopNode(withoutLines), tree["R5"]);
}

TEST(TreeListDragRules, DraggedNodesStandInDisplayOrderWithTheirChildren) {
  TBuildingTree tree;
  auto names = [](const std::vector<TTreeListNode*>& nodes) {
    std::string text;
    for (const TTreeListNode* node : nodes) text += node->Line()->GetCaption() + " ";
    return text;
  };
  EXPECT_EQ(names(DraggedNodesOf(tree.Nodes({"R7", "G2", "R1"}), false)), "R1 G2 R7 ");
  EXPECT_EQ(names(DraggedNodesOf(tree.Nodes({"R7", "G2", "R5", "R1"}), true)), "R1 G2 R4 R5 R6 R7 ");
  tree["G1"]->Expanded = false;  // collapsed children are dragged too
  EXPECT_EQ(names(DraggedNodesOf(tree.Nodes({"G1"}), true)), "G1 R1 R2 R3 ");
}

TEST(TreeListDragRules, NodeAboveIsTheRowShownAbove) {
  TBuildingTree tree;
  EXPECT_EQ(NodeAbove(*tree["F1"]), nullptr);
  EXPECT_EQ(NodeAbove(*tree["Z1"]), tree["F1"]);
  EXPECT_EQ(NodeAbove(*tree["G2"]), tree["R3"]);
  EXPECT_EQ(NodeAbove(*tree["F2"]), tree["R6"]);
  EXPECT_EQ(LastShownNode(tree.root), tree["R8"]);
  tree["G2"]->Expanded = false;
  EXPECT_EQ(NodeAbove(*tree["F2"]), tree["G2"]);
  tree["F2"]->Expanded = false;
  EXPECT_EQ(LastShownNode(tree.root), tree["F2"]);
  EXPECT_EQ(LastShownNode(TTreeListNodes()), nullptr);
}

TEST(TreeListDragRules, DropPositionWhileDraggingOver) {
  using S = TRowSpot;
  struct TCase {
    const char* dragged;
    const char* target;
    TRowSpot spot;
    int32_t mouseLevel;
    TDropPosition position;
  } const cases[] = {
      // A room on the lower half of a room goes before it, not under it.
      {"R1", "R5", S::LowerHalf, 3, {kDropBefore, 3}},
      // A room on the lower half of a room group becomes its child.
      {"R1", "G2", S::LowerHalf, 3, {kDropAsChild, 3}},
      {"R1", "G2", S::LowerHalf, 6, {kDropAsChild, 3}},  // never deeper than a room
      // Before a room: at least the room's depth, under its group.
      {"R1", "R5", S::UpperHalf, 1, {kDropBefore, 3}},
      // Before a group: as a sibling (level 2) or into the group above (3).
      {"R1", "G2", S::UpperHalf, 2, {kDropBefore, 2}},
      {"R1", "G2", S::UpperHalf, 3, {kDropBefore, 3}},
      {"G2", "G1", S::UpperHalf, 4, {kDropBefore, 2}},
      // A group before a room of another group: refused.
      {"G2", "R2", S::UpperHalf, 2, {kDropRefused, 2}},
      {"G1", "R5", S::LowerHalf, 2, {kDropRefused, 2}},
      // A floor before the first row: level 0.
      {"F2", "F1", S::UpperHalf, 2, {kDropBefore, 0}},
      // Below all rows (the last row, a room under floor 2): as deep as a
      // room's sibling, never deeper.
      {"R1", "R8", S::BelowRows, 3, {kDropAtEnd, 1}},
      {"R1", "R8", S::BelowRows, 0, {kDropAtEnd, 0}},
      {"G2", "R8", S::BelowRows, 2, {kDropAtEnd, 1}},
      // Dragging the last row itself: the row above decides.
      {"R8", "R8", S::BelowRows, 3, {kDropAtEnd, 1}},
      {"R1", "R8", S::Elsewhere, 2, {kDropRefused, 2}},
  };
  for (const TCase& c : cases) {
    TBuildingTree tree;
    const TTreeListNode* top = DragTopNode(tree.Nodes({c.dragged}));
    const TDropPosition position = DragOverPosition(tree[c.target], c.spot, c.mouseLevel, top);
    EXPECT_EQ(position, c.position) << c.dragged << " over " << c.target << " at " << c.mouseLevel << ": mode "
                                    << int(position.Mode) << " level " << position.Level;
  }
  TBuildingTree tree;
  EXPECT_EQ(DragOverPosition(nullptr, S::BelowRows, 2, tree["R1"]), (TDropPosition{kDropRefused, 2}));
}

TEST(TreeListDragRules, DropMovesTheDraggedNodes) {
  struct TCase {
    std::vector<std::string> dragged;
    const char* target;  // "" for the root (a drop below all rows)
    TDropPosition position;
    const char* collapsed;
    const char* tree;
  } const cases[] = {
      {{"R1"}, "G2", {kDropAsChild, 3}, "", "F1(Z1(G1(R2,R3),G2(R4,R5,R6,R1))),F2(R7,R8)"},
      {{"R1"}, "R5", {kDropBefore, 3}, "", "F1(Z1(G1(R2,R3),G2(R4,R1,R5,R6))),F2(R7,R8)"},
      // Before a group at a room's depth: the end of the group above.
      {{"R4"}, "G2", {kDropBefore, 3}, "", "F1(Z1(G1(R1,R2,R3,R4),G2(R5,R6))),F2(R7,R8)"},
      {{"R1"}, "G2", {kDropBefore, 2}, "", "F1(Z1(G1(R2,R3),R1,G2(R4,R5,R6))),F2(R7,R8)"},
      // The row above is shallower (a collapsed group): in front of its children.
      {{"R4"}, "G2", {kDropBefore, 3}, "G1", "F1(Z1(G1(R4,R1,R2,R3),G2(R5,R6))),F2(R7,R8)"},
      // The row above is one deeper: the end of its ancestor above the level.
      {{"G1"}, "F2", {kDropBefore, 2}, "", "F1(Z1(G2(R4,R5,R6),G1(R1,R2,R3))),F2(R7,R8)"},
      // Below all rows.
      {{"R4"}, "", {kDropAtEnd, 0}, "", "F1(Z1(G1(R1,R2,R3),G2(R5,R6))),F2(R7,R8),R4"},
      {{"R4"}, "", {kDropAtEnd, 1}, "", "F1(Z1(G1(R1,R2,R3),G2(R5,R6))),F2(R7,R8,R4)"},
      {{"G2"}, "", {kDropAtEnd, 1}, "", "F1(Z1(G1(R1,R2,R3))),F2(R7,R8,G2(R4,R5,R6))"},
      // Several nodes keep their order; children move with their parent.
      {{"R1", "R4"}, "R6", {kDropBefore, 3}, "", "F1(Z1(G1(R2,R3),G2(R5,R1,R4,R6))),F2(R7,R8)"},
      {{"G1", "R1", "R2", "R3"}, "F2", {kDropAsChild, 1}, "", "F1(Z1(G2(R4,R5,R6))),F2(R7,R8,G1(R1,R2,R3))"},
      // Into the node's own subtree: nothing moves.
      {{"G1"}, "R2", {kDropAsChild, 3}, "", kBuilding},
      {{"G1"}, "R2", {kDropBefore, 3}, "", kBuilding},
      {{"R5"}, "R5", {kDropBefore, 3}, "", kBuilding},
      {{"R1"}, "R5", {kDropRefused, 3}, "", kBuilding},
  };
  for (const TCase& c : cases) {
    TBuildingTree tree;
    if (*c.collapsed) tree[c.collapsed]->Expanded = false;
    const std::vector<TTreeListNode*> dragged = tree.Nodes(c.dragged);
    TTreeListNode& target = *c.target ? *tree[c.target] : tree.root;
    const TDropPlace place = DropPlaceOf(target, c.position, DragTopNode(dragged));
    MoveDraggedNodes(dragged, place, [](TTreeListNode& node, TTreeListNode& parent, int32_t index) {
      ASSERT_TRUE(node.MoveTo(parent, index));
    });
    EXPECT_EQ(tree.Dump(), c.tree) << c.dragged.front() << " to " << c.target << " mode " << int(c.position.Mode)
                                   << " level " << c.position.Level;
  }
}

TEST(TreeListDragRules, MovedLinesAreToldTheirNodeAndLevel) {
  TBuildingTree tree;
  const std::vector<TTreeListNode*> dragged = tree.Nodes({"G1", "R1", "R2", "R3"});
  const std::vector<TTreeListNode*> moved =
      MoveDraggedNodes(dragged, TDropPlace{tree["F2"], nullptr},
                       [](TTreeListNode& node, TTreeListNode& parent, int32_t index) { node.MoveTo(parent, index); });
  ASSERT_EQ(moved, tree.Nodes({"G1"}));
  TellLinesTheirNodes(*moved.front());
  for (const char* name : {"G1", "R1", "R3"}) {
    const TLinesItem& line = *tree[name]->Line();
    EXPECT_EQ(line.GetTreeNode(), tree[name]) << name;
    EXPECT_EQ(line.GetTreeLevel(), tree[name]->Level()) << name;
  }
  EXPECT_EQ(tree["G1"]->Line()->GetTreeLevel(), 1);
  EXPECT_EQ(tree["R3"]->Line()->GetTreeLevel(), 2);
}

TEST(TreeListDragRules, DragImageRows) {
  TBuildingTree tree;
  // Each row indented from the nearest row above whose parent is not dragged.
  const std::vector<TDragImageRow> few = DragImageRows(tree.Nodes({"G1", "R1", "R2", "R5", "F2", "R8"}));
  const std::vector<TDragImageRow> fewExpected{{tree["G1"], 0}, {tree["R1"], 1}, {tree["R2"], 1},
                                               {tree["R5"], 0}, {tree["F2"], 0}, {tree["R8"], 1}};
  EXPECT_EQ(few, fewExpected);

  // 25 nodes: a node of level 0, 23 children, the last child's own child.
  std::vector<std::unique_ptr<TStructureLine>> lines;
  TTreeListNodes root;
  auto line = [&lines](int32_t i) {
    lines.push_back(std::make_unique<TStructureLine>("N" + std::to_string(i), 3));
    return lines.back().get();
  };
  TTreeListNode& head = root.AddChild(line(0));
  std::vector<TTreeListNode*> dragged{&head};
  for (int32_t i = 1; i <= 23; ++i) dragged.push_back(&head.AddChild(line(i)));
  dragged.push_back(&dragged.back()->AddChild(line(24)));
  ASSERT_EQ(dragged.size(), 25u);
  const std::vector<TDragImageRow> rows = DragImageRows(dragged);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0], (TDragImageRow{dragged[0], 0}));
  for (size_t i = 1; i < 17; ++i) EXPECT_EQ(rows[i], (TDragImageRow{dragged[i], 1})) << i;
  EXPECT_EQ(rows[17], TDragImageRow{});
  EXPECT_EQ(rows[18], TDragImageRow{});
  EXPECT_EQ(rows[19], (TDragImageRow{dragged[24], 2}));

  dragged.resize(20);
  EXPECT_EQ(DragImageRows(dragged).size(), 20u);
  EXPECT_EQ(DragImageRows(dragged).back().Node, dragged[19]);
}

TEST(TreeListDragRules, AutoScroll) {
  // round((d / 20)^2) + 1 rows a tick.
  const std::pair<int32_t, int32_t> steps[] = {{1, 1},  {10, 1}, {14, 1}, {15, 2},  {20, 2},
                                               {30, 3}, {40, 5}, {50, 7}, {100, 26}};
  for (const auto& [distance, step] : steps) EXPECT_EQ(DragScrollStep(distance), step) << distance;

  struct TCase {
    int32_t top, y, rows, next;
  } const cases[] = {
      {20, -40, 100, 15}, {20, -10, 100, 19}, {20, 0, 100, 20},   {20, 100, 100, 20}, {20, 200, 100, 20},
      {20, 240, 100, 25}, {2, -40, 100, 0},   {98, 300, 100, 99}, {0, 300, 0, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(DragScrollTopRow(c.top, c.y, 0, 200, c.rows), c.next) << c.top << " " << c.y;
}

}  // namespace
}  // namespace hqz
