/*
 * Drives a table window with simulated mouse and keys and checks the cursor, the block selection,
 * the in-place editor and the cells of the table behind it. Text typed goes to the editor and
 * reaches the table when the cell is left; the table may refuse it, and then editor, cursor and
 * focus stay. Tests set the table's callbacks, call Show, then Click a cell to get an editor.
 * AcceptRows matters throughout, since a window that reaches the table's end asks for a new row
 * whenever it paints.
 */
#include "records/gui/tables/tab_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_clipboard.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/tables/tab_edit.h"
#include "records/gui/tables/tab_grid.h"
#include "records/tables/tab_test_table.h"
#include "records/tables/tab_undo.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// The text names its place: column letter, then row number, so Rows(10, 2) has "b3" in row 3,
// column 1. A cell that moved or was overwritten is recognised by its text. Letters limit it to 26
// columns.
std::vector<std::vector<std::string>> Rows(int count, int columns) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < count; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) row.push_back(std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
    rows.push_back(row);
  }
  return rows;
}

// Fixture with a form that holds the table window, a line edit and a button, the last two as
// places for the focus to go. The clipboard is a recording one, so copy and paste do not touch the
// system's.
class TabWindowTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    InstallClipboard(&clipboard);
  }
  // A window of about Rows body rows over the table, shown and focused, in a
  // form with a line edit and a button below it.
  void Show(TTestTable& table, int rows = 5) {
    tab.SetTabDataOf(&table.Data);
    // Room for the header row, the wanted body rows and half a row more: rows = 4 gives five and a
    // half row heights.
    tab.resize(420, (rows + 1) * tab.RowHeight() + tab.RowHeight() / 2);
    other.move(0, tab.height() + 4);
    button.move(0, other.y() + other.height() + 4);
    form.resize(tab.width(), button.y() + button.height() + 4);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Only after the form is exposed and activated; the editor and the leave handling depend on
    // real focus.
    tab.setFocus();
    QApplication::processEvents();
  }
  // Moves the focus to Widget the way a click would.
  void Focus(QWidget& widget) {
    widget.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Looks an item up by object name, not by its text. An unknown name is reported as a failure, so
  // a mistyped one does not pass for a disabled item.
  bool MenuItemEnabled(const QMenu& menu, const char* name) {
    for (QAction* action : menu.actions())
      if (action->objectName() == name) return action->isEnabled();
    ADD_FAILURE() << "no item " << name;
    return false;
  }
  // Turns a cell into viewport pixels, one character inside its left edge and at half height. With
  // one header row and no scrolling, row 2 lies at 3 row heights plus a half. Scrolling is
  // subtracted, so the point is right for a cell that is in view.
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
    // The editor is looked up at each key, because the key before may have closed it or opened
    // another on a different cell.
    QWidget* target = tab.EditorWidget() ? static_cast<QWidget*>(tab.EditorWidget()) : &tab;
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
  }
  void Type(const char* text) {
    // Typing needs an editor. The ASSERT leaves just this helper; the test itself goes on with the
    // failure recorded.
    ASSERT_NE(tab.EditorWidget(), nullptr);
    QTest::keyClicks(tab.EditorWidget(), QString::fromUtf8(text));
  }

  TRecordingClipboard clipboard;
  QWidget form;
  // Children of the form, freed by it.
  TTab& tab = *new TTab(&form);
  QLineEdit& other = *new QLineEdit(&form);
  QPushButton& button = *new QPushButton("Anuluj", &form);
};

// The variables window of a catalogue: remembers the catalogue, may take the
// focus while it is open and answers a symbol.
class TFakeVariablesWindow : public ITabVariablesWindow {
 public:
  // Answers inside the call, as a modal window does by the time it returns. An empty Symbol gives
  // no answer, like a window closed without a choice.
  void SelectVariable(void* catalogue, const TAnswer& answer) override {
    Catalogues.push_back(catalogue);
    if (TakesFocus) {
      TakesFocus->setFocus(Qt::ActiveWindowFocusReason);
      QApplication::processEvents();
    }
    if (!Symbol.empty()) answer(Symbol, Extra);
  }
  std::vector<void*> Catalogues;
  // The widget that gets the focus while the window is "open"; null leaves the focus where it is.
  QWidget* TakesFocus = nullptr;
  std::string Symbol;
  std::string Extra;
};

