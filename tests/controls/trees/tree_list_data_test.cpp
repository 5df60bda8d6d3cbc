/*
 * Tests the data side of a tree list through a fake viewer: lines become nodes, the fields of a
 * record become columns, and bit masks decide which columns show. Most tests show a viewer on the
 * data, change the data, record or lookup, and read the result from the viewer's public state.
 * Others cover the dialogs, lookup data, the lifetime of linked objects and the stored bytes of
 * key and masks. The data keeps raw pointers to lines and viewers, so the tests declare lines
 * before the data and viewers mostly after it.
 */
#include "controls/trees/tree_list_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "core/stream/object_stream.h"
#include "core/text/string_list.h"
#include "fake_tree_viewer.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/lookups/lookup_list.h"
#include "shell/system_module.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TFakeTreeViewer;

// A line with its own tree level and, optionally, sub-lines visited one level deeper.
class TLevelLine : public TLinesItem {
 public:
  TLevelLine(std::string caption, int32_t level) : caption_(std::move(caption)), level_(level) {}
  std::string GetCaption() const override { return caption_; }
  int32_t GetTreeLevel() const override { return level_; }
  void SetTreeLevel(int32_t level) override { level_ = level; }
  ITreeNode* GetTreeNode() const override { return node_; }
  void SetTreeNode(ITreeNode* node) override { node_ = node; }
  // The base class deals with the line itself before the sub-lines get their turn, so a parent
  // precedes its children. The level comes from the nesting, not from level_: a room stored with
  // level 0 under a floor is visited at level 1.
  void ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) override {
    limits.push_back(limit);
    TLinesItem::ForEachSubItem(level, limit, skip, callback);
    for (auto& sub : subLines) sub->ForEachSubItem(level + 1, limit, false, callback);
  }

  std::vector<std::unique_ptr<TLevelLine>> subLines;
  // One entry for each visit, so its size also tells how many fills reached the line.
  std::vector<int32_t> limits;

 private:
  std::string caption_;
  int32_t level_;
  ITreeNode* node_ = nullptr;
};

// Node levels and captions in display order, e.g. "0a 1b".
std::string Shape(const TTreeListNodes& nodes) {
  std::string s;
  // Children follow right after their parent. A question mark stands for a node that no longer has
  // a line.
  for (const TTreeListNode* n = nodes.First(); n; n = n->NextInDisplayOrder())
    s += (s.empty() ? "" : " ") + std::to_string(n->Level()) + (n->Line() ? n->Line()->GetCaption() : "?");
  return s;
}

// The levels the lines ask for, the tree they should give, and the levels the lines should hold
// after the fill.
struct TNodeCase {
  std::vector<int32_t> levels;
  std::string shape;
  std::vector<int32_t> treeLevels;
};

class TreeListNodesFromLinesTest : public ::testing::TestWithParam<TNodeCase> {};

TEST_P(TreeListNodesFromLinesTest, PlacesEachLineByItsLevel) {
  const TNodeCase& c = GetParam();
  // Declared before the data and thus destroyed after it, because the data is given only raw
  // pointers.
  std::vector<std::unique_ptr<TLevelLine>> lines;
  TQKTreeListData data;
  for (size_t i = 0; i < c.levels.size(); ++i) {
    lines.push_back(std::make_unique<TLevelLine>(std::string(1, static_cast<char>('a' + i)), c.levels[i]));
    data.InsertLine(lines.back().get());
  }
  TFakeTreeViewer viewer;
  viewer.Show(data);
  EXPECT_EQ(Shape(viewer.nodes), c.shape);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]->GetTreeLevel(), c.treeLevels[i]);
    // Without sub-lines there is one node for each line, so the index of a line is also its place
    // in display order.
    EXPECT_EQ(lines[i]->GetTreeNode(), viewer.nodes.NodeAt(static_cast<int32_t>(i)));
  }
}

// The cases agree with one rule: a line hangs under the nearest earlier line that asked for a
// lower level. In {0, 1, 2, 1, 3, 0} line e asks for 3 right after d at 1 and gets 2. In {2, 2, 0}
// line b asks for the same level as a, so it is a sibling at the root and not a child.
INSTANTIATE_TEST_SUITE_P(
    Levels, TreeListNodesFromLinesTest,
    ::testing::Values(TNodeCase{{0, 2, 1}, "0a 1b 1c", {0, 1, 1}},  // a deeper jump is one level down
                      TNodeCase{{1, 0}, "0a 0b", {0, 0}},           // the first line hangs at the root
                      TNodeCase{{0, 1, 2, 0}, "0a 1b 2c 0d", {0, 1, 2, 0}},
                      TNodeCase{{0, 1, 2, 1, 3, 0}, "0a 1b 2c 1d 2e 0f", {0, 1, 2, 1, 2, 0}},
                      TNodeCase{{2, 2, 0}, "0a 0b 0c", {0, 0, 0}}, TNodeCase{{}, "", {}}));

