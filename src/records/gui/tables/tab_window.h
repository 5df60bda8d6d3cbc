#pragma once
// The table window: one text table shown as a grid of fixed-pitch
// characters, the header on top while the body scrolls, a cursor cell with
// the in-place editor over it, a selected block with its fill handle, and
// small buttons in the header cell under the mouse to sort by a column and
// to hide or unhide columns. The commands and the cursor logic are those of
// TCustomTab; this class gives them a screen, keys and a mouse.
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/gui/font_window.h"
#include "core/gui/scroller.h"
#include "records/tables/tab_commands.h"

class QCursor;

namespace hqz {

class TTabEdit;
class TTab;

// The window's scroller: the header rows stay on top of the scrolled body.
class TTabScroller : public TScroller {
 public:
  TTabScroller(TTab& tab, uint32_t style, int32_t xUnit, int32_t yUnit, int32_t xRange, int32_t yRange);

  int32_t HeaderRows = 0;
  // Set while whole columns are selected by a drag in the header.
  bool NoVerticalAutoScroll = false;

  // The body rows that fit below the header.
  void SetPageSize() override;
  // Moves and repaints; the header is painted again in place.
  void ScrollTo(int32_t x, int32_t y) override;
  // One step while the left button is held outside the body: the cursor
  // follows to the first or last shown row or column.
  void AutoScroll() override;

 private:
  TTab& tab_;
};

// The program's table popup menu (not owned; null for none), which the
// shell's pop-up menu module installs: windows created while one is
// installed take it, and their editors take the window's. Returns the
// previous one.
QMenu* InstallTablePopupMenu(QMenu* menu);
QMenu* InstalledTablePopupMenu();

// Which header button a point is on.
enum THeaderButton : int { hbNone = 0, hbSort = 1, hbHide = 2, hbShowRight = 3, hbShowLeft = 4 };

class TTab : public TFontWindow, public TCustomTab {
  Q_OBJECT
 public:
  explicit TTab(QWidget* parent = nullptr);
  ~TTab() override;

  // ---- properties ----
  TColor HeaderColor = clBtnFace;
  bool GetShowFormatBtn() const { return showFormatBtn_; }
  void SetShowFormatBtn(bool value);
  void SetScrollBars(TScrollStyle value) override;
  // OnScroll (Sender, NewXPos, NewYPos), OnEnter, OnExit, OnPaint.
  std::function<void(TTab& sender, int32_t x, int32_t y)> OnScroll;
  std::function<void(TTab& sender)> OnEnter;
  std::function<void(TTab& sender)> OnExit;
  std::function<void(TTab& sender)> OnPaint;
  // A refused edit has to be shown while the window is hidden.
  std::function<void(TTab& sender)> OnMakeVisible;

  TTabEdit* EditorWidget() const { return editor_.get(); }
  // The popup menu of the window and its editor (not owned).
  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  // A button with its "Cancel" property set: the focus going to it takes no edit.
  static bool IsCancelButton(const QWidget* widget);
  // An editor is being created or closed.
  bool EditorBusy() const { return editorBusy_; }
  TTabScroller* TabScroller() const;
  int32_t HeaderButtonSize() const { return buttonSize_; }

  // ---- geometry ----
  QRect CellRect() const;
  // The cell under a client point; a row above the body is -1 (header).
  TPoint CellAtPoint(QPoint point);
  QRect BlockRect(TPoint start, TPoint end);
  int RowTop(int32_t row) const;
  THeaderButton HeaderButtonAt(QPoint point, int32_t& col, QRect& cellRect);
  void HeaderButtonClick(THeaderButton button, int32_t col);
  // The fill handle of the block (a range), empty without one.
  QRect FillHandleRect();

