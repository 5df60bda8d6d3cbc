/*
 * Carries out the editing commands of a table window on the data attached to it: moving the cursor
 * and the block, posting the cell editor, inserting and deleting rows, clipboard, fill and undo.
 * Cell text reaches the data through StoreCellText, whether it comes from the editor, a paste, a
 * clear or a fill. Geometry and cell style are read from line_, the line loaded last, so LoadLine
 * or LoadHeaderLine has to run before they are asked. Bulk commands put their undo step in the
 * list first and wrap their work in begin and end events that also fire when an exception leaves
 * the block.
 */
#include "records/tables/tab_commands.h"

#include <algorithm>
#include <cstdlib>

#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "records/base/scope_guards.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_error.h"
#include "records/tables/tab_undo.h"

namespace hqz {

namespace {

// Byte range of column Col of Line, its style prefix left out; false past the last column.
bool CellBytes(std::string_view line, int32_t col, size_t& begin, size_t& end) {
  // Each column before Col costs one separator: for column 2 two are skipped and pos stands on the
  // first byte of the third cell.
  size_t pos = 0;
  for (int32_t c = 0; c < col; ++c) {
    pos = line.find(kTabSeparator, pos);
    if (pos == std::string_view::npos) return false;
    ++pos;
  }
  end = line.find(kTabSeparator, pos);
  if (end == std::string_view::npos) end = line.size();
  begin = pos + static_cast<size_t>(StylePrefixLength(line, pos));
  // Keeps begin from passing end, since callers subtract the two as unsigned numbers.
  begin = std::min(begin, end);
  return true;
}

// CellBytes gives the start behind the prefix, so the prefix, if there is one, lies in the two
// bytes before it. The second of them is the style; a cell without a prefix answers with a space.
char StyleOfCell(std::string_view line, int32_t col) {
  size_t begin = 0;
  size_t end = 0;
  if (!CellBytes(line, col, begin, end) || begin < 2) return ' ';
  return begin >= 2 && line[begin - 2] == kStylePrefixChar && StylePrefixLength(line, begin - 2) == 2 ? line[begin - 1]
                                                                                                      : ' ';
}

// An empty line has no columns, any other has one more than its separators: two separators make
// three columns.
int32_t ColumnCount(std::string_view line) {
  return line.empty() ? 0 : static_cast<int32_t>(std::count(line.begin(), line.end(), kTabSeparator)) + 1;
}

// Cells of these styles are passed over by StoreCellText unless it is forced, and PostEdit treats
// them as posted.
bool TakesNoInput(char style) { return style == '-' || style == 'D' || style == 'R'; }

}  // namespace

// ---- the shared clip list ----

void TObjectsCollection2::Add(int32_t rowOffset, int32_t column, std::unique_ptr<TStreamableObject> object) {
  items_.push_back(TTabClipObject{rowOffset, column, std::move(object)});
}

// The list keeps ownership of the object returned. Null means that no object was copied from that
// place.
TStreamableObject* TObjectsCollection2::FindClipObject(int32_t rowOffset, int32_t column) const {
  for (const TTabClipObject& item : items_)
    if (item.RowOffset == rowOffset && item.Column == column) return item.Object.get();
  return nullptr;
}

// One list for the whole program, so that objects copied in one table can be pasted in another.
TObjectsCollection2& SharedClipObjects() {
  static TObjectsCollection2 list;
  return list;
}

// ---- life ----

TCustomTab::~TCustomTab() {
  // The data is not owned; the window just takes itself off its list of views.
  if (data_) data_->DetachView(this);
}

void TCustomTab::SetTabData(TCustomTabData* data) {
  data_ = data;
  DataChanged();
}

void TCustomTab::SetTabDataOf(TCustomTabData* data) {
  if (data == data_) return;
  // The old data lets go of the window before the new data gets it. The cursor column is then
  // fitted to the column count now loaded; with no columns it becomes 0.
  if (data_) data_->DetachView(this);
  CloseEditor();
  if (data) data->AttachView(this);
  cursor_.X = std::max(0, std::min(cursor_.X, lineColCount_ - 1));
  selStart_ = selEnd_ = anchor_ = cursor_;
}

void TCustomTab::SetHighlightcurrentLine(bool value) {
  if (value == highlightCurrentLine_) return;
  highlightCurrentLine_ = value;
  InvalidateRow(cursor_.Y);
}

// ---- geometry ----

bool TCustomTab::HeaderShown() const { return ShowHeader && (!data_ || data_->IsHeaderShown()); }

int32_t TCustomTab::HeaderRowCount() const { return HeaderShown() && data_ ? data_->GetHeaderCount() : 0; }

int32_t TCustomTab::RowCount() const { return data_ ? data_->GetCount() : 0; }

// ---- lines ----

void TCustomTab::RecountLine() { lineColCount_ = ColumnCount(line_); }

// Row is corrected in place, so callers must go on with the changed value. A row past the end
// first asks for a new row there. With 3 rows and row 3, an accepted insert leaves row 3 and gives
// true; a refused one sets row to 2, loads that line and gives false. An empty table that refuses
// gives row -1, an empty line and no columns. InsertRowAt may throw when the table is full.
bool TCustomTab::LoadLine(int32_t& row) {
  if (!data_) {
    line_ = " ";
    RecountLine();
    return false;
  }
  bool ok = true;
  if (row >= RowCount()) InsertRowAt(row);
  const int32_t count = RowCount();
  if (row > count - 1) {
    row = count - 1;
    ok = false;
  }
  if (row >= 0) {
    line_ = data_->GetLine(row);
  } else {
    line_.clear();
    ok = false;
  }
  RecountLine();
  return ok;
}

void TCustomTab::LoadHeaderLine(int32_t index) {
  line_ = data_ ? data_->GetHeaderLine(index) : std::string(" ");
  RecountLine();
}

// Record-bound data takes the style from the column, other data from the prefix in line_, which
// must already hold the wanted row.
char TCustomTab::CellStyle(int32_t col) {
  if (auto* db = dynamic_cast<TCustomDBTabData*>(data_)) {
    const char style = db->ColumnCellStyle(col);
    return style == 0 ? ' ' : style;
  }
  return StyleOfCell(line_, col);
}

int32_t TCustomTab::CellStart(int32_t col) const {
  return data_ ? data_->ColumnStartPos(col, line_, false) : TabColumnStartPos(col, line_);
}

int32_t TCustomTab::CellLength(int32_t col) const {
  size_t begin = 0;
  size_t end = 0;
  return CellBytes(line_, col, begin, end) ? static_cast<int32_t>(end - begin) : 0;
}

int32_t TCustomTab::ColumnAt(int32_t pos) const {
  return data_ ? data_->ColumnAtPos(pos, line_, false) : TabColumnAtPos(pos, line_);
}

std::string TCustomTab::CellEditText(int32_t row, int32_t col) {
  if (!data_) return {};
  // Callers count visible columns. The line of a plain table is cut by the visible number, while
  // the data's own calls and hooks get the absolute one.
  const int32_t absCol = data_->VisibleToAbsolute(col);
  if (dynamic_cast<TCustomDBTabData*>(data_)) return data_->GetCellEditText(row, absCol);
  const std::string line = data_->GetLine(row);
  size_t begin = 0;
  size_t end = 0;
  std::string text =
      CellBytes(line, col, begin, end) ? TrimStr(std::string_view(line).substr(begin, end - begin)) : std::string();
  if (data_->OnGetCellEditText) {
    // The hook sees the window's cursor on the row it is asked about.
    const int32_t savedRow = cursor_.Y;
    cursor_.Y = row;
    data_->OnGetCellEditText(*data_, row, absCol, text);
    cursor_.Y = savedRow;
  }
  return text;
}

// ---- cursor and block ----

void TCustomTab::RepaintSavedRow() {
  // A saved row of -1 means that no highlighted row was left behind.
  if (savedHighlightRow_ >= 0 && savedHighlightRow_ != cursor_.Y) InvalidateRow(savedHighlightRow_);
}

bool TCustomTab::MoveCursor(TPoint pos, bool extend) {
  // In an empty table this gives row -1.
  pos.Y = std::min(pos.Y, RowCount() - 1);
  searchCaret_ = 0;
  savedHighlightRow_ = highlightCurrentLine_ && selStart_.Y == selEnd_.Y ? cursor_.Y : -1;
  // While a fill is dragged the pointer's column is ignored and the block keeps the width of the
  // source. With source columns 2 to 4 and the anchor in 2 the cursor goes to 4, with the anchor
  // in 4 it goes to 2.
  if (fill_.SourceRow >= 0) pos.X = anchor_.X == fill_.FirstColumn ? fill_.LastColumn : fill_.FirstColumn;
  if (extend) {
    if (pos == cursor_) return false;
    SetBlock(anchor_, pos);
  } else {
    selStart_ = selEnd_ = anchor_ = pos;
  }
  cursor_ = pos;
  // The cell editor belongs to a single cell, so it closes as soon as the block spans more.
  if (HasRangeSelection()) CloseEditor();
  RepaintSavedRow();
  if (highlightCurrentLine_ && !HasRangeSelection()) InvalidateRow(cursor_.Y);
  return true;
}

// The corners may come in any order: a drag from column 3, row 5 to column 1, row 2 gives a block
// from 1, 2 to 3, 5. Loops over the block rely on start not lying behind end.
void TCustomTab::SetBlock(TPoint start, TPoint end) {
  selStart_ = {std::min(start.X, end.X), std::min(start.Y, end.Y)};
  selEnd_ = {std::max(start.X, end.X), std::max(start.Y, end.Y)};
}

void TCustomTab::ShowCurrentCell(bool repaintBlock, bool enter) {
  if (repaintBlock) RepaintBlock();
  ScrollToCell(cursor_);
  if (!CanTakeFocus() || !enter) return;
  // A range gets the keyboard focus for the table itself instead of an editor.
  if (HasRangeSelection() || selStart_.X < 0) {
    TakeFocus();
    return;
  }
  // An editor already standing on the cell is left alone, which also spares a second OnCellEnter.
  if (ITabInplaceEditor* editor = Editor(); editor && editor->EditorCell() == cursor_) return;
  EnterCurrentCell();
}

void TCustomTab::ScrollToCell(TPoint cell) {
  if (!data_ || cell.Y < 0 || cell.X < 0 || lineColCount_ == 0) return;
  int32_t row = cell.Y;
  LoadLine(row);
  if (row < 0) return;
  const int32_t col = std::min(cell.X, lineColCount_ - 1);
  const int32_t start = CellStart(col);
  int32_t width = CellLength(col);
  // Leaves room for the button at the end of the cell.
  if (data_->GetCellEditStyle(row, data_->VisibleToAbsolute(col)) & kEditButton) ++width;
  const int32_t page = VerticalPage();
  int32_t y = YPos();
  // The page moves no further than needed: with page 10 and top row 0, cursor row 12 gives top row
  // 12 - 10 + 1 = 3.
  if (cursor_.Y < y)
    y = cursor_.Y;
  else if (cursor_.Y > y + page - 1)
    y = cursor_.Y - page + 1;
  const int32_t hPage = HorizontalPage();
  int32_t candidate = XPos();
  // With position 0 and a page of 20, a cell at 25 of width 5 gives 25 + 5 - 20 + 1 = 11, which
  // brings its end into the page. A cell that starts left of the page, or is wider than it, is
  // shown from its start instead.
  if (start + width > XPos() + hPage - 1) candidate = start + width - hPage + 1;
  const int32_t x = start >= XPos() && width <= hPage ? candidate : start;
  if (x == XPos() && y == YPos()) return;
  CloseEditor();
  ScrollTo(x, std::max(y, 0));
}

void TCustomTab::ScrollTo(int32_t x, int32_t y) {
  xPos_ = std::max(x, 0);
  yPos_ = std::max(y, 0);
}

// Opens the editor when the cell can be seen and editing is allowed, then reports the cell as
// entered. The report is made whenever there are rows, even if no editor was opened.
void TCustomTab::EnterCurrentCell() {
  if (!data_) return;
  cursor_.X = std::max(0, std::min(cursor_.X, lineColCount_ - 1));
  int32_t row = cursor_.Y;
  LoadLine(row);
  const int32_t count = RowCount();
  const bool shown = cursor_.Y >= YPos() && cursor_.Y <= YPos() + VerticalPage();
  if (editorAllowed_ && WindowVisible() && !line_.empty() && count > 0 && shown) {
    TScopedValue busy(editorBusy_, true);
    if (ITabInplaceEditor* editor = Editor(); editor && !(editor->EditorCell() == cursor_)) CloseEditor();
    // Asked again because the editor of another cell may just have been closed above.
    if (!Editor() && !columnSelecting_) {
      cursor_.Y = std::max(0, std::min(cursor_.Y, count - 1));
      OpenEditor();
    }
  }
  if (count > 0) {
    // OnCellEnter gets the absolute column, the data's CellEnter the visible one.
    const int32_t absCol = data_->VisibleToAbsolute(cursor_.X);
    if (OnCellEnter) OnCellEnter(*this, std::min(cursor_.Y, count - 1), absCol);
    data_->CellEnter(std::min(cursor_.Y, count - 1), cursor_.X);
  }
}

void TCustomTab::SetRow(int32_t row) {
  if (row == cursor_.Y && !HasRangeSelection()) return;
  row = std::max(0, std::min(row, RowCount() - 1));
  MoveCursor({cursor_.X, row}, false);
  ShowCurrentCell(true, true);
}

void TCustomTab::SetCol(int32_t col) {
  if (col == cursor_.X && !HasRangeSelection()) return;
  MoveCursor({col, cursor_.Y}, false);
  ShowCurrentCell(true, true);
}

void TCustomTab::SetCell(int32_t row, int32_t col) {
  SetRow(row);
  SetCol(col);
  // SetRow and SetCol return early when the cursor is already there, so the cell is entered here
  // in that case too.
  EnterCurrentCell();
}

void TCustomTab::SelectRow(int32_t row, bool closeEditorFirst) {
  if (closeEditorFirst && editorAllowed_) CloseEditor();
  // If an editor is still open, the selection is left as it was.
  if (Editor()) return;
  row = std::max(0, std::min(row, RowCount() - 1));
  selStart_ = {0, row};
  // The right edge is a fixed large column; the loops that read the block limit it to the columns
  // each line has.
  selEnd_ = {256, row};
  cursor_.Y = row;
  ShowCurrentCell(true, false);
}

void TCustomTab::SelectColumns(int32_t col, bool extend) {
  CloseEditor();
  savedHighlightRow_ = highlightCurrentLine_ && selStart_.Y == selEnd_.Y ? cursor_.Y : -1;
  const TPoint target{col, RowCount() - 1};
  if (!extend) {
    anchor_.X = col;
    cursor_.X = col;
  }
  // MoveCursor stretches the block from row 0 to the last row, then the cursor returns to the top
  // visible row. As the last row is never scrolled to, the table stays where the user was looking.
  cursor_.Y = YPos();
  anchor_.Y = 0;
  MoveCursor(target, true);
  cursor_.Y = anchor_.Y = YPos();
  RepaintBlock();
  RepaintSavedRow();
}

void TCustomTab::SelectRows(int32_t row, bool extend) {
  CloseEditor();
  UpdateWindow();
  selectionShown_ = true;
  ShowCurrentCell(true, true);
  // Loads the line for its column count, the right edge of the block, and corrects row if it lies
  // past the end.
  LoadLine(row);
  const TPoint target{lineColCount_, row};
  if (!extend) {
    anchor_.Y = row;
    cursor_.Y = row;
  }
  cursor_.X = XPos();
  anchor_.X = 0;
  // The block is set here as well because MoveCursor returns without touching it when the cursor
  // already stands on the target.
  selStart_ = {0, anchor_.Y};
  selEnd_ = target;
  MoveCursor(target, true);
  cursor_.X = anchor_.X = XPos();
  ShowCurrentCell(true, true);
}

bool TCustomTab::GoToCellAt(int32_t row, int32_t col) {
  if (!data_) return false;
  if (CanTakeFocus()) TakeFocus();
  const int32_t oldRow = cursor_.Y;
  cursor_.Y = row;
  LoadLine(row);
  // LoadLine may have moved row back to the last existing one, so the cursor is set again.
  cursor_.Y = row;
  col = data_->MapColumn(row, col);
  // This column number stands for the whole row rather than for a cell.
  if (col == kMaxTabColumn) {
    SelectRows(row, false);
  } else {
    cursor_ = {data_->AbsoluteToVisible(col), row};
    selStart_ = selEnd_ = anchor_ = cursor_;
  }
  InvalidateRow(oldRow);
  InvalidateRow(cursor_.Y);
  if (WindowVisible()) ShowCurrentCell(true, true);
  return true;
}

// ---- ITabView ----

void TCustomTab::Relayout() {
  CloseEditor();
  if (data_) {
    // The header line supplies the column count even when the table has no rows.
    LoadHeaderLine(0);
    cursor_.Y = std::max(0, std::min(cursor_.Y, RowCount() - 1));
  } else {
    line_ = " ";
    RecountLine();
    cursor_ = {0, 0};
  }
  selStart_ = selEnd_ = anchor_ = cursor_;
  InvalidateWindow();
}

void TCustomTab::UpdateView(bool, bool readOnly) {
  ReadOnly = readOnly;
  EndEdit(true);
  selStart_ = selEnd_ = anchor_ = cursor_;
  InvalidateWindow();
}

void TCustomTab::Recount() {
  EndEdit(true);
  // Asks for rows until they outnumber the page or the data refuses: with page 10 and 7 rows, up
  // to 11 rows. A read-only table refuses at once, which ends the loop.
  while (data_ && VerticalPage() >= RowCount() && RequestRow(RowCount())) {
  }
  // The range is the number of rows beyond one page: 11 rows and page 10 give 1.
  SetVerticalRange(RowCount() - VerticalPage());
  cursor_.Y = std::max(0, std::min(cursor_.Y, RowCount() - 1));
  selStart_ = selEnd_ = anchor_ = cursor_;
  InvalidateWindow();
}

void TCustomTab::InvalidateRow(int32_t row) {
  if (row >= 0) InvalidateWindow();
}

void TCustomTab::EndEdit(bool accept) {
  if (!Editor()) return;
  // A refused text keeps its editor open so that the user can correct it.
  if (accept && !PostEdit()) return;
  CloseEditor();
}

// Unlike PlaceCursor, this takes the row as given without fitting it to the row count, and without
// show it scrolls to the cell but does not enter it.
void TCustomTab::ResetCursor(TPoint cell, bool show) {
  cursor_ = {std::max(cell.X, 0), cell.Y};
  selStart_ = selEnd_ = anchor_ = cursor_;
  CloseEditor();
  untouched_ = false;
  selectionShown_ = false;
  SetVerticalRange(RowCount() - VerticalPage());
  InvalidateWindow();
  if (show)
    ShowCurrentCell(true, true);
  else
    ScrollToCell(cursor_);
}

void TCustomTab::PlaceCursor(TPoint cell, bool show) {
  CloseEditor();
  cursor_ = {std::max(cell.X, 0), std::max(0, std::min(cell.Y, RowCount() - 1))};
  selStart_ = selEnd_ = anchor_ = cursor_;
  // The row is loaded before the scrolling and entering below, which measure the cell in line_.
  LoadRow(cursor_.Y);
  SetVerticalRange(RowCount() - VerticalPage());
  InvalidateWindow();
  if (show) ShowCurrentCell(true, true);
}

void TCustomTab::ClearSelection() {
  selStart_ = selEnd_ = anchor_ = cursor_;
  InvalidateWindow();
}

// ---- storing and posting ----

bool TCustomTab::StoreCellText(int32_t row, int32_t col, const std::string& text, bool forced) {
  // Nothing to store into counts as accepted, so callers do not report an error.
  if (ReadOnly || !data_) return true;
  if (row >= RowCount()) return InsertRowAt(row);
  // The text ends at the first tab, CR, NUL or cell separator, since a separator inside it would
  // split the cell: "12", tab, "7" stores "12". The length 3 is spelled out because the NUL would
  // otherwise end the set.
  const size_t cut = text.find_first_of(std::string("\t\r\0", 3) + kTabSeparator);
  const std::string cell = text.substr(0, cut);
  data_->LinkRow(row);
  // Forced storing, used when a block is cleared, also reaches the cells that take no input.
  if (!forced) {
    if (auto* db = dynamic_cast<TCustomDBTabData*>(data_)) {
      if (TakesNoInput(db->ColumnCellStyle(col))) return true;
    } else if (TakesNoInput(StyleOfCell(data_->GetLine(row), col))) {
      return true;
    }
  }
  const bool ok = data_->ChangeCell(row, col, AnsiUpperCase(TrimStr(cell)), cell);
  // The editor is fetched after the change, as the data's handling of it may have closed or
  // replaced the editor.
  if (ITabInplaceEditor* editor = Editor()) editor->SetLastPostAccepted(ok);
  return ok;
}

// True means that the caller may leave the cell: the text was taken, there was nothing to post or
// the cell takes no input. On false the editor stays open and gets the focus back.
bool TCustomTab::PostEdit() {
  ITabInplaceEditor* editor = Editor();
  if (!data_ || RowCount() <= 0 || !editor) return true;
  // The cell's text before the edit, kept only when the table takes the new
  // one: refused posts would otherwise push real steps out of the list.
  std::unique_ptr<TUndoCell> undo = editor->IsModified() ? std::make_unique<TUndoCell>(*this) : nullptr;
  // An untouched editor must not clear a Modified mark set by an earlier change.
  if (!data_->Modified) data_->Modified = editor->IsModified();
  // While the text is being stored, EnterCurrentCell can be reached through the data's hooks; this
  // keeps it from opening another editor in the meantime.
  TScopedValue noEditors(editorAllowed_, false);
  if (cursor_.X < 0) cursor_.X = 0;
  LoadRow(cursor_.Y);
  if (TakesNoInput(CellStyle(cursor_.X))) return true;
  if (StoreCellText(cursor_.Y, cursor_.X, editor->GetText(), false)) {
    if (undo) RecordUndo(std::move(undo));
    return true;
  }
  if (!WindowVisible() && data_->GetVisible()) MakeVisible();
  if (ITabInplaceEditor* still = Editor()) still->Refocus();
  return false;
}

bool TCustomTab::PostEditAndRefocus() {
  ITabInplaceEditor* editor = Editor();
  if (!editor) return true;
  if (PostEdit()) return true;
  if ((editor = Editor()) != nullptr) editor->Refocus();
  return false;
}

// ---- rows ----

bool TCustomTab::RequestRow(int32_t row) {
  // No rows are added while the scroll thumb is being dragged.
  if (ReadOnly || ThumbTrackingNow() || !data_) return false;
  return data_->InsertRow(row);
}

bool TCustomTab::RequestRowDeletion(int32_t row) {
  if (ReadOnly || !data_) return false;
  return data_->DeleteRow(row);
}

bool TCustomTab::InsertRowAt(int32_t row) {
  if (ReadOnly || !data_) return false;
  const int32_t count = RowCount();
  // The limit is raised as an exception, unlike a refusal by the data, which gives false.
  if (count >= kMaxTabRows) throw ETabError(LoadStr(kStrTabTooManyRows));
  // A row past the end becomes an append.
  row = std::min(row, count);
  if (!RequestRow(row)) return false;
  data_->Modified = true;
  SetVerticalRange(RowCount() - VerticalPage());
  return true;
}

bool TCustomTab::DeleteRowAt(int32_t row) {
  // The deletion is asked for last, so the data is not touched unless the other conditions hold.
  if (ReadOnly || !data_ || row >= RowCount() || !RequestRowDeletion(row)) return false;
  data_->Modified = true;
  CloseEditor();
  // Makes up for the deleted row when the remaining ones no longer fill more than the page; a
  // refusal is no error.
  if (VerticalPage() >= RowCount()) RequestRow(RowCount());
  SetVerticalRange(RowCount() - VerticalPage());
  EnterCurrentCell();
  return true;
}

void TCustomTab::MoveRows(int32_t delta) {
  if (!data_) return;
  data_->EndEditInViews(true);
  bool canMove = true;
  if (data_->OnMoveRows)
    data_->OnMoveRows(*data_, selStart_.Y, selEnd_.Y - selStart_.Y + 1, selStart_.Y + delta, canMove);
  selStart_.Y += delta;
  selEnd_.Y += delta;
  anchor_ = cursor_ = selStart_;
  if (canMove) InvalidateWindow();
}

bool TCustomTab::CanMoveRowsUp() const { return !ReadOnly && data_ && data_->OnMoveRows && selStart_.Y > 0; }

bool TCustomTab::CanMoveRowsDown() const {
  return !ReadOnly && data_ && data_->OnMoveRows && selEnd_.Y >= 0 && selEnd_.Y < RowCount() - 1;
}

void TCustomTab::InsertRowCommand() {
  if (ReadOnly || !data_) return;
  // The step is kept only when the table inserts the row: a refused insert
  // has nothing to undo.
  auto undo = std::make_unique<TUndoInsRow>(*this);
  // Asks whether the undo list would take the step before anything changes, without adding it yet.
  if (!AdmitUndo(*undo)) return;
  MoveCursor(cursor_, false);
  ShowCurrentCell(true, true);
  CloseEditor();
  UpdateWindow();
  bool inserted = false;
  {
    // The flag tells the data's hooks that the row comes from this command. The old value returns
    // even if InsertRowAt throws on a full table.
    const uint8_t saved = data_->MultiLineFlags;
    data_->MultiLineFlags = kMultiLineInsRow;
    TFinally restore([&] { data_->MultiLineFlags = saved; });
    inserted = InsertRowAt(cursor_.Y);
  }
  if (inserted) {
    RecordUndo(std::move(undo));
    ScrollRowsBand(cursor_.Y, true);
  }
  InvalidateRow(cursor_.Y + 1);
  ShowCurrentCell(true, true);
}

bool TCustomTab::DeleteRowCommand() {
  if (ReadOnly || !data_) return false;
  // The step is built while the row is still there and is recorded once the data has really
  // deleted it.
  auto undo = std::make_unique<TUndoDelRow>(*this);
  if (!AdmitUndo(*undo)) return false;
  MoveCursor(cursor_, false);
  ShowCurrentCell(true, true);
  const bool deleted = DeleteRowAt(cursor_.Y);
  if (deleted) {
    RecordUndo(std::move(undo));
    ScrollRowsBand(cursor_.Y, false);
    InvalidateRow(cursor_.Y);
  }
  ShowCurrentCell(true, true);
  return deleted;
}

// ---- blocks and the clipboard ----

void TCustomTab::MultiCell(uint8_t event) {
  if (data_ && data_->OnMultiCell) data_->OnMultiCell(*data_, event);
}

void TCustomTab::MultiLine() {
  if (data_ && data_->OnMultiLine) data_->OnMultiLine(*data_, data_->MultiLineFlags);
}

// Estimates the size of the block's text: one cell "abc" gives 1 + 1 for the row + 3 + 1 = 6. Past
// the limit the count stops, so a larger result tells just that the block is too large.
int64_t TCustomTab::ClipboardSize() {
  int64_t size = 1;
  for (int32_t row = selStart_.Y; row <= selEnd_.Y && row < RowCount(); ++row) {
    ++size;
    const int32_t cols = ColumnCount(data_->GetLine(row));
    for (int32_t col = selStart_.X; col <= std::min(selEnd_.X, cols); ++col)
      size += static_cast<int64_t>(CellEditText(row, col).size()) + 1;
    if (size > kMaxTabClipboardSize) break;
  }
  return size;
}

void TCustomTab::SelectionToText(std::string& buffer, TObjectsCollection2* clipList) {
  BlockToText(selStart_, selEnd_, buffer, clipList);
}

// Writes cells separated by tabs and rows ended by CR LF. Objects are listed under their row
// offset from the block's start and their absolute column, the same key PasteText looks them up
// by.
void TCustomTab::BlockToText(TPoint start, TPoint end, std::string& buffer, TObjectsCollection2* clipList) {
  buffer.clear();
  if (clipList) clipList->Clear();
  if (!data_) return;
  for (int32_t row = std::max(start.Y, 0); row <= end.Y && row < RowCount(); ++row) {
    const int32_t cols = ColumnCount(data_->GetLine(row));
    bool any = false;
    for (int32_t col = std::max(start.X, 0); col <= std::min(end.X, cols - 1); ++col) {
      buffer += CellEditText(row, col);
      buffer += '\t';
      any = true;
      if (clipList && data_->OnGetObject) {
        const int32_t absCol = data_->VisibleToAbsolute(col);
        TStreamableObject* object = nullptr;
        data_->OnGetObject(*data_, row, absCol, object);
        // The list takes ownership of the object handed out by the hook.
        if (object) clipList->Add(row - start.Y, absCol, std::unique_ptr<TStreamableObject>(object));
      }
    }
    // Drops the tab behind the last cell. A line too short to reach the block adds no tab, and
    // removing a byte then would damage the end of the previous row.
    if (any) buffer.pop_back();
    buffer += "\r\n";
  }
}

// Each text line goes to the next row, starting again at the cursor's column. Pasting "1", tab,
// "2", CR LF, "3" at column 1 fills columns 1 and 2 of the first row and column 1 of the next, and
// returns 2. Missing rows are inserted on the way; a refused row or cell ends the paste, and cells
// stored before it stay.
int32_t TCustomTab::PasteText(const std::string& text, const TObjectsCollection2* clipList) {
  if (!data_) return 0;
  const TPoint start{cursor_.X, std::max(cursor_.Y, 0)};
  int32_t lines = 0;
  MultiCell(kMultiCellPasteBegin);
  {
    TFinally end([this] { MultiCell(kMultiCellPasteEnd); });
    size_t pos = 0;
    bool stop = false;
    // A line end at the very end of the text leaves pos at its size, so it starts no further row.
    for (int32_t i = 0; pos < text.size() && !stop; ++i) {
      int32_t row = start.Y + i;
      if (row >= RowCount() && !InsertRowAt(row)) break;
      ++lines;
      LoadLine(row);
      int32_t col = std::max(start.X, 0);
      for (;;) {
        data_->Modified = true;
        // Line ends are CR LF; a lone LF (text of other programs) ends a line too.
        size_t next = text.find_first_of(std::string("\t\r\n\0", 4), pos);
        if (next == std::string::npos) next = text.size();
        if (!StoreCellText(row, col, text.substr(pos, next - pos), false)) {
          ShowErrorId(kMsgTabBadPasteData);
          stop = true;
          break;
        }
        const int32_t absCol = data_->VisibleToAbsolute(col);
        if (clipList && data_->OnPutObject) {
          // Found by the line's number within the text, so objects follow their rows to the new
          // place but must land in the column they came from.
          if (TStreamableObject* object = clipList->FindClipObject(i, absCol)) {
            data_->LinkRow(row);
            data_->OnPutObject(*data_, row, absCol, object);
          }
        }
        if (next >= text.size() || text[next] == '\0') {
          stop = true;
          break;
        }
        if (text[next] == '\t') {
          pos = next + 1;
          ++col;
          continue;
        }
        // CR LF is skipped as one line end, a single CR or LF by one byte.
        pos = next + (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1);
        break;
      }
    }
  }
  CloseEditor();
  LoadRow(start.Y);
  ShowCurrentCell(true, true);
  InvalidateWindow();
  return lines;
}

bool TCustomTab::CopyToClipboard() {
  // A single cell is not copied here and does not count as a failure.
  if (!HasRangeSelection() || !data_) return true;
  WaitCursor(true);
  TFinally restore([this] { WaitCursor(false); });
  const int64_t size = ClipboardSize();
  if (size > kMaxTabClipboardSize) throw ETabError(LoadStr(kStrTabBlockTooLarge));
  // 1 is the starting value of the estimate, so the block held no existing row.
  if (size < 2) return false;
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard) return false;
  TObjectsCollection2& shared = SharedClipObjects();
  std::string text;
  SelectionToText(text, &shared);
  // The objects belong to this text: a paste of any other text leaves them.
  shared.Text = text;
  clipboard->SetData(TClipboardFormat::Text, text);
  return true;
}

