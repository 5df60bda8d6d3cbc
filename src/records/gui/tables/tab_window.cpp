/*
 * The interactive table window: it paints the table's lines, turns keys and mouse into cursor
 * moves and selections, and lays an in-place editor over the current cell. Positions are kept in
 * character columns and rows, and XPos, YPos, CharWidth and RowHeight turn them into pixels. Many
 * cell lookups work on the line loaded last, so code that has loaded another row loads the
 * cursor's row again. Moves first go through PostEdit, and a refused text stops them. The flags
 * editorBusy_, untouched_ and ignoreMouse_ keep focus and mouse events from acting in the middle
 * of another step.
 */
#include "records/gui/tables/tab_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/wait_cursor.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/views/progress.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_edit.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_error.h"

namespace hqz {

namespace {

// Style letters of the editor (they differ from the painter's: "O" gives a
// button, "N" a read-only cell, "C" and "H" nothing of their own).
uint16_t EditorStyleOfLetter(char letter) {
  switch (letter) {
    case 'P': return kEditPullDown;
    case 'O': return kEditButton;
    case 'D': return kEditRed | kEditReadOnly | kEditGray;
    case 'R': return kEditRed | kEditReadOnly;
    case 'X': return kEditBlue;
    case '-': return kEditHidden;
    default: return 0;
  }
}

constexpr int kEditorCharsets[10] = {0, 1, 2, 161, 162, 186, 204, 238, 255, 0};

// A QPointer turns null by itself when the menu is deleted, so a menu that has gone is not handed
// out.
QPointer<QMenu>& TablePopupMenu() {
  static QPointer<QMenu> menu;
  return menu;
}

// The table window that holds Widget, or none.
TTab* TableOf(QWidget* widget) {
  // Starts with the widget itself and goes up through its parents, so a table, its viewport and
  // its in-place editor all lead to the same table. Null gives null.
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* tab = qobject_cast<TTab*>(w)) return tab;
  return nullptr;
}

// A cursor drawn in code: a cross of Size pixels, filled (the fill handle's)
// or thin (the body's).
QCursor MakeCursor(bool fill) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // The white strokes go first and are two pixels wider than the black ones (5 against 3 for the
  // fill handle), which leaves a light outline that shows on dark cells.
  p.setPen(QPen(Qt::white, fill ? 5 : 4));
  p.drawLine(16, 4, 16, 28);
  p.drawLine(4, 16, 28, 16);
  p.setPen(QPen(Qt::black, fill ? 3 : 2));
  p.drawLine(16, 5, 16, 27);
  p.drawLine(5, 16, 27, 16);
  p.end();
  return QCursor(pixmap, 16, 16);
}

}  // namespace

// Returns the former menu so that the caller can put it back. A table reads the installed menu in
// its constructor, so tables that already exist do not follow a change made here.
QMenu* InstallTablePopupMenu(QMenu* menu) {
  QMenu* previous = TablePopupMenu();
  TablePopupMenu() = menu;
  return previous;
}

QMenu* InstalledTablePopupMenu() { return TablePopupMenu(); }

// Deleter of the in-place editor. It hides the widget at once but deletes it from the event loop,
// so the editor can be closed from inside one of its own event handlers.
void TTab::TDeleteLater::operator()(QWidget* widget) const {
  if (!widget) return;
  widget->hide();
  widget->deleteLater();
}

const QCursor& TTab::BodyCursor() {
  // Built at the first call and not at program start, because a QPixmap needs the running GUI
  // application.
  static const QCursor kCursor = MakeCursor(false);
  return kCursor;
}

const QCursor& TTab::FillCursor() {
  static const QCursor kCursor = MakeCursor(true);
  return kCursor;
}

// ---- the scroller ----

TTabScroller::TTabScroller(TTab& tab, uint32_t style, int32_t xUnit, int32_t yUnit, int32_t xRange, int32_t yRange)
    : TScroller(tab, style, xUnit, yUnit, xRange, yRange), tab_(tab) {
  AutoOrg = false;
}

void TTabScroller::SetPageSize() {
  TScroller::SetPageSize();
  // The header lines take room from the rows that scroll. A base page of 20 with 2 header rows
  // gives 19, and a base page of 1 with 3 header rows gives 0 instead of -1.
  YPage = std::max(YPage + 1 - HeaderRows, 0);
}

void TTabScroller::ScrollTo(int32_t x, int32_t y) {
  // Clamping comes before the comparison, so a request beyond the range while already at its end
  // counts as no move and raises no OnScroll. The new position is stored before the thumbs and the
  // editor are brought into line, as PlaceEditor reads it back.
  x = std::clamp(x, 0, xRange_);
  y = std::clamp(y, 0, yRange_);
  if (x == xPos_ && y == yPos_) return;
  xPos_ = x;
  yPos_ = y;
  SyncThumbs();
  if (tab_.editor_) tab_.PlaceEditor();
  tab_.viewport()->update();
  if (tab_.OnScroll) tab_.OnScroll(tab_, x, y);
}

void TTabScroller::AutoScroll() {
  QWidget* client = tab_.viewport();
  const QPoint cursor = client->mapFromGlobal(QCursor::pos());
  const int top = HeaderRows * yUnit_;
  const int y = cursor.y() - top;
  const int bottom = client->height() - top;
  // Scrolls one line for each ten pixels beyond the edge, at least one line and at most about a
  // page: 34 pixels with a line step of 1 give 3 lines.
  auto step = [](int distance, int32_t line) { return static_cast<int32_t>(std::nearbyint(distance / 10.0)) * line; };
  int32_t dy = 0;
  if (!NoVerticalAutoScroll) {
    if (y < 0) dy = std::clamp(step(y, YLine), -std::max(YPage, 1), -YLine);
    if (y > bottom) dy = std::clamp(step(y - bottom, YLine), YLine, std::max(YPage, YLine));
  }
  int32_t dx = 0;
  if (cursor.x() < 0) dx = std::clamp(step(cursor.x(), XLine), -std::max(XPage, 1), -XLine);
  if (cursor.x() > client->width())
    dx = std::clamp(step(cursor.x() - client->width(), XLine), XLine, std::max(XPage, XLine));
  // One direction at a time: at a corner the vertical scroll wins.
  if (dx != 0 && dy != 0) dx = 0;
  if (dx == 0 && dy == 0) return;
  // Scrolls first, because AutoScrollStep picks its target cell from the new position.
  ScrollBy(dx, dy);
  tab_.AutoScrollStep(dx, dy);
}

// ---- life ----

TTab::TTab(QWidget* parent) : TFontWindow(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  viewport()->setCursor(BodyCursor());
  ScrollWithoutFocus = true;
  popupMenu_ = InstalledTablePopupMenu();
  RebuildLayout();
}