TEST_F(TabWindowTest, DownOnTheLastRowAsksForARowAndCtrlEndGoesToTheLastExistingRow) {
  TTestTable table({4, 4}, Rows(10, 2));
  int asked = 0;
  // The table's own handler is kept and called from the new one, so rows are still added or
  // refused as before and the test merely counts the requests.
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
  int before = asked;
  Key(Qt::Key_Down);
  // Compared with "greater" and not with an exact count, since paints may ask for rows too. The
  // row count below is loose for the same reason.
  EXPECT_GT(asked, before);
  EXPECT_EQ(tab.Cursor().Y, 9) << "no row came: the cursor stays";
  table.AcceptRows = true;
  before = asked;
  Key(Qt::Key_Down);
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
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1})) << "right of the last column is the next row";
  // Left from the first column goes back to the last column of the row above, the reverse of the
  // step just made.
  Key(Qt::Key_Left);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
}

// Each of the two keys lets the table grow by one row, but the cursor stops on the row that was
// last before: 10 rows become 11 with the cursor on 9, then 12 with the cursor on 10.
TEST_F(TabWindowTest, CtrlPageDownAndCtrlEndLetTheTableAppendARowAndStopOnTheLastOldOne) {
  TTestTable table({4, 4}, Rows(10, 2));
  table.AcceptRows = false;
  Show(table, 4);
  Click(0, 0);
  table.AcceptRows = true;
  // Straight to the key handling: no paint asks for rows in between.
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
  tab.TabKeyDown(&pageDown);
  EXPECT_EQ(table.Rows.size(), 11u);
  EXPECT_EQ(tab.Cursor().Y, 9);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  tab.TabKeyDown(&end);
  table.AcceptRows = false;
  EXPECT_EQ(table.Rows.size(), 12u);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 10}));
}

TEST_F(TabWindowTest, CopyAndPasteOfBlocksThroughTheKeys) {
  TTestTable table({4, 4}, {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}, {"i", "j"}, {"k", "l"}});
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  ASSERT_NE(tab.EditorWidget(), nullptr);
  // Shift-click extends from the cell clicked before it, giving the block {0, 0} to {1, 1}. A
  // block has no editor, so the keys that follow reach the window itself.
  Click(1, 1, Qt::ShiftModifier);
  EXPECT_TRUE(tab.HasRangeSelection());
  EXPECT_EQ(tab.EditorWidget(), nullptr);
  Key(Qt::Key_C, Qt::ControlModifier);
  // Cells are parted by tabs and each row, the last included, ends with CR LF.
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "a\tb\r\nc\td\r\n");

  tab.SetCell(5, 0);
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Home);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 5}));
  table.AcceptRows = true;
  // Three lines pasted at row 5 of a six-row table need rows 5 to 7, so two rows must be appended;
  // the table accepts rows just for this step.
  clipboard.Formats[TClipboardFormat::Text] = "1\t2\r\n3\t4\r\n5\t6\r\n";
  Key(Qt::Key_V, Qt::ControlModifier);
  table.AcceptRows = false;
  ASSERT_EQ(table.Rows.size(), 8u);
  EXPECT_EQ(table.Cell(5, 0), "1");
  EXPECT_EQ(table.Cell(7, 1), "6");
  // One undo takes back the whole paste: the two added rows go and row 5 has its old texts again.
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(table.Rows.size(), 6u);
  EXPECT_EQ(table.Cell(5, 0), "k");
  EXPECT_EQ(table.Cell(5, 1), "l");
}

TEST_F(TabWindowTest, ElevenTypedCellsLeaveTenUndoSteps) {
  // Twelve rows, so that Down after the eleventh edit, on row 10, still has an existing row 11 to
  // go to.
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
  // Each Down posted one edit as one undo step. Eleven were made and the list holds ten, so the
  // oldest, the one for row 0, has dropped out.
  EXPECT_EQ(table.Data.UndoList()->Count(), 10);
}

TEST_F(TabWindowTest, ARefusedCheckKeepsTheEditorOnItsCell) {
  TTestTable table({6}, Rows(6, 1));
  // Refuses one particular text, so the same cell can first be held back and then accepted.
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
  // Three strokes remove "bad"; the refused text had stayed in the editor as typed, not selected
  // for overwriting.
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
  // The last pixel of column 1, taken as the start of column 2 less one. The button sits against
  // that edge, so half its size further left is its middle.
  const int right = (table.Data.ColumnStartPos(2, header, true)) * tab.CharWidth() - 1;
  const QPoint hide(right - tab.HeaderButtonSize() / 2 - 1, 3);
  ASSERT_EQ(tab.HeaderButtonAt(hide, col, cell), hbHide);
  EXPECT_EQ(col, 1);
  // Hovers over the button before the click, as a real mouse would.
  QTest::mouseMove(tab.viewport(), hide);
  QTest::mouseClick(tab.viewport(), Qt::LeftButton, Qt::NoModifier, hide);
  // Bit 1 of the mask belongs to column 1, and a hidden column has its bit cleared.
  EXPECT_EQ(table.Data.GetColMask() & 2, 0);
  EXPECT_FALSE(tab.HasRangeSelection()) << "a button click starts no selection";
}