void TCustomTab::ClearSelectedCells() {
  if (!data_) return;
  // Widened before the multiplication, so a large block does not overflow 32 bits.
  const int64_t cells = static_cast<int64_t>(selEnd_.X - selStart_.X + 1) * (selEnd_.Y - selStart_.Y + 1);
  // Flagged from 11 cells on: 2 columns by 5 rows stay at 0, 2 by 6 are marked.
  data_->MultiLineFlags = cells >= 11 ? kMultiLineClear : 0;
  CloseEditor();
  MultiCell(kMultiCellClearBegin);
  {
    // MultiLine passes the flags to its hook, so they may be reset just after it.
    TFinally end([this] {
      MultiCell(kMultiCellClearEnd);
      MultiLine();
      data_->MultiLineFlags = 0;
    });
    for (int32_t row = selStart_.Y; row <= selEnd_.Y && row < RowCount(); ++row) {
      const int32_t cols = ColumnCount(data_->GetLine(row));
      for (int32_t col = selStart_.X; col <= std::min(selEnd_.X, cols - 1); ++col) {
        data_->Modified = true;
        StoreCellText(row, col, std::string(), true);
      }
    }
  }
  cursor_ = selEnd_ = selStart_;
  anchor_ = cursor_;
  LoadRow(cursor_.Y);
  ShowCurrentCell(true, true);
}