TEST(TreeListDataNodes, SubLinesFollowOneLevelDeeperWithThePreviousDeepestLevelAsLimit) {
  TLevelLine floor("floor", 0);
  floor.subLines.push_back(std::make_unique<TLevelLine>("room", 0));
  floor.subLines.back()->subLines.push_back(std::make_unique<TLevelLine>("radiator", 0));
  TLevelLine next("next", 0);
  TQKTreeListData data;
  data.InsertLine(&next);
  // Inserted second but at index 0, so the floor must come out in front of the line already there.
  data.AtInsertLine(0, &floor);
  TFakeTreeViewer viewer;
  viewer.Show(data);
  EXPECT_EQ(Shape(viewer.nodes), "0floor 1room 2radiator 0next");
  EXPECT_EQ(data.DeepestLevel(), 2);
  viewer.Refill();
  // Two fills, two limits: 0 before anything was placed, then 2, the level of the radiator in the
  // first fill.
  EXPECT_EQ(floor.limits, (std::vector<int32_t>{0, 2}));
  // A line taken out may go away: the nodes of it and its sub-lines let go of them.
  data.RemoveLine(&floor);
  // Removal does not refill: the nodes keep their places without a line until the viewer asks
  // again.
  EXPECT_EQ(Shape(viewer.nodes), "0? 1? 2? 0next");
  viewer.Refill();
  EXPECT_EQ(Shape(viewer.nodes), "0next");
  // A line that left the tree lost its node.
  EXPECT_EQ(floor.GetTreeNode(), nullptr);
  // Outside a fill the data places no node.
  EXPECT_EQ(data.AddNode(0, &floor), nullptr);
  // BeginFill does not clear the viewer, so the node of the remaining line stays at index 0 and
  // the new one lands at index 1.
  data.BeginFill(viewer);
  const TTreeListNode* added = data.AddNode(0, &floor);
  EXPECT_EQ(added, viewer.nodes.NodeAt(1));
  data.EndFill();
}

// A columns record of float fields F0, F1, ... with tab captions C0, C1, ...
class TreeListColumnsTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    record = module.CreateComponent<TQKDBRecord>("R_Columns");
  }
  // Fields are numbered in the order they are added, and the tests rely on that number as field
  // index, mask bit and column position. An empty caption becomes C and the number.
  TCustomQKField* AddField(const std::string& caption = {}, const std::string& units = {}) {
    const std::string n = std::to_string(fields.size());
    auto* f = module.CreateComponent<TDataFloatField>("F" + n);
    f->SetRecord(record);
    f->SetTabCaption(caption.empty() ? "C" + n : caption);
    f->SetUnits(units);
    f->SetTreeDisplayLength(10);
    f->SetHint("H" + n);
    fields.push_back(f);
    return f;
  }
  std::vector<std::string> Names(const TFakeTreeViewer& v) const {
    std::vector<std::string> names;
    for (const auto& c : v.columns) names.push_back(c.Name);
    return names;
  }
  // Column 0 comes first, so the text reads in reverse of a binary mask: 0b011 gives 110.
  std::string Visibility(const TFakeTreeViewer& v) const {
    std::string s;
    for (const auto& c : v.columns) s += c.Visible ? '1' : '0';
    return s;
  }

  // Outlives the data and viewers that tests create as locals, so the data can still let go of the
  // record when it is destroyed.
  TComponent module;
  TQKDBRecord* record = nullptr;
  std::vector<TCustomQKField*> fields;
};

