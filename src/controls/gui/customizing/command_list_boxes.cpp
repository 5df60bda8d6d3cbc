/*
 * Shows the commands, menu links and tool bars of the customising window as rows, and turns mouse,
 * keyboard and drag events on them into signals and callbacks. A row keeps an unowned pointer to
 * its model object, which the delegates read again when they paint, so the object has to outlive
 * any use of its row. A left press marks a possible drag, a long enough move starts it, and the
 * MIME data carries an item's name or a menu row's number to the target. Drops go to callbacks,
 * while a toggled check box changes its bar directly.
 */
#include "controls/gui/customizing/command_list_boxes.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <map>
#include <tuple>

#include "controls/bars/bar_model.h"
#include "controls/bars/shortcut_word.h"
#include "core/gui/application_cache.h"
#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

constexpr int kPointerRole = Qt::UserRole + 1;

// A row out of range gives null, so callers may pass currentRow() even when it is -1. The void
// pointer has lost its type: each list must cast it back to the very type it handed to NewRow.
void* PointerAt(const QListWidget& list, int row) {
  const QListWidgetItem* item = row >= 0 && row < list.count() ? list.item(row) : nullptr;
  return item ? item->data(kPointerRole).value<void*>() : nullptr;
}

QListWidgetItem* NewRow(QListWidget& list, const std::string& caption, void* pointer) {
  // Filled before it joins the list: the list hears of the row once.
  auto* row = new QListWidgetItem(ToQString(caption));
  row->setData(kPointerRole, QVariant::fromValue(pointer));
  list.addItem(row);
  return row;
}

class TCommandRowDelegate : public QStyledItemDelegate {
 public:
  explicit TCommandRowDelegate(TCommandsListBox0& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    TQtCanvas canvas(*painter);
    canvas.Font = ToEngineFont(list_.font());
    const QRect r = option.rect;
    const TRowState state{(option.state & QStyle::State_Selected) != 0,
                          (option.state & QStyle::State_HasFocus) != 0 && list_.hasFocus()};
    // QRect's right() and bottom() name the last pixel inside, while the canvas rectangles end one
    // past it: a row 100 wide at 0 has right() 99 and is passed as 100.
    PaintCommandRow(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, list_.Row(index.row()), list_.Look(),
                    state);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return {0, MenuRowHeight(list_.Row(index.row()).BeginGroup)};
  }

 private:
  TCommandsListBox0& list_;
};

// The check boxes of the bar rows, each drawn once for the application's
// run by the style, its palette, side, state and pixel ratio.
struct TCheckMarks {
  using TKey = std::tuple<const QStyle*, qint64, int, int, qreal>;
  std::map<TKey, QPixmap> Marks;
};

// Looks the mark up by its key and draws it only when the key is new. The returned reference
// survives later insertions, because a std::map does not move its nodes.
const QPixmap& CheckMark(const QWidget& list, const QStyleOptionButton& box, qreal ratio) {
  const QStyle* style = list.style();
  const int side = box.rect.width();
  auto& marks = ApplicationCache<TCheckMarks>().Marks;
  const TCheckMarks::TKey key{style, box.palette.cacheKey(), side, static_cast<int>(box.state), ratio};
  auto known = marks.find(key);
  if (known == marks.end()) {
    QPixmap mark(QSize(side, side) * ratio);
    // Set before the painter opens, so that drawing uses logical units: a side of 14 at ratio 2
    // gives 28 x 28 pixels, still painted as 14 x 14.
    mark.setDevicePixelRatio(ratio);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    QStyleOptionButton at = box;
    at.rect = QRect(0, 0, side, side);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &at, &painter, &list);
    known = marks.emplace(key, mark).first;
  }
  return known->second;
}