TEST_F(TabWindowTest, DraggingSelectsABlockAndTheFillHandleFillsDown) {
  TTestTable table({4, 4}, Rows(6, 2));
  table.AcceptRows = false;
  Show(table, 5);
  Click(0, 0);
  // Press, move and release are sent one by one, because a block is made by the moves between
  // press and release.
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
  // The handle belongs to the block of row 1, columns 0 and 1. Dragging it to row 3 copies row 1
  // into rows 2 and 3 in both columns, although the mouse ends over column 0; row 4 stays as it
  // was.
  QTest::mousePress(tab.viewport(), Qt::LeftButton, Qt::NoModifier, handle.center());
  EXPECT_EQ(tab.FillSourceRow(), 1);
  QTest::mouseMove(tab.viewport(), CellPoint(0, 3));
  QTest::mouseRelease(tab.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, 3));
  QApplication::processEvents();
  EXPECT_EQ(table.Cell(2, 0), "a1");
  EXPECT_EQ(table.Cell(3, 1), "b1");
  EXPECT_EQ(table.Cell(4, 0), "a4");
  // -1 means that no fill is under way.
  EXPECT_EQ(tab.FillSourceRow(), -1);
  // The fill is a single undo step: both rows have their old texts back after one key.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(table.Cell(2, 0), "a2");
  EXPECT_EQ(table.Cell(3, 1), "b3");
}

TEST_F(TabWindowTest, CellHelpShowsTheLongPartOfTheHint) {
  TTestTable table({4, 4}, Rows(3, 2));
  table.AcceptRows = false;
  table.Data.HintColTitlesSource = cts_UseHints;
  // A hint is a short part and a long part with a bar between them. This one also holds the
  // table's cell separator, to show that the long part is not cut there.
  table.Data.ColHints.Add(ToCp1250("Symbol|Symbol pomieszczenia") + std::string(1, kTabSeparator) + "x");
  table.Data.ColHints.Add("Opis");
  Show(table, 3);
  Click(0, 1);
  // Empties the record, so the one call counted below is the help message.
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
  // Tab moves on to the next cell with this switch on; Return goes one row down while WantReturns
  // is on, and leaves the cursor alone once it is off.
  tab.TabNextCell = true;
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
  Key(Qt::Key_Return);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 1}));
  tab.WantReturns = false;
  Key(Qt::Key_Return);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 1}));
  // From {1, 1} the range grows to {1, 2}. Shift+Up shrinks it to the one cell again, which is no
  // longer a range.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 2}));
  EXPECT_EQ(tab.EditorWidget(), nullptr) << "no editor while a range is selected";
  Key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_NE(tab.EditorWidget(), nullptr) << "the editor comes back on a single cell";
}

// A pull-down window the editor owns outlives the editor; a plain child goes with it.
TEST_F(TabWindowTest, AnEditorThatGoesGivesUpThePullDownWindowItOwns) {
  TTestTable table({4, 4}, {{"ab", "x"}});
  Show(table, 3);
  Click(0, 0);
  TTabEdit* editor = tab.EditorWidget();
  ASSERT_NE(editor, nullptr);
  QPointer<QWidget> pullDown = new QWidget(editor, Qt::Tool);
  // This property sets the two children apart: the marked window is detached from the editor
  // before that is deleted, the unmarked one is deleted with its parent as Qt does with children.
  pullDown->setProperty(kOwnedPopUpProperty, true);
  QPointer<QWidget> plain = new QWidget(editor);
  tab.CloseEditor();
  // The editor goes by a deferred delete, so its children are still there until these events are
  // sent.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(tab.EditorWidget(), nullptr);
  ASSERT_FALSE(pullDown.isNull());
  EXPECT_EQ(pullDown->parentWidget(), nullptr);
  EXPECT_TRUE(plain.isNull());
  // The window has no parent any more, so the test has to free it.
  delete pullDown.data();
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
  // The first undo stays in the editor, and the table's undo list is empty, as nothing has been
  // posted yet.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->GetText(), "ab") << "the editor's own undo first";
  EXPECT_TRUE(table.Data.UndoList()->Count() == 0);
  // In navigation mode Right at the end leaves the cell; after F2 it moves inside.
  Key(Qt::Key_F2);
  Key(Qt::Key_Right);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 0}));
  EXPECT_EQ(tab.EditorWidget()->CaretPos(), 1);
  // The caret now stands after "ab", at position 2. A further Right has nowhere to go in the text
  // and leaves for the next cell, even out of navigation mode.
  Key(Qt::Key_End);
  Key(Qt::Key_Right);
  EXPECT_EQ(tab.Cursor(), (TPoint{1, 0}));
}

