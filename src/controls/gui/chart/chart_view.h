#pragma once
// A chart on screen: the widget paints its TQKChart through the canvas over
// its painter, the chart laid out at the widget's size.
#include <QWidget>
#include <functional>

#include "controls/chart/qk_chart.h"

class QMenu;

namespace hqz {

class TQKChartView : public QWidget {
  Q_OBJECT
 public:
  explicit TQKChartView(QWidget* parent = nullptr, const char* name = nullptr);

  TQKChart& Chart() { return chart_; }
  const TQKChart& Chart() const { return chart_; }

  // The menu a right click opens (not owned); none by default.
  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  // The chart's own visibility changed (shown or hidden on its own, not
  // through its parent).
  std::function<void(TQKChartView& sender)> OnVisibleChanged;

  void setVisible(bool visible) override;
  QSize sizeHint() const override { return {400, 250}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TQKChart chart_;
  QMenu* popupMenu_ = nullptr;
};

}  // namespace hqz
