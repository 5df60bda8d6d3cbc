/*
 * Reserves a strip above the column captions for the bands and paints both parts. BandRowHeight is
 * the common measure: sizeHint adds it to the height, paintSection moves each caption down by it,
 * and paintEvent fills the strip with band cells after the base class has painted the sections.
 * With a height of 0 all three fall back to a plain one-row header. Captions are drawn by
 * DrawHeaderCaption on an engine canvas instead of by the style.
 */
#include "controls/gui/trees/tree_list_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "controls/gui/trees/tree_list.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

TTreeListHeader::TTreeListHeader(TQKCustomcxTreeList& tree) : QHeaderView(Qt::Horizontal, &tree), tree_(tree) {
  setSectionsClickable(true);
  setDefaultAlignment(Qt::AlignCenter);
}

int TTreeListHeader::BandRowHeight() const { return tree_.Bands().size() > 1 ? fontMetrics().height() + 6 : 0; }

QRect TTreeListHeader::BandRect(int band) const {
  int left = -1, right = -1;
  const auto& columns = tree_.Columns();
  // Both limits are needed, as the header can have a section while the tree list has no columns.
  for (int i = 0; i < count() && i < static_cast<int>(columns.size()); ++i) {
    if (columns[static_cast<size_t>(i)].Band != band || isSectionHidden(i)) continue;
    const int x = sectionViewportPosition(i);
    left = left < 0 ? x : std::min(left, x);
    right = std::max(right, x + sectionSize(i));
  }
  if (left < 0) return {};
  return {left, 0, right - left, BandRowHeight()};
}

QSize TTreeListHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  size.setHeight(size.height() + BandRowHeight());
  return size;
}

void TTreeListHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  // Zero height means at most one band, so there is no strip to fill.
  if (BandRowHeight() == 0) return;
  QPainter painter(viewport());
  for (int band = 0; band < static_cast<int>(tree_.Bands().size()); ++band) {
    if (!tree_.Bands()[static_cast<size_t>(band)].Visible) continue;
    const QRect rect = BandRect(band);
    if (rect.isEmpty()) continue;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = band;
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  }
}

void TTreeListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // The strip above stays free for the band cells, which paintEvent draws later.
  const QRect captionRect = rect.adjusted(0, BandRowHeight(), 0, 0);
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = captionRect;
  option.section = logicalIndex;
  // The style draws only the section's face; its text would lack the markup.
  option.text.clear();
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
  const auto& columns = tree_.Columns();
  // A section without a column takes the caption the model reports for it.
  const std::string caption =
      logicalIndex < static_cast<int>(columns.size())
          ? columns[static_cast<size_t>(logicalIndex)].Caption
          : FromQString(model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString());
  DrawHeaderCaption(*painter, captionRect.adjusted(2, 0, -2, 0), font(), palette().buttonText().color(), caption);
}

void DrawHeaderCaption(QPainter& painter, const QRect& rect, const QFont& font, const QColor& color,
                       const std::string& caption) {
  painter.save();
  painter.setClipRect(rect);
  TQtCanvas canvas(painter);
  canvas.Font = ToEngineFont(font);
  canvas.Font.Color = FromQColor(color);
  canvas.Brush.Style = TBrushStyle::bsClear;
  const TSize extent = MarkupTextExtent(canvas, caption, 0, false);
  // Without a mark the caption stays centred even when too wide, and the clip cuts off what sticks
  // out.
  const bool marked = caption.find('!') != std::string::npos;
  if (!marked || extent.cx <= rect.width()) {
    // The engine rectangle ends one past the last pixel, hence the + 1. A text 14 high in a cell
    // of 20 starts 3 pixels down.
    TRect r{rect.left(), rect.top() + (rect.height() - extent.cy) / 2, rect.right() + 1, rect.bottom() + 1};
    DrawMarkupTextRect(canvas, caption, r, kMarkupAlignCenter, 0, 1.0);
  } else {
    const int dots = MarkupTextExtent(canvas, " ...", 0, false).cx;
    // The dots take their width from the right: in a cell of 100 with dots of 12, the caption
    // keeps the left 88 pixels.
    TRect r{rect.left(), rect.top() + (rect.height() - extent.cy) / 2, rect.right() + 1 - dots, rect.bottom() + 1};
    painter.setClipRect(QRect(rect.left(), rect.top(), rect.width() - dots, rect.height()));
    DrawMarkupTextRect(canvas, caption, r, kMarkupAlignLeft, 0, 1.0);
    // The full clip must be back before the dots are drawn, because they lie outside the narrowed
    // one.
    painter.setClipRect(rect);
    TRect tail{rect.right() + 1 - dots, r.Top, rect.right() + 1, rect.bottom() + 1};
    DrawMarkupTextRect(canvas, " ...", tail, kMarkupAlignLeft, 0, 1.0);
  }
  painter.restore();
}

}  // namespace hqz