class TCheckRowDelegate : public QStyledItemDelegate {
 public:
  explicit TCheckRowDelegate(TCheckListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TBar* bar = list_.BarAt(index.row());
    if (!bar) return;
    const QRect r = option.rect;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const int h = list_.RowHeight();
    painter->fillRect(r, list_.palette().color(selected ? QPalette::Highlight : QPalette::Base));
    QStyleOptionButton box;
    // The box is two pixels smaller than the row height and centred: at a height of 16 it is 14
    // wide and starts 1 pixel from the left and the top.
    box.rect = QRect(r.left() + 1, r.top() + (r.height() - (h - 2)) / 2, h - 2, h - 2);
    box.state = (bar->Visible ? QStyle::State_On : QStyle::State_Off) |
                (bar->CanClose() ? QStyle::State_Enabled : QStyle::State_None);
    painter->drawPixmap(box.rect.topLeft(), CheckMark(list_, box, painter->device()->devicePixelRatio()));
    painter->setPen(list_.palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(r.adjusted(h + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, list_.RowHeight()}; }

 private:
  TCheckListBox& list_;
};

// Distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4 down
// begins a drag.
bool DragStarts(const QPoint& from, const QPoint& to) {
  return (to - from).manhattanLength() >= QApplication::startDragDistance();
}

// The drag takes over the MIME data. exec returns only when the drag has ended, so the callback's
// true and false bracket the whole drag, and drop handlers in this program run in between, before
// the caller continues.
void RunDrag(QWidget& source, QMimeData* mime, Qt::DropAction action, const std::function<void(bool)>& onDragging) {
  auto* drag = new QDrag(&source);
  drag->setMimeData(mime);
  if (onDragging) onDragging(true);
  drag->exec(action);
  if (onDragging) onDragging(false);
}

// The rectangle of the drop position Row: a row's, or the one below the last row.
QRect DropRect(const QListWidget& list, int row) {
  if (row < list.count()) return list.visualItemRect(list.item(row));
  if (list.count() == 0) return {0, 0, list.viewport()->width(), kCommandRowHeight};
  const QRect last = list.visualItemRect(list.item(list.count() - 1));
  return {last.left(), last.bottom() + 1, last.width(), kCommandRowHeight};
}

}  // namespace

TRowLook RowLookOf(const TBarManager& manager) {
  switch (manager.Style) {
    case bmsStandard: return TRowLook::Standard;
    case bmsEnhanced: return TRowLook::Enhanced;
    case bmsFlat: break;
  }
  return TRowLook::Flat;
}

// Builds a fresh row for each call from the current state of the item. With a link, its caption,
// paint style and group start count too; without one, the glyph and group settings keep the
// defaults of TCommandRow.
TCommandRow CommandRowOf(const TBarItem& item, const TBarItemLink* link) {
  TCommandRow row;
  row.Caption = link ? link->Caption() : item.Caption;
  row.ShortCut = ShortCutToText(item.ShortCut);
  const bool dropDown = item.ButtonStyle == bsDropDown;
  switch (item.Kind()) {
    case TBarItemKind::Button:
    case TBarItemKind::PullDown2Button: row.DropDownPart = dropDown; break;
    case TBarItemKind::PullDownButton: row.PullDownTriangle = dropDown; break;
    case TBarItemKind::SubItem: row.Kind = TRowKind::SubItem; break;
    case TBarItemKind::Container: row.Kind = TRowKind::Container; break;
    case TBarItemKind::Edit: row.Kind = TRowKind::Edit; break;
    case TBarItemKind::Combo:
    case TBarItemKind::LookupCombo: row.Kind = TRowKind::Combo; break;
  }
  row.Enabled = item.Enabled;
  // Points into the item, so the row may not be kept longer than the item.
  row.Glyph = &item.Glyph;
  row.Images = item.Manager().Images;
  row.ImageIndex = item.ImageIndex;
  if (link) {
    const TBarItemPaintStyle style = link->PaintStyle();
    row.GlyphShown = style != psCaption && style != psCaptionInMenu;
    row.BeginGroup = link->BeginGroup;
  }
  return row;
}

// ---- TCommandsListBox0 ----

TCommandsListBox0::TCommandsListBox0(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TCommandRowDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(false);
  SetLook(TRowLook::Flat);
}

void TCommandsListBox0::SetLook(TRowLook look) {
  look_ = look;
  QPalette p = palette();
  // The Base colour fills the space below the last row, which no delegate paints.
  p.setColor(QPalette::Base, ToQColor(ListBackground(look)));
  setPalette(p);
  viewport()->update();
}

// The blocked selection model keeps listeners from asking about the current row while its object
// may be gone. Only the rows are deleted, never the objects they point at.
void TCommandsListBox0::ClearRows() {
  const QSignalBlocker quiet(selectionModel());
  clear();
}

int TCommandsListBox0::RowAt(const QPoint& at) const {
  const QModelIndex index = indexAt(at);
  return index.isValid() ? index.row() : -1;
}

int TCommandsListBox0::DropRowAt(const QPoint& at) const {
  const int row = RowAt(at);
  return row < 0 ? count() : row;
}

void TCommandsListBox0::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (currentRow() < 0 && count() > 0) {
    setCurrentRow(0);
    emit Clicked();
  }
}

