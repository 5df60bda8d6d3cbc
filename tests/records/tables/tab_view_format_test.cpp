/*
 * Checks the tree of visibility nodes that a table builds when its view format is switched on.
 * Settings travel both ways: RebuildNodes carries the column and row masks into the nodes, while a
 * changed node reports back to the table, which notifies its owner and its views. The tests also
 * cover nodes owned by someone else that hang in the tree for a while, and a format written to a
 * memory stream and read back.
 */
#include "records/tables/tab_view_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_fakes.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::Cells;
using test::TRecordingTabView;

class TabViewFormatTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    TStringList header;
    header.Add(Cells("A¦B¦C"));
    table.SetHeaderLines(header);
  }
  // GetViewFormat is null while the format is switched off, so SetHasViewFormat(true) has to come
  // first.
  TTabViewFormat& Format() { return *table.GetViewFormat(); }
  // Looks the node up afresh on each call, so no reference is kept across RebuildNodes. A child of
  // another type makes the cast throw std::bad_cast.
  TColumnVisibilityFormat& ColumnNode(int32_t i) {
    return dynamic_cast<TColumnVisibilityFormat&>(*Format().GetColumnsViewFormat()->GetChild(i));
  }

  TTabData table;
};

TEST_F(TabViewFormatTest, TreeOfATable) {
  table.SetHasViewFormat(true);
  TTabViewFormat& root = Format();
  EXPECT_EQ(root.Table(), &table);
  EXPECT_EQ(ToUtf8(root.GetCaption()), "Format tabeli");
  // Caption and hint are general texts until the table has a caption, which then replaces both.
  EXPECT_EQ(ToUtf8(root.GetHint()), "Widoczność elementów tabeli");
  table.SetCaption("Pokoje");
  EXPECT_EQ(root.GetCaption(), "Pokoje");
  EXPECT_EQ(root.GetHint(), "Pokoje");

  TTabItemVisibilityFormat* body = root.GetBodyVisibility();
  // Only the body hangs under the root; header, legend and columns are children of the body.
  ASSERT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(root.GetChild(0), body);
  EXPECT_EQ(ToUtf8(body->GetCaption()), "Tabela");
  ASSERT_EQ(body->GetChildCount(), 3);
  EXPECT_EQ(body->GetChild(0), root.GetHeaderVisibility());
  EXPECT_EQ(body->GetChild(1), root.GetLegendVisibility());
  EXPECT_EQ(body->GetChild(2), root.GetColumnsViewFormat());
  EXPECT_EQ(ToUtf8(root.GetHeaderVisibility()->GetUnitsVisibility()->GetCaption()), "Jednostki");
  EXPECT_EQ(root.GetHeaderVisibility()->GetUnitsVisibility()->Index, 101);
  // The rows format belongs to the root but has no parent, so walking the tree from the root does
  // not meet it.
  EXPECT_EQ(root.GetRowsViewFormat()->GetParent(), nullptr);
  EXPECT_EQ(ToUtf8(root.GetRowsViewFormat()->GetHint()), "¤SYSPIC.TabRows¤Widoczność wierszy w tabeli.");

  // The class ids the stored formats carry.
  EXPECT_EQ(TTabViewFormat::StaticClass().GetRegistrationCode(), 162u);
  EXPECT_EQ(TTabHeaderVisibilityFormat::StaticClass().GetRegistrationCode(), 164u);
  EXPECT_EQ(TTabItemVisibilityFormat::StaticClass().GetRegistrationCode(), 165u);
  EXPECT_EQ(TColumnsLabelViewFormat::StaticClass().GetRegistrationCode(), 166u);
  EXPECT_EQ(TColumnVisibilityFormat::StaticClass().GetRegistrationCode(), 160u);
}

TEST_F(TabViewFormatTest, ColumnNodesFollowTheColumnMask) {
  // Only column 0 gets a title, and the source set next makes its node use it as a caption.
  table.ColFormatTitles.Add("Symbol");
  table.FormatColTitlesSource = cts_UseFormatTitles;
  table.SetHasViewFormat(true);
  table.SetColMask(5);
  // Mask 5 reaches the nodes here: column 1 is hidden on all four devices, while 0 and 2 stay.
  Format().RebuildNodes();
  ASSERT_EQ(Format().GetColumnsViewFormat()->GetChildCount(), 3);
  for (TDisplayDevice d : {iv_Screen, iv_Printer, iv_File, iv_Excel}) {
    EXPECT_TRUE(ColumnNode(0).IsVisibleOn(d));
    EXPECT_FALSE(ColumnNode(1).IsVisibleOn(d));
    EXPECT_TRUE(ColumnNode(2).IsVisibleOn(d));
  }
  // The index is 10000 plus the absolute column; row nodes start at 20000 instead.
  EXPECT_EQ(ColumnNode(2).Index, 10002);
  EXPECT_EQ(ColumnNode(2).Column, 2);
  EXPECT_EQ(ColumnNode(0).GetCaption(), "Symbol");
  EXPECT_FALSE(Format().GetColumnsViewFormat()->HasFlag(iv_No));
}

