/*
 * Shows the rows of a TErrListData in a scrolling window and turns mouse and keys into calls on
 * that data. The list data holds the rows, the current row and each row's measured height; the
 * control adds the scroll position, the hot row and the measuring cache. Rows differ in height, so
 * positions are found by adding up heights from the top row, and code that needs them calls
 * EnsureMeasured first. List and control know each other: the control registers with
 * SetListControl and is told through ErrListRowsChanged and ErrListDataGone when rows change or
 * the data goes away.
 */
#include "shell/gui/err_list.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "core/checks/error_item.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/scroller.h"
#include "core/views/progress.h"
#include "shell/err_data.h"
#include "shell/shell_globals.h"

namespace hqz {

namespace {

// A QPointer turns null by itself when the menu is destroyed, so no dangling menu is handed to a
// new list.
QPointer<QMenu>& ErrListPopupMenu() {
  static QPointer<QMenu> menu;
  return menu;
}

}  // namespace

// Returns the menu installed before, so a caller can put it back. Lists take the menu in their
// constructor, so it has to be installed before the lists that should show it are made.
QMenu* InstallErrListPopupMenu(QMenu* menu) {
  QMenu* previous = ErrListPopupMenu();
  ErrListPopupMenu() = menu;
  return previous;
}

TCustomErrList::TCustomErrList(QWidget* parent) : TFontWindow(parent), popupMenu_(ErrListPopupMenu()) {
  resize(200, 100);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Without tracking, moves arrive only while a button is held, and the hot row would not follow
  // the pointer.
  viewport()->setMouseTracking(true);
  SetScrollBars(ssVertical);
  auto scroller = std::make_unique<TScroller>(*this, WS_VSCROLL, CharWidth(), RowHeight(), 0, 0);
  // Rows differ in height: the position is the first row shown, and every
  // move repaints the whole list.
  scroller->AutoOrg = false;
  scroller->FullRedraw = true;
  SetScroller(std::move(scroller));
}

// The test keeps a list data that has meanwhile been given to another control attached to that
// one.
TCustomErrList::~TCustomErrList() {
  if (listData_ && listData_->ListControl() == this) listData_->SetListControl(nullptr);
}

// Lets go of the old data before registering with the new one. Null is allowed and leaves an empty
// list; setting the same data again changes nothing and measures nothing.
void TCustomErrList::SetErrListData(TErrListData* data) {
  if (data == listData_) return;
  if (listData_ && listData_->ListControl() == this) listData_->SetListControl(nullptr);
  listData_ = data;
  if (listData_) listData_->SetListControl(this);
  hotRow_ = -1;
  ErrListRowsChanged();
}

TErrData* TCustomErrList::ErrData() const { return listData_ ? listData_->GetErrData() : nullptr; }

void TCustomErrList::SetColorSelec(TColor color) {
  colorSelec_ = color;
  // A repaint is enough: the cached heights depend on width and font, not on colours.
  viewport()->update();
}

void TCustomErrList::SetColor(TColor color) {
  color_ = color;
  viewport()->update();
}

int32_t TCustomErrList::CurrentRow() const { return listData_ ? listData_->CurrentRow() : 0; }

TErrorItem* TCustomErrList::CurrentItem() const { return listData_ ? listData_->RowItem(CurrentRow()) : nullptr; }

// The scroller's vertical position is a row index, not a pixel offset.
int32_t TCustomErrList::TopRow() const { return Scroller()->YPos(); }

TErrRowLook TCustomErrList::Look() const {
  return ErrRowLookOf(ErrData(), color_, colorSelec_, CharWidth(), CharHeight());
}

// ---- measuring ----

TQtCanvas& TCustomErrList::MeasureCanvas() {
  // Converts dots per inch to the dots per metre QImage wants: 96 / 0.0254 is about 3779.5 and
  // rounds to 3780. Measuring at the viewport's resolution makes text as wide here as when it is
  // painted.
  const int dotsX = qRound(viewport()->logicalDpiX() / 0.0254), dotsY = qRound(viewport()->logicalDpiY() / 0.0254);
  if (!measureCanvas_ || measureImage_->dotsPerMeterX() != dotsX || measureImage_->dotsPerMeterY() != dotsY) {
    // The canvas draws on the image, so it has to go before the image is replaced.
    measureCanvas_.reset();
    measureImage_ = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32);
    measureImage_->setDotsPerMeterX(dotsX);
    measureImage_->setDotsPerMeterY(dotsY);
    measureCanvas_ = std::make_unique<TQtCanvas>(measureImage_.get());
  }
  measureCanvas_->Font = Font();
  return *measureCanvas_;
}