void TCommandsListBox0::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    // The base class does not see the right button, so the row is chosen here. Over an empty place
    // the current row stays, and both signals are still sent; Clicked comes first, so its
    // listeners have handled the choice before RightClicked arrives.
    if (const int row = RowAt(event->position().toPoint()); row >= 0) setCurrentRow(row);
    emit Clicked();
    emit RightClicked(event->globalPosition().toPoint());
    return;
  }
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && currentRow() >= 0 && count() > 0) emit Clicked();
}

void TCommandsListBox0::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  // Only a key that moved the current row counts as a choice: Down on the last row sends nothing,
  // while a left click sends Clicked even on the row already chosen.
  if (currentRow() != before) emit Clicked();
}

// ---- TCommands2ListBox ----

// Drops land on the viewport, which must take them itself.
TCommands2ListBox::TCommands2ListBox(QWidget* parent) : TCommandsListBox0(parent) {
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
}

void TCommands2ListBox::AddItem(TBarItem& item) { NewRow(*this, item.Caption, &item); }

TBarItem* TCommands2ListBox::ItemAt(int row) const { return static_cast<TBarItem*>(PointerAt(*this, row)); }

int TCommands2ListBox::RowOf(const TBarItem& item) const {
  for (int i = 0; i < count(); ++i)
    if (ItemAt(i) == &item) return i;
  return -1;
}

TCommandRow TCommands2ListBox::Row(int row) const {
  const TBarItem* item = ItemAt(row);
  return item ? CommandRowOf(*item) : TCommandRow{};
}

void TCommands2ListBox::mousePressEvent(QMouseEvent* event) {
  TCommandsListBox0::mousePressEvent(event);
  // The base call has already moved the current row, so a press on a row is tested against that
  // row and not against the one chosen before.
  pressed_ = event->button() == Qt::LeftButton && ItemAt(currentRow());
  pressAt_ = event->position().toPoint();
}

void TCommands2ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton) || !DragStarts(pressAt_, event->position().toPoint())) return;
  // Cleared before the drag, so one press starts at most one drag even if the release goes to the
  // drag and never arrives here.
  pressed_ = false;
  TBarItem* item = ItemAt(currentRow());
  if (!item) return;
  auto* mime = new QMimeData;
  mime->setData(kBarItemMimeType, ToQString(item->Name).toUtf8());
  RunDrag(*this, mime, Qt::CopyAction, OnDragging);
}

void TCommands2ListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kMenuRowMimeType) && OnMenuRowDropped)
    event->acceptProposedAction();
  else
    event->ignore();
}

void TCommands2ListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(kMenuRowMimeType) && OnMenuRowDropped)
    event->acceptProposedAction();
  else
    event->ignore();
}

void TCommands2ListBox::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kMenuRowMimeType) || !OnMenuRowDropped) return event->ignore();
  event->acceptProposedAction();
  OnMenuRowDropped(event->mimeData()->data(kMenuRowMimeType).toInt());
}

TCommandsListBox::TCommandsListBox(QWidget* parent) : TCommands2ListBox(parent) {
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
}

// ---- TMenuListBox ----

TMenuListBox::TMenuListBox(QWidget* parent) : TCommandsListBox0(parent) {
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
}

void TMenuListBox::AddLink(TBarItemLink& link) { NewRow(*this, link.Caption(), &link); }

TBarItemLink* TMenuListBox::LinkAt(int row) const { return static_cast<TBarItemLink*>(PointerAt(*this, row)); }

TCommandRow TMenuListBox::Row(int row) const {
  const TBarItemLink* link = LinkAt(row);
  return link ? CommandRowOf(link->Item(), link) : TCommandRow{};
}

// The new texts refresh the captions, and the fresh layout asks the delegate for each height
// again, because a row that gains a group start grows by the separator.
void TMenuListBox::Remeasure() {
  for (int i = 0; i < count(); ++i)
    if (const TBarItemLink* link = LinkAt(i)) item(i)->setText(ToQString(link->Caption()));
  doItemsLayout();
  viewport()->update();
}

void TMenuListBox::SetMarkerRow(int row) {
  if (row == marker_) return;
  marker_ = row;
  viewport()->update();
}