int32_t TCustomTab::PasteFromClipboard() {
  if (!CanPaste()) return 0;
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard || !clipboard->HasFormat(TClipboardFormat::Text)) return 0;
  const std::optional<std::string> data = clipboard->GetData(TClipboardFormat::Text);
  if (!data) return 0;
  WaitCursor(true);
  // CanPaste has ensured that data_ is set. The flags are cleared on every way out, including a
  // refused undo step.
  TFinally restore([this] {
    WaitCursor(false);
    data_->MultiLineFlags = 0;
  });
  const std::string text = data->substr(0, data->find('\0'));
  data_->MultiLineFlags = text.size() > 500 ? kMultiLineLarge : 0;
  // Text for one cell is not pasted over the block while an editor is open and the table itself
  // lacks the focus.
  if (text.find_first_of("\r\n\t") == std::string::npos && Editor() && !HasFocus()) return 0;
  if (!PushUndo(std::make_unique<TUndoPaste>(*this, text))) return 0;
  const TObjectsCollection2& shared = SharedClipObjects();
  // The copied objects are used when the clipboard still holds the very text they were copied
  // with.
  const int32_t lines = PasteText(text, shared.Text == text ? &shared : nullptr);
  MultiLine();
  return lines;
}

void TCustomTab::CutCommand() {
  // The undo step comes last in the test, so a read-only table records nothing. It must precede
  // the clearing, and so must the copy, as both need the cells still filled.
  if (ReadOnly || !data_ || !PushUndo(std::make_unique<TUndoDel>(*this))) return;
  CopyToClipboard();
  ClearSelectedCells();
  InvalidateWindow();
}

