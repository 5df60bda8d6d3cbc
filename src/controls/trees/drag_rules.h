#pragma once
// Where dragged nodes of a tree list may go: the drop position (before a
// row, at the end, as a child) and its tree level from the mouse, within
// the building structure (a line hangs only under a line of a lower
// structure level); where a drop moves the nodes; the rows of the drag
// image; and the autoscroll step near the edges.
#include <cstdint>
#include <functional>
#include <vector>

namespace hqz {

class TTreeListNode;

// Drop modes.
inline constexpr uint8_t kDropBefore = 0;
inline constexpr uint8_t kDropAtEnd = 1;
inline constexpr uint8_t kDropAsChild = 2;
inline constexpr uint8_t kDropRefused = 255;

// Where the mouse is against the row under it.
enum class TRowSpot : uint8_t { UpperHalf, LowerHalf, BelowRows, Elsewhere };

struct TDropPosition {
  uint8_t Mode = kDropRefused;
  int32_t Level = 0;  // a tree level, never negative
  friend bool operator==(const TDropPosition&, const TDropPosition&) = default;
};

// The structure level of the node's line; a node without a line counts as
// a line of the base (0).
int32_t NodeStructureLevel(const TTreeListNode& node);

// Among the dragged nodes that show a line, the first of the lowest
// structure level; null when none shows a line.
const TTreeListNode* DragTopNode(const std::vector<TTreeListNode*>& dragged);

// The dragged nodes from the selected ones (any order, each once): with
// children, every descendant too; in display order.
std::vector<TTreeListNode*> DraggedNodesOf(const std::vector<TTreeListNode*>& selected, bool withChildren);

// The tree level under the mouse at X: indicator width and the root's
// button column taken off, never below 0.
int32_t LevelUnderMouse(int32_t x, int32_t indicatorWidth, int32_t levelIndent, bool showRoot);

// The row shown above the node: the previous sibling's last shown
// descendant, else the parent; null for the first row.
TTreeListNode* NodeAbove(const TTreeListNode& node);
// The last row shown; null for an empty tree.
TTreeListNode* LastShownNode(const TTreeListNode& root);

// The drop position while dragging over Target (the row under the mouse,
// or the last row below all rows) at the mouse's tree level.
TDropPosition DragOverPosition(const TTreeListNode* target, TRowSpot spot, int32_t mouseLevel,
                               const TTreeListNode* top);

// Where a drop puts the nodes: among Parent's children before Before, or at
// the end without it.
struct TDropPlace {
  TTreeListNode* Parent = nullptr;
  TTreeListNode* Before = nullptr;
  friend bool operator==(const TDropPlace&, const TDropPlace&) = default;
};

// The place of a drop on Target (the root for a drop below all rows) at
// Position.
TDropPlace DropPlaceOf(TTreeListNode& target, TDropPosition position, const TTreeListNode* top);

// Moves each dragged node to the place, in order, through Move (to Parent's
// children at Index counted after the node has left its old place). A node
// stays when the place lies in its own subtree or when its parent is dragged
// too (it moves with the parent). Gives the nodes moved.
using TNodeMove = std::function<void(TTreeListNode& node, TTreeListNode& parent, int32_t index)>;
std::vector<TTreeListNode*> MoveDraggedNodes(const std::vector<TTreeListNode*>& dragged, const TDropPlace& place,
                                             const TNodeMove& move);

// Tells the lines of the node's subtree their node and tree level.
void TellLinesTheirNodes(TTreeListNode& node);

// One row of the drag image: a dragged node at Indent levels, or (no node)
// a row of dots.
struct TDragImageRow {
  const TTreeListNode* Node = nullptr;
  int32_t Indent = 0;
  friend bool operator==(const TDragImageRow&, const TDragImageRow&) = default;
};
inline constexpr int32_t kDragImageMaxRows = 20;
// At most 20 rows: beyond, the first 17, two rows of dots and the last.
std::vector<TDragImageRow> DragImageRows(const std::vector<TTreeListNode*>& dragged);

// Rows scrolled per tick at Distance pixels beyond an edge.
int32_t DragScrollStep(int32_t distance);
// The top row after one tick with the mouse at Y: above RowsTop it goes up,
// below BottomBandTop down, kept within the rows.
int32_t DragScrollTopRow(int32_t topRow, int32_t y, int32_t rowsTop, int32_t bottomBandTop, int32_t rowCount);

}  // namespace hqz
