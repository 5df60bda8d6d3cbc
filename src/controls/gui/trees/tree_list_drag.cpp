/*
 * Carries a drag of nodes from its start to the drop. BeginDrag takes the selection and resets the
 * drop position; each accepted enter, move or drop event then turns the mouse point into a target
 * node, a mode and a level through UpdatePosition, and SetPosition stores them and repaints the
 * rows concerned. Drop carries out the stored position through the view, while painting and the
 * drag image only read it. A timer scrolls beside the events, and EndDrag brings everything back
 * to idle, however the drag ends.
 */
#include "controls/gui/trees/tree_list_drag.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "controls/trees/drag_rules.h"
#include "controls/trees/tree_list_node.h"
#include "core/gui/qt_canvas.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

constexpr int32_t kAutoScrollMs = 50;
// The format is stored with empty data: acceptance rests on the class of the mime object and its
// source pointer, not on these bytes.
const char* const kNodesFormat = "application/x-hqz-tree-list-nodes";
// The text of the two rows that stand for the dragged nodes left out.
QString DotsRow() { return QString(9, QChar(0x00B7)); }

// The data of a drag of nodes: which handler started it (compared, never
// reached through).
class TNodesMimeData : public QMimeData {
 public:
  explicit TNodesMimeData(const TTreeListDrag* source) : source_(source) { setData(kNodesFormat, {}); }
  const TTreeListDrag* Source() const { return source_; }

 private:
  const TTreeListDrag* source_;
};

}  // namespace

TTreeListDrag::TTreeListDrag(ITreeListDragView& view) : view_(view) {}

TTreeListDrag::~TTreeListDrag() = default;

int32_t TTreeListDrag::DragThreshold() const {
  // Dividing by 2.0 keeps the half of an odd height for the rounding: 17 gives 8.5 here, not 8.
  return static_cast<int32_t>(RoundHalfEven(view_.DefaultRowHeight() / 2.0));
}

void TTreeListDrag::StartDrag(Qt::DropActions actions) {
  if (!BeginDrag()) return;
  QDrag* drag = new QDrag(&view_.DragViewport());  // Qt frees it after exec
  drag->setMimeData(NewMimeData().release());
  drag->setPixmap(DragPixmap());
  // A negative hot spot puts the image 16 pixels right of and 8 below the mouse, so it does not
  // cover the row aimed at.
  drag->setHotSpot(QPoint(-16, -8));
  // Set only while exec runs, so that SetPosition can recolour the image; it must be null again
  // afterwards because Qt deletes the object.
  drag_ = drag;
  drag->exec(actions | Qt::MoveAction, Qt::MoveAction);
  drag_ = nullptr;
  // After a handled drop this finds the state already idle; a cancelled drag is cleaned up only
  // here.
  EndDrag();
}

bool TTreeListDrag::BeginDrag() {
  EndDrag();
  std::vector<TTreeListNode*> selected = view_.SelectedNodes();
  if (selected.empty()) return false;
  const bool withChildren = view_.DragChildNodes();
  dragged_ = DraggedNodesOf(selected, withChildren);
  // Nodes that joined the drag only as children are selected as well, so that the selection shows
  // what will move. The search uses the list taken before, which SelectNode does not alter.
  if (withChildren)
    for (TTreeListNode* node : dragged_)
      if (std::find(selected.begin(), selected.end(), node) == selected.end()) view_.SelectNode(*node);
  top_ = DragTopNode(dragged_);
  dropMode_ = kDropRefused;
  dropLevel_ = 0;
  target_ = nullptr;
  dragging_ = true;
  if (view_.ExtDragAutoscroll()) autoScroll_.Start(kAutoScrollMs, [this] { AutoScrollTick(); });
  return true;
}

void TTreeListDrag::EndDrag() {
  autoScroll_.Stop();
  // Must come before target_ is cleared. The update is only queued, so the row is painted once the
  // state is idle, without its mark.
  RepaintRow(target_);
  dropMode_ = kDropRefused;
  dropLevel_ = 0;
  target_ = nullptr;
  top_ = nullptr;
  dragged_.clear();
  dragging_ = false;
}

std::unique_ptr<QMimeData> TTreeListDrag::NewMimeData() const { return std::make_unique<TNodesMimeData>(this); }

