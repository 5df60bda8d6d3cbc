#pragma once
// The nodes of a tree list, kept by the engine so that the data that builds
// them, the drag rules that move them and the view that shows them work on
// one tree. A node owns its children; it shows one line (not owned), tells
// the line which node shows it and forgets the line when the line goes away.
// TTreeListNodes is the invisible root: its children are the nodes of tree
// level 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/lines_item.h"

namespace hqz {

class TTreeListNode : public ITreeNode {
 public:
  explicit TTreeListNode(TLinesItem* line = nullptr);
  // Frees the children first; a line that is still shown by this node is
  // told it has none.
  ~TTreeListNode() override;
  TTreeListNode(const TTreeListNode&) = delete;
  TTreeListNode& operator=(const TTreeListNode&) = delete;

  TTreeListNode* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TTreeListNode>>& Children() const { return children_; }
  int32_t ChildCount() const { return static_cast<int32_t>(children_.size()); }
  // Null outside 0..ChildCount-1.
  TTreeListNode* Child(int32_t index) const;
  bool HasChildren() const { return !children_.empty(); }
  bool IsRoot() const { return parent_ == nullptr; }

  // The line shown; null for the root and for a node whose line is gone.
  TLinesItem* Line() const { return line_; }
  // Tells the old line it has no node (when it still names this one) and
  // the new line its node.
  void SetLine(TLinesItem* line);
  // Tree level: -1 for the root, 0 for the root's children.
  int32_t Level() const;

  bool Expanded = false;
  bool Selected = false;

  // A new last child showing Line.
  TTreeListNode& AddChild(TLinesItem* line);
  // A new child at Index (appended when Index is outside 0..ChildCount).
  TTreeListNode& InsertChild(int32_t index, TLinesItem* line);
  // Moves this node with its subtree to Parent's children at Index, counted
  // after the node has left its old place (appended when outside). False,
  // and nothing moves, for the root, for a target inside the node's own
  // subtree and for a node of another tree.
  bool MoveTo(TTreeListNode& parent, int32_t index);
  // Moves this node with its subtree just before Target, as its sibling;
  // false as for MoveTo, and for a root target.
  bool InsertBefore(TTreeListNode& target);
  // Frees every child (their lines are told they have no node).
  void DeleteChildren();
  // Frees the child at Index with its subtree; nothing outside the children.
  void DeleteChild(int32_t index);

  // Position among the parent's children; -1 for the root.
  int32_t IndexInParent() const { return index_; }
  TTreeListNode* PrevSibling() const;
  TTreeListNode* NextSibling() const;
  // The walks over all nodes depth-first, collapsed ones too: the previous
  // sibling's last descendant, else the parent (null before the first node);
  // the first child, else the next sibling, else the nearest ancestor's
  // next sibling (null after the last node).
  TTreeListNode* PrevInDisplayOrder() const;
  TTreeListNode* NextInDisplayOrder() const;
  // Depth-first index over all nodes of the tree from 0; -1 for the root.
  int32_t AbsoluteIndex() const;
  // The last child, with Deep the last node of the subtree; the node itself
  // without children.
  TTreeListNode* LastChild(bool deep);
  // Whether Node is this node or lies in its subtree.
  bool Contains(const TTreeListNode& node) const;
  // The root of the tree this node belongs to.
  TTreeListNode& Root();

  void ItemDestroyed() override { line_ = nullptr; }

 private:
  // Takes the node out of its parent, keeping it alive.
  std::unique_ptr<TTreeListNode> Detach();
  // Puts a detached node at Index of this node's children.
  TTreeListNode& Attach(std::unique_ptr<TTreeListNode> node, int32_t index);
  void Renumber(int32_t from);

  TTreeListNode* parent_ = nullptr;
  int32_t index_ = -1;
  TLinesItem* line_ = nullptr;
  std::vector<std::unique_ptr<TTreeListNode>> children_;
};

// The root of a tree list's nodes.
class TTreeListNodes : public TTreeListNode {
 public:
  TTreeListNodes() = default;
  // Frees every node; every line shown is told it has no node.
  void Clear() { DeleteChildren(); }
  // The node at a depth-first index over all nodes; null outside.
  TTreeListNode* NodeAt(int32_t absoluteIndex) const;
  // All nodes below the root.
  int32_t Count() const;
  // The first node in display order; null for an empty tree.
  TTreeListNode* First() const { return Child(0); }
  // Every node showing Line keeps its place without data: for a line about
  // to go away that does not keep its node itself.
  void ForgetLine(const TLinesItem& line);
};

}  // namespace hqz
