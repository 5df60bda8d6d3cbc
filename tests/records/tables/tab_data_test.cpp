/*
 * Checks TTabData without a real window: the fixture feeds rows from a vector through the owner
 * callbacks, and recording fakes take the place of views and dialogs. Most checks set a column
 * mask, then compare the masked text, the line width or the numbers that cross between shown and
 * absolute columns. Others follow a request from the table to an owner handler or an attached
 * view, and look at what is held back while the table is loading or busy. Message boxes are read
 * through the base fixture's boxes.
 */
#include "records/tables/tab_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "records/binding/field.h"
#include "records/tables/tab_fakes.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::Cells;
using test::TRecordingTabDialogs;
using test::TRecordingTabView;

// A table whose owner holds its rows in a vector.
class TabDataTest : public test::TMessageTest {
 protected:
  // The header gives four columns of widths 1, 2, 1 and 1. Row 1 is empty on purpose, as blank
  // rows take their layout from the header.
  void SetUp() override {
    TMessageTest::SetUp();
    SetHeader({"A¦BB¦C¦D"});
    rows = {Cells("a¦bb¦c¦d"), ""};
    table.OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(rows.size()); };
    table.OnGetLine = [this](TCustomTabData&, int32_t row, std::string& line) {
      // at() throws for a row outside the vector. A negative row does too, because the cast turns
      // it into a huge index.
      line = rows.at(static_cast<size_t>(row));
    };
  }
  // Cells turns the two-byte UTF-8 "¦" into the single code page 1250 byte that the table splits
  // on.
  void SetHeader(const std::vector<std::string>& lines) {
    TStringList list;
    for (const std::string& l : lines) list.Add(Cells(l));
    table.SetHeaderLines(list);
  }

  TTabData table;
  std::vector<std::string> rows;
};

TEST_F(TabDataTest, ColumnMaskCutsHiddenCellsAndMapsColumns) {
  // 5 is binary 101, so bits 0 and 2 keep A and C while BB and D go. Shown column 1 is therefore
  // absolute column 2.
  table.SetColMask(5);
  EXPECT_EQ(table.GetLine(0), Cells("a¦c"));
  EXPECT_EQ(table.GetHeaderLine(0), Cells("A¦C"));
  EXPECT_EQ(table.VisibleToAbsolute(0), 0);
  EXPECT_EQ(table.VisibleToAbsolute(1), 2);
  EXPECT_EQ(table.AbsoluteToVisible(2), 1);
  // The count covers hidden columns too.
  EXPECT_EQ(table.GetColCount(), 4);
  // The empty row shows the separators of the shown columns.
  EXPECT_EQ(table.GetLine(1), Cells(" ¦ "));
  table.Prepare();
  // "A¦C" is 1 + 1 + 1 characters wide.
  EXPECT_EQ(table.LineWidth, 3);

  // First line only: every column whatever the mask says.
  table.SetFirstLineOnly(true);
  EXPECT_EQ(table.GetLine(0), Cells("a¦bb¦c¦d"));
}