void TCustomTab::ClearCommand() {
  if (ReadOnly || !data_ || !PushUndo(std::make_unique<TUndoDel>(*this))) return;
  ClearSelectedCells();
  InvalidateWindow();
}

// ---- fill drag ----

void TCustomTab::StartBlockFill() {
  // A source row of 0 or more marks a fill in progress; from then on MoveCursor holds the block to
  // these columns.
  fill_.SourceRow = anchor_.Y;
  fill_.FirstColumn = std::min(selStart_.X, selEnd_.X);
  fill_.LastColumn = std::max(selStart_.X, selEnd_.X);
  InvalidateWindow();
}

bool TCustomTab::StartEditorFill() {
  // The source is read back from the data later, so the edited text has to be stored first; if it
  // is refused, no fill starts.
  if (!PostEdit()) return false;
  fill_.SourceRow = cursor_.Y;
  fill_.FirstColumn = fill_.LastColumn = cursor_.X;
  return true;
}

void TCustomTab::EndFill() {
  if (fill_.SourceRow < 0 || !data_) return;
  const int32_t source = fill_.SourceRow;
  const int32_t width = fill_.LastColumn - fill_.FirstColumn + 1;
  // Source row 2 with a block of rows 2 to 5 fills 3 to 5 downwards; source 5 with rows 2 to 5
  // fills 4, 3, 2 upwards. The source row itself is never written.
  const bool down = selStart_.Y == source;
  const int32_t first = down ? source + 1 : selStart_.Y;
  const int32_t last = down ? selEnd_.Y : source - 1;
  WaitCursor(true);
  TFinally restore([this] { WaitCursor(false); });
  // The drag never left the source row, so there is nothing to fill.
  if (last < first) {
    fill_.SourceRow = -1;
    InvalidateWindow();
    return;
  }
  // The fill is a step of its own: undoing it puts the overwritten cells back.
  if (!PushUndo(std::make_unique<TUndoPaste>(*this, TPoint{fill_.FirstColumn, first}, width, last - first + 1))) {
    fill_.SourceRow = -1;
    InvalidateWindow();
    return;
  }
  data_->MultiLineFlags = kMultiLineFill;
  // Rows past the source times columns: 3 rows of 9 columns make 27 and count as large, 3 of 8
  // make 24 and do not.
  if (static_cast<int64_t>(std::abs(selStart_.Y - selEnd_.Y)) * width > 25) data_->MultiLineFlags |= kMultiLineLarge;
  MultiCell(kMultiCellFillBegin);
  {
    TFinally end([this] {
      MultiCell(kMultiCellFillEnd);
      MultiLine();
      data_->MultiLineFlags = 0;
      fill_.SourceRow = -1;
    });
    bool stop = false;
    for (int32_t i = 0; i <= last - first && !stop; ++i) {
      const int32_t row = down ? first + i : last - i;
      for (int32_t col = fill_.FirstColumn; col <= fill_.LastColumn; ++col) {
        const std::string text = CellEditText(source, col);
        data_->Modified = true;
        if (!StoreCellText(row, col, text, false)) {
          // Rows and columns are shown to the user counted from 1.
          ShowErrorId(kMsgTabBadFillData, {text, row + 1, col + 1});
          stop = true;
          break;
        }
      }
    }
  }
  // The source row is already back to -1 here; otherwise MoveCursor would still force the cursor
  // into a fill column.
  RestoreCursor(cursor_);
  InvalidateWindow();
  UpdateWindow();
}

