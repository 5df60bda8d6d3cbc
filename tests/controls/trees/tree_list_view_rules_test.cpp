// The tree list's engine rules: the level searches of the building-structure
// windows, where a node goes when its tree level changes, merged cells and
// the navigation around them, cell texts and the extra row height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/trees/merged_cells.h"
#include "controls/trees/node_searches.h"
#include "controls/trees/tree_list_cells.h"
#include "controls/trees/tree_list_data.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// A building part: a caption, a hint and a structure level (floor 0, zone 1,
// group 2, room 3).
class TPartLine : public TLinesItem {
 public:
  TPartLine(std::string caption, int32_t structure, std::string hint = {})
      : caption_(std::move(caption)), hint_(std::move(hint)), structure_(structure) {}
  ~TPartLine() override {
    if (node_) node_->ItemDestroyed();
  }
  int32_t GetStructureLevel() const override { return structure_; }
  std::string GetCaption() const override { return caption_; }
  std::string GetHint() const override { return hint_; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }

 private:
  std::string caption_, hint_;
  int32_t structure_;
  ITreeNode* node_ = nullptr;
};

// Builds nodes from (caption, structure level, tree level) rows.
class TPartTree {
 public:
  // Rows come in display order, a parent before its children, and a row may be at most one level
  // deeper than the one before it.
  struct Row {
    const char* Caption;
    int32_t Structure;
    int32_t Level;
  };
  explicit TPartTree(std::initializer_list<Row> rows) {
    std::vector<TTreeListNode*> last;
    for (const Row& row : rows) {
      lines_.push_back(std::make_unique<TPartLine>(row.Caption, row.Structure));
      // last[L] is the latest node at level L on the current branch. In Building(), G2 at level 2
      // finds F1, Z1, G1, R2 there and takes last[1], Z1, as its parent.
      TTreeListNode& parent = row.Level == 0 ? static_cast<TTreeListNode&>(nodes) : *last[row.Level - 1];
      TTreeListNode& node = parent.AddChild(lines_.back().get());
      // Drops the nodes at this level and deeper, so that a later row cannot hang under a finished
      // branch: for G2 the list becomes F1, Z1, G2.
      last.resize(row.Level);
      last.push_back(&node);
    }
  }
  // Clearing first resets the node pointers held by the lines, so their destructors have no node
  // left to notify.
  ~TPartTree() { nodes.Clear(); }
  // Walks the tree as it stands, so it also finds nodes after a move. An unknown caption gives
  // null.
  TTreeListNode* operator[](const std::string& caption) {
    for (TTreeListNode* node = nodes.First(); node; node = node->NextInDisplayOrder())
      if (node->Line() && node->Line()->GetCaption() == caption) return node;
    return nullptr;
  }
  // "caption:level" of every node in display order.
  std::string Outline() const {
    std::string out;
    for (TTreeListNode* node = nodes.First(); node; node = node->NextInDisplayOrder())
      out += (out.empty() ? "" : " ") + node->Line()->GetCaption() + ":" + std::to_string(node->Level());
    return out;
  }

  std::vector<std::unique_ptr<TPartLine>> lines_;
  TTreeListNodes nodes;
};

TPartTree Building() {
  // The object is built directly in the caller's variable, so the addresses of its nodes hold;
  // with its own destructor the class has no implicit move. R4 is a room straight under a floor,
  // structure level 3 at tree level 1, which tells the two kinds of level apart.
  return TPartTree{{"F1", 0, 0}, {"Z1", 1, 1}, {"G1", 2, 2}, {"R1", 3, 3}, {"R2", 3, 3},
                   {"G2", 2, 2}, {"R3", 3, 3}, {"F2", 0, 0}, {"R4", 3, 1}};
}

std::string CaptionOf(const TTreeListNode* node) { return node ? node->Line()->GetCaption() : "-"; }