TEST_F(TabDataTest, MaskThatHidesEveryColumnIsRefused) {
  table.SetColMask(5);
  // Dropping earlier boxes lets the count below stand for the refusal alone.
  boxes.Clear();
  table.SetColMask(0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // The box text is in code page 1250 and is converted to match the UTF-8 literal.
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Tabela musi zawierać przynajmniej jedną kolumnę.");
  EXPECT_EQ(table.GetColMask(), 5);

  // While loading the same mask is ignored without a word.
  boxes.Clear();
  table.BeginLoading();
  table.SetColMask(0b10000);  // no column of the four
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(table.GetColMask(), 5);
}

TEST_F(TabDataTest, DefaultMaskShowsEveryColumnAlsoAfterHidingOne) {
  std::string header;
  // 70 columns are more than the 64 bits of the mask, which brings out the edge at column 64.
  for (int i = 0; i < 70; ++i) header += std::string(i ? "¦" : "") + "c";
  SetHeader({header});
  EXPECT_EQ(table.GetColMask(), kDefaultColMask);
  table.HideColumn(1);
  // Column 63 stays, and columns from 64 on cannot be hidden at all.
  for (int col : {0, 2, 63, 64, 69}) EXPECT_TRUE(IsTabColumnVisible(static_cast<uint64_t>(table.GetColMask()), col));
  // 69 one-character columns remain with 68 separators between them: 69 + 68 = 137.
  EXPECT_EQ(TabLineWidth(table.GetHeaderLine(0)), 69 * 2 - 1);
  // With column 1 hidden, each later column moves down by one: absolute 63 is shown as 62, and 69
  // as 68.
  EXPECT_EQ(table.VisibleToAbsolute(62), 63);
  EXPECT_EQ(table.AbsoluteToVisible(69), 68);
}

TEST_F(TabDataTest, HidingAndShowingNeighbours) {
  table.HideColumn(1);  // BB
  // The arguments from here on count shown columns: with BB hidden, 0 is A, 1 is C and 2 is D.
  EXPECT_TRUE(table.CanShowColumnAfter(0));
  EXPECT_TRUE(table.CanShowColumnBefore(1));  // visible 1 is C, before it BB is hidden
  EXPECT_FALSE(table.CanShowColumnBefore(0));
  EXPECT_FALSE(table.CanShowColumnAfter(2));  // D is the last column
  // Brings back BB, the hidden neighbour to the left of C.
  table.ShowColumnBefore(1);
  EXPECT_EQ(table.GetLine(0), Cells("a¦bb¦c¦d"));
}

TEST_F(TabDataTest, HeaderLinesAndTheirAbsence) {
  // An empty list does not leave the table without a header line: one line with a single blank
  // takes its place.
  TStringList none;
  table.SetHeaderLines(none);
  ASSERT_EQ(table.GetHeaderLines().Count(), 1);
  EXPECT_EQ(table.GetHeaderLines()[0], " ");

  // This table never gets header lines. Mask 1 would otherwise cut "x¦y" down to "x".
  TTabData bare;
  bare.SetColMask(1);
  bare.OnGetLine = [](TCustomTabData&, int32_t, std::string& line) { line = Cells("x¦y"); };
  EXPECT_EQ(bare.GetHeaderLine(0), " ");
  EXPECT_EQ(bare.GetLine(0), Cells("x¦y"));  // never masked without header lines
}

TEST_F(TabDataTest, HiddenHeaderKeepsTheColumnsOfEmptyRows) {
  SetHeader({"Aa¦Bb", "m¦kg"});
  // GetHeaderCount gives the lines on show and drops to 0 with the header hidden, while
  // GetHeaderLineCount still gives the stored lines.
  EXPECT_EQ(table.GetHeaderCount(), 2);
  table.SetShowheader(false);
  EXPECT_EQ(table.GetHeaderCount(), 0);
  EXPECT_EQ(table.GetHeaderLineCount(), 2);
  EXPECT_EQ(table.GetHeaderLine(0), " ");
  // The line width and the blank row still follow the columns.
  table.Prepare();
  // The wider header line "Aa¦Bb" decides: 2 + 1 + 2 = 5. "m¦kg" would give only 4.
  EXPECT_EQ(table.LineWidth, 5);
  EXPECT_EQ(table.GetLine(1), Cells("  ¦  "));
}

TEST_F(TabDataTest, FormatChangesAndReset) {
  std::vector<int32_t> kinds;
  table.OnFormatChange = [&](TCompare&, bool, int32_t, int64_t, int32_t kind) { kinds.push_back(kind); };
  // As a local, the view is destroyed before the fixture's table and detaches itself from it in
  // its destructor.
  TRecordingTabView view;
  table.AttachView(&view);
  table.SetRowMask(3);
  table.SetColMask(5);
  table.SetFirstLineOnly(true);
  // Each setter reports once, in the order of the calls, with its own kind.
  EXPECT_EQ(kinds, (std::vector<int32_t>{kFormatRowMask, kFormatColMask, kFormatFirstLineOrLoaded}));
  table.ResetFormat();
  EXPECT_EQ(table.GetRowMask(), kDefaultRowMask);
  EXPECT_EQ(table.GetColMask(), kDefaultColMask);
  EXPECT_FALSE(table.GetFirstLineOnly());
  // Every row group is shown after a reset, group 31 too.
  EXPECT_TRUE(IsBitSet(static_cast<uint32_t>(table.GetRowMask()), 31));
}

TEST_F(TabDataTest, InsertAndDeleteRowsRunTheOwnersHandlersWhileBusy) {
  EXPECT_FALSE(table.InsertRow(0));  // no handler
  bool busyInside = false;
  // The handler sees the table busy and refuses through isOk, which becomes the result of
  // InsertRow.
  table.OnInsRow = [&](TCustomTabData& sender, int32_t, bool& isOk) {
    busyInside = sender.Busy();
    isOk = false;
  };
  EXPECT_FALSE(table.InsertRow(0));
  EXPECT_TRUE(busyInside);
  EXPECT_FALSE(table.Busy());
  table.OnInsRow = [](TCustomTabData&, int32_t, bool&) {};
  // With a handler assigned, the false result can no longer come from a missing one.
  table.DisableInsRow = true;
  EXPECT_FALSE(table.InsertRow(0));
  table.OnDelRow = [](TCustomTabData&, int32_t, bool&) { throw std::runtime_error("refused"); };
  // The exception reaches the caller, yet the busy state must still be undone. A table left busy
  // would go on holding back its broadcasts to the views.
  EXPECT_THROW(table.DeleteRow(0), std::runtime_error);
  EXPECT_FALSE(table.Busy());
}

TEST_F(TabDataTest, ChangeCellChecksThenReportsRealChanges) {
  std::string cell = "old";
  std::vector<std::string> changes;
  table.OnGetCellEditText = [&](TCustomTabData&, int32_t, int32_t, std::string& text) { text = cell; };
  // Accepting also stores the text, so the next ChangeCell reads the new value as its old cell.
  table.OnCheckCell = [&](TCustomTabData&, int32_t, int32_t col, const std::string& upper, const std::string& text,
                          bool& isOk) {
    isOk = upper != "BAD";
    if (isOk) cell = text;
    EXPECT_EQ(col, 2);  // the absolute column reaches the owner
  };
  table.OnChangeCell = [&](TCustomTabData&, int32_t, int32_t, const std::string& oldCell, const std::string&,
                           const std::string& newCell) { changes.push_back(oldCell + ">" + newCell); };
  TRecordingTabView view;
  table.AttachView(&view);
  // Shown column 1, passed to ChangeCell below, now means absolute column 2.
  table.SetColMask(5);
  view.Calls.clear();
  EXPECT_FALSE(table.ChangeCell(0, 1, "BAD", "bad"));
  EXPECT_TRUE(table.ChangeCell(0, 1, "OLD ", "old "));  // the same after trimming: no report
  EXPECT_TRUE(table.ChangeCell(0, 1, "NEW", "new"));
  // The blank in "old " proves that the second call stored its text although it reported no
  // change.
  EXPECT_EQ(changes, (std::vector<std::string>{"old >new"}));
  // The repaint is asked for in absolute columns as well: 2, not the 1 passed in.
  EXPECT_EQ(view.Calls.back(), "InvalidateCells 2,0-2,0 erase");
}

TEST_F(TabDataTest, ViewsFollowTheTable) {
  // The argument false makes grid a view that does not count as a table window.
  TRecordingTabView window, grid(false);
  table.AttachView(&window);
  table.AttachView(&grid);
  // Attaching a view twice keeps one entry, so the count stays at 2.
  table.AttachView(&window);
  EXPECT_EQ(table.ViewCount(), 2);
  EXPECT_EQ(window.Data, &table);
  EXPECT_TRUE(window.Visible);
  // Visibility reaches both kinds of view, unlike the update further down.
  table.SetVisible(false);
  EXPECT_FALSE(window.Visible);
  EXPECT_FALSE(grid.Visible);

  // Updates clear the owned undo list; grid views are passed by.
  table.UndoList()->Add(std::make_unique<TCustomUndoItem>());
  table.SetReadOnly(true);
  // "hidden" comes from the SetVisible(false) above and "read-only" from this call.
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"Update hidden read-only"}));
  EXPECT_TRUE(grid.Calls.empty());
  EXPECT_EQ(table.UndoList()->Count(), 0);

  // Nothing is broadcast while loading or while a row handler runs.
  window.Calls.clear();
  table.BeginLoading();
  table.RelayoutViews();
  table.UpdateViews();
  table.Loaded();
  // Loaded sends a single Relayout; the two requests made during loading add nothing to it.
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"Relayout"}));
  window.Calls.clear();
  // The handler asks for broadcasts itself, at a time when the table is busy.
  table.OnInsRow = [](TCustomTabData& sender, int32_t, bool&) {
    sender.InvalidateViews();
    sender.RecountViews();
  };
  table.InsertRow(0);
  EXPECT_TRUE(window.Calls.empty());

  // An accepted end of editing runs with message boxes off.
  window.Editor = true;
  table.EndEditInViews(true);
  EXPECT_FALSE(window.BoxesOnAtEndEdit);
  // The boxes are off only while the editor closes and are on again afterwards.
  EXPECT_TRUE(MessageBoxesEnabled());

  table.DetachView(&window);
  // With Data null, the destructor of window will not try to detach a second time.
  EXPECT_EQ(window.Data, nullptr);
  EXPECT_EQ(table.ViewCount(), 1);
}