TEST_F(TabViewFormatTest, RowNodesFollowTheRowMask) {
  table.SetHasViewFormat(true);
  TOwningLabelViewFormat* rows = Format().GetRowsViewFormat();
  EXPECT_EQ(rows->GetChildCount(), 0);
  // With no row titles there are no nodes, and iv_No marks the empty list. The flag goes once
  // groups exist.
  EXPECT_TRUE(rows->HasFlag(iv_No));

  for (int i = 0; i < 34; ++i) table.RowFormatTitles.Add("group " + std::to_string(i));
  // Clears bit 1 alone. Group 33 shows whether the bit number wraps, since 33 mod 32 is 1, the
  // hidden group.
  table.SetRowMask(~(1 << 1));
  Format().RebuildNodes();
  ASSERT_EQ(rows->GetChildCount(), 34);
  EXPECT_FALSE(rows->HasFlag(iv_No));
  auto row = [&](int i) { return dynamic_cast<TRowVisibilityFormat*>(rows->GetChild(i)); };
  EXPECT_EQ(row(0)->Index, 20000);
  EXPECT_EQ(row(0)->GetCaption(), "group 0");
  EXPECT_FALSE(row(1)->IsVisibleOn(iv_Printer));
  EXPECT_TRUE(row(31)->IsVisibleOn(iv_Printer));
  // Groups past the mask's 32 bits are always shown, not ruled by bit i mod 32.
  EXPECT_TRUE(row(33)->IsVisibleOn(iv_Printer));
}

TEST_F(TabViewFormatTest, TableReadsHeaderUnitsAndBodyNodes) {
  table.SetHasViewFormat(true);
  EXPECT_TRUE(table.IsHeaderShown());
  // Hiding the units leaves the rest of the header on show.
  Format().GetHeaderVisibility()->GetUnitsVisibility()->SetIVScreen(false);
  EXPECT_TRUE(table.IsHeaderShown());
  EXPECT_FALSE(table.IsUnitsShown());
  EXPECT_TRUE(table.IsBodyVisible());
  // Switching off the root is enough to hide the body.
  Format().SetIVScreen(false);
  EXPECT_FALSE(table.IsBodyVisible());
  Format().GetHeaderVisibility()->SetIVScreen(false);
  EXPECT_FALSE(table.IsHeaderShown());
  EXPECT_EQ(table.GetHeaderCount(), 0);
  table.SetHasViewFormat(false);
  EXPECT_EQ(table.GetViewFormat(), nullptr);
  // The hidden state went away with the tree, and without a format the header is shown.
  EXPECT_TRUE(table.IsHeaderShown());
}

TEST_F(TabViewFormatTest, ChangedTreeUpdatesTheTable) {
  table.SetHasViewFormat(true);
  std::vector<int32_t> kinds;
  table.OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };
  TRecordingTabView view;
  table.AttachView(&view);
  // A node deep in the tree and one right under the root both reach the table.
  ColumnNode(1).SetIVPrinter(false);
  // One changed node gives one report to the owner and one update to the view.
  EXPECT_EQ(kinds, (std::vector<int32_t>{kFormatDialogApplied}));
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"Update visible"}));
  Format().GetHeaderVisibility()->GetUnitsVisibility()->SetIVFile(false);
  EXPECT_EQ(kinds.size(), 2u);
  // Rebuilding the nodes applies the masks without a change for each node.
  kinds.clear();
  table.SetColMask(5);
  // SetColMask reports a change of its own, which must not be counted against RebuildNodes.
  kinds.clear();
  Format().RebuildNodes();
  EXPECT_FALSE(ColumnNode(1).IsVisibleOn(iv_Screen));
  EXPECT_TRUE(kinds.empty());
}

TEST_F(TabViewFormatTest, FormatsOfOtherOwnersOnlyHangInTheTree) {
  // These two live on the test's stack, so the tree must never delete them.
  TCustomItemViewVisibilityFormat outside, first;
  {
    table.SetHasViewFormat(true);
    Format().InsertIntoBody(&outside);
    Format().InsertIntoRoot(&first);
    // A null format is ignored and takes no place among the children.
    Format().InsertIntoBody(nullptr);
    TTabItemVisibilityFormat* body = Format().GetBodyVisibility();
    // InsertIntoBody puts the node just before the columns, which move from index 2 to 3.
    EXPECT_EQ(body->GetChild(2), &outside);
    EXPECT_EQ(body->GetChild(3), Format().GetColumnsViewFormat());
    EXPECT_EQ(Format().GetChild(0), &first);
    // ClearRoot unhooks the foreign node and leaves the body in place.
    Format().ClearRoot();
    EXPECT_EQ(Format().GetChildCount(), 1);
    EXPECT_EQ(first.GetParent(), nullptr);
    // Hung in again so that the tree is torn down with a foreign node under both the root and the
    // body.
    Format().AddToRoot(&first);
    table.SetHasViewFormat(false);
  }
  // The tree went away; the formats hung into it are still whole.
  EXPECT_EQ(outside.GetParent(), nullptr);
  EXPECT_EQ(first.GetParent(), nullptr);
}

TEST_F(TabViewFormatTest, StoredFormatComesBack) {
  table.SetHasViewFormat(true);
  ColumnNode(2).SetIVExcel(false);
  auto out = TObjectStream::CreateMemory();
  table.StoreFormat(*out);
  // Both changes come after storing, so loading has to undo them.
  ColumnNode(2).SetIVExcel(true);
  Format().GetLegendVisibility()->SetIVNo(true);
  std::vector<int32_t> kinds;
  // Assigned after the edits above, so that only the reports of LoadFormat are collected.
  table.OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  table.LoadFormat(*in);
  EXPECT_FALSE(ColumnNode(2).IsVisibleOn(iv_Excel));
  EXPECT_TRUE(ColumnNode(2).IsVisibleOn(iv_File));
  EXPECT_TRUE(Format().GetLegendVisibility()->IsVisibleOn(iv_Screen));
  // A single load reports twice, both times with the same kind.
  EXPECT_EQ(kinds, (std::vector<int32_t>{kFormatFirstLineOrLoaded, kFormatFirstLineOrLoaded}));
}

}  // namespace
}  // namespace hqz
