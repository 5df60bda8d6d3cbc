// Where a new catalogue node goes, for each branch of the insert rule, as
// the path of child indexes from the top ("0.2": the third child of the
// first top-level node).
#include "catalog/gui/trees/cat_insert_position.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hqz::test {
namespace {

// A (0)
//   A1 (1)
//     A1a (2)
//   A2 (1)
// B (0)
struct TSampleTree {
  // Checks the rule that picks the parent and index for a new node by really inserting one and
  // reading its path back. Each row of the case table names a reference node, a focused node and a
  // level, together with the as-child and before switches. The test looks the names up in a small
  // sample tree, asks CatInsertPlace for a place, inserts there and compares the path. The map
  // keeps pointers to the nodes, so the tree must not move nodes when others are added.
  TSampleTree() {
    TTreeListNode& a = nodes.AddChild(nullptr);
    TTreeListNode& a1 = a.AddChild(nullptr);
    TTreeListNode& a1a = a1.AddChild(nullptr);
    TTreeListNode& a2 = a.AddChild(nullptr);
    TTreeListNode& b = nodes.AddChild(nullptr);
    named = {{"A", &a}, {"A1", &a1}, {"A1a", &a1a}, {"A2", &a2}, {"B", &b}};
  }
  // An empty name gives null, meaning no reference or no focus. An unknown name throws from at(),
  // so a typing error in the table does not pass as null.
  TTreeListNode* Named(const std::string& name) { return name.empty() ? nullptr : named.at(name); }
  TTreeListNodes nodes;
  std::map<std::string, TTreeListNode*> named;
};

// Walks from the node up to the root and puts each index in front of the path so far. For A1a this
// gives 0, then 0.0, then 0.0.0. The root itself adds nothing.
std::string PathOf(const TTreeListNode& node) {
  std::string path;
  for (const TTreeListNode* n = &node; n && !n->IsRoot(); n = n->Parent())
    path = std::to_string(n->IndexInParent()) + (path.empty() ? "" : "." + path);
  return path;
}

// Reference and Focused are names from the sample tree, with "" for none. Path is where the new
// node must end up after insertion, and Expands says whether the parent has to be opened to show
// it.
struct TInsertCase {
  const char* Name;
  bool Empty;
  const char* Reference;
  const char* Focused;
  int32_t Level;
  bool AsChild;
  bool Before;
  const char* Path;
  bool Expands;
};

// The level decides how far to climb from the reference. Before A1a at level 1, the rule goes up
// to A1 and takes its place, 0.0; after A1a at level 0, it passes the whole of group A and lands
// at 1. After B at level 1, it goes under B as 1.0.
const TInsertCase kCases[] = {
    {"as last child of the focused group", false, "A", "A", 1, true, false, "0.2", true},
    {"as first child with the option on", false, "A", "A", 1, true, true, "0.0", true},
    {"as child of a node not above the level: after it", false, "A2", "A2", 1, true, false, "0.2", false},
    {"as child without focus: after the reference", false, "A", "", 1, true, false, "0.0", false},
    {"empty tree", true, "", "", 0, false, false, "0", false},
    {"empty tree, option on", true, "", "", 2, false, true, "0", false},
    {"before: shallower than a deep reference", false, "A1a", "", 0, false, true, "0", false},
    {"before: one level up from a deep reference", false, "A1a", "", 1, false, true, "0.0", false},
    {"before: deeper than the reference", false, "A2", "", 2, false, true, "0.1", false},
    {"after: past the reference's deeper nodes", false, "A1", "", 1, false, false, "0.1", false},
    {"after: a top-level item past a whole group", false, "A", "", 0, false, false, "1", false},
    {"after: a top-level item behind a deep reference", false, "A1a", "", 0, false, false, "1", false},
    {"after: a deep item behind a shallower next node", false, "A1a", "", 2, false, false, "0.0.1", false},
    {"after the last node: under it", false, "B", "", 1, false, false, "1.0", false},
    {"after the last node: at the top", false, "B", "", 0, false, false, "2", false},
};

TEST(CatInsertPlace, EveryBranchOfTheRule) {
  for (const TInsertCase& c : kCases) {
    // A new tree for each case, since the insertion below changes it and would shift the paths of
    // later cases.
    TSampleTree tree;
    TTreeListNodes empty;
    // The empty-tree rows carry empty names, so no pointer into the sample tree is passed along
    // with the empty one.
    TTreeListNodes& nodes = c.Empty ? empty : tree.nodes;
    const TCatInsertPlace place =
        CatInsertPlace(nodes, tree.Named(c.Reference), tree.Named(c.Focused), c.Level, c.AsChild, c.Before);
    ASSERT_NE(place.Parent, nullptr) << c.Name;
    TTreeListNode& added = place.Parent->InsertChild(place.Index, nullptr);
    // The place must lie in the tree that was passed in; the path alone would not show a node
    // added to another tree.
    EXPECT_EQ(&added.Root(), &nodes) << c.Name;
    EXPECT_EQ(PathOf(added), c.Path) << c.Name;
    EXPECT_EQ(place.ExpandParent, c.Expands) << c.Name;
  }
}

}  // namespace
}  // namespace hqz::test
