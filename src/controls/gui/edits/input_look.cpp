#include "controls/gui/edits/input_look.h"

#include <QPalette>
#include <QWidget>

#include "core/gui/qt_canvas.h"

namespace hqz {

void TInputLook::SetColor(TColor color) {
  color_ = color;
  // A palette change goes to every child of the widget: only a new colour is set.
  const QColor shown = ToQColor(color);
  if (widget_.palette().color(QPalette::Base) != shown) {
    QPalette p = widget_.palette();
    p.setColor(QPalette::Base, shown);
    widget_.setPalette(p);
  }
  widget_.update();
}

void TInputLook::SetHint(const std::string& hint) {
  hint_ = hint;
  SyncToolTip();
}

void TInputLook::SetShowHint(bool show) {
  showHint_ = show;
  SyncToolTip();
}

// The tooltip carries the hint only while it may show, so that the program's
// hint window, which shows tooltips, leaves a hidden hint alone.
void TInputLook::SyncToolTip() { widget_.setToolTip(showHint_ ? ToQString(hint_) : QString()); }

void TInputLook::SetNormalColor(TColor color) {
  normalColor_ = color;
  SetColor(color);
}

void TInputLook::SetNormalHint(const std::string& hint) {
  normalHint_ = hint;
  SetHint(hint);
}

void TInputLook::RestoreNormal() {
  SetColor(normalColor_);
  SetHint(normalHint_);
  SetShowHint(normalShowHint_);
}

void TInputLook::KeepAsNormal() {
  normalColor_ = color_;
  normalHint_ = hint_;
  normalShowHint_ = showHint_;
}

}  // namespace hqz
