/*
 * Drives a table control without a window through its editing commands and checks three things:
 * the cells left in the table, the number of undo steps, and the message boxes shown. Typed text
 * reaches the table when the cursor leaves its cell, so the tests call Go to post an edit before
 * they look at the table or undo. Positions given to the control are {column, row}, while Cell()
 * and the table's callbacks take row first. Search state and search dialogs are reached through
 * global accessors, so the tests install scripted dialogs for their own duration. The painter
 * tests at the end draw single rows onto a recording canvas and check the recorded operations.
 */
#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/testing/recording_canvas.h"
#include "core/testing/recording_clipboard.h"
#include "records/tables/search_replace.h"
#include "records/tables/tab_error.h"
#include "records/tables/tab_fakes.h"
#include "records/tables/tab_paint.h"
#include "records/tables/tab_test_table.h"
#include "records/tables/tab_undo.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Each test builds its table as a local of the test body, so the table is destroyed before the
// fixture's tab and clipboard.
class TabCommandsTest : public TMessageTest {
 protected:
  // The program-wide values are reset by the fixture: the clipboard goes in after.
  void SetUp() override {
    TMessageTest::SetUp();
    InstallClipboard(&clipboard);
  }
  // The page height matters to tests that change the row count, because a page that is not full
  // can make the control ask the table for rows at its end. Those tests pass a small pageRows so
  // that the number of rows depends on the command alone.
  void Attach(TTestTable& table, int32_t pageRows = 20) {
    tab.SetHeadlessPage(pageRows, 80);
    tab.SetTabDataOf(&table.Data);
  }
  // Counts steps, not changed cells: a paste, a fill or a replace run over several cells is one
  // step.
  int32_t UndoCount(TTestTable& table) const { return table.Data.UndoList()->Count(); }

  TRecordingClipboard clipboard;
  THeadlessTab tab;
};

TEST_F(TabCommandsTest, CopyOfABlockIsTabSeparatedWithEveryLineEnded) {
  TTestTable table({3, 3, 3}, {{"a", "b", "x"}, {"c", "d", "y"}});
  Attach(table);
  tab.Go({0, 0});
  // Copying a single cell reports success without touching the clipboard, so a true result does
  // not mean that data was set.
  EXPECT_TRUE(tab.CopyToClipboard());
  EXPECT_EQ(clipboard.SetDataCalls, 0) << "a single cell is the editor's to copy";
  // The block covers columns 0 to 1 of both rows, so "x" and "y" in the third column must stay out
  // of the copied text.
  tab.Extend({1, 1});
  EXPECT_EQ(tab.Editor(), nullptr) << "no editor while a range is selected";
  ASSERT_TRUE(tab.CopyToClipboard());
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "a\tb\r\nc\td\r\n");
}

TEST_F(TabCommandsTest, PasteAtTheLastRowAppendsRowsAndOneUndoRemovesThem) {
  TTestTable table({3, 3}, {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
  Attach(table, 3);
  tab.Go({0, 4});
  // Three lines pasted at row 4 of a five-row table land on rows 4, 5 and 6, so two rows have to
  // be appended and the count becomes 7.
  clipboard.Formats[TClipboardFormat::Text] = "p\tq\r\nr\ts\r\nt\tu\r\n";
  // The result is the number of lines pasted, not of cells.
  EXPECT_EQ(tab.PasteFromClipboard(), 3);
  ASSERT_EQ(table.Rows.size(), 7u);
  EXPECT_EQ(table.Cell(4, 0), "p");
  EXPECT_EQ(table.Cell(6, 1), "u");
  EXPECT_TRUE(table.Data.Modified);
  EXPECT_EQ(UndoCount(table), 1);
  // The single step has to hold both kinds of change: the old text of row 4 and the two rows added
  // below it.
  tab.UndoCommand();
  ASSERT_EQ(table.Rows.size(), 5u);
  EXPECT_EQ(table.Cell(4, 0), "5");
  EXPECT_EQ(table.Cell(4, 1), "5");
}

TEST_F(TabCommandsTest, ElevenTypedCellsLeaveTenStepsAndTheFirstIsGone) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 12; ++i) rows.push_back({"r" + std::to_string(i)});
  TTestTable table({4}, rows);
  Attach(table);
  for (int i = 0; i <= 10; ++i) {
    // Each Go does two jobs: it posts the text typed in the row before and opens an editor on the
    // next row.
    ASSERT_TRUE(tab.Go({0, i}));
    tab.TestEditor()->Type("t" + std::to_string(i));
  }
  // Leaving row 10 posts the eleventh text. Without this move "t10" would still be in the editor
  // and not yet a step.
  ASSERT_TRUE(tab.Go({0, 11}));
  EXPECT_EQ(UndoCount(table), kTabUndoDepth);
  // Twelve undos against ten steps: the two extra ones must find the list empty and change
  // nothing. Row 0 keeps "t0" because its step, the oldest, was pushed out by the eleventh.
  for (int i = 0; i < 12; ++i) tab.UndoCommand();
  EXPECT_EQ(table.Cell(0, 0), "t0");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(table.Cell(i, 0), "r" + std::to_string(i));
}

