#pragma once
// The hint window of the tool bars: the program's hint window placed within
// the work area of the screen nearest to the point, and a catalogue item's
// picture beside the text when the hint names one.
#include <QRect>
#include <string>

#include "records/gui/controls/hint_window.h"

namespace hqz {

// Where a hint of the measured size (6 pixels added to each side's sum)
// opens at point at: moved left to end at the work area's right edge; with
// its top 50 pixels above the point when it would pass the bottom; never
// left of or above the work area.
QRect BarHintRect(const QPoint& at, const QSize& measured, const QRect& workArea);

class TQKdxBarHintWindow : public TQKHintWindow {
  Q_OBJECT
 public:
  explicit TQKdxBarHintWindow(QWidget* parent = nullptr);
  // Shows the hint (engine text) at the screen point, without activation.
  void ActivateBarHint(const QPoint& at, const std::string& hint);
  // The catalogue item hint of the hint shown, or none.
  TCatItemQKHint* ItemHint() const { return itemHint_; }
  // The text without link markup.
  const std::string& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TCatItemQKHint* itemHint_ = nullptr;  // not owned
  std::string text_;
};

// The bars' one hint window (made on first use).
TQKdxBarHintWindow& BarHintWindow();
// Hides the bars' hint window when there is one.
void HideBarHint();

}  // namespace hqz