// ---- undo ----

bool TCustomTab::PushUndo(std::unique_ptr<TUndoItem> item) {
  auto* list = data_ ? dynamic_cast<TTabUndo*>(data_->UndoList()) : nullptr;
  // Without an undo list, or while it is suspended, the answer is true so that the command goes
  // ahead without a step. False comes just from a list that does not take the step, and the
  // callers then give up.
  if (!list || list->Suspended) return true;
  return list->AddItem(std::move(item));
}

bool TCustomTab::AdmitUndo(const TUndoItem& item) const {
  auto* list = data_ ? dynamic_cast<TTabUndo*>(data_->UndoList()) : nullptr;
  return !list || list->Suspended || list->Admit(item);
}

// Second half of the pair with AdmitUndo, for commands whose success is known only afterwards.
// Without an active list the step is simply dropped.
void TCustomTab::RecordUndo(std::unique_ptr<TUndoItem> item) {
  auto* list = data_ ? dynamic_cast<TTabUndo*>(data_->UndoList()) : nullptr;
  if (list && !list->Suspended) list->Record(std::move(item), true);
}

void TCustomTab::RestoreCursor(TPoint cell) {
  MoveCursor(cell, false);
  ShowCurrentCell(true, true);
}

void TCustomTab::UndoCommand() {
  if (!CanUndo()) return;
  // CanUndo has checked the list's type, which allows the static cast. The redo list is passed
  // along as the counterpart; RedoCommand makes the same call with the two lists exchanged.
  static_cast<TTabUndo*>(data_->UndoList())->Undo(dynamic_cast<TTabUndo*>(data_->RedoList()));
}