TEST_F(TabCommandsTest, ANewStepClearsTheRedoListAndRedoDoesNot) {
  TTestTable table({4}, {{"a"}, {"b"}, {"c"}});
  table.Data.SetRedoEnabled(true);
  Attach(table);
  tab.Go({0, 0});
  tab.TestEditor()->Type("x");
  tab.Go({0, 1});
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(0, 0), "a");
  ASSERT_TRUE(tab.CanRedo());
  // Redoing puts the step back on the undo list, so the count returns to 1 and the same edit can
  // be undone again.
  tab.RedoCommand();
  EXPECT_EQ(table.Cell(0, 0), "x");
  EXPECT_EQ(UndoCount(table), 1);
  // This undo fills the redo list again, so that the edit of row 2 has something to clear.
  tab.UndoCommand();
  tab.Go({0, 2});
  tab.TestEditor()->Type("y");
  tab.Go({0, 1});
  EXPECT_FALSE(tab.CanRedo());
}

TEST_F(TabCommandsTest, ARefusedCheckKeepsTheEditorOnItsCell) {
  TTestTable table({4}, {{"a"}, {"b"}});
  // The callback gets row, column and the new text, and true means that the text is refused.
  table.Refuse = [](int32_t, int32_t, const std::string& cell) { return cell == "bad"; };
  Attach(table);
  tab.Go({0, 0});
  tab.TestEditor()->Type("bad");
  // A refused post also refuses the move: the cursor stays at row 0, the same cell keeps its
  // editor with the focus, and the table keeps "a" until an acceptable text is typed.
  EXPECT_FALSE(tab.Go({0, 1}));
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 0}));
  ASSERT_NE(tab.TestEditor(), nullptr);
  EXPECT_TRUE(tab.TestEditor()->Refocused);
  EXPECT_EQ(table.Cell(0, 0), "a");
  tab.TestEditor()->Type("ok");
  EXPECT_TRUE(tab.Go({0, 1}));
  EXPECT_EQ(table.Cell(0, 0), "ok");
}

TEST_F(TabCommandsTest, RefusedPostsRecordNoUndoStep) {
  TTestTable table({4}, {{"a"}, {"b"}, {"c"}});
  table.Refuse = [](int32_t, int32_t, const std::string& cell) { return cell == "bad"; };
  Attach(table);
  tab.Go({0, 1});
  tab.TestEditor()->Type("x");
  ASSERT_TRUE(tab.Go({0, 0}));
  ASSERT_EQ(UndoCount(table), 1);
  tab.TestEditor()->Type("bad");
  // The refusal is repeated as many times as the undo list is deep. If each attempt left even one
  // step, the list would fill up and the step for "x" would be pushed out.
  for (int i = 0; i < kTabUndoDepth; ++i) EXPECT_FALSE(tab.Go({0, 2}));
  EXPECT_EQ(UndoCount(table), 1) << "the typed cell's step is still there";
  tab.TestEditor()->Type("ok");
  ASSERT_TRUE(tab.Go({0, 2}));
  ASSERT_EQ(UndoCount(table), 2);
  // Steps come back newest first: the "ok" in row 0 is undone before the "x" in row 1.
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(0, 0), "a");
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(1, 0), "b");
}

