/*
 * Drives a table window with simulated keys and mouse clicks and compares the outcome with the
 * table behind it. Each windowed test builds its own table, passes it to Show, and then acts
 * through Click, Key and Type, which aim at the cell editor or at the viewport as a user would.
 * Show has to come first, because cell positions are worked out from the attached data and the
 * current scroll position. Cursor and selection points are column first, while the table's Cell
 * takes the row first. The last test checks the plain grid over the same kind of table and needs
 * no window on screen.
 */
#include "records/gui/tab_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_clipboard.h"
#include "records/gui/tab_edit.h"
#include "records/gui/tab_grid.h"
#include "records/tab_test_table.h"
#include "records/tab_undo.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Gives each cell a text that names its place: the column's letter, then the row's number. Rows(2,
// 2) is a0, b0 and a1, b1, so a misplaced value can be recognised in a failed check. Letters start
// at 'a', which suits up to 26 columns.
std::vector<std::vector<std::string>> Rows(int count, int columns) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < count; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) row.push_back(std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
    rows.push_back(row);
  }
  return rows;
}

class TabWindowTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    InstallClipboard(&clipboard);
  }
  // A window of about Rows body rows over the table, shown and focused.
  void Show(TTestTable& table, int rows = 5) {
    tab.SetTabDataOf(&table.Data);
    // One row is added for the header and half a row as a margin, so rows = 5 gives a height of
    // six and a half rows.
    tab.resize(420, (rows + 1) * tab.RowHeight() + tab.RowHeight() / 2);
    tab.show();
    tab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    tab.setFocus();
    QApplication::processEvents();
  }
  // Returns a point in the viewport, one character into the cell and halfway down its row.
  // Scrolling is subtracted on both axes. With one header row, YPos 0 and row 3, y is four and a
  // half row heights. The row has to exist, since its line is read to find the column.
  QPoint CellPoint(int col, int row) {
    const std::string line = tab.TabData()->GetLine(row);
    const int x = (tab.TabData()->ColumnStartPos(col, line, false) - tab.XPos()) * tab.CharWidth() + tab.CharWidth();
    const int y = (tab.HeaderRowCount() + row - tab.YPos()) * tab.RowHeight() + tab.RowHeight() / 2;
    return {x, y};
  }
  void Click(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(tab.viewport(), Qt::LeftButton, mods, CellPoint(col, row));
    QApplication::processEvents();
  }
  // Keys go where the user's would: to the editor when it has the focus.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The editor comes and goes as the cursor moves, so the target is looked up for each key.
    QWidget* target = tab.EditorWidget() ? static_cast<QWidget*>(tab.EditorWidget()) : &tab;
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
  }
  void Type(const char* text) {
    ASSERT_NE(tab.EditorWidget(), nullptr);
    QTest::keyClicks(tab.EditorWidget(), QString::fromUtf8(text));
  }

  TRecordingClipboard clipboard;
  TTab tab;
};

TEST_F(TabWindowTest, DownOnTheLastRowAsksForARowAndCtrlEndGoesToTheLastExistingRow) {
  TTestTable table({4, 4}, Rows(10, 2));
  int asked = 0;
  // The table's own handler is copied before it is replaced. The counter below calls this copy;
  // calling OnInsRow instead would bring it back to itself.
  auto insert = table.Data.OnInsRow;
  table.Data.OnInsRow = [&](TCustomTabData& sender, int32_t row, bool& isOk) {
    ++asked;
    insert(sender, row, isOk);
  };
  // Rows come only when the test says so: a window at the table's end asks
  // for one at every paint.
  table.AcceptRows = false;
  Show(table, 4);
  Click(0, 0);
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 9}));
  // Paints ask for rows too, so the test compares with the count just before the key and expects
  // more, not an exact number.
  int before = asked;
  Key(Qt::Key_Down);
  EXPECT_GT(asked, before);
  EXPECT_EQ(tab.Cursor().Y, 9) << "no row came: the cursor stays";
  table.AcceptRows = true;
  before = asked;
  Key(Qt::Key_Down);
  // Switched off at once, otherwise later paints would go on adding rows. The size check below
  // allows more than 11 for the same reason.
  table.AcceptRows = false;
  EXPECT_GT(asked, before);
  EXPECT_GE(table.Rows.size(), 11u);
  EXPECT_EQ(tab.Cursor().Y, 10);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 0}));
  Key(Qt::Key_Left);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 0}));
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  // From (0, 0) the first Right goes to (1, 0), the second wraps to (0, 1), and Left then goes
  // back the same way.
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1})) << "right of the last column is the next row";
  Key(Qt::Key_Left);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
}