void TCustomTab::RedoCommand() {
  if (!CanRedo()) return;
  static_cast<TTabUndo*>(data_->RedoList())->Undo(dynamic_cast<TTabUndo*>(data_->UndoList()));
}

// ---- queries ----

bool TCustomTab::CanUndo() const {
  return data_ && !ReadOnly && dynamic_cast<TTabUndo*>(data_->UndoList()) && data_->UndoList()->Count() > 0;
}

bool TCustomTab::CanRedo() const {
  return data_ && !ReadOnly && dynamic_cast<TTabUndo*>(data_->RedoList()) && data_->RedoList()->Count() > 0;
}

// An empty table can be pasted into if it is able to insert the rows the text needs.
bool TCustomTab::CanPaste() const { return !ReadOnly && data_ && (RowCount() > 0 || CanInsertRows()); }

bool TCustomTab::CanInsertRows() const { return data_ && !ReadOnly && data_->OnInsRow; }

// Deleting works on the cursor's row alone, so a block over several rows rules it out.
bool TCustomTab::CanDeleteRows() const { return data_ && !ReadOnly && data_->OnDelRow && selStart_.Y == selEnd_.Y; }

bool TCustomTab::CanSort() const { return data_ && data_->SortEnabled && RowCount() > 1; }

bool TCustomTab::CanFormat() const { return data_ && data_->FormatEnabled; }