// Measures all rows, not just the visible ones, but only when the width or the font differs from
// the last time. The heights are stored in the links of the list data.
void TCustomErrList::EnsureMeasured() {
  if (!listData_) return;
  const int32_t width = viewport()->width();
  if (width == measuredWidth_ && Font() == measuredFont_) return;
  measuredWidth_ = width;
  measuredFont_ = Font();
  TQtCanvas& canvas = MeasureCanvas();
  const TErrRowLook look = Look();
  for (int32_t row = 0; row < listData_->RowCount(); ++row) {
    TErrorItemLink* link = listData_->Row(row);
    link->RowHeight = 0;
    if (const TErrorItem* item = listData_->RowItem(row)) MeasureErrRow(canvas, look, *item, row, *link, width);
  }
}

int32_t TCustomErrList::RowHeightOf(int32_t row) const {
  const TErrorItemLink* link = listData_ ? listData_->Row(row) : nullptr;
  // At least one pixel, so that loops adding up heights always advance, even over a row without an
  // item.
  return link ? std::max(1, link->RowHeight) : 0;
}

void TCustomErrList::UpdateScrollRange() {
  const int32_t rows = listData_ ? listData_->RowCount() : 0;
  // The last row may become the top row: ten rows give the range 0 to 9, and an empty list gives 0
  // to 0.
  Scroller()->SetRange(0, std::max(0, rows - 1));
  Scroller()->SyncThumbs();
}

// With heights 20, 35 and 20 from the top row on, a point at y = 30 is not below 20 but is below
// 55, so it hits the second row. Points above the viewport or under the last row give -1.
int32_t TCustomErrList::RowAt(QPoint point) {
  if (!listData_ || point.y() < 0) return -1;
  EnsureMeasured();
  int32_t y = 0;
  for (int32_t row = TopRow(); row < listData_->RowCount() && y < viewport()->height(); ++row) {
    y += RowHeightOf(row);
    if (point.y() < y) return row;
  }
  return -1;
}

// Empty for rows above the top row or past the end. A row below the visible part still gets its
// rectangle, outside the viewport.
QRect TCustomErrList::RowRect(int32_t row) {
  if (!listData_ || row < TopRow() || row >= listData_->RowCount()) return {};
  EnsureMeasured();
  int32_t y = 0;
  for (int32_t r = TopRow(); r < row; ++r) y += RowHeightOf(r);
  return {0, y, viewport()->width(), RowHeightOf(row)};
}

int32_t TCustomErrList::PartAt(int32_t row, QPoint point) {
  const TErrorItem* item = listData_ ? listData_->RowItem(row) : nullptr;
  if (!item) return kErrPartText;
  const TErrRowLook look = Look();
  // The layout needs the width of "n)": measured as the row is painted.
  const TErrRowLayout layout = ErrRowLayoutOf(MeasureCanvas(), look, *item, row);
  const QRect rect = RowRect(row);
  const int32_t part = ErrRowPartAt(layout, *item, point.x(), point.y() - rect.top(), look.CharHeight);
  // A part that is not shown is text.
  if (part == kErrPartCheckBox && !look.ShowCheckBox) return kErrPartText;
  if (part == kErrPartHelpBtn && !look.ShowHelpBtn) return kErrPartText;
  return part;
}

// ---- moving ----

void TCustomErrList::ScrollIntoView(int32_t row) {
  if (!listData_ || row < 0 || row >= listData_->RowCount()) return;
  EnsureMeasured();
  int32_t top = TopRow();
  if (row < top) {
    top = row;
  } else {
    // Drops rows from the top until the wanted one fits. With heights 30, 40 and 50 in a viewport
    // of 80, going from top row 0 to row 2 gives 120, then 90, then 50, with row 2 on top. A row
    // taller than the viewport also ends up as the top row.
    int32_t bottom = 0;
    for (int32_t r = top; r <= row; ++r) bottom += RowHeightOf(r);
    while (top < row && bottom > viewport()->height()) bottom -= RowHeightOf(top++);
  }
  if (top != TopRow()) Scroller()->ScrollTo(0, top);
}