TEST_F(TabWindowTest, CopyAndPasteOfBlocksThroughTheKeys) {
  TTestTable table({4, 4}, {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"i", "j"}, {"k", "l"}});
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  ASSERT_NE(tab.EditorWidget(), nullptr);
  Click(1, 1, Qt::ShiftModifier);
  EXPECT_TRUE(tab.HasRangeSelection());
  EXPECT_EQ(tab.EditorWidget(), nullptr);
  Key(Qt::Key_C, Qt::ControlModifier);
  // Cells are parted by tabs and every line ends in CR LF, the last one included.
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "a\tb\r\nc\td\r\n");

  tab.SetCell(5, 0);
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Home);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 5}));
  table.AcceptRows = true;
  clipboard.Formats[TClipboardFormat::Text] = "1\t2\r\n3\t4\r\n5\t6\r\n";
  Key(Qt::Key_V, Qt::ControlModifier);
  table.AcceptRows = false;
  // Three lines pasted at row 5 of a table with rows 0 to 5 overwrite that row and need two more,
  // which makes 8.
  ASSERT_EQ(table.Rows.size(), 8u);
  EXPECT_EQ(table.Cell(5, 0), "1");
  EXPECT_EQ(table.Cell(7, 1), "6");
  Key(Qt::Key_Z, Qt::ControlModifier);
  // A single undo takes back the whole paste: both added rows go and the overwritten row gets its
  // old text.
  ASSERT_EQ(table.Rows.size(), 6u);
  EXPECT_EQ(table.Cell(5, 0), "k");
  EXPECT_EQ(table.Cell(5, 1), "l");
}

TEST_F(TabWindowTest, ElevenTypedCellsLeaveTenUndoSteps) {
  // Twelve rows let the cursor step down after the eleventh entry without needing a new row.
  TTestTable table({4}, Rows(12, 1));
  Show(table, 4);
  Click(0, 0);
  for (int i = 0; i <= 10; ++i) {
    Type("x");
    Key(Qt::Key_Down);
    ASSERT_EQ(tab.Cursor().Y, i + 1);
  }
  EXPECT_EQ(table.Cell(0, 0), "x");
  EXPECT_EQ(table.Cell(10, 0), "x");
  // All eleven values were stored, but only ten steps are kept.
  EXPECT_EQ(table.Data.UndoList()->Count(), 10);
}

TEST_F(TabWindowTest, ARefusedCheckKeepsTheEditorOnItsCell) {
  TTestTable table({6}, Rows(6, 1));
  // The check turns down this one text, so the same cell can first be refused and later be
  // accepted.
  table.Refuse = [](int32_t, int32_t, const std::string& cell) { return cell == "bad"; };
  Show(table, 4);
  Click(0, 1);
  Type("bad");
  Key(Qt::Key_Down);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1}));
  ASSERT_NE(tab.EditorWidget(), nullptr);
  EXPECT_EQ(tab.EditorWidget()->EditorCell(), (TPoint{0, 1}));
  EXPECT_EQ(tab.EditorWidget()->GetText(), "bad");
  Click(0, 3);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1})) << "a click does nothing while the refused value is in the editor";
  // The caret is still behind the refused text, so three strokes empty the editor.
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Type("ok");
  Key(Qt::Key_Down);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 2}));
  EXPECT_EQ(table.Cell(1, 0), "ok");
}

TEST_F(TabWindowTest, TheHideButtonOfAHeaderCellHidesItsColumn) {
  TTestTable table({6, 6, 6}, Rows(4, 3));
  table.Data.FormatEnabled = true;
  Show(table, 6);
  int32_t col = -1;
  QRect cell;
  const std::string header = table.Data.GetHeaderLine(0);
  // The start of column 2 less one pixel is the right edge of column 1. The point then lies about
  // half a button to the left of that edge, inside the button of column 1.
  const int right = (table.Data.ColumnStartPos(2, header, true)) * tab.CharWidth() - 1;
  const QPoint hide(right - tab.HeaderButtonSize() / 2 - 1, 3);
  ASSERT_EQ(tab.HeaderButtonAt(hide, col, cell), hbHide);
  EXPECT_EQ(col, 1);
  QTest::mouseMove(tab.viewport(), hide);
  QTest::mouseClick(tab.viewport(), Qt::LeftButton, Qt::NoModifier, hide);
  // Bit n of the mask stands for column n, so column 1 is bit value 2, and hiding the column
  // clears it.
  EXPECT_EQ(table.Data.GetColMask() & 2, 0);
  EXPECT_FALSE(tab.HasRangeSelection()) << "a button click starts no selection";
}

