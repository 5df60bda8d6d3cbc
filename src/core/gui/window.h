#pragma once
// The custom-painted window that scrolls in units: it owns a TScroller,
// passes its scroll bars' requests to it, keeps the page size in step with
// the client area and scrolls automatically while the left button is held
// with the cursor outside the client area. The client area is the viewport;
// descendants paint there and create their scroller.
#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>
#include <exception>
#include <memory>

namespace hqz {

class TScroller;

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// The style bits of the two scroll bars.
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;

class TWindow : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TWindow(QWidget* parent = nullptr);
  ~TWindow() override;

  // None after creation; descendants create it with the units and ranges they scroll in.
  TScroller* Scroller() const { return scroller_.get(); }
  void SetScroller(std::unique_ptr<TScroller> scroller);

  // Scroll while the thumb is dragged (the scroller's AutoMode).
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  virtual void SetScrollBars(TScrollStyle value);
  // WS_HSCROLL and WS_VSCROLL as ScrollBars asks for them.
  uint32_t WindowStyle() const;

  // Auto-scrolling goes on while the window does not have the focus.
  bool ScrollWithoutFocus = false;
  // Set while a drag of the vertical thumb scrolls the window, for windows
  // that paint less while the thumb moves.
  bool ThumbTracking = false;

  // Called after the window gained or lost the focus.
  virtual void FocusChanged() {}

  // Whether auto-scrolling runs (the left button is held over the window).
  bool AutoScrolling() const { return autoScrollTimer_.isActive(); }

 protected:
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // The scroller moves the client area itself.
  void scrollContentsBy(int dx, int dy) override;
  // An error raised inside an event handler is shown once control is back in
  // the event loop, as every error that reaches the program's loop.
  static void ReportException(const std::exception& error);

 private:
  friend class TScroller;
  void ScrollBarAction(Qt::Orientation orientation, int action);
  void ScrollBarReleased(Qt::Orientation orientation);
  void ScrollBarValueChanged(Qt::Orientation orientation, int value);
  void ApplyScrollBarPolicies();
  void AutoScrollTick();
  void StopAutoScroll();

  std::unique_ptr<TScroller> scroller_;
  TScrollStyle scrollBars_ = ssBoth;
  bool tracking_ = true;
  // The scroller is setting the bars: their changes are no requests.
  bool settingBars_ = false;
  QTimer autoScrollTimer_;
};

}  // namespace hqz