// Foreign data fails the cast and gives null; data of another tree list fails the pointer
// comparison. An open cell editor refuses the drag as well.
bool TTreeListDrag::Accepts(const QMimeData* data) const {
  const auto* nodes = dynamic_cast<const TNodesMimeData*>(data);
  return dragging_ && nodes && nodes->Source() == this && !view_.Editing();
}

void TTreeListDrag::DragEnter(QDragEnterEvent* event) {
  if (!Accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  // Accepted even where the position itself is refused: Qt sends no move events to a widget that
  // ignored the enter event, so the drag could not become valid further on.
  event->accept();
  UpdatePosition(event->position().toPoint());
}

void TTreeListDrag::DragMove(QDragMoveEvent* event) {
  if (!Accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  UpdatePosition(event->position().toPoint());
  if (dropMode_ == kDropRefused) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TTreeListDrag::DragLeave() {
  // The drag goes on (autoscroll included) until the platform ends it.
  SetPosition(nullptr, TDropPosition{});
}

void TTreeListDrag::Drop(QDropEvent* event) {
  if (!Accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  // The position is worked out again for the drop point, which may differ from that of the last
  // move event.
  UpdatePosition(event->position().toPoint());
  if (dropMode_ == kDropRefused) {
    event->ignore();
    EndDrag();
    return;
  }
  TTreeListNode* top = const_cast<TTreeListNode*>(top_);
  // A drop at the end is left out of this case: the target may then be the top node itself as the
  // last row shown, yet the nodes still have to move.
  if (top && target_ == top_ && dropMode_ != kDropAtEnd) {
    // Dropped on the top node's own row: sideways, it changes the depth.
    if (top->Level() != dropLevel_) view_.SetNodeLevel(*top, dropLevel_);
    TellLinesTheirNodes(*top);
  } else {
    // For a drop at the end the place is sought from the tree's root node, not from the last row
    // that carries the mark.
    TTreeListNode& target = dropMode_ == kDropAtEnd ? view_.DragNodes() : *const_cast<TTreeListNode*>(target_);
    const TDropPlace place = DropPlaceOf(target, TDropPosition{dropMode_, dropLevel_}, top_);
    const std::vector<TTreeListNode*> moved = MoveDraggedNodes(
        dragged_, place,
        [this](TTreeListNode& node, TTreeListNode& parent, int32_t index) { view_.MoveNode(node, parent, index); });
    for (TTreeListNode* node : moved) TellLinesTheirNodes(*node);
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  // Comes last, as the steps above still read dragged_, top_ and target_.
  EndDrag();
}

void TTreeListDrag::UpdatePosition(const QPoint& point) {
  TTreeListNode* target = view_.NodeAtPoint(point);
  TRowSpot spot = TRowSpot::Elsewhere;
  QRect row;
  if (target) {
    row = view_.NodeRowRect(*target);
    // The middle pixel of an odd height counts as lower half: in a row of 17 pixels, offsets 0 to
    // 7 are upper and 8 to 16 lower.
    spot = point.y() - row.top() < row.height() / 2 ? TRowSpot::UpperHalf : TRowSpot::LowerHalf;
  } else if ((target = LastShownNode(view_.DragNodes())) != nullptr) {
    // Over no row the last shown node stands in as target. If its row is scrolled out of view the
    // rectangle is empty and the spot stays Elsewhere.
    row = view_.NodeRowRect(*target);
    if (!row.isEmpty() && point.y() > row.bottom()) spot = TRowSpot::BelowRows;
  }
  const int32_t mouseLevel =
      LevelUnderMouse(point.x() - row.left(), view_.IndicatorWidth(), view_.LevelIndent(), view_.ShowRoot());
  SetPosition(target, DragOverPosition(target, spot, mouseLevel, top_));
}

void TTreeListDrag::SetPosition(const TTreeListNode* target, const TDropPosition& position) {
  const bool wasRefused = dropMode_ == kDropRefused;
  // Moves that change nothing cost no repaint; otherwise both the old and the new target row are
  // painted again, to remove one mark and draw the other.
  if (target != target_ || position.Mode != dropMode_ || position.Level != dropLevel_) {
    RepaintRow(target_);
    target_ = target;
    dropMode_ = position.Mode;
    dropLevel_ = position.Level;
    RepaintRow(target_);
  }
  // The image depends only on whether the drop is refused, so it is rebuilt just when that
  // changes.
  if (drag_ && wasRefused != (dropMode_ == kDropRefused)) drag_->setPixmap(DragPixmap());
}

void TTreeListDrag::RepaintRow(const TTreeListNode* node) {
  if (!node) return;
  const QRect row = view_.NodeRowRect(*node);
  if (!row.isEmpty()) view_.DragViewport().update(row);
}

void TTreeListDrag::AutoScrollTick() {
  QWidget& viewport = view_.DragViewport();
  // The cursor is asked directly, because the timer also ticks while the mouse rests and no event
  // brings a position.
  const int32_t y = viewport.mapFromGlobal(QCursor::pos()).y();
  const int32_t top = view_.TopRowIndex();
  const int32_t next = DragScrollTopRow(top, y, 0, viewport.height(), view_.RowCount());
  if (next != top) view_.SetTopRowIndex(next);
}

void TTreeListDrag::PaintDropMark(QPainter& painter, const TTreeListNode& row, const QRect& rowRect) const {
  if (!dragging_ || &row != target_ || (dropMode_ != kDropBefore && dropMode_ != kDropAtEnd)) return;
  // With root buttons shown the mark starts one indent further right: level 2, an indicator of 12
  // and an indent of 20 give 12 + 3 * 20 = 72 pixels from the row's left edge.
  const int32_t levels = dropLevel_ + (view_.ShowRoot() ? 1 : 0);
  const int32_t x = rowRect.left() + view_.IndicatorWidth() + levels * view_.LevelIndent();
  // Three pixels high from bottom - 2, the mark ends exactly on the row's last pixel line and
  // stays inside the row.
  const int32_t y = dropMode_ == kDropBefore ? rowRect.top() : rowRect.bottom() - 2;
  painter.fillRect(QRect(x, y, rowRect.right() - x + 1, 3), Qt::black);
}

QPixmap TTreeListDrag::DragPixmap() const {
  const std::vector<TDragImageRow> rows = DragImageRows(dragged_);
  const QFont font = view_.DragViewport().font();
  const QFontMetrics metrics(font);
  const int32_t indent = view_.LevelIndent();
  const int32_t rowHeight = std::max(view_.DefaultRowHeight(), 1);
  struct TRowLook {
    QImage Glyph;
    QString Text;
  };
  std::vector<TRowLook> looks;
  int32_t widest = 0;
  for (const TDragImageRow& row : rows) {
    TRowLook look;
    if (row.Node) {
      look.Text = view_.NodeText(*row.Node);
      if (TLinesItem* line = row.Node->Line())
        if (const TBitmap* glyph = line->GetGlyph(); glyph && !glyph->Empty()) look.Glyph = ToQImage(*glyph);
    } else {
      look.Text = DotsRow();
    }
    // Indent 1 at 20 pixels, a glyph of 16 and a text of 50 ask for 20 + 6 + 16 + 50 = 92; the
    // pixmap adds 10 as margin.
    widest = std::max(widest, row.Indent * indent + 6 + look.Glyph.width() + metrics.horizontalAdvance(look.Text));
    looks.push_back(std::move(look));
  }
  // At least one pixel each way, since a painter cannot open on a null pixmap.
  QPixmap pixmap(std::max(widest + 10, 1), std::max(static_cast<int32_t>(rows.size()) * rowHeight, 1));
  pixmap.fill(dropMode_ == kDropRefused ? QColor(255, 150, 150) : QColor(150, 255, 150));
  QPainter painter(&pixmap);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t top = static_cast<int32_t>(i) * rowHeight;
    int32_t x = 4 + rows[i].Indent * indent;
    if (!looks[i].Glyph.isNull()) {
      painter.drawImage(QPoint(x, top + (rowHeight - looks[i].Glyph.height()) / 2), looks[i].Glyph);
      x += looks[i].Glyph.width();
    }
    painter.drawText(QRect(x + 2, top, pixmap.width() - x - 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     looks[i].Text);
  }
  // An outline reaches one pixel beyond its rectangle at the right and bottom, hence the smaller
  // rectangle.
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return pixmap;
}

}  // namespace hqz