TEST_F(TabWindowTest, DraggingSelectsABlockAndTheFillHandleFillsDown) {
  TTestTable table({4, 4}, Rows(6, 2));
  table.AcceptRows = false;
  Show(table, 5);
  Click(0, 0);
  QTest::mousePress(tab.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 0));
  QTest::mouseMove(tab.viewport(), CellPoint(1, 2));
  QTest::mouseRelease(tab.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(1, 2));
  QApplication::processEvents();
  EXPECT_EQ(tab.SelStart(), (TPoint{0, 0}));
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 2}));
  EXPECT_EQ(tab.EditorWidget(), nullptr);

  // The block's fill handle: the first row of the block is the source.
  Click(0, 1);
  Click(1, 1, Qt::ShiftModifier);
  const QRect handle = tab.FillHandleRect();
  ASSERT_FALSE(handle.isEmpty());
  QTest::mousePress(tab.viewport(), Qt::LeftButton, Qt::NoModifier, handle.center());
  EXPECT_EQ(tab.FillSourceRow(), 1);
  // The pointer stops over column 0, yet both columns of the block are filled. Rows 2 and 3 take
  // the values of row 1, and row 4 keeps a4.
  QTest::mouseMove(tab.viewport(), CellPoint(0, 3));
  QTest::mouseRelease(tab.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 3));
  QApplication::processEvents();
  EXPECT_EQ(table.Cell(2, 0), "a1");
  EXPECT_EQ(table.Cell(3, 1), "b1");
  EXPECT_EQ(table.Cell(4, 0), "a4");
  // -1 means that no fill is under way.
  EXPECT_EQ(tab.FillSourceRow(), -1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  // One undo restores both filled rows.
  EXPECT_EQ(table.Cell(2, 0), "a2");
  EXPECT_EQ(table.Cell(3, 1), "b3");
}

TEST_F(TabWindowTest, CellHelpShowsTheLongPartOfTheHint) {
  TTestTable table({4, 4}, Rows(3, 2));
  table.AcceptRows = false;
  table.Data.HintColTitlesSource = cts_UseHints;
  // The part before the bar is the short title, the part after it the help text. The separator is
  // put into the long part on purpose, to show that it does not cut the text.
  table.Data.ColHints.Add(ToCp1250("Symbol|Symbol pomieszczenia") + std::string(1, kTabSeparator) + "x");
  table.Data.ColHints.Add("Opis");
  Show(table, 3);
  Click(0, 1);
  // Message boxes shown earlier are dropped, so the single call counted below belongs to F1.
  boxes.Clear();
  Key(Qt::Key_F1);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Symbol pomieszczenia") + std::string(1, kTabSeparator) + "x")
      << "split at the bar, not at the table's separator";
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1}));
}

TEST_F(TabWindowTest, TabAndReturnMoveOnlyWhenTheWindowWantsThem) {
  TTestTable table({4, 4}, Rows(3, 2));
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  tab.TabNextCell = true;
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
  Key(Qt::Key_Return);
  // Return goes down within the column, from (1, 0) to (1, 1), while Tab went to the right.
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 1}));
  tab.WantReturns = false;
  Key(Qt::Key_Return);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 1}));
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 2}));
  EXPECT_EQ(tab.EditorWidget(), nullptr) << "no editor while a range is selected";
  // Shift with Up shrinks the range from rows 1 and 2 back to row 1 alone.
  Key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_NE(tab.EditorWidget(), nullptr) << "the editor comes back on a single cell";
}

TEST_F(TabWindowTest, TheEditorTypesOverItsCellAndUndoesItsOwnTextFirst) {
  TTestTable table({4, 4}, {{"ab", "x"}, {"cd", "y"}});
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  TTabEdit* editor = tab.EditorWidget();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetText(), "ab");
  EXPECT_EQ(editor->SelLength(), 2) << "the whole text is selected on entry";
  Type("q");
  EXPECT_EQ(editor->GetText(), "q") << "the first character replaces the selection";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->GetText(), "ab") << "the editor's own undo first";
  // Nothing has been posted to the table yet, so its own undo list is still empty.
  EXPECT_TRUE(table.Data.UndoList()->Count() == 0);
  // In navigation mode Right at the end leaves the cell; after F2 it moves inside.
  Key(Qt::Key_F2);
  Key(Qt::Key_Right);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 0}));
  EXPECT_EQ(tab.EditorWidget()->CaretPos(), 1);
  Key(Qt::Key_End);
  // Even after F2, Right leaves the cell once the caret stands at the end of the text.
  Key(Qt::Key_Right);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
}