// ---- print and export ----

void TCustomTab::PrintTable() {
  if (data_) data_->PrintPreview(HeaderShown(), std::string());
}

void TCustomTab::ExportTable() {
  if (data_) data_->ExportToSpreadsheet(HeaderShown(), std::string());
}

// ---- messages ----

bool TCustomTab::Command(int message) {
  // True means that the message belongs to the table, even if the command could do nothing; false
  // leaves it to the caller.
  switch (message) {
    case kTabMsgRedo: RedoCommand(); return true;
    case kTabMsgInsRow: InsertRowCommand(); return true;
    case kTabMsgDelRow: DeleteRowCommand(); return true;
    case kTabMsgFind: FindCommand(); return true;
    case kTabMsgReplace: ReplaceCommand(); return true;
    case kTabMsgFindNext: FindNextCommand(); return true;
    case kTabMsgFormat:
    case kTabMsgSort:
      if (!data_) return true;
      if (message == kTabMsgFormat)
        data_->EditFormat();
      else
        data_->EditSortKey();
      // Returns the user to the cell after the format or sort key was edited. When no editor opens
      // there, the table itself takes the focus.
      EnterCurrentCell();
      if (!Editor()) TakeFocus();
      return true;
    default: return false;
  }
}

}  // namespace hqz