TEST_F(TabCommandsTest, AFillDragFillsFromTheSourceAndIsOneUndoStep) {
  TTestTable table({4}, {{"a"}, {"b"}, {"s"}, {"d"}});
  Attach(table);
  tab.Go({0, 2});
  // The cursor's row at this moment becomes the source. The drag then goes upwards, so the fill
  // has to work when the target rows lie above the source.
  tab.StartBlockFill();
  tab.Extend({0, 0});
  tab.EndFill();
  EXPECT_EQ(table.Cell(0, 0), "s");
  EXPECT_EQ(table.Cell(1, 0), "s");
  EXPECT_EQ(table.Cell(3, 0), "d");
  // A source row of -1 means that no fill is in progress.
  EXPECT_EQ(tab.FillSourceRow(), -1);
  ASSERT_EQ(UndoCount(table), 1);
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(0, 0), "a");
  EXPECT_EQ(table.Cell(1, 0), "b");
}

TEST_F(TabCommandsTest, ARefusedFillCellStopsTheFillAndNamesRowAndColumn) {
  TTestTable table({4}, {{"s"}, {"b"}, {"c"}});
  // Only row 2 refuses, so the fill gets through row 1 first. That cell keeps its new text, as a
  // refusal does not roll back what was already filled.
  table.Refuse = [](int32_t row, int32_t, const std::string&) { return row == 2; };
  Attach(table);
  tab.Go({0, 0});
  tab.StartBlockFill();
  tab.Extend({0, 2});
  tab.EndFill();
  EXPECT_EQ(table.Cell(1, 0), "s");
  EXPECT_EQ(table.Cell(2, 0), "c");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // The message counts from one: row index 2 and column index 0 are shown as row 3, column 1.
  EXPECT_NE(boxes.LastText().find("Wiersz: 3 kolumna: 1"), std::string::npos);
}

TEST_F(TabCommandsTest, CopiedObjectsGoOnlyWithTheTextTheyWereCopiedWith) {
  TTestTable table({3, 3}, {{"a", "b"}, {"", ""}});
  int puts = 0;
  table.Data.OnGetObject = [](TCustomTabData&, int32_t, int32_t, TStreamableObject*& object) {
    // The table supplies a new object for each cell asked about. The test needs only some
    // streamable object here and looks at how many are handed over, not at their contents.
    object = new TCustomUndoItem;
  };
  table.Data.OnPutObject = [&puts](TCustomTabData&, int32_t, int32_t, TStreamableObject*& object) {
    // The callback may be handed a null object, so only real ones are counted.
    if (object) ++puts;
  };
  Attach(table);
  tab.Go({0, 0});
  tab.Extend({1, 0});
  ASSERT_TRUE(tab.CopyToClipboard());
  EXPECT_EQ(SharedClipObjects().Count(), 2);
  tab.Go({0, 1});
  // Writing the format directly imitates another program replacing the clipboard text while the
  // objects of the last copy are still held.
  clipboard.Formats[TClipboardFormat::Text] = "x\ty\r\n";
  EXPECT_EQ(tab.PasteFromClipboard(), 1);
  EXPECT_EQ(puts, 0) << "text of another program takes no objects of the last copy";
  // This is exactly the text that copying the first row produced. Equal text is what ties the held
  // objects to the clipboard, so both of them are put this time.
  clipboard.Formats[TClipboardFormat::Text] = "a\tb\r\n";
  EXPECT_EQ(tab.PasteFromClipboard(), 1);
  EXPECT_EQ(puts, 2);
}

