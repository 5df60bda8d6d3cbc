/*
 * Turns mouse moves over the tab strip into hint changes: an event filter on the bar finds the
 * page under the mouse, sets this widget's tooltip to that page's hint, or to the control's own
 * when the page has none, and has it shown at once. Loaded saves the control's own tooltip, which
 * later moves overwrite, so it has to run before the first of them.
 */
#include "controls/gui/pages/page_control.h"

#include <QEvent>
#include <QMouseEvent>

#include "controls/gui/pages/control_hints.h"
#include "controls/gui/pages/qk_tab_bar.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TQKPageControl::TQKPageControl(QWidget* parent) : QTabWidget(parent), bar_(new TQKTabBar(this)) {
  setTabBar(bar_);
  bar_->setMouseTracking(true);
  bar_->installEventFilter(this);
}

void TQKPageControl::SetImages(const TImageList* images) { bar_->SetImages(images); }

void TQKPageControl::SetTabHeight(int height) { bar_->SetTabHeight(height); }

void TQKPageControl::SetShowCaption(bool show) {
  if (show == showCaption_) return;
  showCaption_ = show;
  bar_->updateGeometry();
  bar_->update();
}

void TQKPageControl::Loaded() {
  ownHint_ = FromQString(toolTip());
  if (showCaption_) return;
  for (int i = 0; i < count(); ++i) setTabText(i, QString());
  bar_->SetTabWidth(ImageOnlyTabWidth(bar_->Images(), bar_->TabHeight(), bar_->shape()));
}

bool TQKPageControl::event(QEvent* event) { return HintRefused(event) || QTabWidget::event(event); }

bool TQKPageControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bar_) {
    if (HintRefused(event)) return true;
    if (event->type() == QEvent::MouseMove && BarMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint()))
      return true;
  }
  return QTabWidget::eventFilter(watched, event);
}

bool TQKPageControl::BarMouseMove(const QPoint& at) {
  // The tab bar keeps the tabs of hidden pages, so its tab index is the page index.
  const int page = bar_->tabAt(at);
  if (page == hotPage_) return true;
  hotPage_ = page;
  // widget(page) is null past the last page, so such a tab is left to the bar's normal handling.
  if (page >= count()) return false;
  if (page < 0) {
    setToolTip(QString());
    CancelControlHint();
    return true;
  }
  const QString pageHint = widget(page)->toolTip();
  setToolTip(pageHint.isEmpty() ? ToQString(ownHint_) : pageHint);
  ShowControlHintNow(this, bar_->mapTo(this, at));
  return false;
}

void TQKPageControl::SelectStoredPage(int index) {
  // With 3 pages a stored 3 or -1 selects page 0, and so does the index of a hidden tab.
  setCurrentIndex(index >= 0 && index < count() && isTabVisible(index) ? index : 0);
}

}  // namespace hqz