TEST_F(TreeListColumnsTest, SeventyFieldsGiveSeventyColumnsOfWhichTheLastSevenStayHidden) {
  for (int i = 0; i < 70; ++i) AddField();
  fields[5]->SetColumnVisible(false);
  TQKTreeListData data;
  TFakeTreeViewer viewer;
  viewer.Show(data);
  data.SetQKDBColumnsRecord(record);
  ASSERT_EQ(viewer.columns.size(), 70u);
  // Fields 0 to 4 show, 5 is hidden, 6 to 62 show and 63 to 69 are hidden: 5 + 1 + 57 + 7 = 70.
  // The mask has 63 usable bits, so a field from index 63 on has none.
  const std::string visible =
      "11111"
      "0" +
      std::string(57, '1') + std::string(7, '0');
  EXPECT_EQ(Visibility(viewer), visible);
  // The record's mask: every usable bit but field 5's.
  EXPECT_EQ(data.GetColMask(), 0x7FFFFFFFFFFFFFFF & ~int64_t{0x20});
  // A mask with every bit, the sign bit too, still shows fields 63 to 69 nowhere.
  fields[5]->SetColumnVisible(true);
  data.SetColMask(-1);
  EXPECT_EQ(Visibility(viewer), std::string(63, '1') + std::string(7, '0'));
  data.RebuildColumns();
  EXPECT_EQ(Visibility(viewer), std::string(63, '1') + std::string(7, '0'));
  // The sign bit given above is gone from the mask after the rebuild.
  EXPECT_EQ(data.GetColMask(), 0x7FFFFFFFFFFFFFFF);

  const TTreeListColumn& c69 = viewer.columns[69];
  EXPECT_EQ(c69.Name, "Col_F69");
  EXPECT_EQ(c69.FieldIndex, 69);
  EXPECT_EQ(c69.Caption, "C69");
  EXPECT_EQ(c69.Hint, "H69");
  // Half the width of "Wi" (15 pixels, rounded to 8) per character of the tree display length.
  EXPECT_EQ(c69.MinWidth, 80);
  EXPECT_EQ(viewer.bands.size(), 1u);
  // Depth 0 at the end shows that every BeginUpdate got its EndUpdate, and depth 1 at the change
  // that the columns were reported inside the update.
  EXPECT_EQ(viewer.updateDepth, 0);
  EXPECT_EQ(viewer.updateDepthAtChange, 1);
  // Auto width is off while the columns are built, then as it was.
  EXPECT_TRUE(viewer.columnAutoWidth);
  EXPECT_GE(viewer.rowHeightRecomputed, 1);
}

struct TCaptionCase {
  std::string units;
  bool showUnits;
  std::string caption;
};

class TreeListCaptionTest : public TreeListColumnsTest, public ::testing::WithParamInterface<TCaptionCase> {};

TEST_P(TreeListCaptionTest, UnitsFollowTheTabCaption) {
  const TCaptionCase& c = GetParam();
  // ColumnCaption is static and reads only the field and the flag, so this needs neither data nor
  // viewer.
  EXPECT_EQ(TQKCustomTreeListData::ColumnCaption(*AddField("Moc", c.units), c.showUnits), c.caption);
}

// Units already in square brackets are appended as they are. Others get brackets and two !_ marks,
// one after the caption and one before the closing bracket, so W gives Moc!_ [W!_]. Empty units,
// or units switched off, leave the caption alone.
INSTANTIATE_TEST_SUITE_P(Units, TreeListCaptionTest,
                         ::testing::Values(TCaptionCase{"[W]", true, "Moc [W]"}, TCaptionCase{"W", true, "Moc!_ [W!_]"},
                                           TCaptionCase{"!Bm!b2", true, "Moc!_ [!Bm!b2!_]"},
                                           TCaptionCase{"", true, "Moc"}, TCaptionCase{"[W]", false, "Moc"}));

TEST_F(TreeListColumnsTest, ColumnsTakeTheFieldsAlignmentAndTheSortingRule) {
  AddField()->SetAlignment(taRightJustify);
  AddField()->SetAlignment(taCenter);
  // No justification has no counterpart of its own among the expected values: it comes out
  // centred, like field 1.
  AddField()->SetAlignment(taNoJustify);
  AddField()->SetAlignment(taLeftJustify);
  TQKTreeListData data;
  data.SetSortEnabled(false);
  data.SetShowUnits(true);
  fields[0]->SetUnits("W");
  TFakeTreeViewer viewer;
  data.SetQKDBColumnsRecord(record);
  viewer.Show(data);
  std::vector<uint8_t> alignments;
  for (const auto& c : viewer.columns) {
    alignments.push_back(c.Alignment);
    EXPECT_FALSE(c.SortingAllowed);
  }
  EXPECT_EQ(alignments, (std::vector<uint8_t>{caRight, caCenter, caCenter, caLeft}));
  EXPECT_EQ(viewer.columns[0].Caption, "C0!_ [W!_]");
  // Switching units off must retitle the columns already built, without another Show.
  data.SetShowUnits(false);
  EXPECT_EQ(viewer.columns[0].Caption, "C0");
}