TEST_F(TabCommandsTest, APasteStopsAtTheFirstRefusedCell) {
  TTestTable table({3, 3}, {{"", ""}, {"", ""}});
  // The refused cell is the second of the first line. "a" has already been written and stays,
  // while nothing of the second line is pasted.
  table.Refuse = [](int32_t row, int32_t col, const std::string&) { return row == 0 && col == 1; };
  Attach(table);
  tab.Go({0, 0});
  clipboard.Formats[TClipboardFormat::Text] = "a\tb\r\nc\td\r\n";
  tab.PasteFromClipboard();
  EXPECT_EQ(table.Cell(0, 0), "a");
  EXPECT_EQ(table.Cell(1, 0), "");
  // Message texts are in code page 1250, so the literal is converted before it is searched for.
  EXPECT_NE(boxes.LastText().find(ToCp1250("Zły format danych")), std::string::npos);
}

TEST_F(TabCommandsTest, ClearingABlockClearsCellsThatTakeNoInputToo) {
  // The style prefix is part of the cell's text, so clearing "%Rb" must leave an empty string and
  // not "%R".
  TTestTable table({3, 3}, {{"a", "%Rb"}, {"c", "d"}});
  Attach(table);
  tab.Go({0, 0});
  tab.Extend({1, 1});
  tab.ClearCommand();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(table.Cell(r, c), "") << r << "," << c;
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(1, 1), "d");
}

// A row command the table refuses leaves no step behind: the undo that
// follows must not delete or duplicate a real row.
TEST_F(TabCommandsTest, ARefusedRowCommandRecordsNoUndoStep) {
  struct TCase {
    bool insert;
    const char* name;
  };
  for (const TCase& c : {TCase{true, "insert"}, TCase{false, "delete"}}) {
    SCOPED_TRACE(c.name);
    TTestTable table({3}, {{"a"}, {"b"}, {"c"}});
    Attach(table);
    tab.Go({0, 1});
    // Only the command under test is refused and its inverse stays allowed. If a refused insert
    // left a step, the undo below could really delete a row, and the row count would show it.
    table.AcceptRows = !c.insert;
    table.AcceptDeletes = c.insert;
    tab.Command(c.insert ? kTabMsgInsRow : kTabMsgDelRow);
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(UndoCount(table), 0);
    EXPECT_FALSE(tab.CanUndo());
    tab.UndoCommand();
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Cell(0, 0), "a");
    EXPECT_EQ(table.Cell(1, 0), "b");
    EXPECT_EQ(table.Cell(2, 0), "c");
  }
}

TEST_F(TabCommandsTest, AnAcceptedRowCommandIsUndoneByItsInverse) {
  TTestTable table({3}, {{"a"}, {"b"}, {"c"}});
  // With the cursor on row 1, the insert puts an empty row there and moves "b" down to row 2.
  Attach(table, 1);  // a full page: a delete asks for no row at the end
  tab.Go({0, 1});
  tab.Command(kTabMsgInsRow);
  ASSERT_EQ(table.Rows.size(), 4u);
  EXPECT_EQ(table.Cell(1, 0), "");
  ASSERT_EQ(UndoCount(table), 1);
  tab.UndoCommand();
  ASSERT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(table.Cell(1, 0), "b");
  tab.Command(kTabMsgDelRow);
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Cell(1, 0), "c");
  // The undone insert has left the list, so this one step belongs to the delete. It has to carry
  // the text "b", since undoing it must bring back the row and its contents.
  ASSERT_EQ(UndoCount(table), 1);
  tab.UndoCommand();
  ASSERT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(table.Cell(0, 0), "a");
  EXPECT_EQ(table.Cell(1, 0), "b");
  EXPECT_EQ(table.Cell(2, 0), "c");
}