TEST_F(TabWindowTest, TypingIntoAFullPaddedCellDropsATrailingBlank) {
  TTestTable table({4}, {{"ab  "}, {"abcd"}});
  table.AcceptRows = false;
  // Hands the cell to the editor as it is stored, so the two blanks after "ab" are part of the
  // edited text.
  table.Data.OnGetCellEditText = [&table](TCustomTabData&, int32_t row, int32_t col, std::string& text) {
    text = table.Cell(row, col);
  };
  Show(table, 3);
  Click(0, 0);
  Key(Qt::Key_F2);
  Key(Qt::Key_End);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  // The caret stands after "ab" and there is room for five characters, the cell's four and its
  // separator. X gives "abX" with two blanks, Y and Z each push out one of them, and the result is
  // "abXYZ".
  Type("XYZ");
  EXPECT_EQ(tab.EditorWidget()->GetText(), "abXYZ") << "blanks at the end made room";
  Click(0, 1);
  Key(Qt::Key_F2);
  // Q takes the fifth place. For R there is none left and no blank at the end to give up, so it is
  // not taken.
  Type("QR");
  EXPECT_EQ(tab.EditorWidget()->GetText(), "Qabcd") << "the cell and its separator full, no blank to drop";
}

TEST_F(TabWindowTest, ASingleLineWithoutTabsIsPastedByTheEditor) {
  TTestTable table({6, 6}, {{"ab", "x"}, {"cd", "y"}});
  table.AcceptRows = false;
  Show(table, 3);
  Click(0, 0);
  // Without a tab or line end this is text and not a block: it replaces the editor's selected text
  // and reaches the table when Down posts the edit.
  clipboard.Formats[TClipboardFormat::Text] = "zz";
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(tab.EditorWidget()->GetText(), "zz");
  EXPECT_EQ(table.Cell(0, 0), "ab") << "not stored before the edit is posted";
  Key(Qt::Key_Down);
  EXPECT_EQ(table.Cell(0, 0), "zz");
}

TEST_F(TabWindowTest, AScreenshotWithHeaderStyledCellsAndASelection) {
  TTestTable table({8, 8, 8, 8}, {{"%E12,5", "%Hważne", "%Gopcja", "%-"},
                                  {"ściana", "%R0,25", "%X1,20", "%Ppurpur"},
                                  {"okno", "1,10", "2", "3"},
                                  {"dach", "0,20", "4", "5"},
                                  {"podłoga", "0,30", "6", "7"}});
  // The source is UTF-8 while the table holds code page 1250, in which a Polish letter is one byte
  // and so fills one character of the column.
  for (auto& row : table.Rows)
    for (auto& cell : row) cell = ToCp1250(cell);
  TStringList header;
  header.Add(table.Line({"Symbol", "%GU", "Opis", "Uwagi"}));
  table.Data.SetHeaderLines(header);
  table.Data.SortEnabled = true;
  table.Data.FormatEnabled = true;
  Show(table, 6);
  Click(1, 2);
  Click(2, 3, Qt::ShiftModifier);
  // Puts the mouse over the header row, so the picture shows it in its hovered state.
  QTest::mouseMove(tab.viewport(), QPoint(tab.CharWidth() * 3, 3));
  QApplication::processEvents();
  const QImage image = tab.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  ASSERT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/tab_window.png", "PNG"));
  // The E cell is red, the H cell yellow, a selected cell is tinted.
  auto pixelOf = [&](int col, int row) {
    // A blank corner of the cell: its seventh character, near the top.
    const QPoint p =
        tab.viewport()->mapTo(&tab, CellPoint(col, row)) + QPoint(tab.CharWidth() * 6, 3 - tab.RowHeight() / 2);
    // Drops the alpha byte, so colours compare as plain RGB.
    return image.pixelColor(p).rgb() & 0xFFFFFF;
  };
  EXPECT_EQ(pixelOf(0, 0), 0xFF0000u);
  EXPECT_EQ(pixelOf(1, 0), 0xFFFF00u);
  const QRgb window = tab.viewport()->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
  EXPECT_NE(pixelOf(1, 3), window) << "the block is tinted";
  // Row 4 lies just below the block of rows 2 and 3, and shows the untinted background for
  // comparison.
  EXPECT_EQ(pixelOf(1, 4), window);
}

