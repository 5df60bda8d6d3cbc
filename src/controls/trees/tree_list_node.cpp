/*
 * Keeps the node tree of a tree list: parents own their children, and each node knows its parent
 * and its index among its siblings. Insertions and moves pass through Attach and Detach, which
 * renumber the siblings behind the changed place. Node and line point at each other, and SetLine
 * keeps both ends in step. The root is a node without a parent that is not shown, so display order
 * and absolute indexes begin with its first child.
 */
#include "controls/trees/tree_list_node.h"

namespace hqz {

namespace {
// Counts all descendants but not the node itself, walking the subtree on each call.
int32_t SubtreeCount(const TTreeListNode& node) {
  int32_t count = 0;
  for (const auto& child : node.Children()) count += 1 + SubtreeCount(*child);
  return count;
}
}  // namespace

TTreeListNode::TTreeListNode(TLinesItem* line) { SetLine(line); }

TTreeListNode::~TTreeListNode() {
  DeleteChildren();
  SetLine(nullptr);
}

TTreeListNode* TTreeListNode::Child(int32_t index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

void TTreeListNode::SetLine(TLinesItem* line) {
  // A line shown by two tree lists names the later node; the earlier one
  // must not take that away.
  if (line_ && line_->GetTreeNode() == this) line_->SetTreeNode(nullptr);
  line_ = line;
  if (line_) line_->SetTreeNode(this);
}

// The root gives -1, its children 0, their children 1.
int32_t TTreeListNode::Level() const {
  int32_t level = -1;
  for (const TTreeListNode* n = parent_; n; n = n->parent_) ++level;
  return level;
}

TTreeListNode& TTreeListNode::AddChild(TLinesItem* line) { return InsertChild(ChildCount(), line); }

TTreeListNode& TTreeListNode::InsertChild(int32_t index, TLinesItem* line) {
  return Attach(std::make_unique<TTreeListNode>(line), index);
}

// Any index outside the list appends. The reference is taken before the pointer is moved into the
// list, and the nodes from the new place on get new indexes.
TTreeListNode& TTreeListNode::Attach(std::unique_ptr<TTreeListNode> node, int32_t index) {
  if (index < 0 || index > ChildCount()) index = ChildCount();
  node->parent_ = this;
  TTreeListNode& placed = *node;
  children_.insert(children_.begin() + index, std::move(node));
  Renumber(index);
  return placed;
}

// Needs a parent, so callers rule out the root first. The pointer is moved out before its slot is
// erased; otherwise the erase would destroy the node.
std::unique_ptr<TTreeListNode> TTreeListNode::Detach() {
  TTreeListNode* parent = parent_;
  const int32_t index = index_;
  std::unique_ptr<TTreeListNode> self = std::move(parent->children_[static_cast<size_t>(index)]);
  parent->children_.erase(parent->children_.begin() + index);
  parent->Renumber(index);
  parent_ = nullptr;
  index_ = -1;
  return self;
}

void TTreeListNode::Renumber(int32_t from) {
  for (int32_t i = from; i < ChildCount(); ++i) children_[static_cast<size_t>(i)]->index_ = i;
}

// Refuses the root, a target inside the node's own subtree (itself included) and another tree. The
// index counts after detaching: moving A of A, B, C to index 2 gives B, C, A.
bool TTreeListNode::MoveTo(TTreeListNode& parent, int32_t index) {
  if (IsRoot() || Contains(parent) || &parent.Root() != &Root()) return false;
  parent.Attach(Detach(), index);
  return true;
}

bool TTreeListNode::InsertBefore(TTreeListNode& target) {
  if (&target == this) return !IsRoot();
  if (target.IsRoot() || IsRoot() || Contains(target) || &target.Root() != &Root()) return false;
  // Moving A before C in A, B, C first shifts C from index 2 to 1, and inserting at 1 gives B, A,
  // C.
  std::unique_ptr<TTreeListNode> self = Detach();
  // Detaching may have shifted the target among its siblings.
  target.parent_->Attach(std::move(self), target.index_);
  return true;
}

void TTreeListNode::DeleteChildren() {
  // Back to front, so that the survivors keep their indexes while lines are told.
  while (!children_.empty()) children_.pop_back();
}

void TTreeListNode::DeleteChild(int32_t index) {
  if (TTreeListNode* child = Child(index)) child->Detach().reset();
}

TTreeListNode* TTreeListNode::PrevSibling() const { return parent_ ? parent_->Child(index_ - 1) : nullptr; }

TTreeListNode* TTreeListNode::NextSibling() const { return parent_ ? parent_->Child(index_ + 1) : nullptr; }

// The predecessor is the deepest last node below the previous sibling, else the parent unless that
// is the root.
TTreeListNode* TTreeListNode::PrevInDisplayOrder() const {
  if (!parent_) return nullptr;
  if (TTreeListNode* prev = PrevSibling()) return prev->LastChild(true);
  return parent_->IsRoot() ? nullptr : parent_;
}

// Children come first, then the nearest following sibling of the node or of an ancestor. Called on
// the root it gives the first node.
TTreeListNode* TTreeListNode::NextInDisplayOrder() const {
  if (HasChildren()) return children_.front().get();
  for (const TTreeListNode* n = this; n; n = n->parent_)
    if (TTreeListNode* next = n->NextSibling()) return next;
  return nullptr;
}

// With A holding a1 and a2, followed by B, a2 gets 2 (one for a1, one for its parent A) and B gets
// 3 (A and its two children).
int32_t TTreeListNode::AbsoluteIndex() const {
  if (!parent_) return -1;
  // Every ancestor and every earlier sibling's subtree, at each level, come first.
  int32_t index = 0;
  for (const TTreeListNode* n = this; n->parent_; n = n->parent_) {
    for (int32_t i = 0; i < n->index_; ++i) index += 1 + SubtreeCount(*n->parent_->Child(i));
    if (n->parent_->parent_) ++index;
  }
  return index;
}

TTreeListNode* TTreeListNode::LastChild(bool deep) {
  TTreeListNode* n = this;
  if (!n->HasChildren()) return n;
  do {
    n = n->children_.back().get();
  } while (deep && n->HasChildren());
  return n;
}

bool TTreeListNode::Contains(const TTreeListNode& node) const {
  for (const TTreeListNode* n = &node; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

TTreeListNode& TTreeListNode::Root() {
  TTreeListNode* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

// The inverse of AbsoluteIndex. For index 2 in A(a1, a2), B the search enters A, whose size is 3,
// takes one off for A itself and one for a1, and stops at a2 with 0 left.
TTreeListNode* TTreeListNodes::NodeAt(int32_t absoluteIndex) const {
  if (absoluteIndex < 0) return nullptr;
  const TTreeListNode* n = this;
  int32_t remaining = absoluteIndex;
  // Skip whole subtrees that end before the index.
  for (;;) {
    const TTreeListNode* next = nullptr;
    for (const auto& child : n->Children()) {
      const int32_t size = 1 + SubtreeCount(*child);
      if (remaining < size) {
        next = child.get();
        break;
      }
      remaining -= size;
    }
    if (!next) return nullptr;
    if (remaining == 0) return const_cast<TTreeListNode*>(next);
    --remaining;
    n = next;
  }
}

// Goes on after a hit, as several nodes may show the line. SetLine reads the line, so this must
// run before the line is freed.
void TTreeListNodes::ForgetLine(const TLinesItem& line) {
  for (TTreeListNode* n = First(); n; n = n->NextInDisplayOrder())
    if (n->Line() == &line) n->SetLine(nullptr);
}

int32_t TTreeListNodes::Count() const { return SubtreeCount(*this); }

}  // namespace hqz