// Counts whole rows from the given one, itself included, in one direction. Rows of 30 in a
// viewport of 100 give 3. The result is at least 1, so a page key moves on even when a single row
// overfills the window.
int32_t TCustomErrList::RowsFitting(int32_t row, bool down) {
  const int32_t rows = listData_ ? listData_->RowCount() : 0;
  EnsureMeasured();
  int32_t fitting = 0;
  int32_t height = 0;
  for (int32_t r = row; r >= 0 && r < rows; r += down ? 1 : -1) {
    height += RowHeightOf(r);
    if (height > viewport()->height()) break;
    ++fitting;
  }
  return std::max(1, fitting);
}

// Callers may pass a row outside the list, as Up on the first row does with -1; clamping keeps it
// in range. Scrolling comes before the repaints because RowRect depends on the top row.
void TCustomErrList::GoToRow(int32_t row) {
  if (!listData_ || listData_->RowCount() == 0) return;
  row = std::clamp(row, 0, listData_->RowCount() - 1);
  const int32_t previous = listData_->CurrentRow();
  listData_->SetCurrentRow(row);
  ScrollIntoView(row);
  RepaintRow(previous);
  RepaintRow(row);
  ApplPosLine().SetTextFmt("%d", {row});
  listData_->RowEnter();
}

void TCustomErrList::ShowCurrentError() {
  if (listData_) listData_->ShowError();
}

bool TCustomErrList::CopyToClipboard() {
  TErrData* data = ErrData();
  return data && data->CopyToClipboard();
}

void TCustomErrList::ToggleRowChecked(int32_t row) {
  if (!listData_ || !listData_->RowItem(row)) return;
  listData_->ToggleChecked(row);
  viewport()->update();
}

void TCustomErrList::ShowRowHelp(int32_t row) {
  const TErrorItem* item = listData_ ? listData_->RowItem(row) : nullptr;
  // The help opens only if the item has some and the shell has installed a handler for it.
  if (item && item->HasHelp() && ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(item->HelpContext);
}

// ---- the list data ----

void TCustomErrList::ErrListRowsChanged() {
  // No viewport has a negative width, so the next EnsureMeasured is certain to measure again.
  measuredWidth_ = -1;
  hotRow_ = -1;
  UpdateScrollRange();
  viewport()->update();
}

void TCustomErrList::ErrListDataGone() {
  // Cleared first, so that UpdateScrollRange sees no rows and the vanishing data is not touched.
  listData_ = nullptr;
  hotRow_ = -1;
  UpdateScrollRange();
  viewport()->update();
}

// ---- painting ----

void TCustomErrList::Paint(TCanvas& canvas, const QRect& paintRect) {
  const int32_t width = viewport()->width();
  int32_t y = 0;
  if (listData_) {
    EnsureMeasured();
    const TErrRowLook look = Look();
    TErrRowState state;
    state.Focused = hasFocus();
    for (int32_t row = TopRow(); row < listData_->RowCount() && y < viewport()->height(); ++row) {
      const TErrorItem* item = listData_->RowItem(row);
      const TErrorItemLink* link = listData_->Row(row);
      const int32_t height = std::max(1, link->RowHeight);
      const TRect rect{0, y, width, y + height};
      // Rows outside the painted area are skipped but still add to y. QRect's bottom is the last
      // line inside, hence <=, while rect.Bottom lies one past the row, hence >.
      if (item && rect.Bottom > paintRect.top() && rect.Top <= paintRect.bottom()) {
        state.Current = row == listData_->CurrentRow();
        state.Hot = row == hotRow_;
        state.HotPart = hotPart_;
        PaintErrRow(canvas, look, state, *item, row, *link, rect);
      }
      y += height;
    }
  }
  // Fills what the rows leave free, which is the whole viewport when there is no list data.
  canvas.Brush = {color_, TBrushStyle::bsSolid};
  if (y < viewport()->height()) canvas.FillRect({0, y, width, viewport()->height()});
}

void TCustomErrList::RepaintRow(int32_t row) {
  const QRect rect = RowRect(row);
  if (!rect.isEmpty()) viewport()->update(rect);
}

// The focus is part of the state a row is painted with, and the current row is repainted to show
// it.
void TCustomErrList::FocusChanged() { RepaintRow(CurrentRow()); }

void TCustomErrList::resizeEvent(QResizeEvent* event) {
  TFontWindow::resizeEvent(event);
  // A new width is noticed by EnsureMeasured during the repaint, so nothing is measured here.
  viewport()->update();
}

// ---- mouse ----

void TCustomErrList::mousePressEvent(QMouseEvent* event) {
  TFontWindow::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !listData_) return;
  try {
    const int32_t row = RowAt(event->position().toPoint());
    // Comes before the row test, so a click below the last row also takes the focus.
    setFocus(Qt::MouseFocusReason);
    if (row < 0) return;
    const int32_t part = PartAt(row, event->position().toPoint());
    const int32_t previous = listData_->CurrentRow();
    // Unlike GoToRow this does not scroll, so the row stays under the pointer.
    listData_->SetCurrentRow(row);
    RepaintRow(previous);
    RepaintRow(row);
    if (part == kErrPartCheckBox)
      ToggleRowChecked(row);
    else if (part == kErrPartHelpBtn)
      ShowRowHelp(row);
    listData_->RowEnter();
  } catch (const std::exception& error) {
    // Exceptions are reported here because they must not pass through Qt's event delivery.
    ReportException(error);
  }
}