TEST_F(TabWindowTest, TheEditorsPopupMenuItemsFollowItsCell) {
  QMenu menu;
  // The window finds its items by object name, so the names matter here and the texts do not.
  for (const char* name : {"Cut", "Copy", "Paste", "Del", "Sep", "Vars"}) menu.addAction(name)->setObjectName(name);
  {
    // A new window takes over the menu installed at the time it is made. The earlier one is put
    // back at once, so later windows are not affected.
    QMenu* previous = InstallTablePopupMenu(&menu);
    TTab created;
    InstallTablePopupMenu(previous);
    EXPECT_EQ(created.PopupMenu(), &menu) << "a new window takes the program's table menu";
  }
  // The fixture's window was made before any of this and has to be given the menu directly.
  tab.SetPopupMenu(&menu);
  TTestTable table({4, 4}, {{"a0", "b0"}, {"a1", "b1"}, {"%Dgray", "b2"}});
  table.AcceptRows = false;
  int catalogue = 0;
  table.Data.OnGetCellEditOptions = [&catalogue](TCustomTabData&, int32_t, int32_t col, int32_t&, uint16_t& style,
                                                 TBtnStyle&, void*& params) {
    // Only column 1 gets the variables bit and a catalogue; clicking from column 0 to column 1
    // must therefore switch "Vars" and its separator on.
    if (col != 1) return;
    style |= kEditVariables;
    params = &catalogue;
  };
  Show(table, 4);
  Click(0, 0);
  ASSERT_NE(tab.EditorWidget(), nullptr);
  EXPECT_EQ(tab.EditorWidget()->PopupMenu(), &menu);
  EXPECT_TRUE(MenuItemEnabled(menu, "Cut"));
  EXPECT_TRUE(MenuItemEnabled(menu, "Copy"));
  EXPECT_FALSE(MenuItemEnabled(menu, "Vars")) << "no variables catalogue";
  EXPECT_FALSE(MenuItemEnabled(menu, "Sep"));
  Click(1, 0);
  EXPECT_TRUE(MenuItemEnabled(menu, "Vars"));
  EXPECT_TRUE(MenuItemEnabled(menu, "Sep"));
  Click(0, 2);
  EXPECT_FALSE(MenuItemEnabled(menu, "Copy")) << "a D cell gives nothing to copy";
  EXPECT_FALSE(MenuItemEnabled(menu, "Cut"));
  // Set before the click, which opens the editor anew and brings the items up to date. Reading is
  // still allowed, so "Copy" stays enabled while the three items that change the text go off.
  tab.ReadOnly = true;
  Click(0, 1);
  EXPECT_FALSE(MenuItemEnabled(menu, "Cut"));
  EXPECT_FALSE(MenuItemEnabled(menu, "Paste"));
  EXPECT_FALSE(MenuItemEnabled(menu, "Del"));
  EXPECT_TRUE(MenuItemEnabled(menu, "Copy"));
}

