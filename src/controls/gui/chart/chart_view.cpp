/*
 * Keeps the chart's width and height equal to the widget's and passes on painting, visibility and
 * right clicks.
 */
#include "controls/gui/chart/chart_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "core/gui/qt_canvas.h"

namespace hqz {

TQKChartView::TQKChartView(QWidget* parent, const char* name) : QWidget(parent) {
  if (name) {
    setObjectName(QString::fromLatin1(name));
    chart_.Name = name;
  }
  chart_.Width = width();
  chart_.Height = height();
}

void TQKChartView::setVisible(bool visible) {
  // Read before the base call, which alters isHidden(): showing a hidden chart gives true == true,
  // a change; showing it again gives true == false, none.
  const bool changed = visible == isHidden();
  QWidget::setVisible(visible);
  if (changed && OnVisibleChanged) OnVisibleChanged(*this);
}

void TQKChartView::paintEvent(QPaintEvent*) {
  // Chart() hands out the chart for writing, so the size is set again before painting.
  chart_.Width = width();
  chart_.Height = height();
  QPainter painter(this);
  TQtCanvas canvas(painter);
  chart_.Paint(canvas);
}

void TQKChartView::resizeEvent(QResizeEvent* event) {
  chart_.Width = width();
  chart_.Height = height();
  QWidget::resizeEvent(event);
}

void TQKChartView::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) return QWidget::contextMenuEvent(event);
  popupMenu_->popup(event->globalPos());
}

}  // namespace hqz