  // ---- the edit actions ----
  void Copy() { CopyToClipboard(); }
  void Cut() { CutCommand(); }
  void Paste() { PasteFromClipboard(); }
  void Clear() { ClearCommand(); }
  void Undo() { UndoCommand(); }
  // F1: the cell's help; false when help was shown.
  bool ShowCellHelp();
  // Key handling of the table (the editor passes on the keys it does not use).
  void TabKeyDown(QKeyEvent* event);
  // The editor's text changed: OnChangeCellText of the table.
  void EditorTextChanged(const std::string& text);
  // A fill drag started on the editor's handle goes on in the window, which
  // holds the mouse until the button is released.
  void BeginEditorFill();
  // The editor lost the focus to Next: after its text was posted it is
  // closed (and the table left when Next lies outside it); a refused text
  // counts as the window's own loss of the focus.
  void EditorLeft(QWidget* next, bool posted);
  // The mouse, pressed in the editor, was dragged to Point (viewport
  // coordinates): off the editor's cell the block is extended from it.
  void EditorDragged(QPoint point);
  // The screen cursors over the body and over the fill handle.
  static const QCursor& BodyCursor();
  static const QCursor& FillCursor();

  // ---- ITabView and the screen hooks ----
  bool HasFocus() const override;
  TSize ClientSize() const override;
  int32_t CharWidth() const override { return TFontWindow::CharWidth(); }
  int32_t RowHeight() const override { return TFontWindow::RowHeight(); }
  TPoint ScreenOrigin() const override;
  void Relayout() override { RebuildLayout(); }
  void SetViewVisible(bool visible) override { setVisible(visible); }
  void InvalidateRow(int32_t row) override;
  ITabInplaceEditor* Editor() const override;
  void CloseEditor() override;
  int32_t XPos() const override;
  int32_t YPos() const override;
  int32_t VerticalPage() const override;
  int32_t HorizontalPage() const override;
  void ScrollTo(int32_t x, int32_t y) override;
  void SetVerticalRange(int32_t range) override;
  bool ThumbTrackingNow() const override { return ThumbTracking; }
  void InvalidateWindow() override { viewport()->update(); }
  void RepaintBlock() override;
  void TakeFocus() override { setFocus(Qt::OtherFocusReason); }
  bool WindowVisible() const override { return isVisible(); }
  bool CanTakeFocus() const override { return isEnabled() && isVisible(); }
  void OpenEditor() override;
  void ShowPosition() override;
  void WaitCursor(bool on) override;
  void MakeVisible() override {
    if (OnMakeVisible) OnMakeVisible(*this);
  }

  void RebuildLayout();
  // The size changed: pages, rows that fill the window, ranges, the editor.
  void SizeChanged();

 protected:
  void DataChanged() override { RebuildLayout(); }
  void Paint(TCanvas& canvas, const QRect& paintRect) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend class TTabScroller;
  struct TDeleteLater {
    void operator()(QWidget* widget) const;
  };
  void DrawTableLine(TCanvas& canvas, const std::string& line, int32_t row, uint16_t flags, int y, int firstChar,
                     int right);
  void DrawHeaderButtons(TCanvas& canvas);
  void EraseHeaderButtons();
  void PlaceEditor();
  // The focus went from the window to Next (none: no window of the program).
  void FocusLeft(QWidget* next);
  // The focus left the table: no block shown, OnExit.
  void LeaveTable();
  void AutoScrollStep(int32_t dx, int32_t dy);
  // Ctrl+PageDown and Ctrl+End: the row past the last of Count rows is
  // loaded (the table may append one there); the answer is the last of them.
  int32_t LoadPastLastRow(int32_t count);
  int ColumnX(const std::string& line, int32_t col, bool isHeader) const;
  // The x of the end of a column's cell in Line.
  int ColumnEndX(const std::string& line, int32_t col, bool isHeader) const;

  std::unique_ptr<TTabEdit, TDeleteLater> editor_;
  QPointer<QMenu> popupMenu_;
  bool showFormatBtn_ = true;
  int32_t buttonSize_ = 8;
  QRect hoveredHeader_;
  int32_t hoveredColumn_ = -1;
  THeaderButton hoveredButton_ = hbNone;
  bool ignoreMouse_ = false;
  bool firstPaint_ = true;
  TPoint paintedStart_{0, 0};
  TPoint paintedEnd_{-1, -1};
};

// A table window over Data in Parent, named Name.
TTab* NamedTab(QWidget* parent, const char* name, TCustomTabData& data);

}  // namespace hqz
