/*
 * Checks a tree of nodes that point at lines, while a line points back at the node showing it. The
 * fixture creates the lines, hangs nodes on them and later finds a node by going from caption to
 * line to node. Order() turns a walk over the tree into one string, so a single comparison after a
 * move covers position, level and lost nodes. The last test cuts the links from both sides: by
 * destroying a line, by clearing a tree and by setting a null line.
 */
#include "controls/trees/tree_list_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hqz {
namespace {

// A line that keeps the node showing it, as catalogue items do.
class TNodeLine : public TLinesItem {
 public:
  explicit TNodeLine(std::string caption) : caption_(std::move(caption)) {}
  ~TNodeLine() override {
    // The node holds a plain pointer to this line, so it has to be told before the line is gone.
    if (node_) node_->ItemDestroyed();
  }
  std::string GetCaption() const override { return caption_; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }

 private:
  std::string caption_;
  ITreeNode* node_ = nullptr;
};

// "-" stands for no node and "?" for a node without a line, so a failed comparison tells the two
// apart.
std::string CaptionOf(const TTreeListNode* node) {
  if (!node) return "-";
  return node->Line() ? node->Line()->GetCaption() : "?";
}

// A: a1 (a11, a12), a2; B: b1.
class TreeListNodeTest : public ::testing::Test {
 protected:
  TreeListNodeTest() {
    for (const char* c : {"A", "a1", "a11", "a12", "a2", "B", "b1"}) lines.push_back(std::make_unique<TNodeLine>(c));
    TTreeListNode& a = nodes.AddChild(Line("A"));
    TTreeListNode& a1 = a.AddChild(Line("a1"));
    a1.AddChild(Line("a11"));
    a1.AddChild(Line("a12"));
    a.AddChild(Line("a2"));
    nodes.AddChild(Line("B")).AddChild(Line("b1"));
  }
  TNodeLine* Line(const std::string& caption) const {
    for (const auto& l : lines)
      if (l->GetCaption() == caption) return l.get();
    return nullptr;
  }
  TTreeListNode* NodeOf(const std::string& caption) const {
    // The caption must name a line still in lines, because the result of Line() is dereferenced
    // unchecked.
    return static_cast<TTreeListNode*>(Line(caption)->GetTreeNode());
  }
  // Captions in display order, each prefixed by its level.
  std::string Order() const {
    std::string s;
    for (const TTreeListNode* n = nodes.First(); n; n = n->NextInDisplayOrder())
      s += (s.empty() ? "" : " ") + std::to_string(n->Level()) + CaptionOf(n);
    return s;
  }

