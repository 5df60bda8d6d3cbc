#pragma once
// The table window without its screen: the cursor cell, the selected block
// and its anchor, the line loaded for the cursor row, and every command that
// changes the table through the window (posting the in-place editor, storing
// a cell, rows, copy, cut, paste, clear, fill drag, find and replace, undo).
// The gui's table window derives from it and supplies the screen through the
// virtual hooks; tests drive it headless.
//
// Cells are (column, row) as TPoint (X column, Y row); columns are visible
// numbers, rows body rows from 0. The table's cell events get absolute columns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/tables/tab_data.h"

namespace hqz {

class TUndoItem;
class TUndoReplace;
class TObjectsCollection2;

// The program messages that the edit actions send to the focused table.
inline constexpr int kTabMsgRedo = 4045;
inline constexpr int kTabMsgInsRow = 4046;
inline constexpr int kTabMsgDelRow = 4047;
inline constexpr int kTabMsgFind = 4048;
inline constexpr int kTabMsgReplace = 4049;
inline constexpr int kTabMsgFindNext = 4059;
inline constexpr int kTabMsgFormat = 4081;
inline constexpr int kTabMsgSort = 4082;
// Sent to an in-place editor: open the variables window of its catalogue.
inline constexpr int kTabMsgVariables = 4064;

// Events of OnMultiCell.
inline constexpr uint8_t kMultiCellPasteBegin = 1;
inline constexpr uint8_t kMultiCellPasteEnd = 2;
inline constexpr uint8_t kMultiCellClearBegin = 3;
inline constexpr uint8_t kMultiCellClearEnd = 4;
inline constexpr uint8_t kMultiCellFillBegin = 5;
inline constexpr uint8_t kMultiCellFillEnd = 6;
inline constexpr uint8_t kMultiCellReplaceBegin = 7;
inline constexpr uint8_t kMultiCellReplaceEnd = 8;
// Bits of the data's MultiLineFlags.
inline constexpr uint8_t kMultiLineLarge = 1;
inline constexpr uint8_t kMultiLineClear = 2;
inline constexpr uint8_t kMultiLineReplaceAll = 8;
inline constexpr uint8_t kMultiLineInsRow = 16;
inline constexpr uint8_t kMultiLineFill = 32;

// Bits of the in-place editor's style word (GetCellEditOptions).
inline constexpr uint16_t kEditPullDown = 1;
inline constexpr uint16_t kEditRed = 2;
inline constexpr uint16_t kEditBlue = 4;
inline constexpr uint16_t kEditGrows = 8;
inline constexpr uint16_t kEditButton = 16;
inline constexpr uint16_t kEditVariables = 32;
inline constexpr uint16_t kEditKeepReadOnly = 64;
inline constexpr uint16_t kEditHidden = 128;
inline constexpr uint16_t kEditReadOnly = 256;
inline constexpr uint16_t kEditGray = 512;
inline constexpr uint16_t kEditCharset = 1024;

// The in-place editor as the commands see it.
class ITabInplaceEditor : public ITabCellEditor {
 public:
  virtual bool IsModified() const = 0;
  virtual int32_t CaretPos() const = 0;
  virtual int32_t SelectionStart() const = 0;
  virtual void SetSel(int32_t a, int32_t b) = 0;
  virtual void MoveCaret(int32_t pos) = 0;
  // Shows the selection without the focus (a found text).
  virtual void SetKeepSelection(bool keep) = 0;
  // The result of the last store of the cell's text.
  virtual void SetLastPostAccepted(bool accepted) = 0;
  // Shows, enables and focuses the editor after a refused post.
  virtual void Refocus() = 0;
  // The cell it edits.
  virtual TPoint EditorCell() const = 0;
};

// One object copied with a block: the row offset in the block, the absolute
// column and the object, owned.
struct TTabClipObject {
  int32_t RowOffset = 0;
  int32_t Column = 0;
  std::unique_ptr<TStreamableObject> Object;
};

// Objects copied with a block, and the text they were copied with: a paste
// takes them only for that same text.
class TObjectsCollection2 {
 public:
  void Clear() {
    items_.clear();
    Text.clear();
  }
  void Add(int32_t rowOffset, int32_t column, std::unique_ptr<TStreamableObject> object);
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The first object of the row offset and column, or none.
  TStreamableObject* FindClipObject(int32_t rowOffset, int32_t column) const;
  // The block's text in the clipboard form.
  std::string Text;

 private:
  std::vector<TTabClipObject> items_;
};

// The program's one list of the objects of the last block copied.
TObjectsCollection2& SharedClipObjects();

// The fill drag under way.
struct TFillDrag {
  int32_t SourceRow = -1;
  int32_t FirstColumn = 0;
  int32_t LastColumn = 0;
};

class TCustomTab : public ITabView {
 public:
  TCustomTab() = default;
  ~TCustomTab() override;
  TCustomTab(const TCustomTab&) = delete;
  TCustomTab& operator=(const TCustomTab&) = delete;