TTab::~TTab() {
  // Deletes the editor at once and not through the deferred deleter, so that it goes while this
  // table is still whole.
  delete editor_.release();
  if (TCustomTabData* data = TabData()) data->DetachView(this);
  ApplPosLine().SetText(std::string());
}

void TTab::SetShowFormatBtn(bool value) {
  showFormatBtn_ = value;
  viewport()->update();
}

void TTab::SetScrollBars(TScrollStyle value) {
  CloseEditor();
  TFontWindow::SetScrollBars(value);
  RebuildLayout();
}

// The unchecked cast holds because RebuildLayout installs a TTabScroller. Any other scroller given
// to this window would break the callers.
TTabScroller* TTab::TabScroller() const { return static_cast<TTabScroller*>(Scroller()); }

void TTab::RebuildLayout() {
  TCustomTab::Relayout();
  // The ranges passed here are just a start: SizeChanged, called at the end, replaces them once
  // units and page are known.
  auto scroller = std::make_unique<TTabScroller>(*this, WindowStyle(), CharWidth(), RowHeight(), 1, RowCount());
  scroller->HeaderRows = HeaderRowCount();
  SetScroller(std::move(scroller));
  columnSelecting_ = false;
  editorBusy_ = false;
  SetEditorAllowed(true);
  firstPaint_ = true;
  paintedStart_ = {0, 0};
  // An end column of -1 means that no block has been painted yet; RepaintBlock then skips the old
  // rectangle.
  paintedEnd_ = {-1, -1};
  // Header buttons take 45 percent of the row height, but rows lower than 19 pixels get a fixed 9:
  // height 40 gives 18.
  buttonSize_ = RowHeight() < 19 ? 9 : static_cast<int32_t>(std::nearbyint(RowHeight() * 0.45));
  SizeChanged();
}

void TTab::SizeChanged() {
  TTabScroller* scroller = TabScroller();
  if (!TabData() || !scroller) return;
  if (LoadedLine().empty()) LoadHeaderLine(0);
  // A minimized window has no useful size, so the page and ranges stay as they were.
  if (window()->isMinimized()) return;
  scroller->HeaderRows = HeaderRowCount();
  scroller->SetUnits(CharWidth(), RowHeight());
  // Half a character of the width is kept back: 805 pixels with characters of 10 give a page of
  // 80.
  scroller->XPage = std::max(0, (viewport()->width() - CharWidth() / 2) / std::max(CharWidth(), 1));
  // Rows fill the window only once it has its real size on the screen.
  while (isVisible() && VerticalPage() >= RowCount() && RequestRow(RowCount())) {
  }
  TabData()->Prepare();
  // The range is the furthest first position. A line width of 100 with a page of 80 gives 21, so
  // one column beyond the text can be reached; 50 rows with a page of 20 give 30. Prepare comes
  // before this, as LineWidth is read here.
  scroller->SetRange(std::max(TabData()->LineWidth - scroller->XPage + 1, 0), RowCount() - VerticalPage());
  if (editor_) PlaceEditor();
}

void TTab::resizeEvent(QResizeEvent* event) {
  TFontWindow::resizeEvent(event);
  SizeChanged();
}

void TTab::changeEvent(QEvent* event) {
  TFontWindow::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) CloseEditor();
    RepaintBlock();
    viewport()->update();
  } else if (event->type() == QEvent::FontChange) {
    buttonSize_ = RowHeight() < 19 ? 9 : static_cast<int32_t>(std::nearbyint(RowHeight() * 0.45));
  }
}

// ---- geometry ----

int32_t TTab::XPos() const { return Scroller() ? Scroller()->XPos() : 0; }
int32_t TTab::YPos() const { return Scroller() ? Scroller()->YPos() : 0; }
int32_t TTab::VerticalPage() const { return Scroller() ? Scroller()->YPage : 0; }
int32_t TTab::HorizontalPage() const { return Scroller() ? Scroller()->XPage : 0; }

void TTab::ScrollTo(int32_t x, int32_t y) {
  if (Scroller()) Scroller()->ScrollTo(x, y);
}

void TTab::SetVerticalRange(int32_t range) {
  if (Scroller()) Scroller()->SetRange(Scroller()->XRange(), range);
}

// The editor is a widget of its own, so the table counts as focused while its editor has the
// focus.
bool TTab::HasFocus() const { return hasFocus() || (editor_ && editor_->hasFocus()); }

TSize TTab::ClientSize() const { return {viewport()->width(), viewport()->height()}; }