TEST_F(TabWindowTest, TheVariablesWindowInsertsItsChoiceWithoutPostingTheEdit) {
  TFakeVariablesWindow variables;
  ITabVariablesWindow* previous = InstallTabVariablesWindow(&variables);
  TTestTable table({8, 8}, Rows(3, 2));
  table.AcceptRows = false;
  int catalogue = 0;
  table.Data.OnGetCellEditOptions = [&catalogue](TCustomTabData&, int32_t, int32_t col, int32_t&, uint16_t& style,
                                                 TBtnStyle&, void*& params) {
    // The catalogue is given for both columns but the bit for column 1 alone, so the first
    // command, in column 0, is handled without opening the window.
    params = &catalogue;
    if (col == 1) style |= kEditVariables;
  };
  Show(table, 3);
  Click(0, 0);
  ASSERT_TRUE(tab.EditorWidget()->Command(kTabMsgVariables));
  EXPECT_TRUE(variables.Catalogues.empty()) << "Params count only with the variables bit";
  Click(1, 0);
  Type("2*");
  // The line edit takes the focus during the call. Outside a modal choice that would post "2*" and
  // close the editor.
  variables.TakesFocus = &other;
  variables.Symbol = "T1";
  ASSERT_TRUE(tab.EditorWidget()->Command(kTabMsgVariables));
  EXPECT_EQ(variables.Catalogues, (std::vector<void*>{&catalogue}));
  ASSERT_NE(tab.EditorWidget(), nullptr) << "the modal window took the focus: the cell was not left";
  // The symbol goes in at the caret, after the typed "2*".
  EXPECT_EQ(tab.EditorWidget()->GetText(), "2*T1");
  EXPECT_EQ(table.Cell(0, 1), "b0");
  EXPECT_TRUE(tab.EditorWidget()->hasFocus());
  // A prefix the text does not hold replaces it with the prefix and the symbol.
  variables.TakesFocus = nullptr;
  variables.Extra = "=";
  ASSERT_TRUE(tab.EditorWidget()->Command(kTabMsgVariables));
  EXPECT_EQ(tab.EditorWidget()->GetText(), "=T1");
  Key(Qt::Key_Down);
  EXPECT_EQ(table.Cell(0, 1), "=T1");
  // The installed window is a local of this test, so the earlier one is put back before the test
  // ends.
  InstallTabVariablesWindow(previous);
}

TEST_F(TabWindowTest, AButtonPressShowsItPressedAndOpensThePullDown) {
  TTestTable table({8, 8}, Rows(3, 2));
  table.AcceptRows = false;
  TBtnStyle button = btnsSpin;
  table.Data.OnGetCellEditOptions = [&button](TCustomTabData&, int32_t, int32_t, int32_t&, uint16_t& style,
                                              TBtnStyle& btnStyle, void*&) {
    style |= kEditButton;
    btnStyle = button;
  };
  std::vector<int32_t> pullDowns;
  table.Data.OnCellPullDown = [&pullDowns](ITabCellEditor&, int32_t row, int32_t, int32_t, int32_t, int32_t, int32_t,
                                           const std::string&, bool& showDefault) {
    pullDowns.push_back(row);
    // The handler deals with the press itself and turns the default pull-down off.
    showDefault = false;
  };
  Show(table, 3);
  Click(0, 1);
  TTabEdit* editor = tab.EditorWidget();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->BtnStyle(), btnsSpin);
  const int x = editor->width() - 8;  // inside the button, left of the fill handle
  // Two pixels below the middle hits the lower half, part 2; y = 3 further down hits the upper
  // half, part 1. The part falls back to 0 on release, and each press opens the pull-down once,
  // two in all.
  QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, QPoint(x, editor->height() / 2 + 2));
  EXPECT_EQ(editor->PressedPart(), 2) << "the lower half of the spin";
  EXPECT_EQ(pullDowns, (std::vector<int32_t>{1}));
  QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, QPoint(x, editor->height() / 2 + 2));
  EXPECT_EQ(editor->PressedPart(), 0);
  QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, QPoint(x, 3));
  EXPECT_EQ(editor->PressedPart(), 1);
  QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, QPoint(x, 3));
  EXPECT_EQ(pullDowns.size(), 2u);

  // A read-only window shows no spin.
  tab.ReadOnly = true;
  // The editor takes its style when it is opened, so another cell is clicked after the window
  // became read-only.
  Click(0, 2);
  ASSERT_NE(tab.EditorWidget(), nullptr);
  EXPECT_EQ(tab.EditorWidget()->BtnStyle(), btnsNo);
}