TEST_F(TreeListColumnsTest, TheSameRecordSetTwiceChangesNothing) {
  for (int i = 0; i < 3; ++i) AddField();
  TQKTreeListData data;
  TFakeTreeViewer viewer;
  viewer.Show(data);
  data.SetQKDBColumnsRecord(record);
  // Differs from the record's own mask of 0b111, so setting the record again would show if it took
  // the mask anew.
  data.SetColMask(0b101);
  const int built = viewer.columnsChanged;
  data.SetQKDBColumnsRecord(record);
  EXPECT_EQ(viewer.columnsChanged, built);
  EXPECT_EQ(data.GetColMask(), 0b101);
  EXPECT_EQ(Visibility(viewer), "101");
  // Another record takes the record's mask.
  TQKDBRecord* other = module.CreateComponent<TQKDBRecord>("R_Other");
  data.SetQKDBColumnsRecord(other);
  // The new record has no fields, hence no bits and no columns. With no record at all, further
  // down, the mask goes back to all 63 bits.
  EXPECT_EQ(data.GetColMask(), 0);
  EXPECT_TRUE(viewer.columns.empty());
  EXPECT_EQ(record->ViewerCount(), 0);
  EXPECT_EQ(other->ViewerCount(), 1);
  data.SetQKDBColumnsRecord(nullptr);
  EXPECT_EQ(data.GetColMask(), 0x7FFFFFFFFFFFFFFF);
}

TEST_F(TreeListColumnsTest, ColumnsMadeElsewhereAreReusedByPosition) {
  for (int i = 0; i < 4; ++i) AddField();
  fields[1]->SetVisible(false);
  fields[2]->SetColumnVisible(false);
  TFakeTreeViewer viewer;
  // The viewer keeps its own three columns, so the data may only fill them in. The fourth field
  // finds no column and is left out.
  viewer.autoCreateColumns = false;
  viewer.columns.resize(3);
  viewer.columns[0].Name = "Mine";
  TQKTreeListData data;
  data.SetQKDBColumnsRecord(record);
  viewer.Show(data);
  // The hidden field keeps its place; the walk ends with the columns.
  ASSERT_EQ(Names(viewer), (std::vector<std::string>{"Mine", "", ""}));
  EXPECT_EQ(Visibility(viewer), "100");
  // Columns pair with fields by position even when hidden: field 1 is invisible and field 2 has
  // its column switched off, yet neither shifts the other.
  EXPECT_EQ(viewer.columns[1].FieldIndex, 1);
  EXPECT_EQ(viewer.columns[2].FieldIndex, 2);
  EXPECT_EQ(viewer.columns[2].Caption, "C2");
}

TEST_F(TreeListColumnsTest, MasksReachEveryViewer) {
  for (int i = 0; i < 3; ++i) AddField();
  TQKTreeListData data;
  data.SetQKDBColumnsRecord(record);
  TFakeTreeViewer one, two;
  one.Show(data);
  two.Show(data);
  // A column of another kind keeps its visibility.
  two.columns.push_back(TTreeListColumn{});
  data.SetColMask(0b010);
  EXPECT_EQ(Visibility(one), "010");
  // The first three digits follow the mask; the last is the added column, which no field stands
  // behind and which stays visible.
  EXPECT_EQ(Visibility(two), "0101");
  const int before = one.columnsChanged;
  data.SetRowMask(5);
  EXPECT_GT(one.columnsChanged, before);
  data.SetRowMask(5);
  data.SetDragEnabled(true);
  EXPECT_TRUE(one.dragAutomatic && two.dragAutomatic);
  data.SetMaxDisplayLevel(-1);
  EXPECT_EQ(one.maxDisplayLevel, INT_MAX);
  EXPECT_EQ(two.maxDisplayLevel, INT_MAX);
  data.RemoveViewer(two);
  EXPECT_EQ(two.data, nullptr);
  // Removing a viewer that is already out changes nothing: the other one stays registered.
  data.RemoveViewer(two);
  EXPECT_EQ(data.Viewers().size(), 1u);
}