// Undoing a row step the table then refuses changes nothing and leaves no
// redo step: the deleted row's text must not go over the row after it, and a
// redo must not delete or duplicate a real row.
TEST_F(TabCommandsTest, AnUndoneRowStepTheTableRefusesChangesNothing) {
  {
    SCOPED_TRACE("undoing a delete when no row may be inserted");
    TTestTable table({3}, {{"a"}, {"b"}, {"c"}});
    table.Data.SetRedoEnabled(true);
    Attach(table, 1);
    tab.Go({0, 1});
    tab.Command(kTabMsgDelRow);
    ASSERT_EQ(table.Rows.size(), 2u);
    // The refusal is switched on only after the delete went through, so the step exists and it is
    // its inverse that fails.
    table.AcceptRows = false;
    tab.UndoCommand();
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Cell(0, 0), "a");
    EXPECT_EQ(table.Cell(1, 0), "c");
    // The step is used up although it could not be carried out. It goes neither back to the undo
    // list nor over to the redo list.
    EXPECT_EQ(UndoCount(table), 0);
    EXPECT_FALSE(tab.CanRedo());
  }
  {
    SCOPED_TRACE("undoing an insert when no row may be deleted");
    TTestTable table({3}, {{"a"}, {"b"}});
    table.Data.SetRedoEnabled(true);
    Attach(table, 1);
    tab.Go({0, 1});
    tab.Command(kTabMsgInsRow);
    ASSERT_EQ(table.Rows.size(), 3u);
    table.AcceptDeletes = false;
    tab.UndoCommand();
    EXPECT_EQ(table.Rows.size(), 3u);
    EXPECT_FALSE(tab.CanRedo());
    // Deletes are allowed again so that a refusal cannot hide a leftover redo step. Redoing the
    // insert would make a fourth row.
    table.AcceptDeletes = true;
    tab.RedoCommand();
    EXPECT_EQ(table.Rows.size(), 3u);
  }
}

TEST_F(TabCommandsTest, PrintAndExportHandTheTableToItsPreviewAndExport) {
  TRecordingTabDialogs dialogs;
  EXPECT_FALSE(tab.CanPrint());
  EXPECT_FALSE(tab.CanExport());
  tab.PrintTable();  // no table: nothing
  tab.ExportTable();
  EXPECT_TRUE(dialogs.Calls.empty());
  TTestTable table({3}, {{"a"}});
  // The marks "!B" and "!b" are formatting within the title, and the preview and the export are
  // expected to get the plain "Pokoje".
  table.Data.SetTabTitle("!BPokoje!b");
  Attach(table);
  EXPECT_TRUE(tab.CanPrint());
  EXPECT_TRUE(tab.CanExport());
  dialogs.Calls.clear();  // what the table's set-up asked of them
  tab.PrintTable();
  tab.ExportTable();
  EXPECT_EQ(dialogs.Calls, (std::vector<std::string>{"Preview Pokoje", "Export Pokoje"}));
}

TEST_F(TabCommandsTest, AskingForARowPastTheLimitRaisesTheTableError) {
  TTestTable table({3}, {{"a"}});
  Attach(table);
  // The table only claims to hold the largest number of rows, which spares creating them. It is
  // set after Attach, so attaching still sees the real count, and the insert then asks for one row
  // too many.
  table.Data.OnGetCount = [](TLinesDataSource&, int32_t& count) { count = kMaxTabRows; };
  try {
    tab.InsertRowAt(0);
    FAIL() << "no error";
  } catch (const ETabError& e) {
    EXPECT_EQ(e.Message(), LoadStr(kStrTabTooManyRows));
  }
}

// ---- find and replace ----

class TScriptedSearchDialogs : public ISearchDialogs {
 public:
  // Installs itself and remembers the dialogs it replaced, which the destructor puts back. Nested
  // instances must therefore be destroyed in reverse order, as locals are.
  TScriptedSearchDialogs() : previous_(InstallSearchDialogs(this)) {}
  ~TScriptedSearchDialogs() override { InstallSearchDialogs(previous_); }
  // A copy would restore the previous dialogs in its own destructor while the original was still
  // in use.
  TScriptedSearchDialogs(const TScriptedSearchDialogs&) = delete;
  TScriptedSearchDialogs& operator=(const TScriptedSearchDialogs&) = delete;
  int ShowFind(TSearchReplace& state) override {
    Apply(state);
    return idOK;
  }
  int ShowReplace(TSearchReplace& state, TComponent*) override {
    Apply(state);
    state.ReplaceText = ReplaceText;
    return Result;
  }
  std::string SearchText;
  std::string ReplaceText;
  bool CaseSens = false;
  bool Question = false;
  // Used by ShowReplace alone; ShowFind answers OK whatever is set here.
  int Result = kReplaceAllResult;