  // Members are destroyed in reverse order, so nodes goes first, while the lines it shows still
  // exist.
  std::vector<std::unique_ptr<TNodeLine>> lines;
  TTreeListNodes nodes;
};

TEST_F(TreeListNodeTest, WalksLevelsAndIndexesInDisplayOrder) {
  EXPECT_EQ(Order(), "0A 1a1 2a11 2a12 1a2 0B 1b1");
  EXPECT_EQ(nodes.Count(), 7);
  // The container is no row itself: it sits at -1 for level and index, and Count() leaves it out.
  EXPECT_EQ(nodes.Level(), -1);
  EXPECT_EQ(nodes.AbsoluteIndex(), -1);
  const std::vector<std::string> order = {"A", "a1", "a11", "a12", "a2", "B", "b1"};
  for (int32_t i = 0; i < static_cast<int32_t>(order.size()); ++i) {
    SCOPED_TRACE(order[static_cast<size_t>(i)]);
    TTreeListNode* n = NodeOf(order[static_cast<size_t>(i)]);
    EXPECT_EQ(n->AbsoluteIndex(), i);
    EXPECT_EQ(nodes.NodeAt(i), n);
    EXPECT_EQ(CaptionOf(n->PrevInDisplayOrder()), i == 0 ? "-" : order[static_cast<size_t>(i - 1)]);
  }
  EXPECT_EQ(nodes.NodeAt(7), nullptr);
  EXPECT_EQ(nodes.NodeAt(-1), nullptr);
  EXPECT_EQ(CaptionOf(NodeOf("A")->LastChild(false)), "a2");
  // With true the search follows last children down to a leaf: from nodes it goes through B to b1.
  // A node without children, such as a2, gives itself.
  EXPECT_EQ(CaptionOf(NodeOf("a1")->LastChild(true)), "a12");
  EXPECT_EQ(CaptionOf(NodeOf("A")->LastChild(true)), "a2");
  EXPECT_EQ(CaptionOf(NodeOf("a2")->LastChild(true)), "a2");
  EXPECT_EQ(CaptionOf(nodes.LastChild(true)), "b1");
}

TEST_F(TreeListNodeTest, MovesSubtreesAndRefusesCycles) {
  TTreeListNode* a1 = NodeOf("a1");
  EXPECT_TRUE(a1->MoveTo(*NodeOf("B"), 0));
  EXPECT_EQ(Order(), "0A 1a2 0B 1a1 2a11 2a12 1b1");
  EXPECT_EQ(a1->IndexInParent(), 0);
  EXPECT_EQ(NodeOf("b1")->IndexInParent(), 1);
  EXPECT_EQ(NodeOf("a2")->IndexInParent(), 0);
  EXPECT_TRUE(NodeOf("b1")->InsertBefore(*NodeOf("a12")));
  EXPECT_EQ(Order(), "0A 1a2 0B 1a1 2a11 2b1 2a12");
  // Before its own next sibling within the same parent: the index counts after leaving.
  EXPECT_TRUE(NodeOf("a11")->InsertBefore(*NodeOf("a12")));
  // a11 leaves index 0, so a12 drops from 2 to 1, and a11 goes in at 1, between b1 and a12.
  EXPECT_EQ(Order(), "0A 1a2 0B 1a1 2b1 2a11 2a12");
  // Index -1 appends, so A lands behind B.
  EXPECT_TRUE(NodeOf("A")->MoveTo(nodes, -1));
  EXPECT_EQ(Order(), "0B 1a1 2b1 2a11 2a12 0A 1a2");

  const std::string before = Order();
  // a11 lies under B by now, so this would close a cycle. The next two calls would make a node its
  // own parent; then come the container, which cannot move or have siblings, and a container of
  // another tree.
  EXPECT_FALSE(NodeOf("B")->MoveTo(*NodeOf("a11"), 0));
  EXPECT_FALSE(NodeOf("B")->MoveTo(*NodeOf("B"), 0));
  EXPECT_FALSE(NodeOf("a1")->InsertBefore(*NodeOf("a11")));
  EXPECT_FALSE(nodes.MoveTo(*NodeOf("A"), 0));
  EXPECT_FALSE(NodeOf("A")->InsertBefore(nodes));
  TTreeListNodes other;
  EXPECT_FALSE(NodeOf("A")->MoveTo(other, 0));
  EXPECT_EQ(Order(), before);
}

TEST_F(TreeListNodeTest, LinesAndNodesForgetEachOther) {
  TTreeListNode* a12 = NodeOf("a12");
  // A line that goes away leaves its node without data.
  lines.erase(lines.begin() + 3);
  EXPECT_EQ(a12->Line(), nullptr);
  EXPECT_EQ(CaptionOf(a12), "?");
  // A line shown later by another tree keeps that node when the first tree goes.
  TTreeListNodes second;
  TTreeListNode& shown = second.AddChild(Line("B"));
  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
  EXPECT_EQ(nodes.First(), nullptr);
  // Clearing the first tree resets only lines that still point at its own nodes. B was taken over
  // by shown, so its pointer stays, while A and b1 get null.
  EXPECT_EQ(Line("B")->GetTreeNode(), &shown);
  EXPECT_EQ(Line("A")->GetTreeNode(), nullptr);
  EXPECT_EQ(Line("b1")->GetTreeNode(), nullptr);
  shown.SetLine(nullptr);
  EXPECT_EQ(Line("B")->GetTreeNode(), nullptr);
}

}  // namespace
}  // namespace hqz