void TMenuListBox::paintEvent(QPaintEvent* event) {
  // The rows come first, because the marker lies over them. marker_ may equal count(), which
  // DropRect places below the last row.
  QListWidget::paintEvent(event);
  if (marker_ < 0) return;
  QPainter painter(viewport());
  TQtCanvas canvas(painter);
  const QRect r = DropRect(*this, marker_);
  PaintInsertionMarker(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void TMenuListBox::mousePressEvent(QMouseEvent* event) {
  TCommandsListBox0::mousePressEvent(event);
  pressed_ = event->button() == Qt::LeftButton && LinkAt(currentRow());
  pressAt_ = event->position().toPoint();
}

void TMenuListBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton) || !DragStarts(pressAt_, event->position().toPoint())) return;
  pressed_ = false;
  auto* mime = new QMimeData;
  mime->setData(kMenuRowMimeType, QByteArray::number(currentRow()));
  RunDrag(*this, mime, Qt::MoveAction, OnDragging);
}

int TMenuListBox::MarkerFor(const QMimeData& mime, int row) const {
  if (mime.hasFormat(kMenuRowMimeType)) {
    const int from = mime.data(kMenuRowMimeType).toInt();
    // Row 3 dropped at 3 or 4 would land where it is, so neither shows a marker, while 2 and 5 do.
    // A dragged command has no such row and marks any position.
    if (row == from || row == from + 1) return -1;
  }
  return row;
}

void TMenuListBox::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData& mime = *event->mimeData();
  if ((mime.hasFormat(kMenuRowMimeType) || mime.hasFormat(kBarItemMimeType)) && (!AcceptsDrop || AcceptsDrop(mime)))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TMenuListBox::dragMoveEvent(QDragMoveEvent* event) {
  const QMimeData& mime = *event->mimeData();
  if (!(mime.hasFormat(kMenuRowMimeType) || mime.hasFormat(kBarItemMimeType)) || (AcceptsDrop && !AcceptsDrop(mime)))
    return event->ignore();
  event->acceptProposedAction();
  SetMarkerRow(MarkerFor(mime, DropRowAt(event->position().toPoint())));
}

void TMenuListBox::dragLeaveEvent(QDragLeaveEvent* event) {
  SetMarkerRow(-1);
  QListWidget::dragLeaveEvent(event);
}

void TMenuListBox::dropEvent(QDropEvent* event) {
  SetMarkerRow(-1);
  const QMimeData& mime = *event->mimeData();
  if (!(mime.hasFormat(kMenuRowMimeType) || mime.hasFormat(kBarItemMimeType))) return event->ignore();
  event->acceptProposedAction();
  // The position is passed as found, not through MarkerFor, so OnDrop also hears of places where
  // no marker was shown.
  if (OnDrop) OnDrop(mime, DropRowAt(event->position().toPoint()));
}

// ---- TCheckListBox ----

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent), Beep([] { QApplication::beep(); }) {
  setItemDelegate(new TCheckRowDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TCheckListBox::AddBar(TBar& bar) { NewRow(*this, bar.Caption, &bar); }

TBar* TCheckListBox::BarAt(int row) const { return static_cast<TBar*>(PointerAt(*this, row)); }

void TCheckListBox::SetRowHeight(int height) {
  rowHeight_ = height;
  doItemsLayout();
}

void TCheckListBox::Toggle(int row) {
  TBar* bar = BarAt(row);
  if (!bar) return;
  if (!bar->CanClose()) {
    if (Beep) Beep();
    return;
  }
  bar->Visible = !bar->Visible;
  // The flag is changed first, so that whoever the manager tells sees the new state. The box needs
  // only a repaint, as it is drawn from Visible.
  bar->Manager().NotifyBarChanged(*bar);
  viewport()->update(visualItemRect(item(row)));
}

// The column is as wide as the rows are high: with 16, x from 0 to 15 hits it.
bool TCheckListBox::InCheckColumn(const QPoint& at) const { return at.x() >= 0 && at.x() < rowHeight_; }

void TCheckListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  if (InCheckColumn(at)) Toggle(index.row());
  emit Clicked();
}

void TCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Qt delivers an ordinary press before the double click. On the caption the bar thus toggles
  // once, but in the check column the press has toggled it already and this switches it back.
  if (event->button() == Qt::LeftButton && index.isValid()) Toggle(index.row());
}

void TCheckListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    Toggle(currentRow());
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before) emit Clicked();
}

}  // namespace hqz