TEST_F(TabWindowTest, TypingIntoAFullPaddedCellDropsATrailingBlank) {
  TTestTable table({4}, {{"ab  "}, {"abcd"}});
  table.AcceptRows = false;
  // Hands the editor the cell with its trailing blanks, which this test needs in order to see them
  // used up.
  table.Data.OnGetCellEditText = [&table](TCustomTabData&, int32_t row, int32_t col, std::string& text) {
    text = table.Cell(row, col);
  };
  Show(table, 3);
  Click(0, 0);
  Key(Qt::Key_F2);
  Key(Qt::Key_End);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  // The caret is at 2 and the limit is 5 characters, four for the cell and one for its separator.
  // X gives "abX" and two blanks, then Y and Z each push out one blank.
  Type("XYZ");
  EXPECT_EQ(tab.EditorWidget()->GetText(), "abXYZ") << "blanks at the end made room";
  Click(0, 1);
  Key(Qt::Key_F2);
  // Q goes in front as the fifth character. R finds the text full with no blank at its end and is
  // refused.
  Type("QR");
  EXPECT_EQ(tab.EditorWidget()->GetText(), "Qabcd") << "the cell and its separator full, no blank to drop";
}

TEST_F(TabWindowTest, ASingleLineWithoutTabsIsPastedByTheEditor) {
  TTestTable table({6, 6}, {{"ab", "x"}, {"cd", "y"}});
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  clipboard.Formats[TClipboardFormat::Text] = "zz";
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(tab.EditorWidget()->GetText(), "zz");
  EXPECT_EQ(table.Cell(0, 0), "ab") << "not stored before the edit is posted";
  // Leaving the cell posts the edit, and only then does the table hold the new text.
  Key(Qt::Key_Down);
  EXPECT_EQ(table.Cell(0, 0), "zz");
}

TEST_F(TabWindowTest, AScreenshotWithHeaderStyledCellsAndASelection) {
  TTestTable table({8, 8, 8, 8}, {{"%E12,5", "%Hważne", "%Gopcja", "%-"},
                                  {"ściana", "%R0,25", "%X1,20", "%Ppurpur"},
                                  {"okno", "1,10", "2", "3"},
                                  {"dach", "0,20", "4", "5"},
                                  {"podłoga", "0,30", "6", "7"}});
  // The literals are UTF-8, while the table works on code page 1250 text, where each of these
  // letters is one byte.
  for (auto& row : table.Rows)
    for (auto& cell : row) cell = ToCp1250(cell);
  TStringList header;
  header.Add(table.Line({"Symbol", "%GU", "Opis", "Uwagi"}));
  table.Data.SetHeaderLines(header);
  table.Data.SortEnabled = true;
  table.Data.FormatEnabled = true;
  Show(table, 6);
  Click(1, 2);
  // The block covers columns 1 and 2 in rows 2 and 3, so cell (1, 3) is inside it and (1, 4) just
  // below.
  Click(2, 3, Qt::ShiftModifier);
  QTest::mouseMove(tab.viewport(), QPoint(tab.CharWidth() * 3, 3));
  QApplication::processEvents();
  const QImage image = tab.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  // The picture is only written out. The checks are the few pixels read from it below.
  ASSERT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/tab_window.png", "PNG"));
  // The E cell is red, the H cell yellow, a selected cell is tinted.
  auto pixelOf = [&](int col, int row) {
    // A blank corner of the cell: its seventh character, near the top.
    const QPoint p =
        tab.viewport()->mapTo(&tab, CellPoint(col, row)) + QPoint(tab.CharWidth() * 6, 3 - tab.RowHeight() / 2);
    // The mask removes the alpha byte, so the result compares directly with a plain RGB number.
    return image.pixelColor(p).rgb() & 0xFFFFFF;
  };
  EXPECT_EQ(pixelOf(0, 0), 0xFF0000u);
  EXPECT_EQ(pixelOf(1, 0), 0xFFFF00u);
  const QRgb window = tab.viewport()->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
  EXPECT_NE(pixelOf(1, 3), window) << "the block is tinted";
  EXPECT_EQ(pixelOf(1, 4), window);
}

TEST(TabGridTest, HeaderLinesAreFixedRowsAndCellsLoseTheirPrefix) {
  TTestTable table({4, 4}, {{"%Rab", "cd"}, {"%%x", "y"}});
  TTabGrid grid;
  grid.SetTabDataOf(&table.Data);
  EXPECT_EQ(grid.FixedRows(), 1);
  // The model counts the header line as well: one fixed row and two body rows.
  EXPECT_EQ(grid.model()->rowCount(), 3);
  EXPECT_EQ(grid.model()->columnCount(), 2);
  // The column comes first, and row 1 is the first body row because row 0 is the header. Cells are
  // padded with blanks to their width of four.
  EXPECT_EQ(grid.GridCellText(0, 1), "ab  ");
  EXPECT_EQ(grid.GridCellText(0, 2), "x   ") << "a cell of \"%%x\" shows its text after the prefix";
  EXPECT_EQ(grid.GridCellText(1, 0), "B   ");
  table.Data.SetShowheader(false);
  // The header is switched off in the table's data, and the grid rebuilds its layout before its
  // fixed rows are counted again.
  grid.RebuildLayout();
  EXPECT_EQ(grid.FixedRows(), 0);
}

}  // namespace
}  // namespace hqz::test