TEST_F(TreeListColumnsTest, DataThatGoesAwayLeavesItsViewersAndItsRecord) {
  AddField();
  TFakeTreeViewer viewer;
  {
    // The inner scope destroys the data while viewer and record live on. The link must be null
    // afterwards, or the viewer's destructor would call RemoveViewer on a dead object.
    TQKTreeListData data;
    data.SetQKDBColumnsRecord(record);
    viewer.Show(data);
    EXPECT_EQ(viewer.data, &data);
    EXPECT_EQ(record->ViewerCount(), 1);
  }
  EXPECT_EQ(viewer.data, nullptr);
  EXPECT_EQ(viewer.dataGone, 1);
  EXPECT_EQ(record->ViewerCount(), 0);
}

TEST_F(TreeListColumnsTest, ARecordThatGoesAwayLeavesTheDataWithoutColumns) {
  AddField();
  TQKTreeListData data;
  data.SetQKDBColumnsRecord(record);
  TFakeTreeViewer viewer;
  viewer.Show(data);
  // The fixture's record pointer dangles from here on, so the checks ask only the data and the
  // viewer.
  module.FreeComponent(record);
  EXPECT_EQ(data.GetQKDBColumnsRecord(), nullptr);
  EXPECT_TRUE(viewer.columns.empty());
}

// Answers every sort or format request with Answer and keeps the titles.
class TAnsweringDialog : public ISortFormatDialog {
 public:
  // Returns true as an accepted dialog would, so the answer reaches the compare key or the column
  // mask. The mode goes into the title to show which request was made.
  bool Run(TComponent*, const std::string& caption, const TStringList&, int mode, int64_t& value) override {
    titles.push_back(caption + (mode == 1 ? " (1)" : " (0)"));
    value = answer;
    return true;
  }
  std::vector<std::string> titles;
  int64_t answer = 0;
};

TEST_F(TreeListColumnsTest, TheDialogsChooseTheKeyAndTheColumns) {
  for (int i = 0; i < 3; ++i) AddField();
  TQKTreeListData data;
  data.SetCaption("Budynek");
  data.SetQKDBColumnsRecord(record);
  TFakeTreeViewer viewer;
  viewer.Show(data);
  TAnsweringDialog dialog;
  // The installed dialog is a local, so the previous one must be put back before the test ends or
  // the program would keep a dangling pointer.
  ISortFormatDialog* previous = InstallSortFormatDialog(&dialog);
  dialog.answer = 2;
  data.EditCompareKey();
  EXPECT_EQ(data.GetCompareKey(), 2);
  dialog.answer = 0b011;
  data.EditFormat();
  EXPECT_EQ(data.GetColMask(), 0b011);
  EXPECT_EQ(Visibility(viewer), "110");
  EXPECT_EQ(dialog.titles, (std::vector<std::string>{"Budynek - Sortowanie (1)", "Budynek - Formatowanie (0)"}));
  // An own key editor wins over the dialog.
  data.OnCompareKeyEdit = [](TCompare&, int32_t& key) { key = 1; };
  data.EditCompareKey();
  EXPECT_EQ(data.GetCompareKey(), 1);
  // Still two titles: the handler set the key without the dialog being run.
  EXPECT_EQ(dialog.titles.size(), 2u);
  InstallSortFormatDialog(previous);
}

// A lookup item at a tree level of its own.
class TLevelItem : public TLookUpItem {
 public:
  TLevelItem(const std::string& caption, int32_t level) : TLookUpItem(caption, 0), level_(level) {}
  int32_t GetTreeLevel() const override { return level_; }

 private:
  int32_t level_;
};