TEST_F(TabWindowTest, AGrowingEditorStopsShortOfTheWindowsEdge) {
  TTestTable table({6, 6}, Rows(3, 2));
  table.AcceptRows = false;
  table.Data.OnGetCellEditOptions = [](TCustomTabData&, int32_t, int32_t, int32_t& maxLen, uint16_t& style,
                                       TBtnStyle&, void*&) {
    style |= kEditGrows;
    // Far more than the column's 6 characters, so the width on screen is what stops the growth and
    // not the length limit.
    maxLen = 200;
  };
  Show(table, 3);
  // Column 1 is used because it has room on its left for the editor to move into.
  Click(1, 0);
  TTabEdit* editor = tab.EditorWidget();
  ASSERT_NE(editor, nullptr);
  const int cellWidth = editor->width();
  // The editor has to stay clear of a strip as wide as a scroll bar at the viewport's right edge.
  const int limit = tab.viewport()->width() - tab.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  Type("xxxxxxxxxxxx");
  EXPECT_GT(editor->width(), cellWidth) << "it grows with its text";
  // With the 12 before, this makes 72 characters, enough to reach the limit and to push the left
  // edge past the start of its cell.
  Type(std::string(60, 'x').c_str());
  EXPECT_LE(editor->x() + editor->width(), limit);
  EXPECT_LT(editor->x(), (table.Data.ColumnStartPos(1, table.Data.GetLine(0), false) - tab.XPos()) * tab.CharWidth())
      << "moved left to show more";
  const QRect full = editor->geometry();
  Key(Qt::Key_F2);  // out of navigation mode: the editor keeps its size
  Key(Qt::Key_End);
  Type("yyyy");
  EXPECT_EQ(editor->geometry(), full);
  EXPECT_GT(editor->FirstShown(), 0) << "the text scrolls instead";
}

TEST_F(TabWindowTest, DraggingOutOfTheEditorExtendsTheBlockFromItsCell) {
  TTestTable table({4, 4}, Rows(6, 2));
  table.AcceptRows = false;
  Show(table, 5);
  Click(0, 1);
  TTabEdit* editor = tab.EditorWidget();
  ASSERT_NE(editor, nullptr);
  Type("zz");
  QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, QPoint(4, editor->height() / 2));
  QTest::mouseMove(editor, QPoint(6, editor->height() / 2));
  EXPECT_EQ(tab.EditorWidget(), editor) << "inside its cell the drag selects text";
  // The editor got the press and so keeps getting the moves; the target cell is therefore given in
  // the editor's coordinates. Once the mouse is outside its cell, the text is posted, the editor
  // closes and the window takes the drag over.
  QTest::mouseMove(editor, editor->mapFrom(tab.viewport(), CellPoint(1, 3)));
  QApplication::processEvents();
  EXPECT_EQ(tab.EditorWidget(), nullptr);
  EXPECT_EQ(table.Cell(1, 0), "zz") << "the edit was posted first";
  EXPECT_EQ(tab.SelStart(), (TPoint{0, 1}));
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 3}));
  // The editor is gone, so the rest of the drag goes to the viewport.
  QTest::mouseMove(tab.viewport(), CellPoint(1, 4));
  QTest::mouseRelease(tab.viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(1, 4));
  QApplication::processEvents();
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 4})) << "the window followed the mouse until the release";
  // The window has let go of the mouse; a grab left behind would draw later clicks to it.
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(TabWindowTest, LeavingTheTablePostsTheEditButNotForAPopUpOrACancelButton) {
  TTestTable table({4, 4}, Rows(3, 2));
  table.AcceptRows = false;
  table.Refuse = [](int32_t, int32_t, const std::string& cell) { return cell == "bad"; };
  int exits = 0;
  tab.OnExit = [&exits](TTab&) { ++exits; };
  Show(table, 3);
  Click(0, 0);
  Type("zz");
  TTabEdit* editor = tab.EditorWidget();
  QMenu menu;
  menu.addAction("x");
  // popup() returns at once, unlike exec(), so the test can look at the editor while the menu is
  // open.
  menu.popup(tab.mapToGlobal(QPoint(5, 5)));
  QApplication::processEvents();
  EXPECT_EQ(tab.EditorWidget(), editor) << "a popup menu takes no focus of its own";
  EXPECT_EQ(table.Cell(0, 0), "a0");
  menu.close();
  QApplication::processEvents();
  // The window knows a cancelling button by this dynamic property. The focus does move to it, but
  // the edit is neither posted nor dropped.
  button.setProperty("Cancel", true);
  Focus(button);
  EXPECT_EQ(table.Cell(0, 0), "a0") << "a button that cancels takes no edit";
  EXPECT_EQ(tab.EditorWidget(), editor);
  // Back into the editor first, so that the move to the line edit is a normal way out of the
  // table, and posts "zz".
  Focus(*editor);
  Focus(other);
  EXPECT_EQ(table.Cell(0, 0), "zz");
  EXPECT_EQ(tab.EditorWidget(), nullptr);
  // One exit for the whole sequence: the menu and the cancel button did not count as leaving.
  EXPECT_EQ(exits, 1) << "the table was left";
  EXPECT_FALSE(tab.SelectionShown());

  // A refused text keeps the focus in the editor.
  Click(1, 1);
  Type("bad");
  Focus(other);
  ASSERT_NE(tab.EditorWidget(), nullptr);
  // The focus had gone to the line edit; the refused post brought it back, and the cell keeps
  // "b1".
  EXPECT_EQ(QApplication::focusWidget(), tab.EditorWidget());
  EXPECT_EQ(table.Cell(1, 1), "b1");
}