  // ---- properties ----
  TCustomTabData* TabData() const { return data_; }
  // Detaches from the old table and attaches to the new one (not owned).
  void SetTabDataOf(TCustomTabData* data);
  bool ReadOnly = false;
  bool TabNextCell = false;
  bool ShowHeader = true;
  bool WantReturns = true;
  bool GetHighlightcurrentLine() const { return highlightCurrentLine_; }
  void SetHighlightcurrentLine(bool value);

  // ---- state ----
  TPoint Cursor() const { return cursor_; }
  TPoint SelStart() const { return selStart_; }
  TPoint SelEnd() const { return selEnd_; }
  TPoint Anchor() const { return anchor_; }
  bool HasRangeSelection() const { return !(selStart_ == selEnd_); }
  int32_t FillSourceRow() const { return fill_.SourceRow; }
  const TFillDrag& FillDrag() const { return fill_; }
  bool SelectionShown() const { return selectionShown_; }
  bool InClick() const { return inClick_; }
  bool EditorAllowed() const { return editorAllowed_; }
  // The line of the cursor row as shown (hidden columns left out).
  const std::string& LoadedLine() const { return line_; }
  int32_t LineColCount() const { return lineColCount_; }

  // ---- geometry ----
  bool HeaderShown() const;
  int32_t HeaderRowCount() const;
  int32_t RowCount() const;

  // ---- lines and cells ----
  // Loads the row's line; a row at or past the row count asks for a new row
  // first; false when the row had to be limited or no line came.
  bool LoadLine(int32_t& row);
  // LoadLine of a copy of the row.
  void LoadRow(int32_t row) { LoadLine(row); }
  // Header line I (the last shown one, or line 0) as the loaded line.
  void LoadHeaderLine(int32_t index);
  // The style letter of a column of the loaded line, blank for none.
  char CellStyle(int32_t col);
  // The text the editor starts with.
  std::string CellEditText(int32_t row, int32_t col);
  // Start and length (prefix left out) of a column of the loaded line.
  int32_t CellStart(int32_t col) const;
  int32_t CellLength(int32_t col) const;
  // The column of the loaded line that holds a display position.
  int32_t ColumnAt(int32_t pos) const;

  // ---- cursor and block ----
  bool MoveCursor(TPoint pos, bool extend);
  void ShowCurrentCell(bool repaintBlock, bool enter);
  void ScrollToCell(TPoint cell);
  void EnterCurrentCell();
  void SetRow(int32_t row);
  void SetCol(int32_t col);
  void SetCell(int32_t row, int32_t col);
  void SelectRow(int32_t row, bool closeEditorFirst);
  void SelectColumns(int32_t col, bool extend);
  void SelectRows(int32_t row, bool extend);
  bool GoToCellAt(int32_t row, int32_t col);
  // Sets the block (ordered) without moving the cursor.
  void SetBlock(TPoint start, TPoint end);

  // (Window, Row, absolute Col) after a cell was entered.
  std::function<void(TCustomTab& sender, int32_t row, int32_t col)> OnCellEnter;

  // ---- commands ----
  bool StoreCellText(int32_t row, int32_t col, const std::string& text, bool forced);
  bool PostEdit() override;
  bool PostEditAndRefocus();
  bool InsertRowAt(int32_t row);
  bool DeleteRowAt(int32_t row);
  bool RequestRow(int32_t row);
  bool RequestRowDeletion(int32_t row);
  void MoveRows(int32_t delta);
  bool CanMoveRowsUp() const;
  bool CanMoveRowsDown() const;
  int64_t ClipboardSize();
  void SelectionToText(std::string& buffer, TObjectsCollection2* clipList);
  // The block from Start to End (visible columns) in the clipboard form.
  void BlockToText(TPoint start, TPoint end, std::string& buffer, TObjectsCollection2* clipList);
  int32_t PasteText(const std::string& text, const TObjectsCollection2* clipList);
  bool CopyToClipboard();
  // Stores an empty text into every cell of the block (the Clear command's work).
  void ClearSelectedCells();
  int32_t PasteFromClipboard();
  // The commands of the edit actions (messages 4045..4082, cut, copy, paste,
  // clear and undo); false for a message the window does not take.
  bool Command(int message);
  void InsertRowCommand();
  // True when a row was deleted.
  bool DeleteRowCommand();
  void CutCommand();
  void ClearCommand();
  void UndoCommand();
  void RedoCommand();
  // Fill drag: started from the block's fill handle or the editor's.
  void StartBlockFill();
  bool StartEditorFill();
  void EndFill();

  // ---- undo ----
  // Frees the item when there is no undo list; false when the list refused it.
  bool PushUndo(std::unique_ptr<TUndoItem> item);
  // PushUndo in two halves for a command the table may still refuse: the
  // step is admitted (an invalid one asked about) before the change and
  // recorded only once the change was made.
  bool AdmitUndo(const TUndoItem& item) const;
  void RecordUndo(std::unique_ptr<TUndoItem> item);
  void RestoreCursor(TPoint cell);

  // ---- find and replace ----
  bool FindNext();
  void ShowFound();
  bool ReplaceFound();
  void FindCommand();
  void ReplaceCommand();
  void FindNextCommand();