TEST_F(TreeListColumnsTest, LookupDataFixesTheSymbolColumnAndFillsFromTheItems) {
  for (int i = 0; i < 3; ++i) AddField();
  auto* lookUp = module.CreateComponent<TLookUp>("LU_Kinds");
  lookUp->Caption = "Rodzaje";
  lookUp->SetQKDBColumnsRecord(record);
  for (const auto& [caption, level] :
       std::vector<std::pair<std::string, int32_t>>{{"A", 0}, {"a", 1}, {"b", 1}, {"B", 0}})
    lookUp->GetItemList().Add(std::make_unique<TLevelItem>(caption, level));
  TQKLookUpTreeListData data;
  TFakeTreeViewer viewer;
  viewer.Show(data);
  // Set after the viewer is shown, so bands, columns and nodes must all reach a viewer that is
  // already registered.
  data.SetLookUp(lookUp);
  EXPECT_EQ(data.GetCaption(), "Rodzaje");
  EXPECT_FALSE(data.GetFormatEnabled());
  EXPECT_FALSE(data.GetSortEnabled());
  // The first band stays fixed at the left and holds only column 0; the remaining columns go to
  // the second.
  ASSERT_EQ(viewer.bands.size(), 2u);
  EXPECT_TRUE(viewer.bands[0].FixedLeft);
  EXPECT_FALSE(viewer.bands[1].FixedLeft);
  ASSERT_EQ(viewer.columns.size(), 3u);
  EXPECT_EQ(viewer.columns[0].Band, 0);
  EXPECT_EQ(viewer.columns[0].ContentStyle, "St_Flat_SymbolColumnContent");
  EXPECT_EQ(viewer.columns[1].Band, 1);
  EXPECT_EQ(viewer.columns[2].Band, 1);
  EXPECT_FALSE(viewer.columns[2].SortingAllowed);
  // Flat while the viewer shows level 0 only; root lines appear for deeper levels.
  EXPECT_EQ(Shape(viewer.nodes), "0A 1a 1b 0B");
  EXPECT_FALSE(viewer.showRoot);
  // The fake only stores the level and refills, so it is the data that switches the root lines on
  // while filling.
  viewer.SetMaxDisplayLevel(1);
  EXPECT_TRUE(viewer.showRoot);
  // The nodes follow the lookup's items.
  lookUp->DeleteItem(1);
  // Item 1 was the line a; its node goes without the test asking for a refill.
  EXPECT_EQ(Shape(viewer.nodes), "0A 1b 0B");
  // The lookup going away leaves the data without lookup and without nodes.
  module.FreeComponent(lookUp);
  EXPECT_EQ(data.GetLookUp(), nullptr);
  EXPECT_EQ(data.GetCaption(), "");
  EXPECT_EQ(viewer.nodes.Count(), 0);
}

TEST_F(TreeListColumnsTest, WithoutAColumnsRecordOfItsOwnALookupShowsTheProgramsSymbolColumn) {
  TDM_System& system = CreateSystemModule();
  TQKDBRecord& symbols = system.R_CatLookTreeListColumns();
  TLookUp lookUp;
  TQKLookUpTreeListData data;
  TFakeTreeViewer viewer;
  viewer.Show(data);
  data.SetLookUp(&lookUp);
  EXPECT_EQ(data.GetQKDBColumnsRecord(), &symbols);
  data.SetLookUp(nullptr);
  // Taking the lookup away keeps the symbol column, so the viewer still has one column to check.
  EXPECT_EQ(data.GetQKDBColumnsRecord(), &symbols);
  ASSERT_EQ(viewer.columns.size(), 1u);
  EXPECT_EQ(viewer.columns[0].Name, "Col_PF_Caption");
  EXPECT_EQ(viewer.columns[0].Caption, "Symbol");
  // 8 pixels a character, as for the float fields above, times 15 characters.
  EXPECT_EQ(viewer.columns[0].MinWidth, 8 * 15);
  // The data lets go of the record before the system module that provides it is freed.
  data.SetQKDBColumnsRecord(nullptr);
  FreeSystemModule();
}

TEST(TreeListDataStream, TheKeyIsFollowedByBothMasks) {
  TQKTreeListData data;
  EXPECT_EQ(data.GetCompareKey(), 0);
  EXPECT_EQ(data.GetRowMask(), 0x7FFFFFFF);
  EXPECT_EQ(data.GetColMask(), 0x7FFFFFFFFFFFFFFF);
  data.SetCompareKey(3);
  // Every byte of the masks differs from its neighbours, so a wrong byte order or swapped masks
  // would show.
  data.SetRowMask(0x01020304);
  data.SetColMask(0x1122334455667788);
  auto stream = TObjectStream::CreateMemory();
  data.StoreCompareKey(*stream);
  const std::string bytes = stream->MemoryData();
  // Low byte first: four bytes of key, four of row mask, eight of column mask. The length 16 must
  // be given, because the text holds zero bytes and would otherwise end after the first byte.
  EXPECT_EQ(bytes, std::string("\x03\x00\x00\x00\x04\x03\x02\x01\x88\x77\x66\x55\x44\x33\x22\x11", 16));
  TQKTreeListData read;
  auto in = TObjectStream::CreateMemory(bytes);
  read.LoadCompareKey(*in);
  EXPECT_EQ(read.GetCompareKey(), 3);
  EXPECT_EQ(read.GetRowMask(), 0x01020304);
  EXPECT_EQ(read.GetColMask(), 0x1122334455667788);
}

}  // namespace
}  // namespace hqz