TEST_F(TabDataTest, ActiveViewIsFocusedThenEditingThenTopLeftLargeEnough) {
  EXPECT_EQ(table.GetActiveView(), nullptr);
  // Without a view there is nothing to post to, and the answer is false.
  EXPECT_FALSE(table.PostEdit());
  TRecordingTabView small, low, high, focused;
  small.Size = {80, 400};  // 10 characters wide: too narrow
  small.Origin = {0, 0};
  low.Origin = {0, 300};
  high.Origin = {50, 100};
  for (TRecordingTabView* v : {&small, &low, &high, &focused}) table.AttachView(v);
  focused.Origin = {0, 200};
  // small lies highest but is too narrow. Of the others high has the smallest y, 100 against 200
  // and 300, and its larger x does not count against it.
  EXPECT_EQ(table.GetActiveView(), &high);
  focused.Editor = true;
  EXPECT_EQ(table.GetActiveView(), &focused);
  // Keyboard focus outranks an open editor. Despite its name, the view called focused only has the
  // editor.
  low.Focus = true;
  EXPECT_EQ(table.GetActiveView(), &low);
  // PostEdit hands on the answer of the active view, which is low here.
  low.PostAnswer = false;
  EXPECT_FALSE(table.PostEdit());
}

TEST_F(TabDataTest, HintsAndTitlesComeFromTheirSources) {
  table.ColHints.Add("hint A");
  table.ColHints.Add("hint B");
  table.ColHints.Add("hint C");
  table.HintColTitlesSource = cts_UseHints;
  table.SetColMask(5);
  EXPECT_EQ(table.GetCellHint(7, 1, "default"), "hint C");   // visible 1 is absolute 2
  EXPECT_EQ(table.GetCellHint(0, 2, "default"), "default");  // absolute 3 has no entry
  int32_t hintRow = -1;
  table.OnGetHint = [&](TCustomTabData&, int32_t row, int32_t, std::string& hint) {
    hintRow = row;
    hint += "!";
  };
  // The handler gets the hint found in ColHints and may extend it.
  EXPECT_EQ(table.GetCellHint(7, 0, ""), "hint A!");
  EXPECT_EQ(hintRow, 1);  // brought into the rows
  // The column hints do not serve as format titles here, even though "hint A" exists.
  EXPECT_EQ(table.GetColFormatTitle(0), "");
  table.RowFormatTitles.Add("Pokoje");
  EXPECT_EQ(table.GetRowFormatHint(0), "Pokoje");
}