  // ---- queries of the actions ----
  bool CanUndo() const;
  bool CanRedo() const;
  bool CanPaste() const;
  bool CanInsertRows() const;
  bool CanDeleteRows() const;
  bool CanSort() const;
  bool CanFormat() const;
  bool CanPrint() const { return data_ != nullptr; }
  bool CanExport() const { return data_ != nullptr; }

  // ---- print and export ----
  // The table's print preview and spreadsheet export (the print engine's),
  // with the header as the window shows it.
  void PrintTable();
  void ExportTable();

  // ---- ITabView ----
  void SetTabData(TCustomTabData* data) override;
  void SetViewVisible(bool) override {}
  bool HasFocus() const override { return false; }
  bool HasOpenEditor() const override { return Editor() != nullptr; }
  TSize ClientSize() const override { return {80 * 8, 24 * 16}; }
  int32_t CharWidth() const override { return 8; }
  int32_t RowHeight() const override { return 16; }
  TPoint ScreenOrigin() const override { return {}; }
  void Relayout() override;
  void InvalidateAll() override { InvalidateWindow(); }
  void UpdateView(bool visible, bool readOnly) override;
  void Recount() override;
  void InvalidateRow(int32_t row) override;
  void SelectRow(int32_t row) override { SelectRow(row, true); }
  void EndEdit(bool accept) override;
  void InvalidateCells(int32_t, int32_t, int32_t, int32_t, bool) override { InvalidateWindow(); }
  void ResetCursor(TPoint cell, bool show) override;
  void PlaceCursor(TPoint cell, bool show) override;
  void ClearSelection() override;
  void SelectRows(int32_t row) override { SelectRows(row, true); }
  bool GoToCell(const TStreamableObject*) override { return false; }

  // ---- the screen (hooks; the headless forms keep positions only) ----
  virtual ITabInplaceEditor* Editor() const { return nullptr; }
  virtual void CloseEditor() {}
  virtual int32_t XPos() const { return xPos_; }
  virtual int32_t YPos() const { return yPos_; }
  // Body rows and characters that fit.
  virtual int32_t VerticalPage() const { return vPage_; }
  virtual int32_t HorizontalPage() const { return hPage_; }
  virtual void ScrollTo(int32_t x, int32_t y);
  virtual void SetVerticalRange(int32_t) {}
  // The vertical thumb is being dragged (no rows are asked for meanwhile).
  virtual bool ThumbTrackingNow() const { return false; }
  virtual void InvalidateWindow() {}
  virtual void RepaintBlock() {}
  virtual void TakeFocus() {}
  virtual bool WindowVisible() const { return true; }
  virtual bool CanTakeFocus() const { return true; }
  // Creates the editor over the cursor cell (EnterCurrentCell decided it may).
  virtual void OpenEditor() {}
  virtual void ShowPosition() {}
  virtual void UpdateWindow() {}
  // The window scrolls the band from the row down by one line (Down) or up.
  virtual void ScrollRowsBand(int32_t, bool) { InvalidateWindow(); }
  virtual void WaitCursor(bool) {}
  // Called when a refused edit must be shown while the window is hidden.
  virtual void MakeVisible() {}

  // Headless geometry.
  void SetHeadlessPage(int32_t rows, int32_t chars) {
    vPage_ = rows;
    hPage_ = chars;
  }

 protected:
  // The data changed (attached or detached): the layout is rebuilt.
  virtual void DataChanged() { Relayout(); }
  void SetInClick(bool value) { inClick_ = value; }
  void SetSelectionShown(bool value) { selectionShown_ = value; }
  void SetEditorAllowed(bool value) { editorAllowed_ = value; }
  TFillDrag& FillState() { return fill_; }
  // The fixed corner of the block the next extending move starts from.
  void SetAnchor(TPoint cell) { anchor_ = cell; }
  // Row repainted after a move (the highlighted cursor row before it), -1 none.
  int32_t savedHighlightRow_ = -1;
  bool columnSelecting_ = false;
  bool editorBusy_ = false;
  bool untouched_ = true;

 private:
  void RecountLine();
  void MultiCell(uint8_t event);
  void MultiLine();
  void RepaintSavedRow();
  int32_t ColumnOfPos(int32_t pos) const;
  // The start of the search in the cursor cell's text.
  int32_t SearchCaret() const;
  // Replaces the match; Replaced tells whether the cell was changed.
  bool ReplaceMatch(bool& replaced);

  TCustomTabData* data_ = nullptr;  // not owned
  TPoint cursor_;
  TPoint selStart_;
  TPoint selEnd_;
  TPoint anchor_;
  std::string line_ = " ";
  int32_t lineColCount_ = 1;
  TFillDrag fill_;
  bool highlightCurrentLine_ = true;
  bool selectionShown_ = true;
  bool inClick_ = false;
  bool editorAllowed_ = true;
  int32_t xPos_ = 0;
  int32_t yPos_ = 0;
  int32_t vPage_ = 20;
  int32_t hPage_ = 80;
  // Where the next search in the cursor cell starts when no editor gives its
  // caret: behind the match shown or the replacement made.
  int32_t searchCaret_ = 0;
  bool replaceRunning_ = false;
};

}  // namespace hqz