TPoint TTab::ScreenOrigin() const {
  const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

// The result is relative to the viewport and negative for a column scrolled off to the left: start
// 12, XPos 10 and characters of 8 give 16.
int TTab::ColumnX(const std::string& line, int32_t col, bool isHeader) const {
  return (TabData()->ColumnStartPos(col, line, isHeader) - XPos()) * CharWidth();
}

int TTab::ColumnEndX(const std::string& line, int32_t col, bool isHeader) const {
  const int32_t cols = line.empty() ? 0 : static_cast<int32_t>(std::count(line.begin(), line.end(), kTabSeparator)) + 1;
  if (col < cols - 1) return ColumnX(line, col + 1, isHeader);
  // The last column has no successor to measure from, so it ends one character after the line's
  // text. An empty line also ends up here.
  return (TabLineWidth(line) + 1 - XPos()) * CharWidth();
}

QRect TTab::CellRect() const {
  const TPoint cursor = Cursor();
  // CellStart and CellLength are asked without a line, so the cursor's row has to be the loaded
  // one; PlaceEditor sees to that before it calls this.
  const int x = (CellStart(cursor.X) - XPos()) * CharWidth();
  const int y = (HeaderRowCount() + cursor.Y - YPos()) * RowHeight();
  return QRect(x, y, (CellLength(cursor.X) + 1) * CharWidth(), RowHeight());
}

// Leaves the hit row loaded, so callers that stay at the cursor load its row again. Row -1 stands
// for the header. With rows of 20 pixels, one header row and YPos 5, y = 65 gives 3 + 5 - 1 = 7.
// Points below the last row count as the last row.
TPoint TTab::CellAtPoint(QPoint point) {
  int32_t row = point.y() / std::max(RowHeight(), 1) + YPos() - HeaderRowCount();
  row = std::min(row, RowCount() - 1);
  if (row < 0 && point.y() < HeaderRowCount() * RowHeight()) {
    LoadHeaderLine(std::max(HeaderRowCount() - 1, 0));
    row = -1;
  } else {
    LoadRow(row);
  }
  const int32_t pos = (XPos() * CharWidth() + point.x()) / std::max(CharWidth(), 1);
  return {ColumnAt(pos), row};
}

int TTab::RowTop(int32_t row) const {
  const int32_t header = HeaderRowCount();
  // Rows outside the view get a position just beyond its edge instead of their true one, so a
  // block of thousands of rows keeps small coordinates. With one header, rows of 20 and a page of
  // 10, a row above gives 17 and a row far below gives 240.
  if (row < YPos()) return header * RowHeight() - 3;
  if (row > YPos() + VerticalPage()) return (header + VerticalPage() + 1) * RowHeight();
  return (header + row - YPos()) * RowHeight();
}

QRect TTab::BlockRect(TPoint start, TPoint end) {
  const int32_t count = RowCount();
  if (count <= 0 || !TabData()) return {};
  const int32_t top = std::clamp(start.Y, 0, count - 1);
  const int32_t bottom = std::clamp(end.Y, top, count - 1);
  const std::string topLine = TabData()->GetLine(top);
  const std::string bottomLine = TabData()->GetLine(bottom);
  // Columns can start at different places in different lines, so the rectangle takes the wider
  // extent of the top and bottom lines. Lines between them are not measured.
  const int left = std::min(ColumnX(topLine, start.X, false), ColumnX(bottomLine, start.X, false));
  const int right = std::max(ColumnEndX(topLine, end.X, false), ColumnEndX(bottomLine, end.X, false));
  return QRect(QPoint(left, RowTop(top)), QPoint(right - 1, RowTop(bottom + 1) - 1));
}

QRect TTab::FillHandleRect() {
  if (!HasRangeSelection() || ReadOnly) return {};
  const QRect block = BlockRect(SelStart(), SelEnd());
  if (block.isEmpty()) return {};
  const int right = block.right() + 1;
  const int bottom = block.bottom() + 1;
  // A square of 7 pixels over the block's lower right corner: with right = 100 it spans x 95 to
  // 101, partly outside the block. It is empty for a read-only table, so a press cannot hit it
  // there.
  return QRect(QPoint(right - 5, bottom - 5), QPoint(right + 1, bottom + 1));
}

// ---- the editor ----

ITabInplaceEditor* TTab::Editor() const { return editor_.get(); }

void TTab::OpenEditor() {
  TCustomTabData* data = TabData();
  if (!data || !isEnabled()) return;
  const TPoint cursor = Cursor();
  const int32_t absCol = data->VisibleToAbsolute(cursor.X);
  const char letter = CellStyle(cursor.X);
  TTabEdit::TOptions options;
  options.Cell = cursor;
  options.Text = CellEditText(cursor.Y, cursor.X);
  options.MaxLength = CellLength(cursor.X) + 1;
  options.Style = EditorStyleOfLetter(letter);
  options.BtnStyle = (options.Style & (kEditPullDown | kEditButton)) ? btnsArrowDown : btnsNo;
  // The table may change the options through its reference parameters. The tests on the style
  // letter follow it, so the letter has the last word over what the table asked for.
  data->GetCellEditOptions(cursor.Y, absCol, options.MaxLength, options.Style, options.BtnStyle, options.Params);
  // A length of 0 from the table means no wish of its own and falls back to the cell's width.
  if (options.MaxLength == 0) options.MaxLength = CellLength(cursor.X) + 1;
  // These cells lose their buttons. "R" loses them just for the spin and down-arrow styles and
  // keeps another button style that the table has set.
  if (letter == '-' || letter == 'D' || letter == 'N' || letter == 'X' ||
      (letter == 'R' && (options.BtnStyle == btnsSpin || options.BtnStyle == btnsArrowDown)))
    options.Style &= static_cast<uint16_t>(~(kEditPullDown | kEditButton));
  if (letter == '-') options.Style |= kEditHidden;
  if (letter == 'D') options.Style |= kEditGray;
  // A read-only cell is marked red if the table as a whole can be edited; in a read-only table it
  // would not stand out from the rest.
  if ((options.Style & kEditReadOnly) && !ReadOnly) options.Style |= kEditRed;
  if (!(options.Style & kEditVariables)) options.Params = nullptr;
  if (ReadOnly && options.BtnStyle == btnsSpin) options.BtnStyle = btnsNo;
  // Four letters force read-only whatever the table says. Otherwise the table's ReadOnly or the
  // style flag decides, unless kEditKeepReadOnly leaves the option at its initial value.
  if (letter == '-' || letter == 'N' || letter == 'R' || letter == 'X')
    options.ReadOnly = true;
  else if (!(options.Style & kEditKeepReadOnly))
    options.ReadOnly = ReadOnly || (options.Style & kEditReadOnly);
  // A digit as style letter picks the charset by its position in kEditorCharsets: '6' gives 204.
  // Other letters use the window's font.
  options.Charset = letter >= '0' && letter <= '9' ? kEditorCharsets[letter - '0'] : Font().Charset;
  if ((options.Style & kEditCharset) && options.Params) options.Charset = *static_cast<unsigned char*>(options.Params);
  editor_.reset(new TTabEdit(*this, options, CellRect()));
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  ShowPosition();
}

void TTab::CloseEditor() {
  // Closing is also refused while EditorAllowed is off, which ShowCellHelp uses to keep its editor
  // alive during help.
  if (!editor_ || !EditorAllowed()) return;
  const bool saved = editorBusy_;
  // Taking back the focus below runs focusInEvent, which would enter the cell again; it returns
  // early while this flag is set. The old value is restored at the end so that nested closes work.
  editorBusy_ = true;
  const QRect covered = editor_->geometry().adjusted(-1, -1, 1, 1);
  // Read before the reset, because hiding the editor takes the focus away from it.
  const bool hadFocus = editor_->hasFocus();
  editor_.reset();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  viewport()->update(covered);
  editorBusy_ = saved;
}

void TTab::PlaceEditor() {
  if (!editor_) return;
  const TPoint cursor = Cursor();
  if (cursor.Y < YPos() || cursor.Y > YPos() + VerticalPage()) {
    // An editor whose row has scrolled out of view is moved away and not closed or hidden, so it
    // keeps its text and focus until the row comes back.
    editor_->move(editor_->x(), -32000);
    return;
  }
  LoadRow(cursor.Y);
  editor_->PlaceAt(CellRect());
}

void TTab::EditorTextChanged(const std::string& text) {
  TCustomTabData* data = TabData();
  if (data && data->OnChangeCellText) data->OnChangeCellText(*data, Cursor().Y, Cursor().X, text);
}

void TTab::BeginEditorFill() {
  untouched_ = false;
  SetInClick(true);
  // The press happened in the editor, so without the grab the moves and the release would go
  // there. mouseReleaseEvent gives the mouse back.
  viewport()->grabMouse();
}

void TTab::EditorLeft(QWidget* next, bool posted) {
  if (!posted) {
    // The focus stays with the refused text: an editor the focus went to in
    // another table goes.
    if (TTab* other = TableOf(next); other && other != this) other->CloseEditor();
    FocusLeft(nullptr);
    return;
  }
  // The editor posted its text when it lost the focus; it goes once control
  // is back in the event loop.
  QTimer::singleShot(0, this, [this] {
    // Tested again when the timer fires, since by then the editor may be gone or may have the
    // focus back. With this as the context object, the call is dropped if the table is deleted
    // first.
    if (editor_ && editor_->PostedOnExit() && !editor_->hasFocus()) CloseEditor();
  });
  // Focus that moves to the table itself or to one of its children does not count as leaving.
  if (next != this && !isAncestorOf(next)) LeaveTable();
}

void TTab::EditorDragged(QPoint point) {
  if (!editor_ || RowCount() <= 0 || untouched_ || ignoreMouse_) return;
  TPoint cell = CellAtPoint(point);
  // CellAtPoint has loaded the row under the mouse; posting the text needs the cursor's row.
  LoadRow(Cursor().Y);
  if (cell == Cursor()) return;
  try {
    if (!PostEdit()) {
      if (editor_) editor_->Refocus();
      return;
    }
    cell.X = std::max(cell.X, 0);
    cell.Y = std::max(cell.Y, 0);
    // The anchor is taken before CloseEditor, while the editor can still tell its cell. The
    // selection then runs from that cell to the one under the mouse.
    SetAnchor(editor_ ? editor_->EditorCell() : Cursor());
    CloseEditor();
    if (MoveCursor(cell, true)) ShowCurrentCell(true, true);
  } catch (const std::exception& error) {
    ReportException(error);
  }
  // The window holds the mouse until the button is released.
  untouched_ = false;
  SetInClick(true);
  viewport()->grabMouse();
}

// ---- the position line and the wait cursor ----

void TTab::ShowPosition() { ApplPosLine().SetTextFmt("%d : %d", {Cursor().Y + 1, Cursor().X + 1}); }

void TTab::WaitCursor(bool on) { QtSetWaitCursor(on); }

// ---- painting ----

void TTab::DrawTableLine(TCanvas& canvas, const std::string& line, int32_t row, uint16_t flags, int y, int firstChar,
                         int right) {
  TCustomTabData* data = TabData();
  if (line.empty()) return;
  const bool header = (flags & kPaintHeader) != 0;
  // Drawing starts at the first column that reaches into the repainted part, and the text before
  // it is skipped. A line that ends before that column draws nothing.
  const int32_t col = data->ColumnAtPos(XPos() + firstChar, line, header);
  // The byte where that column begins.
  size_t begin = 0;
  for (int32_t c = 0; c < col; ++c) {
    const size_t sep = line.find(kTabSeparator, begin);
    if (sep == std::string::npos) return;
    begin = sep + 1;
  }
  TPaintLineData ctx;
  ctx.FirstChar = firstChar;
  ctx.CharWidth = CharWidth();
  ctx.CharHeight = TFontWindow::CharHeight();
  ctx.Text = std::string_view(line).substr(begin);
  // A prefix of two characters carries the style letter as its second one; any other length gives
  // a blank style.
  ctx.Style = StylePrefixLength(line, begin) == 2 ? line[begin + 1] : ' ';
  ctx.Color = FromQColor(viewport()->palette().color(QPalette::Base));
  ctx.HeaderColor = HeaderColor;
  ctx.FontColor = isEnabled() ? Font().Color : clGrayText;
  ctx.FromWindow = true;
  ctx.SelStart = SelStart();
  ctx.SelEnd = SelEnd();
  ctx.FillSourceRow = FillSourceRow();
  ctx.SelectionShown = SelectionShown();
  ctx.InClick = InClick();
  ctx.FirstColumn = col;
  ctx.Row = row;
  const int x = ColumnX(line, col, header);
  data->DrawLine(row, canvas, flags, TRect{x, y, right, y + RowHeight()}, &ctx);
}

void TTab::Paint(TCanvas& canvas, const QRect& paintRect) {
  TCustomTabData* data = TabData();
  if (!data) return;
  uint16_t flags = kPaintScreen;
  if (!isEnabled()) flags |= kPaintDisabled;
  if (!HasFocus()) flags |= kPaintNoFocus;
  if (editor_ && editor_->EditorCell().Y >= RowCount()) CloseEditor();
  const int cw = std::max(CharWidth(), 1);
  const int lh = std::max(RowHeight(), 1);
  // Starts up to a character early, so that text overlapping the left edge is painted again: with
  // characters of 10 pixels, left 95 gives 9 and left 94 gives 8.
  const int firstChar =
      std::max(0, static_cast<int>(std::trunc(paintRect.left() / static_cast<double>(cw) - 0.4999999)));
  const int right = paintRect.right() + 1;
  const TColor window = FromQColor(viewport()->palette().color(QPalette::Base));
  const int32_t headerRows = HeaderRowCount();
  if (firstPaint_) {
    firstPaint_ = false;
    // Asks for rows until the page is full or the table has no more. SizeChanged does the same,
    // but not while the window is hidden, so the first paint makes up for it.
    while (VerticalPage() >= RowCount() && RequestRow(RowCount())) {
    }
    if (TabScroller()) TabScroller()->HeaderRows = headerRows;
  }
  data->Prepare();
  const bool reaches = data->LineWidth >= XPos() + firstChar;
  // Header.
  if (paintRect.top() < headerRows * lh) {
    for (int32_t i = 0; i < headerRows; ++i) {
      const int y = i * lh;
      if (y > paintRect.bottom() || y + lh <= paintRect.top() || !reaches) continue;
      DrawTableLine(canvas, data->GetHeaderLine(i), i, flags | kPaintHeader, y, firstChar, right);
    }
    canvas.Pen = TPen{clBtnShadow, 1, TPenStyle::psSolid};
    const int lineEnd = static_cast<int>(std::trunc((data->LineWidth - XPos() + 0.5) * cw));
    canvas.Line({0, headerRows * lh - 1}, {lineEnd, headerRows * lh - 1});
  }
  // Body.
  if (YPos() + VerticalPage() >= RowCount()) InsertRowAt(RowCount());
  const int32_t count = RowCount();
  const bool oneRowBlock = SelStart().Y == SelEnd().Y;
  int bottomOfRows = headerRows * lh;
  int32_t lastDrawn = -1;
  for (int32_t row = YPos(); row < count; ++row) {
    const int y = (headerRows + row - YPos()) * lh;
    if (y > paintRect.bottom()) break;
    bottomOfRows = y + lh;
    // Also set for rows above the repainted part, so that the fill below the rows knows whether
    // the last row was reached.
    lastDrawn = row;
    if (y + lh <= paintRect.top() || !reaches) continue;
    uint16_t rowFlags = flags;
    if (GetHighlightcurrentLine() && row == Cursor().Y && oneRowBlock) rowFlags |= kPaintCurrentLine;
    DrawTableLine(canvas, data->GetLine(row), row, rowFlags, y, firstChar, right);
  }
  canvas.Brush = TBrush{window, TBrushStyle::bsSolid};
  if (lastDrawn == count - 1 && bottomOfRows <= paintRect.bottom())
    canvas.FillRect({paintRect.left(), std::max(bottomOfRows, headerRows * lh), right, paintRect.bottom() + 1});
  const int textEnd = (data->LineWidth - XPos() + 1) * cw;
  if (textEnd < right)
    canvas.FillRect({std::max(textEnd, paintRect.left()), paintRect.top(), right, paintRect.bottom() + 1});
  // The block.
  if (HasRangeSelection() && SelectionShown()) {
    TPoint start = SelStart();
    TPoint end = SelEnd();
    // During a fill the source row is left out of the highlight, but the outline still includes
    // it: rows 4 to 7 with source 4 highlight 5 to 7. When the source is the sole row, start
    // passes end and nothing is highlighted.
    if (FillSourceRow() >= 0) {
      if (start.Y == FillSourceRow())
        ++start.Y;
      else if (end.Y == FillSourceRow())
        --end.Y;
    }
    const QRect block = BlockRect(SelStart(), SelEnd());
    auto* qt = dynamic_cast<TQtCanvas*>(&canvas);
    if (qt && !block.isEmpty()) {
      QPainter& painter = qt->Painter();
      painter.save();
      // Keeps the outline of a block that begins above the view out of the header lines.
      painter.setClipRect(QRect(0, headerRows * lh, viewport()->width(), viewport()->height()));
      const QRect fill = start.Y <= end.Y ? BlockRect(start, end) : QRect();
      if (!fill.isEmpty()) {
        // A bitwise AND tints the light background while black text stays black, so the block can
        // go over text already drawn.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.fillRect(fill, ToQColor(BlockHighlightColor()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      }
      painter.setPen(QPen(Qt::black, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(block.adjusted(1, 1, 0, 0));
      painter.setPen(QPen(ToQColor(window), 1));
      painter.drawRect(block.adjusted(2, 2, -2, -2));
      const QRect handle = FillHandleRect();
      if (!handle.isEmpty()) {
        painter.setPen(QPen(ToQColor(window), 1));
        painter.setBrush(Qt::black);
        painter.drawRect(handle.adjusted(0, 0, -1, -1));
      }
      painter.restore();
    }
  }
  DrawHeaderButtons(canvas);
  LoadRow(Cursor().Y);
  if (OnPaint) OnPaint(*this);
}

void TTab::RepaintBlock() {
  ShowPosition();
  if (SelStart() == paintedStart_ && SelEnd() == paintedEnd_) return;
  QRegion region;
  if (paintedEnd_.X >= 0) region += BlockRect(paintedStart_, paintedEnd_).adjusted(-3, -3, 3, 3);
  // Old and new blocks are both repainted, with 3 pixels around them for the outline and the fill
  // handle that stick out.
  region += BlockRect(SelStart(), SelEnd()).adjusted(-3, -3, 3, 3);
  viewport()->update(region);
  paintedStart_ = SelStart();
  paintedEnd_ = SelEnd();
  if (auto* db = dynamic_cast<TCustomDBTabData*>(TabData()); db && !editor_ && db->GetQKDBRowRecord())
    db->GetQKDBRowRecord()->RefreshViews(-1, true);
}

void TTab::InvalidateRow(int32_t row) {
  if (row < 0) return;
  const int y = (HeaderRowCount() + row - YPos()) * RowHeight();
  viewport()->update(QRect(0, y - 1, viewport()->width(), RowHeight() + 2));
}

// ---- header buttons ----

THeaderButton TTab::HeaderButtonAt(QPoint point, int32_t& col, QRect& cellRect) {
  TCustomTabData* data = TabData();
  if (!data || !showFormatBtn_) return hbNone;
  const std::string line = data->GetHeaderLine(0);
  const int32_t pos = (XPos() * CharWidth() + point.x()) / std::max(CharWidth(), 1);
  const int32_t column = data->ColumnAtPos(pos, line, true);
  const int left = ColumnX(line, column, true);
  const int rightEdge = ColumnEndX(line, column, true) - 1;
  // Filled in even when no button is hit, because mouseMoveEvent uses it as the hovered header
  // cell. The column is set just on a hit.
  cellRect = QRect(QPoint(left, 0), QPoint(rightEdge, RowHeight() - 3));
  const int s = buttonSize_;
  const int top = cellRect.top();
  const int bottom = cellRect.bottom();
  const int x = point.x();
  const int y = point.y();
  THeaderButton hit = hbNone;
  // The buttons sit in the cell's corners: hide at top right, show-right at bottom right, sort at
  // top left, show-left at bottom left. With a right edge of 199 and size 9, hide takes x 189 to
  // 198. This strip returns at once, so in a narrow column the right-hand buttons win over the
  // left ones.
  if (data->FormatEnabled && x >= rightEdge - s - 1 && x <= rightEdge - 1 && y >= top && y <= bottom) {
    if (y <= top + s)
      hit = hbHide;
    else if (data->CanShowColumnAfter(column) && y >= bottom - s - 1)
      hit = hbShowRight;
    if (hit != hbNone) col = column;
    return hit;
  }
  if (data->SortEnabled && RowCount() > 1 && x >= left - 1 && x <= left + s + 2 && y >= top && y <= top + s)
    hit = hbSort;
  else if (data->FormatEnabled && data->CanShowColumnBefore(column) && x >= left - 1 && x <= left + s + 2 &&
           y >= bottom - s && y <= bottom)
    hit = hbShowLeft;
  if (hit != hbNone) col = column;
  return hit;
}

void TTab::HeaderButtonClick(THeaderButton button, int32_t col) {
  TCustomTabData* data = TabData();
  if (!data) return;
  const int32_t x = XPos();
  const int32_t y = YPos();
  switch (button) {
    case hbSort:
      // Going through -1 makes the second call a real change of key even when the table was
      // already sorted by this column.
      data->SetCompareKey(-1);
      data->SetCompareKey(data->VisibleToAbsolute(col));
      break;
    case hbHide: data->HideColumn(col); break;
    case hbShowRight: data->ShowColumnAfter(col); break;
    case hbShowLeft: data->ShowColumnBefore(col); break;
    default: return;
  }
  // Changing the columns can move the view, so the former position is restored. After a sort it is
  // left as the table set it.
  if (button != hbSort) ScrollTo(x, y);
  // The button is still down here. The flag keeps further presses and drags from selecting cells
  // until mouseReleaseEvent clears it.
  ignoreMouse_ = true;
  setFocus(Qt::MouseFocusReason);
}

void TTab::DrawHeaderButtons(TCanvas& canvas) {
  TCustomTabData* data = TabData();
  // Draws for the header cell remembered by mouseMoveEvent. The conditions for each button mirror
  // those in HeaderButtonAt and have to change together with them, or a drawn button would not
  // react.
  if (!data || hoveredColumn_ < 0 || hoveredHeader_.isEmpty() || !showFormatBtn_) return;
  const int s = buttonSize_;
  const int left = hoveredHeader_.left();
  const int top = hoveredHeader_.top();
  const int right = hoveredHeader_.right();
  const int bottom = hoveredHeader_.bottom();
  auto square = [&](const TRect& r, THeaderButton which) {
    const bool hovered = hoveredButton_ == which;
    canvas.Brush = TBrush{hovered ? clBtnHighlight : HeaderColor, TBrushStyle::bsSolid};
    canvas.Pen = TPen{hovered ? clHighlight : clBtnShadow, 1, TPenStyle::psSolid};
    canvas.Rectangle(r);
    canvas.Pen = TPen{clBtnShadow, 1, TPenStyle::psSolid};
  };
  if (data->FormatEnabled) {
    const TRect hide{right - s - 1, top + 1, right - 1, top + s + 1};
    square(hide, hbHide);
    canvas.Line({hide.Left + 2, hide.Top + 2}, {hide.Right - 2, hide.Bottom - 2});
    canvas.Line({hide.Right - 3, hide.Top + 2}, {hide.Left + 1, hide.Bottom - 2});
    if (data->CanShowColumnAfter(hoveredColumn_)) {
      const TRect r{right - s - 1, bottom - s, right - 1, bottom};
      square(r, hbShowRight);
      const int midY = (r.Top + r.Bottom) / 2;
      canvas.Line({r.Left + 2, r.Top + 2}, {r.Right - 2, midY});
      canvas.Line({r.Right - 2, midY}, {r.Left + 2, r.Bottom - 2});
    }
    if (data->CanShowColumnBefore(hoveredColumn_)) {
      const TRect r{left + 2, bottom - s, left + s + 2, bottom};
      square(r, hbShowLeft);
      const int midY = (r.Top + r.Bottom) / 2;
      canvas.Line({r.Right - 2, r.Top + 2}, {r.Left + 2, midY});
      canvas.Line({r.Left + 2, midY}, {r.Right - 2, r.Bottom - 2});
    }
  }
  if (data->SortEnabled && RowCount() > 1) {
    const TRect r{left + 2, top + 1, left + s + 2, top + s + 1};
    square(r, hbSort);
    const int mid = (r.Left + r.Right) / 2;
    canvas.Line({mid, r.Top + 2}, {mid, (r.Top + r.Bottom) / 2});
    canvas.Brush = TBrush{clBtnShadow, TBrushStyle::bsSolid};
    canvas.Polygon({{r.Left + 2, (r.Top + r.Bottom) / 2}, {r.Right - 2, (r.Top + r.Bottom) / 2}, {mid, r.Bottom - 2}});
  }
}

void TTab::EraseHeaderButtons() {
  if (hoveredHeader_.isEmpty()) return;
  viewport()->update(hoveredHeader_.adjusted(0, 0, 0, 1));
  hoveredHeader_ = QRect();
  hoveredColumn_ = -1;
  hoveredButton_ = hbNone;
}

// ---- keys ----

void TTab::keyPressEvent(QKeyEvent* event) { TabKeyDown(event); }

void TTab::TabKeyDown(QKeyEvent* event) {
  const int key = event->key();
  const bool handled = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
                       key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                       key == Qt::Key_F1;
  if (!handled) {
    // The edit actions' shortcuts reach the window as its commands.
    if (event->matches(QKeySequence::Copy)) {
      Copy();
    } else if (event->matches(QKeySequence::Cut)) {
      Cut();
    } else if (event->matches(QKeySequence::Paste)) {
      Paste();
    } else if (event->matches(QKeySequence::Undo)) {
      Undo();
    } else if (event->matches(QKeySequence::Redo)) {
      RedoCommand();
    } else if (event->matches(QKeySequence::Delete) && HasRangeSelection()) {
      Clear();
    } else {
      TFontWindow::keyPressEvent(event);
      return;
    }
    event->accept();
    return;
  }
  event->accept();
  TCustomTabData* data = TabData();
  if (!data) return;
  try {
    // False means that the hint has been shown and nothing is left to do.
    if (key == Qt::Key_F1 && !ShowCellHelp()) return;
    const int32_t count = RowCount();
    if (count <= 0 || key == Qt::Key_F1) return;
    // A refused text ends the key here, so the cursor stays on the cell being edited.
    if (!PostEdit()) return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = (mods & Qt::ShiftModifier) != 0;
    const bool ctrl = (mods & Qt::ControlModifier) != 0;
    TPoint target = Cursor();
    bool previousRowEnd = false;
    switch (key) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (!TabNextCell) {
          // The focus moves from the event loop, after this key event has been dealt with.
          QTimer::singleShot(0, this, [this, key] { focusNextPrevChild(key == Qt::Key_Tab); });
          return;
        }
        [[fallthrough]];
      case Qt::Key_Right:
        if (target.X < LineColCount() - 1)
          ++target.X;
        else if (target.Y < count - 1)
          target = {0, target.Y + 1};
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!WantReturns) {
          // An ignored event goes on to the parent widget, which lets a dialog see Return.
          event->ignore();
          return;
        }
        [[fallthrough]];
      case Qt::Key_Down:
        if (shift && ctrl) {
          if (CanMoveRowsDown()) MoveRows(1);
          TakeFocus();
          return;
        }
        // May go one past the last row on purpose: loading that row below gives the table a chance
        // to append it.
        if (target.Y < count) ++target.Y;
        break;
      case Qt::Key_PageUp: target.Y = ctrl ? 0 : std::max(target.Y - VerticalPage(), 0); break;
      case Qt::Key_PageDown:
        if (ctrl)
          target.Y = LoadPastLastRow(count);
        else
          target.Y = std::min(target.Y + VerticalPage(), count - 1);
        break;
      case Qt::Key_End:
        if (ctrl) {
          target.Y = LoadPastLastRow(count);
          LoadRow(target.Y);
        }
        target.X = LineColCount() - 1;
        break;
      case Qt::Key_Home:
        target.X = 0;
        if (ctrl) target.Y = 0;
        break;
      case Qt::Key_Left:
        if (target.X > 0) {
          --target.X;
        } else if (target.Y > 0) {
          --target.Y;
          previousRowEnd = true;
        }
        break;
      case Qt::Key_Up:
        if (shift && ctrl) {
          if (CanMoveRowsUp()) MoveRows(-1);
          TakeFocus();
          return;
        }
        if (target.Y > 0) --target.Y;
        break;
      default: break;
    }
    if (target.Y >= RowCount()) LoadLine(target.Y);
    // Left from the first column goes to the end of the row above. That row has to be loaded
    // before its column count can be asked.
    if (previousRowEnd) {
      LoadRow(target.Y);
      target.X = std::max(LineColCount() - 1, 0);
    }
    if (MoveCursor(target, shift)) {
      ShowCurrentCell(true, true);
      if (savedHighlightRow_ >= 0 && savedHighlightRow_ != Cursor().Y) InvalidateRow(savedHighlightRow_);
      if (!shift && (key == Qt::Key_Tab || key == Qt::Key_Right)) EnterCurrentCell();
    }
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

int32_t TTab::LoadPastLastRow(int32_t count) {
  // Loading the row past the end may make the table append one.
  int32_t past = count;
  LoadLine(past);
  // Returns the last row of the old count: with 10 rows it asks for row 10 and returns 9, even
  // when a row has been appended.
  return count - 1;
}

bool TTab::ShowCellHelp() {
  TCustomTabData* data = TabData();
  if (!data) return true;
  if (untouched_) {
    untouched_ = false;
    TakeFocus();
    return true;
  }
  bool showDefault = true;
  const TPoint cursor = Cursor();
  const int32_t absCol = data->VisibleToAbsolute(cursor.X);
  {
    const bool savedAllowed = EditorAllowed();
    // The table gets a pointer to the editor. While closing is not allowed, CloseEditor returns
    // early, so that pointer stays valid through the help call.
    SetEditorAllowed(false);
    data->Help(editor_.get(), cursor.Y, absCol, showDefault);
    SetEditorAllowed(savedAllowed);
  }
  bool result = true;
  // The table's Help may clear showDefault when it has shown help of its own, and then the cell
  // hint is skipped.
  if (showDefault) {
    const std::string defaultText = editor_ ? editor_->GetText() : CellEditText(cursor.Y, cursor.X);
    const std::string hint = data->GetCellHint(cursor.Y, cursor.X, defaultText);
    if (!hint.empty()) {
      // The long part of a hint follows its "|".
      const size_t bar = hint.find('|');
      ShowHelp(bar == std::string::npos ? hint : hint.substr(bar + 1));
      result = false;
    }
  }
  viewport()->update();
  if (!result) InstallHelpKeyHook();
  return result;
}

// ---- mouse ----

void TTab::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    if (untouched_) {
      TakeFocus();
      ignoreMouse_ = false;
    }
    TFontWindow::mousePressEvent(event);
    return;
  }
  if (event->button() != Qt::LeftButton) {
    TFontWindow::mousePressEvent(event);
    return;
  }
  FillState().SourceRow = -1;
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  try {
    // PostEdit stands last, so a text is posted just when the press can really be used. If it is
    // refused, neither cursor nor selection changes.
    if (!TabData() || !Scroller() || !isEnabled() || ignoreMouse_ || !isVisible() || !PostEdit()) {
      TFontWindow::mousePressEvent(event);
      return;
    }
    untouched_ = false;
    SetSelectionShown(true);
    columnSelecting_ = false;
    const QPoint point = event->position().toPoint();
    if (point.y() < HeaderRowCount() * RowHeight()) {
      int32_t col = 0;
      QRect cell;
      const THeaderButton button = HeaderButtonAt(point, col, cell);
      if (button != hbNone) {
        HeaderButtonClick(button, col);
      } else {
        const TPoint at = CellAtPoint(point);
        columnSelecting_ = true;
        SelectColumns(at.X, shift);
        CloseEditor();
      }
      TakeFocus();
    } else if (FillHandleRect().contains(point)) {
      StartBlockFill();
      SetInClick(true);
    } else {
      const TPoint cell = CellAtPoint(point);
      // A press on the current cell with its editor open and no range selected leaves the editor
      // as it is.
      if (cell.Y >= 0 && (!(cell == Cursor()) || HasRangeSelection() || !editor_)) {
        TakeFocus();
        if (MoveCursor(cell, shift)) {
          ShowCurrentCell(true, true);
          if (savedHighlightRow_ >= 0 && savedHighlightRow_ != Cursor().Y) InvalidateRow(savedHighlightRow_);
        }
      }
      SetInClick(true);
    }
    // While whole columns are being selected, a drag above or below the window must not scroll the
    // rows.
    if (TabScroller()) TabScroller()->NoVerticalAutoScroll = columnSelecting_;
  } catch (const std::exception& error) {
    ReportException(error);
  }
  TFontWindow::mousePressEvent(event);
}

void TTab::mouseMoveEvent(QMouseEvent* event) {
  TCustomTabData* data = TabData();
  if (!data || !isEnabled()) return;
  const QPoint point = event->position().toPoint();
  const bool left = (event->buttons() & Qt::LeftButton) != 0;
  try {
    const bool inHeader = point.y() < HeaderRowCount() * RowHeight();
    if (!left) {
      if (inHeader) {
        viewport()->setCursor(Qt::ArrowCursor);
        int32_t col = -1;
        QRect cell;
        const THeaderButton button = HeaderButtonAt(point, col, cell);
        const std::string line = data->GetHeaderLine(0);
        const int32_t pos = (XPos() * CharWidth() + point.x()) / std::max(CharWidth(), 1);
        const int32_t column = data->ColumnAtPos(pos, line, true);
        // Repaints just when the pointer has reached another header cell or button, not on each
        // mouse move.
        if (cell != hoveredHeader_ || button != hoveredButton_) {
          EraseHeaderButtons();
          hoveredHeader_ = cell;
          hoveredColumn_ = column;
          hoveredButton_ = button;
          viewport()->update(cell.adjusted(0, 0, 0, 1));
        }
        // Indexed by the button's enum value, so the entries have to keep the order of
        // THeaderButton.
        static constexpr int kHints[] = {0, kStrTabSortColumn, kStrTabHideColumn, kStrTabShowColumnRight,
                                         kStrTabShowColumnLeft};
        const std::string hint = button != hbNone ? LoadStr(kHints[button]) : data->GetColumnHint(column);
        viewport()->setToolTip(ToQString(hint.substr(0, hint.find('|'))));
      } else {
        EraseHeaderButtons();
        const bool overHandle = FillSourceRow() >= 0 || FillHandleRect().contains(point);
        viewport()->setCursor(overHandle ? FillCursor() : BodyCursor());
        const TPoint cell = CellAtPoint(point);
        if (cell.Y >= 0) {
          const std::string hint = data->GetCellHint(cell.Y, cell.X, std::string());
          viewport()->setToolTip(ToQString(hint.substr(0, hint.find('|'))));
        }
        LoadRow(Cursor().Y);
      }
      return;
    }
    viewport()->setToolTip(QString());
    if (RowCount() <= 0 || untouched_ || ignoreMouse_) return;
    TPoint cell = CellAtPoint(point);
    LoadRow(Cursor().Y);
    if (cell == Cursor() && !columnSelecting_) return;
    if (!PostEdit()) {
      if (editor_) editor_->Refocus();
      return;
    }
    cell.X = std::max(cell.X, 0);
    cell.Y = std::max(cell.Y, 0);
    if (columnSelecting_) {
      SelectColumns(cell.X, true);
    } else {
      // A drag below the page stops at the last shown row and does not scroll: with YPos 5 and a
      // page of 10, row 20 becomes 15. The scroller's AutoScroll brings in further rows.
      const int32_t lastShown = YPos() + VerticalPage();
      const bool held = cell.Y > lastShown;
      if (held) cell.Y = lastShown;
      if (MoveCursor(cell, true) && !held) ShowCurrentCell(true, true);
      RepaintBlock();
    }
    if (savedHighlightRow_ >= 0 && savedHighlightRow_ != Cursor().Y) InvalidateRow(savedHighlightRow_);
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TTab::mouseReleaseEvent(QMouseEvent* event) {
  // Ends the grab begun by EditorDragged or BeginEditorFill.
  if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
  TFontWindow::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  columnSelecting_ = false;
  ignoreMouse_ = false;
  try {
    if (FillSourceRow() >= 0) EndFill();
  } catch (const std::exception& error) {
    ReportException(error);
  }
  SetInClick(false);
  // A plain click leaves no range and no editor, so the cell is entered now that the button is up
  // and no drag can follow.
  if (!HasRangeSelection() && !editor_ && hasFocus()) EnterCurrentCell();
}

void TTab::leaveEvent(QEvent* event) {
  TFontWindow::leaveEvent(event);
  EraseHeaderButtons();
}

void TTab::wheelEvent(QWheelEvent* event) {
  TFontWindow::wheelEvent(event);
  if (!HasRangeSelection()) PlaceEditor();
}

void TTab::AutoScrollStep(int32_t dx, int32_t dy) {
  TPoint target = Cursor();
  if (dy < 0) target.Y = YPos();
  if (dy > 0) target.Y = YPos() + VerticalPage() - 1;
  if (dx != 0) {
    // ColumnAt works on the loaded line, so the first selected row is loaded to turn the character
    // position at the window's edge into a column.
    LoadRow(SelStart().Y);
    target.X = ColumnAt(dx < 0 ? XPos() : XPos() + HorizontalPage());
  }
  if (columnSelecting_) {
    SelectColumns(target.X, true);
  } else {
    MoveCursor(target, true);
    RepaintBlock();
  }
}

// ---- focus ----

void TTab::focusInEvent(QFocusEvent* event) {
  TFontWindow::focusInEvent(event);
  // editorBusy_ is set while CloseEditor hands the focus back; entering the cell then would open
  // the editor that is just being closed.
  if (editorBusy_ || RowCount() <= 0 || !TabData()) return;
  try {
    untouched_ = false;
    SetSelectionShown(true);
    ShowPosition();
    LoadRow(Cursor().Y);
    // Focus coming back from a popup menu does not enter the cell, as the menu did not really take
    // the user away from the table.
    if (!HasRangeSelection() && !editor_ && event->reason() != Qt::PopupFocusReason)
      EnterCurrentCell();
    else if (HasRangeSelection())
      viewport()->update();
  } catch (const std::exception& error) {
    ReportException(error);
  }
  if (OnEnter) OnEnter(*this);
}

void TTab::focusOutEvent(QFocusEvent* event) {
  TFontWindow::focusOutEvent(event);
  // A popup menu takes no focus of its own.
  if (event->reason() == Qt::PopupFocusReason) return;
  FocusLeft(QApplication::focusWidget());
}

void TTab::FocusLeft(QWidget* next) {
  if (editor_ && next == editor_.get()) return;
  if (!editor_ || !editor_->hasFocus()) ApplPosLine().SetText(std::string());
  // The control that has the focus in this window's form, when that form is
  // the active one.
  QWidget* form = window();
  QWidget* active = form->isActiveWindow() ? form->focusWidget() : nullptr;
  // The text is posted just when the focus goes to another control of the active form. When
  // another window is activated, active is null and the editor stays open with its text. A cancel
  // button does not force the text to be posted either.
  if (active && active != this && !isAncestorOf(active) && !IsCancelButton(active) && editor_ && !editorBusy_) {
    try {
      if (PostEditAndRefocus())
        CloseEditor();
      else if (TTab* other = TableOf(active); other && other != this)
        other->CloseEditor();
    } catch (const std::exception& error) {
      ReportException(error);
    }
  }
  LeaveTable();
}

bool TTab::IsCancelButton(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  // Reads a property named "Cancel" from the button; one without it gives an invalid value, which
  // converts to false.
  return button && button->property("Cancel").toBool();
}

void TTab::LeaveTable() {
  SetSelectionShown(false);
  if (HasRangeSelection()) viewport()->update();
  if (OnExit) OnExit(*this);
}

void TTab::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) {
    TFontWindow::contextMenuEvent(event);
    return;
  }
  popupMenu_->popup(event->globalPos());
  event->accept();
}

bool TTab::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // The window takes its own editing keys before any action of the program.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
        key->matches(QKeySequence::Undo)) {
      // Accepting the override makes Qt send the key to this window as an ordinary key press, and
      // TabKeyDown then runs the command. Otherwise an action with the same shortcut would take
      // it.
      event->accept();
      return true;
    }
  }
  return TFontWindow::event(event);
}

// The parent owns the new table window. The data is passed by reference and not owned: the window
// just detaches from it when it is destroyed.
TTab* NamedTab(QWidget* parent, const char* name, TCustomTabData& data) {
  auto* table = new TTab(parent);
  table->setObjectName(name);
  table->SetTabData(&data);
  return table;
}

}  // namespace hqz