TEST(TreeListLevelSearches, AncestorsAndNeighboursByStructureLevel) {
  TPartTree tree = Building();
  using Search = TTreeListNode* (*)(TTreeListNode*, int32_t);
  struct Case {
    const char* name;
    Search search;
    const char* from;
    int32_t level;
    const char* found;
  };
  // A node matches when its structure level is the asked one or lower, so going back from R4 for
  // level 2 stops at F2, whose level is 0. From R3 for level 1 the walk passes G2, R2, R1 and G1
  // before Z1. The ancestor and backward searches test the starting node too: R2 and R1 find
  // themselves at level 3. Nothing matches -1.
  const Case cases[] = {
      {"ancestor", FindAncestorNodeOfLevel, "R2", 2, "G1"}, {"ancestor", FindAncestorNodeOfLevel, "R2", 0, "F1"},
      {"ancestor", FindAncestorNodeOfLevel, "R2", 3, "R2"}, {"ancestor", FindAncestorNodeOfLevel, "R3", 1, "Z1"},
      {"ancestor", FindAncestorNodeOfLevel, "R2", -1, "-"}, {"prev", FindPrevNodeOfLevel, "R3", 2, "G2"},
      {"prev", FindPrevNodeOfLevel, "R3", 1, "Z1"},         {"prev", FindPrevNodeOfLevel, "R4", 2, "F2"},
      {"prev", FindPrevNodeOfLevel, "R1", 3, "R1"},         {"prev", FindPrevNodeOfLevel, "G2", -1, "-"},
      {"next", FindNextNodeOfLevel, "R1", 2, "G2"},         {"next", FindNextNodeOfLevel, "R3", 2, "F2"},
      {"next", FindNextNodeOfLevel, "R3", -1, "-"},         {"next", FindNextNodeOfLevel, "R4", 2, "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CaptionOf(c.search(tree[c.from], c.level)), c.found) << c.name << " from " << c.from << " " << c.level;
}

TEST(TreeListLevelSearches, ANodeWithoutLineNeverMatchesAndEndsTheWalkAtLevelZero) {
  TPartLine room("R", 3);
  TTreeListNodes nodes;
  // The parent has no line and so no structure level; the walk from child must step over it and
  // end with null instead of reading a line that is not there.
  TTreeListNode& bare = nodes.AddChild(nullptr);
  TTreeListNode& child = bare.AddChild(&room);
  EXPECT_EQ(FindAncestorNodeOfLevel(&child, 2), nullptr);
  EXPECT_EQ(FindPrevNodeOfLevel(&child, 2), nullptr);
  EXPECT_EQ(FindAncestorNodeOfLevel(nullptr, 2), nullptr);
  nodes.Clear();
}

TEST(TreeListNodeLevel, WhereANodeGoesForAnotherLevel) {
  struct Case {
    const char* node;
    int32_t level;
    const char* outline;
  };
  // A(floor) > B(zone) > C(group); D(group) under A; E(zone) at the top.
  const Case cases[] = {
      {"C", 2, "A:0 B:1 C:2 D:1 E:0"},  // already there
      {"C", 1, "A:0 B:1 C:1 D:1 E:0"},  // before the next node at level 1
      {"D", 0, "A:0 B:1 C:2 D:0 E:0"},  // before the next node at level 0
      {"C", 0, "A:0 B:1 D:1 C:0 E:0"},  // passes D, before E
      {"D", 2, "A:0 B:1 C:2 D:2 E:0"},  // under B, a zone holds a group
      {"E", 1, "A:0 B:1 C:2 D:1 E:1"},  // under A, a floor holds a zone
      {"B", 2, "A:0 B:1 C:2 D:1 E:0"},  // no node at level 1 before it
      {"C", 3, "A:0 B:1 C:2 D:1 E:0"},  // no node at level 2 before it
  };
  for (const Case& c : cases) {
    // Built anew for each case, because the move changes the tree.
    TPartTree tree{{"A", 0, 0}, {"B", 1, 1}, {"C", 2, 2}, {"D", 2, 1}, {"E", 1, 0}};
    TTreeListNode* node = tree[c.node];
    const TNodePlace place = NodeLevelPlace(*node, c.level);
    // A null Parent means there is no place to go. The node then stays, and the outline must equal
    // the starting one.
    if (place.Parent) {
      ASSERT_TRUE(node->MoveTo(*place.Parent, place.Index)) << c.node;
    }
    EXPECT_EQ(tree.Outline(), c.outline) << c.node << " to " << c.level;
  }
}

TEST(TreeListNodeLevel, ALineMayNotHangUnderALineOfItsOwnStructureLevel) {
  TPartTree tree{{"G1", 2, 0}, {"G2", 2, 0}};
  // G1 stands above G2 at tree level 0 and could be its parent by position; the equal structure
  // level 2 alone rules it out.
  EXPECT_EQ(NodeLevelPlace(*tree["G2"], 1).Parent, nullptr);
}

TEST(TreeListNodeLevel, WithoutAFollowingNodeItBecomesTheLastChildOfTheNodeAbove) {
  TPartTree tree{{"X", 0, 0}, {"Y", 1, 1}, {"Z", 2, 2}};
  const TNodePlace place = NodeLevelPlace(*tree["Z"], 1);
  // Must stop the test on failure, since Parent is dereferenced next.
  ASSERT_EQ(place.Parent, tree["X"]);
  ASSERT_TRUE(tree["Z"]->MoveTo(*place.Parent, place.Index));
  EXPECT_EQ(tree.Outline(), "X:0 Y:1 Z:1");
  const TNodePlace top = NodeLevelPlace(*tree["Z"], 0);
  // For level 0 the parent is the container itself, not null, which would mean no move.
  EXPECT_EQ(top.Parent, &tree.nodes);
  ASSERT_TRUE(tree["Z"]->MoveTo(*top.Parent, top.Index));
  EXPECT_EQ(tree.Outline(), "X:0 Y:1 Z:0");
}

// A record of string fields whose items are shown as columns or not.
class TColumnsRecord {
 public:
  struct Item {
    bool Visible;
    bool ColumnVisible;
  };
  // Items become fields in the given order, so an item's position is the field index that mask
  // bits and cell owners refer to.
  explicit TColumnsRecord(const std::vector<Item>& items) {
    record = module.CreateComponent<TQKDBRecord>("R_Cols");
    int i = 0;
    for (const Item& item : items) {
      auto* field = module.CreateComponent<TDataStringField>("PF_" + std::to_string(i++));
      field->SetRecord(record);
      field->SetVisible(item.Visible);
      field->SetColumnVisible(item.ColumnVisible);
    }
  }
  TComponent module;
  TQKDBRecord* record = nullptr;
};

TEST(TreeListMergedCells, AFieldShownAsAColumnOwnsTheFollowingOnesThatAreNot) {
  // Sets bits 0 to 62; bit 63 does not count in a column mask.
  constexpr uint64_t kAll = 0x7FFFFFFFFFFFFFFF;
  struct Case {
    const char* name;
    std::vector<TColumnsRecord::Item> items;
    uint64_t mask;
    int32_t columns;
    std::vector<int32_t> owners;
  };
  // owners[i] is the column whose cell covers column i, and i itself when nothing covers it. In
  // the first case column 0 spreads over 1 and 2, giving 0, 0, 0, 3. A hidden item or a clear bit
  // leaves a column on its own, as does a first column with no owner before it. The column count
  // cuts the result short, and a column past the last field owns itself.
  const Case cases[] = {
      {"widened by two", {{true, true}, {true, false}, {true, false}, {true, true}}, kAll, 4, {0, 0, 0, 3}},
      {"hidden items and clear bits not owned",
       {{true, true}, {false, false}, {true, false}, {true, true}},
       kAll & ~(uint64_t{1} << 2),
       4,
       {0, 1, 2, 3}},
      {"to the last column", {{true, false}, {true, true}, {true, false}, {true, false}}, kAll, 4, {0, 1, 1, 1}},
      {"nothing after the last column", {{true, true}, {true, false}, {true, false}}, kAll, 2, {0, 0}},
      {"columns beyond the record", {{true, true}, {true, false}}, kAll, 3, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    const TColumnsRecord record(c.items);
    EXPECT_EQ(RowCellOwners(*record.record, c.mask, c.columns), c.owners) << c.name;
  }
}

TEST(TreeListMergedCells, BitSixtyThreeNeverCounts) {
  // Bit 62 is the last one that counts. Bit 63 reads as clear even when set, and so do the
  // positions 64 and -1 outside the mask.
  const struct {
    uint64_t mask;
    int32_t bit;
    bool set;
  } cases[] = {{~uint64_t{0}, 62, true},  {~uint64_t{0}, 63, false},   {~uint64_t{0}, 64, false},
               {~uint64_t{0}, -1, false}, {uint64_t{1} << 5, 5, true}, {uint64_t{1} << 5, 4, false}};
  for (const auto& c : cases) EXPECT_EQ(ColMaskHasBit(c.mask, c.bit), c.set) << c.bit;
}

TEST(TreeListMergedCells, NavigationMovesOffACellThatIsNoColumnBeforeItElseAfterIt) {
  const TColumnsRecord record({{true, true}, {true, false}, {true, true}, {true, false}});
  struct Case {
    std::vector<bool> visible;
    int32_t target, landed;
  };
  // Only fields 0 and 2 are columns. Target 1 goes back to 0, but on to 2 when 0 is not visible;
  // target 2 stays. With 0 and 2 both invisible there is nowhere to land, and the result is -1.
  const Case cases[] = {
      {{true, true, true, true}, 1, 0}, {{true, true, true, true}, 3, 2},    {{false, true, true, true}, 1, 2},
      {{true, true, true, true}, 2, 2}, {{false, true, false, true}, 3, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NavigableCellColumn(*record.record, c.visible, c.target), c.landed) << c.target;
}

TEST(TreeListCells, TextsOfRowsWithAndWithoutRecord) {
  // The carriage return ends the first line of the hint, and only that line may appear in a cell.
  TPartLine room("!BPok\xF3j!b", 3, "Sypialnia\rdruga linia");
  TTreeListNodes nodes;
  TTreeListNode& node = nodes.AddChild(&room);
  TTreeListNode& bare = nodes.AddChild(nullptr);
  TTreeListColumn first, second, third;
  first.FieldIndex = 0;
  second.FieldIndex = 1;
  third.FieldIndex = 2;
  // Without a record the columns fall back on the line: caption in the first, hint in the second,
  // nothing after that. The !B and !b marks stay in the display text.
  EXPECT_EQ(CellDisplayText(node, first, 0, nullptr), "!BPok\xF3j!b");
  EXPECT_EQ(CellDisplayText(node, second, 1, nullptr), "Sypialnia");
  EXPECT_EQ(CellDisplayText(node, third, 2, nullptr), "");
  EXPECT_EQ(CellDisplayText(bare, first, 0, nullptr), "No data object.");

  TQKTreeListData data;
  const TColumnsRecord columns({{true, true}});
  auto* field = static_cast<TDataStringField*>(columns.record->GetField(0));
  data.SetQKDBColumnsRecord(columns.record);
  field->SetAsString("  !BMoc!b  ");
  // The field's text now replaces the caption. Display text loses the outer blanks but keeps the
  // marks; value text loses both.
  EXPECT_EQ(CellDisplayText(node, first, 0, &data), "!BMoc!b");
  EXPECT_EQ(CellValueText(node, first, 0, &data), "Moc");
  EXPECT_EQ(CellDisplayText(node, second, 1, &data), "Sypialnia") << "no field at the index";
  // Detaches room from its node while both still exist.
  nodes.Clear();
}

TEST(TreeListCells, ExtraRowHeightFromTheMinimumRowHeight) {
  // The extra is what the minimum has beyond the text height plus 5, and never negative: 30 - 18 =
  // 12, 19 - 18 = 1, while 18 and less give 0.
  const struct {
    int32_t minimum, textHeight, extra;
  } cases[] = {{30, 13, 12}, {15, 13, 0}, {0, 13, 0}, {18, 13, 0}, {19, 13, 1}};
  for (const auto& c : cases) EXPECT_EQ(ExtraRowHeight(c.minimum, c.textHeight), c.extra) << c.minimum;
}

}  // namespace
}  // namespace hqz