 private:
  // Sets the options for a downward search of the whole table from its start. The state outlives a
  // single command, so options left by an earlier search must be overwritten too.
  void Apply(TSearchReplace& state) const {
    state.SearchText = SearchText;
    state.CaseSens = CaseSens;
    state.Question = Question;
    state.FromCaret = false;
    state.FromStart = true;
    state.Global = true;
    state.Selection = state.Column = false;
    state.SearchUp = false;
    state.SearchDown = true;
    state.WordsOnly = false;
  }
  ISearchDialogs* previous_;
};

TEST_F(TabCommandsTest, ReplaceAllChangesTheMatchesFoundAndIsUndoneInOneStep) {
  TTestTable table({8, 8}, {{"Abc abc", "x"}, {"xabcx", "ABC"}, {"none", "abc"}});
  Attach(table);
  TScriptedSearchDialogs dialogs;
  dialogs.SearchText = "abc";
  dialogs.ReplaceText = "Q";
  tab.Go({0, 0});
  tab.ReplaceCommand();
  // The cell has matches at offsets 0 and 4. The replacement shortens the text to "Q abc", so the
  // second match has to be looked for in the changed cell, where it starts at 2.
  EXPECT_EQ(table.Cell(0, 0), "Q Q") << "a match of another case is replaced where it was found";
  EXPECT_EQ(table.Cell(1, 0), "xQx");
  EXPECT_EQ(table.Cell(1, 1), "Q");
  EXPECT_EQ(table.Cell(2, 1), "Q");
  EXPECT_EQ(table.Cell(2, 0), "none");
  ASSERT_EQ(UndoCount(table), 1);
  tab.UndoCommand();
  EXPECT_EQ(table.Cell(0, 0), "Abc abc") << "a cell replaced twice gets its text from before the run";
  EXPECT_EQ(table.Cell(1, 1), "ABC");
  EXPECT_EQ(table.Cell(2, 1), "abc");
}

TEST_F(TabCommandsTest, ReplaceWithQuestionSkipsOnNoAndStopsOnCancel) {
  TTestTable table({8}, {{"abc"}, {"abc"}, {"abc"}});
  Attach(table);
  TScriptedSearchDialogs dialogs;
  dialogs.SearchText = "abc";
  dialogs.ReplaceText = "z";
  dialogs.Question = true;
  // One answer is taken for each match in order: row 0 is replaced, row 1 is skipped and the
  // search goes on, and at row 2 the run ends.
  boxes.QueuedAnswers = {idYes, idNo, idCancel};
  tab.Go({0, 0});
  tab.ReplaceCommand();
  EXPECT_EQ(table.Cell(0, 0), "z");
  EXPECT_EQ(table.Cell(1, 0), "abc");
  EXPECT_EQ(table.Cell(2, 0), "abc");
}

TEST_F(TabCommandsTest, FindWalksThroughSuccessiveMatchesOfOneCell) {
  TTestTable table({10}, {{"ab ab"}, {"xx"}, {"ab"}});
  Attach(table);
  TScriptedSearchDialogs dialogs;
  dialogs.SearchText = "ab";
  // The cursor stands below the first match on purpose: the dialog asks for a search from the
  // start, so row 0 must still be found.
  tab.Go({0, 1});
  SearchReplace().MatchOffset = 0;
  tab.FindCommand();
  EXPECT_EQ(SearchReplace().MatchRow, 0);
  SearchReplace().FromCaret = false;
  // The search goes on inside the same cell before it moves down: "ab ab" matches at 0 and then at
  // 3, and only after that comes row 2.
  tab.FindNextCommand();
  EXPECT_EQ(SearchReplace().MatchRow, 0);
  EXPECT_EQ(SearchReplace().MatchOffset, 3);
  tab.FindNextCommand();
  EXPECT_EQ(SearchReplace().MatchRow, 2);
  boxes.Clear();
  SearchReplace().SearchText.clear();
  // With no search text there is nothing to repeat, so the call fails and tells the user that
  // nothing was entered.
  EXPECT_FALSE(tab.FindNext());
  EXPECT_NE(boxes.LastText().find("Nie wprowadzono"), std::string::npos);
}