void TCustomErrList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !listData_) return;
  try {
    const int32_t row = RowAt(event->position().toPoint());
    if (row < 0 || PartAt(row, event->position().toPoint()) != kErrPartText) return;
    // The first press of the double click has already made this row current.
    ShowCurrentError();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TCustomErrList::mouseMoveEvent(QMouseEvent* event) {
  TFontWindow::mouseMoveEvent(event);
  const QPoint point = event->position().toPoint();
  const int32_t row = RowAt(point);
  SetHot(row, row < 0 ? kErrPartText : PartAt(row, point));
}

void TCustomErrList::leaveEvent(QEvent* event) {
  TFontWindow::leaveEvent(event);
  SetHot(-1, kErrPartText);
}

void TCustomErrList::SetHot(int32_t row, int32_t part) {
  if (row == hotRow_ && part == hotPart_) return;
  const int32_t oldRow = hotRow_;
  const bool partChanged = part != hotPart_;
  hotRow_ = row;
  hotPart_ = part;
  // Also covers a change of part within the same row, where old and new row are one.
  RepaintRow(oldRow);
  if (row != oldRow) RepaintRow(row);
  if (partChanged || row != oldRow) setToolTip(ToQString(ErrRowPartHint(part, ListHint)));
}

// ---- keys ----

void TCustomErrList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  if (key == Qt::Key_Tab) {
    event->accept();
    // The qualified call goes straight to QWidget's focus change, past any override in between.
    QWidget::focusNextPrevChild(true);
    return;
  }
  // Handled before the test for an empty list, so CopyToClipboard decides whether there is
  // something to copy.
  if (event->matches(QKeySequence::Copy)) {
    event->accept();
    try {
      CopyToClipboard();
    } catch (const std::exception& error) {
      ReportException(error);
    }
    return;
  }
  if (!listData_ || listData_->RowCount() == 0) {
    TFontWindow::keyPressEvent(event);
    return;
  }
  const int32_t current = listData_->CurrentRow();
  const int32_t last = listData_->RowCount() - 1;
  // The targets below may lie outside the list; GoToRow brings them back into range.
  int32_t target = -1;
  switch (key) {
    case Qt::Key_Up: target = current - 1; break;
    case Qt::Key_Down: target = current + 1; break;
    case Qt::Key_PageUp: target = ctrl ? 0 : current - RowsFitting(current, false); break;
    case Qt::Key_PageDown: target = ctrl ? last : current + RowsFitting(current, true); break;
    case Qt::Key_Home:
      if (ctrl) target = 0;
      break;
    case Qt::Key_End:
      if (ctrl) target = last;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      try {
        ShowCurrentError();
      } catch (const std::exception& error) {
        ReportException(error);
      }
      return;
    default: TFontWindow::keyPressEvent(event); return;
  }
  event->accept();
  // Home and End without Ctrl stay where they are.
  if ((key == Qt::Key_Home || key == Qt::Key_End) && !ctrl) return;
  try {
    GoToRow(target);
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TCustomErrList::contextMenuEvent(QContextMenuEvent* event) {
  // Without an installed menu the base class handles the event.
  if (!popupMenu_) {
    TFontWindow::contextMenuEvent(event);
    return;
  }
  popupMenu_->exec(event->globalPos());
}

TErrList::TErrList(QWidget* parent) : TCustomErrList(parent) {}

}  // namespace hqz