TEST_F(TabWindowTest, ARefusedTextKeepsTheFocusWhenAnotherTableIsClicked) {
  TTestTable table({4, 4}, Rows(3, 2));
  table.AcceptRows = false;
  table.Refuse = [](int32_t, int32_t, const std::string& cell) { return cell == "bad"; };
  TTestTable second({4, 4}, Rows(3, 2));
  second.AcceptRows = false;
  // A second table window in the same form, freed by it. It is there to open an editor of its own
  // when it is clicked.
  TTab& next = *new TTab(&form);
  next.SetTabDataOf(&second.Data);
  next.setGeometry(0, form.height(), 420, 4 * tab.RowHeight());
  form.resize(form.width(), form.height() + next.height());
  Show(table, 3);
  next.show();
  QApplication::processEvents();
  Click(0, 1);
  Type("bad");
  // The click gives the focus to the other window, and the refused "bad" takes it back. The other
  // window must then be without an editor, or two cells would be in edit at once.
  QTest::mouseClick(next.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(next.CharWidth(), 2 * next.RowHeight()));
  QApplication::processEvents();
  EXPECT_EQ(next.EditorWidget(), nullptr) << "the other table's editor went";
  ASSERT_NE(tab.EditorWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), tab.EditorWidget());
  EXPECT_EQ(tab.EditorWidget()->GetText(), "bad");
  EXPECT_EQ(table.Cell(1, 0), "a1");
}

TEST_F(TabWindowTest, DraggingOverTheHeaderSelectsWholeColumns) {
  TTestTable table({4, 4, 4}, Rows(5, 3));
  table.AcceptRows = false;
  // Sorting and column formatting are off, so a press on the header begins a column selection.
  table.Data.SortEnabled = false;
  table.Data.FormatEnabled = false;
  Show(table, 6);
  Click(0, 1);
  const int y = tab.RowHeight() / 2;
  QTest::mousePress(tab.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(CellPoint(1, 0).x(), y));
  EXPECT_TRUE(tab.TabScroller()->NoVerticalAutoScroll) << "no vertical autoscroll while columns are selected";
  EXPECT_EQ(tab.EditorWidget(), nullptr);
  // Goes right to column 2 and then back to column 0. The pressed column 1 stays the anchor, so
  // column 2 drops out and the block ends as columns 0 to 1 over rows 0 to 4.
  QTest::mouseMove(tab.viewport(), QPoint(CellPoint(2, 0).x(), y));
  QTest::mouseMove(tab.viewport(), QPoint(CellPoint(0, 0).x(), y));
  QTest::mouseRelease(tab.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(CellPoint(0, 0).x(), y));
  QApplication::processEvents();
  EXPECT_EQ(tab.SelStart(), (TPoint{0, 0}));
  EXPECT_EQ(tab.SelEnd(), (TPoint{1, 4})) << "from the first column pressed to the one under the mouse, all rows";
  EXPECT_EQ(tab.EditorWidget(), nullptr);
}

TEST(TabGridTest, HeaderLinesAreFixedRowsAndCellsLoseTheirPrefix) {
  TTestTable table({4, 4}, {{"%Rab", "cd"}, {"%%x", "y"}});
  TTabGrid grid;
  grid.SetTabDataOf(&table.Data);
  // The header is part of the grid's own row count: one fixed row and two table rows make 3. Table
  // row 0 is therefore grid row 1 below, and grid row 0 holds the titles.
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.model()->rowCount(), 3);
  EXPECT_EQ(grid.model()->columnCount(), 2);
  // Column first, then grid row. The text is filled up with blanks to the column's width of 4.
  EXPECT_EQ(grid.GridCellText(0, 1), "ab  ");
  EXPECT_EQ(grid.GridCellText(0, 2), "x   ") << "a cell of \"%%x\" shows its text after the prefix";
  EXPECT_EQ(grid.GridCellText(1, 0), "B   ");
  table.Data.SetShowheader(false);
  // The layout is built again after the header is switched off, and the count of fixed rows is
  // read from the new one.
  grid.RebuildLayout();
  EXPECT_EQ(grid.FixedRows(), 0);
}

}  // namespace
}  // namespace hqz::test