// ---- painting ----

TEST(TabPainterTest, StyledCellsPaintTheirColoursAndLines) {
  TTestTable table({3, 3}, {{"%Eabc", "def"}, {"%Nabc", "%Bdef"}});
  THeadlessTab tab;
  tab.SetTabDataOf(&table.Data);
  // Both rows are drawn into the same rectangle, so the coordinates checked below hold for either.
  // The records are returned by value because the canvas ends with the call.
  auto paint = [&](int32_t row) {
    TRecordingCanvas canvas;
    const std::string line = table.Data.GetLine(row);
    TPaintLineData ctx;
    ctx.Text = line;
    ctx.FromWindow = true;
    ctx.CharWidth = 8;
    ctx.CharHeight = 16;
    table.Data.DrawLine(row, canvas, kPaintScreen, TRect{0, 16, 400, 32}, &ctx);
    return canvas.Records;
  };
  const auto first = paint(0);
  std::vector<TCanvasRecord> texts;
  int linesAbove = 0;
  for (const TCanvasRecord& r : first) {
    if (r.Op == TCanvasOp::TextRect) texts.push_back(r);
    // The rectangle starts at y 16, so the upper line of style E is drawn one pixel above it, at
    // 15.
    if (r.Op == TCanvasOp::Line && r.Y == 15 && r.To.Y == 15) ++linesAbove;
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "abc");
  EXPECT_EQ(texts[0].Font.Color, clWhite);
  EXPECT_EQ(texts[0].Brush.Color, clRed);
  EXPECT_EQ(texts[0].Rect, (TRect{0, 16, 31, 32})) << "four characters, the last pixel for the grid";
  EXPECT_EQ(texts[1].Text, "def");
  EXPECT_EQ(texts[1].X, 32 + 4);
  EXPECT_EQ(linesAbove, 1);

  int nLines = 0;
  int bBottom = 0;
  int bRight = 0;
  for (const TCanvasRecord& r : paint(1)) {
    if (r.Op != TCanvasOp::Line) continue;
    // A column three characters wide takes four, 32 pixels here. Lines starting left of 32 belong
    // to the first cell; the second cell spans 32 to 63, with its right line at 63 and its lower
    // line at 31.
    if (r.X < 32) ++nLines;
    if (r.X >= 32 && r.Y == 31 && r.To.Y == 31) ++bBottom;
    if (r.X == 63) ++bRight;
  }
  EXPECT_EQ(nLines, 0) << "style N has no grid lines";
  EXPECT_EQ(bBottom, 0) << "style B has no line below";
  EXPECT_EQ(bRight, 1);
}

TEST(TabPainterTest, TheFillSourceComesFromTheContextAlone) {
  TTestTable table({3, 3, 3}, {{"ab", "cd", "ef"}, {"gh", "ij", "kl"}});
  struct TCase {
    int32_t Row;
    bool Shown;
    bool InClick;
    std::vector<TColor> Brushes;
  };
  const TColor w = clWhite;
  const TColor f = kFillSourceColor;
  // The source colour needs the row to be the fill source and either a shown selection or a click
  // in progress. Only columns 0 and 1 of the selection get it. Row 1 lies in the selection as well
  // but is not the source, so it stays white.
  for (const TCase& c : {TCase{0, true, false, {f, f, w}}, TCase{0, false, true, {f, f, w}},
                         TCase{0, false, false, {w, w, w}}, TCase{1, true, false, {w, w, w}}}) {
    SCOPED_TRACE(c.Row);
    TRecordingCanvas canvas;
    const std::string line = table.Data.GetLine(c.Row);
    TPaintLineData ctx;
    ctx.Text = line;
    ctx.FromWindow = true;
    ctx.SelStart = {0, 0};
    ctx.SelEnd = {1, 1};
    ctx.FillSourceRow = 0;
    ctx.SelectionShown = c.Shown;
    ctx.InClick = c.InClick;
    table.Data.DrawLine(c.Row, canvas, kPaintScreen, TRect{0, 0, 400, 16}, &ctx);
    std::vector<TColor> brushes;
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == TCanvasOp::TextRect) brushes.push_back(r.Brush.Color);
    EXPECT_EQ(brushes, c.Brushes);
  }
}

