/*
 * Splits the two-part line of each tab: Loaded copies the lines from the tab texts and then leaves
 * only the captions there, while mouse moves look up the hint by tab index in the kept lines. The
 * control's own tooltip is saved as well, because moves overwrite it and tabs without a hint fall
 * back to it. SetTabs therefore comes before Loaded.
 */
#include "controls/gui/pages/tab_control.h"

#include <QEvent>
#include <QMouseEvent>

#include "controls/gui/pages/control_hints.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

TCustomQKTabControl0::TCustomQKTabControl0(QWidget* parent) : TQKTabBar(parent) {
  setMouseTracking(true);
  setDrawBase(true);
}

void TCustomQKTabControl0::SetTabs(const std::vector<std::string>& lines) {
  while (count() > 0) removeTab(count() - 1);
  for (const std::string& line : lines) addTab(ToQString(line));
}

std::string TCustomQKTabControl0::ShownCaption(const std::string& line) const {
  const std::string caption = StrBeforeBar(line);
  return IsBlankStr(caption) ? std::string() : caption;
}

void TCustomQKTabControl0::Loaded() {
  ownHint_ = FromQString(toolTip());
  hintLines_.clear();
  for (int i = 0; i < count(); ++i) hintLines_.push_back(FromQString(tabText(i)));
  for (int i = 0; i < count(); ++i) setTabText(i, ToQString(ShownCaption(hintLines_[static_cast<size_t>(i)])));
}

bool TCustomQKTabControl0::event(QEvent* event) { return HintRefused(event) || TQKTabBar::event(event); }

void TCustomQKTabControl0::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int tab = tabAt(at);
  if (tab == hotTab_) return;
  hotTab_ = tab;
  // Tabs without a kept line, as before Loaded, have no hint to look up. The cast to int keeps -1
  // from comparing as a huge unsigned number, so it reaches the next test.
  if (tab >= static_cast<int>(hintLines_.size())) {
    TQKTabBar::mouseMoveEvent(event);
    return;
  }
  if (tab < 0) {
    setToolTip(QString());
    CancelControlHint();
    return;
  }
  const std::string hint = StrAfterBar(hintLines_[static_cast<size_t>(tab)]);
  setToolTip(ToQString(hint.empty() ? ownHint_ : hint));
  ShowControlHintNow(this, at);
  TQKTabBar::mouseMoveEvent(event);
}

void TCustomQKTabControl::SetShowCaption(bool show) {
  if (show == showCaption_) return;
  showCaption_ = show;
  updateGeometry();
  update();
}

std::string TCustomQKTabControl::ShownCaption(const std::string& line) const {
  return showCaption_ ? TCustomQKTabControl0::ShownCaption(line) : std::string();
}

void TCustomQKTabControl::Loaded() {
  TCustomQKTabControl0::Loaded();
  // The width is computed once from the image list and TabHeight, so both have to be set before
  // Loaded.
  if (!showCaption_) SetTabWidth(ImageOnlyTabWidth(Images(), TabHeight(), shape()));
}

}  // namespace hqz