TEST_F(TabDataTest, CaptionIsTheTitle) {
  EXPECT_EQ(table.GetCaption(), "");
  table.SetCaption("Pomieszczenia");
  EXPECT_EQ(table.GetTabTitle(), "Pomieszczenia");
  // The hint falls back to the caption until it gets a text of its own.
  EXPECT_EQ(table.GetHint(), "Pomieszczenia");
  table.SetHint("Lista pomieszczeń");
  EXPECT_EQ(table.GetHint(), "Lista pomieszczeń");
  // Properties set by name end up in the same state as the setters.
  EXPECT_TRUE(SetPropValue(table, "ColMask", int64_t{5}));
  EXPECT_EQ(GetPropValue(table, "ColMask").AsInteger(), 5);
  EXPECT_EQ(GetPropValue(table, "Caption").AsString(), "Pomieszczenia");
}

TEST_F(TabDataTest, PrintPreviewNeedsAPrinter) {
  TRecordingTabDialogs dialogs;
  // The style marks "!B" and "!b" must be gone from the header the dialogs receive.
  table.SetTabTitle("!BPokoje!b");
  dialogs.Printers = false;
  table.PrintPreview(true, "Print");
  // Without a printer the user gets one message and no preview opens; the call list at the end
  // holds only the later preview.
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText().substr(0, 14), ToCp1250("W systemie ope"));
  dialogs.Printers = true;
  table.PrintPreview(true, "Print");
  table.ExportToSpreadsheet(true, "");
  EXPECT_EQ(dialogs.Calls, (std::vector<std::string>{"Preview Pokoje", "Export Pokoje"}));
}

}  // namespace
}  // namespace hqz