TEST(TabPainterTest, HatchedCellsNeverReachTheOwnerDrawingAndPrintBlank) {
  TTestTable table({3, 3}, {{"%-xx", "def"}});
  int ownerCalls = 0;
  table.Data.OnOwnerDrawCell = [&ownerCalls](TCustomTabData&, TCanvas&, int32_t, int32_t col, int32_t, const TRect&,
                                             uint16_t, bool&, bool& defaulDraw) {
    ++ownerCalls;
    // Default drawing is left on for column 1 only. A call for the hatched column 0 would raise
    // the count to 2.
    defaulDraw = col == 1;
  };
  THeadlessTab tab;
  tab.SetTabDataOf(&table.Data);
  for (const uint16_t style : {kPaintScreen, kPaintPrinting}) {
    ownerCalls = 0;
    TRecordingCanvas canvas;
    const std::string line = table.Data.GetLine(0);
    TPaintLineData ctx;
    ctx.Text = line;
    ctx.FromWindow = true;
    table.Data.DrawLine(0, canvas, style, TRect{0, 0, 400, 16}, &ctx);
    EXPECT_EQ(ownerCalls, 1) << style;
    const auto texts = canvas.TextRuns();
    // Only "def" is written on the screen and in print: the "xx" of the hatched cell is not
    // painted in either.
    ASSERT_EQ(texts.size(), 1u) << style;
    EXPECT_EQ(texts[0].Text, "def");
  }
}

TEST(TabPainterTest, HatchedCellsTileThePatternOnTheBackgroundOrOnTheSelection) {
  const TBitmap& hatch = HatchBitmap();
  const TBitmap& selected = HatchSelectedBitmap();
  ASSERT_EQ(selected.Width(), hatch.Width());
  for (int y = 0; y < hatch.Height(); ++y)
    for (int x = 0; x < hatch.Width(); ++x) {
      const TColor c = hatch.Pixel(x, y);
      // Unset pixels of the pattern take the plain selection colour, and the others are combined
      // with it bit by bit.
      EXPECT_EQ(selected.Pixel(x, y), c == clNone ? kFlatSelectionColor : (c & kFlatSelectionColor)) << x << "," << y;
    }
  for (const bool current : {false, true}) {
    TRecordingCanvas canvas;
    // The area is 20 by 9 pixels, no multiple of the 8-pixel pattern, so tiles are cut off at the
    // right and at the bottom.
    FillHatched(canvas, TRect{10, 20, 30, 29}, clWhite, current);
    ASSERT_EQ(canvas.Records.size(), 1u);
    const TBitmap& area = canvas.Records[0].Bitmap;
    EXPECT_EQ(canvas.Records[0].Rect.Left, 10);
    EXPECT_EQ(canvas.Records[0].Rect.Top, 20);
    ASSERT_EQ(area.Width(), 20);
    ASSERT_EQ(area.Height(), 9);
    const TBitmap& tile = current ? selected : hatch;
    for (int y = 0; y < area.Height(); ++y)
      for (int x = 0; x < area.Width(); ++x) {
        // The pattern starts at the corner of the area, not of the canvas: pixel (17, 8) of the
        // area takes pixel (1, 0) of the tile.
        const TColor c = tile.Pixel(x % 8, y % 8);
        EXPECT_EQ(area.Pixel(x, y), c == clNone ? clWhite : c) << current << " " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace hqz::test
